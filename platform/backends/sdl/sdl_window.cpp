#include "platform/backends/sdl/sdl_window.h"

#include <SDL2/SDL_syswm.h>

#include <cstdio>
#include <cstring>

#include "platform/backends/sdl/sdl_start.h"
#include "platform/backends/sdl/sdl_system.h"
#include "platform/gfx.h"

namespace pc::sdl {
namespace {

// The few calls of the X library the window needs beyond the video
// system's, taken from the copy the video system has loaded already.
struct Xlib {
  bool tried = false;
  Status (*xGetGeometry)(Display*, Drawable, ::Window*, int*, int*, unsigned*, unsigned*, unsigned*,
                        unsigned*) = nullptr;
  Atom (*xInternAtom)(Display*, const char*, Bool) = nullptr;
  int (*xGetWindowProperty)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                           unsigned long*, unsigned char**) = nullptr;
  int (*xFree)(void*) = nullptr;
  int (*xSync)(Display*, Bool) = nullptr;
  Bool (*xCheckTypedWindowEvent)(Display*, ::Window, int, XEvent*) = nullptr;

  bool Ready() {
    if (!tried) {
      tried = true;
      if (void* lib = SDL_LoadObject("libX11.so.6")) {
        xGetGeometry = reinterpret_cast<decltype(xGetGeometry)>(SDL_LoadFunction(lib, "XGetGeometry"));
        xInternAtom = reinterpret_cast<decltype(xInternAtom)>(SDL_LoadFunction(lib, "XInternAtom"));
        xGetWindowProperty =
            reinterpret_cast<decltype(xGetWindowProperty)>(SDL_LoadFunction(lib, "XGetWindowProperty"));
        xFree = reinterpret_cast<decltype(xFree)>(SDL_LoadFunction(lib, "XFree"));
        xSync = reinterpret_cast<decltype(xSync)>(SDL_LoadFunction(lib, "XSync"));
        xCheckTypedWindowEvent = reinterpret_cast<decltype(xCheckTypedWindowEvent)>(
            SDL_LoadFunction(lib, "XCheckTypedWindowEvent"));
      }
    }
    return xGetGeometry && xInternAtom && xGetWindowProperty && xFree && xSync && xCheckTypedWindowEvent;
  }
} xlib;

bool X11Handles(SDL_Window* w, Display** d, ::Window* xw) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  *d = info.info.x11.display;
  *xw = info.info.x11.window;
  return *d != nullptr && xlib.Ready();
}

// True when a window manager runs that makes windows full screen: it names
// the full-screen state among the ones it supports, on the root window.
bool WindowManagerDoesFullScreen(SDL_Window* w) {
  Display* d;
  ::Window xw;
  if (!X11Handles(w, &d, &xw)) return true;  // not X: the window system's own way
  const Atom supported = xlib.xInternAtom(d, "_NET_SUPPORTED", False);
  const Atom full = xlib.xInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
  const Atom check = xlib.xInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  const ::Window root = DefaultRootWindow(d);
  Atom type;
  int format;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  // A window manager leaves its check window on the root while it runs.
  if (xlib.xGetWindowProperty(d, root, check, 0, 1, False, XA_WINDOW, &type, &format, &n, &after, &data) !=
          Success ||
      !data || n == 0) {
    if (data) xlib.xFree(data);
    return false;
  }
  xlib.xFree(data);
  data = nullptr;
  bool found = false;
  if (xlib.xGetWindowProperty(d, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &n, &after, &data) ==
          Success &&
      data && format == 32) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < n && !found; ++i) found = atoms[i] == full;
  }
  if (data) xlib.xFree(data);
  return found;
}

}  // namespace

bool Window::Create(const std::string& title, std::string* why) {
  if (window_) return true;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    // A casino menu may sit idle for long: let the screen saver run.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Only a desktop's window systems: without one the video system would
    // fall back to drawing into memory, where nobody would see the window.
    // (A driver named in the environment still wins.)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    int rc;
    {
      QuietStderr quiet;  // each window system tried complains in its own words
      // The input method opened here reads its compose table whole; the
      // program needs only the sequences that make an ASCII character.
      SmallComposeTable compose;
      rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    if (rc != 0) {
      *why = std::string("No display found (") + SDL_GetError() + ").";
      return false;
    }
  }
  SDL_Rect usable;
  int w = 960, h = 720;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) DefaultWindowSize(usable.w, usable.h, &w, &h);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!window_) {
    *why = std::string("No display found: the window could not be opened (") + SDL_GetError() + ").";
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 240);
  // On X11 the window's own pixels are sent to the server directly: the
  // first frame is up at once, where bringing up a 3D context first takes a
  // noticeable moment, and our scaler sends only the lines that changed.
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (s && s->format->BytesPerPixel == 4) {
      direct_ = true;
      return true;
    }
  }
  // Elsewhere: a streaming texture, scaled by the renderer. No vsync: a
  // present must never hold up the program's own timing.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_)
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 gfx::kWidth, gfx::kHeight);
  if (!texture_) {
    *why = std::string("No display found: the window could not be drawn on (") + SDL_GetError() + ").";
    Destroy();
    return false;
  }
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  return true;
}

void Window::Show() {
  if (!window_ || shown_) return;
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  shown_ = true;
}

void Window::Hide() {
  if (!window_ || !shown_) return;
  SDL_HideWindow(window_);
  shown_ = false;
}

void Window::SetTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void Window::ToggleFullScreen() {
  if (!window_) return;
  if (ownFullScreen_) {
    ownFullScreen_ = false;
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    return;
  }
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (full) {
    SDL_SetWindowFullscreen(window_, 0);
    return;
  }
  if (WindowManagerDoesFullScreen(window_)) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  // Nobody would act on the full-screen request (the video system would
  // take the window for full screen all the same): cover the display with
  // the window itself.
  SDL_Rect bounds;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  ownFullScreen_ = true;
  SDL_SetWindowPosition(window_, bounds.x, bounds.y);
  SDL_SetWindowSize(window_, bounds.w, bounds.h);
}

void Window::TakeRealSize(int surfaceW, int surfaceH) {
  realW_ = surfaceW;
  realH_ = surfaceH;
  Display* d;
  ::Window xw;
  if (!X11Handles(window_, &d, &xw)) return;
  ::Window root;
  int x, y;
  unsigned w = 0, h = 0, border, depth;
  if (!xlib.xGetGeometry(d, xw, &root, &x, &y, &w, &h, &border, &depth)) return;
  if (static_cast<int>(w) < realW_) realW_ = static_cast<int>(w);
  if (static_cast<int>(h) < realH_) realH_ = static_cast<int>(h);
}

void Window::Present(bool full) {
  const gfx::Screen& screen = gfx::TheScreen();
  const int page = screen.visualPage & 1;
  if (direct_) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);  // made anew after a resize
    if (!s || s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return;
    uint32_t lut[16];
    for (int i = 0; i < 16; ++i) {
      const uint32_t c = gfx::HardwareRgb(screen.palette[i] & 63);
      lut[i] = SDL_MapRGB(s->format, static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c));
    }
    // A whole redraw follows every change of the window: the moment to ask
    // the X server how large the window really is.
    if (full || realW_ <= 0 || realW_ > s->w || realH_ > s->h) TakeRealSize(s->w, s->h);
    Rect bands[32];
    const int n = scaler_.Draw(screen.page[page], lut, SDL_MapRGB(s->format, 0, 0, 0), static_cast<uint32_t*>(s->pixels),
                               s->pitch, realW_, realH_, full, bands, 32);
    SDL_UnlockSurface(s);
    if (n == 0) return;
    SDL_Rect rects[32];
    for (int i = 0; i < n; ++i) rects[i] = SDL_Rect{bands[i].x, bands[i].y, bands[i].w, bands[i].h};
    SDL_UpdateWindowSurfaceRects(window_, rects, n);
    return;
  }
  if (!renderer_) return;
  void* pixels;
  int pitch;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
    if (pitch == gfx::kWidth * 4) {
      gfx::ConvertToRgba(page, static_cast<uint32_t*>(pixels));
    } else {  // a texture with padded rows: convert, then copy row by row
      static uint32_t rgba[gfx::kWidth * gfx::kHeight];
      gfx::ConvertToRgba(page, rgba);
      for (int y = 0; y < gfx::kHeight; ++y)
        std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<long>(y) * pitch, rgba + y * gfx::kWidth,
                    gfx::kWidth * 4);
    }
    SDL_UnlockTexture(texture_);
  }
  int ow, oh;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return;
  const Rect r = Letterbox(ow, oh);
  const SDL_Rect dst{r.x, r.y, r.w, r.h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

void Window::ToScreen(int wx, int wy, int* x, int* y) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  if (direct_ && realW_ > 0 && realH_ > 0) {  // the picture lies inside the real size
    ww = realW_;
    wh = realH_;
  }
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &ow, &oh) == 0 && ww > 0 && wh > 0) {
    // On high-density displays the output has more pixels than the window
    // has units.
    wx = static_cast<int>(static_cast<long>(wx) * ow / ww);
    wy = static_cast<int>(static_cast<long>(wy) * oh / wh);
  } else {
    ow = ww;
    oh = wh;
  }
  OutputToScreen(Letterbox(ow, oh), wx, wy, x, y);
}

void Window::Destroy() {
  // The video system wakes its own event wait by sending the window a
  // message over a second connection to the X server; the one sent for the
  // last event may not have reached the server yet. Destroyed before it
  // does, the window would make that message fail, and the X library ends
  // the program with an error when the video system closes. So wait (50 ms
  // at most) until such a message has come back to the window.
  Display* d;
  ::Window xw;
  if (window_ && X11Handles(window_, &d, &xw)) {
    for (int i = 0; i < 10; ++i) {
      xlib.xSync(d, False);
      XEvent e;
      if (xlib.xCheckTypedWindowEvent(d, xw, ClientMessage, &e)) break;
      SDL_Delay(5);
    }
  }
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  direct_ = false;
  shown_ = false;
  ownFullScreen_ = false;
  realW_ = realH_ = 0;
}

}  // namespace pc::sdl
