// The one window: the screen's visual page through the current palette,
// scaled sharply into a 4:3 picture, letterboxed, resizable, with a
// full-screen toggle.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

#include "platform/backends/sdl/sdl_geometry.h"
#include "platform/backends/sdl/sdl_scaler.h"

namespace pc::sdl {

class Window {
 public:
  // Connects to the display and creates the window (hidden) on first use.
  // False, with a message on stderr, when there is no display.
  // False when there is no display; why says so in one plain sentence.
  bool Create(const std::string& title, std::string* why);
  bool Exists() const { return window_ != nullptr; }
  void Show();
  void Hide();
  bool Shown() const { return shown_; }
  void SetTitle(const std::string& title);
  // Full screen and back. Where the window system has nobody to make a
  // window full screen (an X server without a window manager), the window
  // itself is moved and sized over the whole display, and put back.
  void ToggleFullScreen();
  // Shows the screen; everything when full (the window lost its contents),
  // else only what changed since the last time.
  void Present(bool full);
  // A mouse position in window coordinates to a screen pixel.
  void ToScreen(int wx, int wy, int* x, int* y) const;
  uint32_t Id() const { return window_ ? SDL_GetWindowID(window_) : 0; }
  void Destroy();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool direct_ = false;  // drawing straight into the window's pixels
  // The size the window really has on the X server, which the window's
  // pixels may exceed while a size change asked for has not happened (or
  // never will): the picture is drawn inside it. 0 when not known.
  void TakeRealSize(int surfaceW, int surfaceH);
  int realW_ = 0, realH_ = 0;
  bool ownFullScreen_ = false;  // moved and sized over the display by us
  SDL_Rect windowed_{0, 0, 0, 0};
  Scaler scaler_;
  bool shown_ = false;
};

}  // namespace pc::sdl
