// The one window: the screen's visual page through the current palette,
// scaled sharply into a 4:3 picture, letterboxed, resizable, with a
// full-screen toggle.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

#include "platform/backends/sdl/sdl_geometry.h"

namespace pc::sdl {

class Window {
 public:
  // Connects to the display and creates the window (hidden) on first use.
  // False, with a message on stderr, when there is no display.
  bool Create(const std::string& title);
  bool Exists() const { return window_ != nullptr; }
  void Show();
  void Hide();
  bool Shown() const { return shown_; }
  void SetTitle(const std::string& title);
  void ToggleFullScreen();
  // Converts the screen into the texture when convert is set, then draws it.
  void Present(bool convert);
  // A mouse position in window coordinates to a screen pixel.
  void ToScreen(int wx, int wy, int* x, int* y) const;
  uint32_t Id() const { return window_ ? SDL_GetWindowID(window_) : 0; }
  void Destroy();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool shown_ = false;
};

}  // namespace pc::sdl
