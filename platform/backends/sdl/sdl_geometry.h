// Where the 640x350 screen sits in the window. The screen had the shape of a
// 4:3 monitor, so its pixels are 1.37 times taller than wide; it is scaled to
// the largest 4:3 rectangle that fits and centred, with black bars around.
#pragma once

namespace pc::sdl {

struct Rect {
  int x, y, w, h;
};

// The 4:3 picture rectangle inside an output of w x h pixels.
Rect Letterbox(int w, int h);

// A window position (in the same units as the output) to a screen pixel,
// clamped to 0..639, 0..349 when it lies on a bar or outside.
void OutputToScreen(const Rect& picture, int ox, int oy, int* x, int* y);

// The starting window size for a desktop whose usable area is w x h: 1280x960
// or 960x720 when it fits with room for the frame, else the largest 4:3
// window that fits (at least 640x480).
void DefaultWindowSize(int usableW, int usableH, int* w, int* h);

}  // namespace pc::sdl
