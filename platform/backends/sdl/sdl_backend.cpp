// The real PC. The program runs on the main thread and calls in here whenever
// it polls, waits or pauses; those calls are where window events are handled
// and the screen is shown, so the window stays alive without a thread of its
// own.
#include "platform/backends/sdl/sdl_backend.h"

#include <SDL2/SDL.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/backends/sdl/sdl_keys.h"
#include "platform/backends/sdl/sdl_speaker.h"
#include "platform/backends/sdl/sdl_system.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace pc {
namespace {

using sdl::KeyQueue;

constexpr uint64_t kFrameUs = 16000;    // polls show the screen at most this often
constexpr uint64_t kPumpUs = 1000;      // polls look for events at most this often
constexpr int kIdleMs = 15;             // longest sleep of an idle wait
constexpr int kStepAsideMs = 400;       // another program opens its window within this
// A click shorter than this still reads as pressed for this long, so a
// program polling between its own pauses cannot miss it.
constexpr uint64_t kMinPressUs = 60000;

void SleepMicros(uint64_t us) {
  timespec ts{static_cast<time_t>(us / 1000000), static_cast<long>((us % 1000000) * 1000)};
  nanosleep(&ts, nullptr);
}

class SdlBackend final : public Backend {
 public:
  SdlBackend() { SDL_Init(SDL_INIT_EVENTS); }
  void Shutdown();

  bool KeyPressed() override {
    Poll();
    return !keys_.Empty();
  }
  int ReadKey() override {
    while (keys_.Empty()) IdleWait();
    return keys_.Pop();
  }
  void MouseReset() override { SetPointer(false); }
  void MouseShow() override { SetPointer(true); }
  void MouseHide() override { SetPointer(false); }
  void MouseRead(int* x, int* y, int* buttons) override {
    Poll();
    *x = mouseX_;
    *y = mouseY_;
    *buttons = held_;
  }
  bool MouseVisible() override { return pointerShown_; }
  void IdleWait() override;
  void Sound(int hz) override {
    EnsureAudio();
    speaker_.Set(hz);
  }
  void NoSound() override { speaker_.Set(0); }
  void Delay(int ms) override;
  uint64_t Micros() override { return sdl::SteadyMicros(); }
  void Randomize() override { rng_.Seed(); }
  int Random(int n) override { return UniformBelow(sdl::Rng::NextOf, &rng_, n); }
  void ConsoleClear() override {
    if (isatty(1)) std::fputs("\033[H\033[2J", stdout);
    std::fflush(stdout);
  }
  void ConsoleWrite(const std::string& s) override {
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fflush(stdout);
  }
  long ConsoleReadNumber() override;
  int RunProgram(const std::string& fileName) override;
  int OpenDisplay() override;
  void CloseDisplay() override;
  void SetTitle(const std::string& title) override {
    title_ = title;
    window_.SetTitle(title);
  }
  [[noreturn]] void Exit(int code) override {
    Shutdown();
    std::exit(code);
  }

 private:
  void Pump();
  void Handle(const SDL_Event& e);
  void Poll();
  void ShowScreen(bool rateLimited);
  void SetPointer(bool shown);
  void EnsureAudio();
  void CloseRequested();
  void ButtonDown(int bit);
  void ButtonUp(int bit);
  void Screenshot();

  sdl::Window window_;
  sdl::Speaker speaker_;
  KeyQueue keys_;
  sdl::Rng rng_;
  std::string title_;
  bool displayOpen_ = false;
  bool redraw_ = false;          // the window lost its contents (exposed, resized)
  bool showAgain_ = false;       // hidden while another program ran
  bool pointerShown_ = false;
  int mouseX_ = gfx::kWidth / 2, mouseY_ = gfx::kHeight / 2;
  int held_ = 0;                 // bit 0 left, 1 right, 2 middle
  int releasePending_ = 0;
  uint64_t pressedAt_[3] = {};
  uint64_t lastPump_ = 0, lastShown_ = 0;
  bool audioTried_ = false;
  bool closing_ = false, shutDown_ = false;
};

void SdlBackend::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  speaker_.Close();
  window_.Destroy();
  SDL_Quit();
  std::fflush(stdout);
  std::fflush(stderr);
}

// --- events ----------------------------------------------------------------

void SdlBackend::Pump() {
  const uint64_t now = Micros();
  lastPump_ = now;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  for (int b = 0; b < 3; ++b) {
    const int bit = 1 << b;
    if ((releasePending_ & bit) && now - pressedAt_[b] >= kMinPressUs) {
      releasePending_ &= ~bit;
      held_ &= ~bit;
    }
  }
}

int ButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

void SdlBackend::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      CloseRequested();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: CloseRequested(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A button let go in another window never reports its release here.
          held_ = releasePending_ = 0;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: redraw_ = true; break;
        default: break;
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode sym = e.key.keysym.sym;
      const Uint16 mod = e.key.keysym.mod;
      if (sym == SDLK_F12) {  // the window's own: never passed to the program
        if (!e.key.repeat) Screenshot();
        break;
      }
      if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT)) {
        if (!e.key.repeat) window_.ToggleFullScreen();
        redraw_ = true;
        break;
      }
      uint8_t codes[2];
      const int n = sdl::KeyDownCodes(sym, mod, codes);
      if (n) keys_.Push(codes, n);
      break;
    }
    case SDL_TEXTINPUT: {
      uint8_t codes[SDL_TEXTINPUTEVENT_TEXT_SIZE];
      const int n = sdl::TextCodes(e.text.text, codes, SDL_TEXTINPUTEVENT_TEXT_SIZE);
      for (int i = 0; i < n; ++i) keys_.Push(&codes[i], 1);
      break;
    }
    case SDL_MOUSEMOTION:
      window_.ToScreen(e.motion.x, e.motion.y, &mouseX_, &mouseY_);
      break;
    case SDL_MOUSEBUTTONDOWN:
      window_.ToScreen(e.button.x, e.button.y, &mouseX_, &mouseY_);
      ButtonDown(ButtonBit(e.button.button));
      break;
    case SDL_MOUSEBUTTONUP:
      window_.ToScreen(e.button.x, e.button.y, &mouseX_, &mouseY_);
      ButtonUp(ButtonBit(e.button.button));
      break;
    default:
      break;
  }
}

void SdlBackend::ButtonDown(int bit) {
  if (!bit) return;
  const int b = bit == 1 ? 0 : bit == 2 ? 1 : 2;
  held_ |= bit;
  releasePending_ &= ~bit;
  pressedAt_[b] = Micros();
}

void SdlBackend::ButtonUp(int bit) {
  if (!bit) return;
  const int b = bit == 1 ? 0 : bit == 2 ? 1 : 2;
  if (Micros() - pressedAt_[b] < kMinPressUs)
    releasePending_ |= bit;  // let go at the next pump after the shortest press
  else
    held_ &= ~bit;
}

void SdlBackend::CloseRequested() {
  if (closing_) return;  // the handler itself may poll while it saves
  closing_ = true;
  if (void (*handler)() = CloseHandler()) handler();
  Exit(0);
}

void SdlBackend::Screenshot() {
  const std::string name = sdl::NextScreenshotName();
  if (name.empty() || !gfx::WritePng(name.c_str(), gfx::screen().visualPage))
    std::fprintf(stderr, "The screen could not be saved.\n");
}

// --- showing the screen ------------------------------------------------------

void SdlBackend::ShowScreen(bool rateLimited) {
  if (showAgain_ && displayOpen_) {
    window_.Show();
    showAgain_ = false;
    redraw_ = true;
  }
  if (!displayOpen_ || !window_.Shown()) return;
  const bool dirty = gfx::screen().dirty;
  if (!dirty && !redraw_) return;
  const uint64_t now = Micros();
  if (rateLimited && now - lastShown_ < kFrameUs) return;
  window_.Present(dirty);
  gfx::screen().dirty = false;
  redraw_ = false;
  lastShown_ = now;
}

void SdlBackend::Poll() {
  if (Micros() - lastPump_ >= kPumpUs) Pump();
  ShowScreen(true);
}

void SdlBackend::SetPointer(bool shown) {
  if (SDL_WasInit(SDL_INIT_VIDEO) && shown != pointerShown_)
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  pointerShown_ = shown;
}

// --- waiting -----------------------------------------------------------------

void SdlBackend::IdleWait() {
  Pump();
  ShowScreen(false);
  if (!keys_.Empty()) return;
  // The first idle moment is a good time to look for the sound device: the
  // first screen is already up.
  if (displayOpen_) EnsureAudio();
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, kIdleMs)) Handle(e);
  } else {
    SDL_Delay(kIdleMs);
  }
  Pump();
  ShowScreen(false);
}

void SdlBackend::Delay(int ms) {
  const uint64_t end = Micros() + static_cast<uint64_t>(ms) * 1000;
  for (;;) {
    Pump();
    ShowScreen(true);
    const uint64_t now = Micros();
    if (now >= end) break;
    const uint64_t left = end - now;
    // Sleep most of it in short pieces (events keep being handled), then
    // give the processor away until the end so the pause ends on time.
    if (left > 400)
      SleepMicros(left - 300 < 5000 ? left - 300 : 5000);
    else
      sched_yield();
  }
}

void SdlBackend::EnsureAudio() {
  if (audioTried_) return;
  audioTried_ = true;
  speaker_.Open();  // without a device the program runs on silently
}

// --- text screen ---------------------------------------------------------------

long SdlBackend::ConsoleReadNumber() {
  std::fflush(stdout);
  std::string line;
  auto idle = [](void* self) {
    SdlBackend* b = static_cast<SdlBackend*>(self);
    b->Pump();
    b->ShowScreen(false);
  };
  if (!sdl::ReadLine(0, &line, idle, this)) return 0;
  return sdl::ParseNumber(line);
}

// --- other programs ------------------------------------------------------------

int SdlBackend::RunProgram(const std::string& fileName) {
  // The other program opens its own window and sound: step aside for it.
  speaker_.Close();
  audioTried_ = false;
  const bool wasShown = window_.Shown();
  // The last thing drawn ("One moment, please..." in the launcher) stays in
  // view while the other program starts; the window steps aside once that
  // program has had time to open its own, or not at all if it ends first.
  ShowScreen(false);
  std::fflush(stdout);
  int code = -1;
  const long pid = sdl::Spawn(fileName);
  if (pid >= 0 && !sdl::WaitChild(pid, kStepAsideMs, &code)) {
    window_.Hide();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_PumpEvents();
    sdl::WaitChild(pid, -1, &code);
  }
  // Whatever was typed or clicked meanwhile was meant for the other window.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
  }
  held_ = releasePending_ = 0;
  showAgain_ = wasShown;
  return code;
}

// --- graphics mode -------------------------------------------------------------

int SdlBackend::OpenDisplay() {
  const bool first = !window_.Exists();
  if (!window_.Create(title_)) return gfx::grNotDetected;
  if (first) {
    // Starting the video system resets the pointer to shown.
    SDL_ShowCursor(pointerShown_ ? SDL_ENABLE : SDL_DISABLE);
    SDL_StartTextInput();
  }
  displayOpen_ = true;
  showAgain_ = false;
  window_.Show();
  // Show the screen at once so the window never shows stale contents.
  window_.Present(true);
  gfx::screen().dirty = false;
  lastShown_ = Micros();
  return 0;
}

void SdlBackend::CloseDisplay() {
  displayOpen_ = false;
  showAgain_ = false;
  window_.Hide();
}

}  // namespace

int RunOnSdl(int (*run)()) {
  // Never destroyed: Exit may end the program from anywhere inside it.
  static SdlBackend* backend = new SdlBackend;
  SetBackend(backend);
  const int code = run();
  backend->Shutdown();
  return code;
}

}  // namespace pc
