// The real PC. The program runs on the main thread and calls in here whenever
// it polls, waits or pauses; those calls are where window events are handled
// and the screen is shown, so the window stays alive without a thread of its
// own.
#include "platform/backends/sdl/sdl_backend.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/sdl/sdl_keys.h"
#include "platform/backends/sdl/sdl_speaker.h"
#include "platform/backends/sdl/sdl_start.h"
#include "platform/backends/sdl/sdl_system.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace pc {
namespace {

using sdl::KeyQueue;

constexpr uint64_t kFrameUs = 16000;    // polls show the screen at most this often
constexpr uint64_t kPumpUs = 1000;      // polls look for events at most this often
// Longest sleep of an idle wait. Input and window events end it at once;
// each wake costs the processor more than a tenth of a millisecond, so a
// program waiting for a player wakes as seldom as this.
constexpr int kIdleMs = 100;
// A click shorter than this still reads as pressed for this long, so a
// program polling between its own pauses cannot miss it.
constexpr uint64_t kMinPressUs = 60000;
// How long the window stays up after starting another program, until that
// program's own window is there.
constexpr int kHandOverMs = 800;

// A closed terminal (SIGHUP) and SIGQUIT end the program the way SIGTERM
// and a closed window do: the handler only notes it, the next look at the
// events takes the close path.
volatile sig_atomic_t g_hangUp = 0;
void NoteHangUp(int) { g_hangUp = 1; }

void CatchHangUp() {
  struct sigaction sa {};
  sa.sa_handler = NoteHangUp;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGHUP, SIGQUIT}) {
    struct sigaction old {};
    // A signal the starter chose to ignore stays ignored.
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(sig, &sa, nullptr);
  }
}

// The X server went away. Nothing can be drawn or asked any more, and the
// display library ends the program when this returns, so the program's
// money is seen to here and the program ends at once (no exit handlers: they
// would talk to the display again).
int DisplayConnectionLost(void*) {
  std::fprintf(stderr, "The connection to the display was lost; the program ends.\n");
  std::fflush(stdout);
  std::fflush(stderr);
  // The handler may hand the play to a program without a window.
  if (void (*handler)() = DisplayLostHandler()) handler();
  _exit(FinalExitCode(1));
}

// The display library is loaded by the window system's driver at run time;
// its handler for a lost connection is reached the same way.
void CatchDisplayLoss() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || SDL_strcmp(driver, "x11") != 0) return;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  using IoHandler = int (*)(void*);
  using SetIoHandler = IoHandler (*)(IoHandler);
  if (auto set = reinterpret_cast<SetIoHandler>(dlsym(x11, "XSetIOErrorHandler")))
    set(DisplayConnectionLost);
  dlclose(x11);  // SDL keeps its own reference
}

void SleepMicros(uint64_t us) {
  timespec ts{static_cast<time_t>(us / 1000000), static_cast<long>((us % 1000000) * 1000)};
  nanosleep(&ts, nullptr);
}

class SdlBackend final : public Backend {
 public:
  SdlBackend() {
    sdl::SteadyMicros();  // the clock starts with the program
    {
      // The first start of an SDL system looks for a session bus; with none
      // to be found it would start a bus launcher first.
      sdl::ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", sdl::NoSessionBus() ? sdl::kNoBusAddress : nullptr);
      SDL_Init(SDL_INIT_EVENTS);
    }
    CatchHangUp();
  }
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
  bool GetRandomState(uint64_t out[4]) override {
    rng_.GetState(out);
    return true;
  }
  void SetRandomState(const uint64_t in[4]) override { rng_.SetState(in); }
  void ConsoleClear() override {
    if (isatty(1)) std::fputs("\033[H\033[2J", stdout);
    std::fflush(stdout);
  }
  void ConsoleWrite(const std::string& s) override {
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fflush(stdout);
    if (!s.empty()) lineOpen_ = s.back() != '\n';
  }
  long ConsoleReadNumber() override;
  bool ConsoleReadLine(std::string* line) override;
  int RunProgram(const std::string& fileName) override;
  int OpenDisplay() override;
  void CloseDisplay() override;
  void SetTitle(const std::string& title) override {
    title_ = title;
    window_.SetTitle(title);
  }
  [[noreturn]] void Exit(int code) override {
    code = FinalExitCode(code);
    Shutdown();
    // Why graphics could not start, after the program's own report of it.
    if (!noDisplay_.empty())
      std::fprintf(stderr, "%s%s\n", lineOpen_ ? "\n" : "", noDisplay_.c_str());
    std::exit(code);
  }

 private:
  void Pump(bool fetch = true);
  void Handle(const SDL_Event& e);
  void Poll();
  void ShowScreen(bool rateLimited);
  void SetPointer(bool shown);
  void EnsureAudio();
  void CloseRequested();
  void ButtonDown(int bit);
  void ButtonUp(int bit);
  void Screenshot();
  void DropInput();

  sdl::Window window_;
  sdl::Speaker speaker_;
  KeyQueue keys_;
  sdl::Rng rng_;
  std::string title_;
  std::string noDisplay_;  // why the display could not be opened
  bool lineOpen_ = false;  // the text screen's last line has no end yet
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
  bool firstFrame_ = false;      // the first picture after the window opened: not held back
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

void SdlBackend::Pump(bool fetch) {
  // One look at the display connection, then take what it brought: polling
  // event by event would ask the display again for each.
  if (g_hangUp) CloseRequested();
  if (fetch) SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(e);
  // Read the clock after the events: a press handled just now must not look
  // older than it is.
  const uint64_t now = Micros();
  lastPump_ = now;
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
  if (HoldClose()) return;  // the play in progress finishes, then the program ends
  if (void (*handler)() = CloseHandler()) handler();
  Exit(0);
}

void SdlBackend::Screenshot() {
  const std::string name = sdl::NextScreenshotName();
  if (name.empty() || !gfx::WritePng(name.c_str(), gfx::TheScreen().visualPage))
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
  const bool dirty = gfx::TheScreen().dirty;
  if (!dirty && !redraw_) return;
  const uint64_t now = Micros();
  if (rateLimited && !firstFrame_ && now - lastShown_ < kFrameUs) return;
  firstFrame_ = false;
  window_.Present(redraw_);
  gfx::TheScreen().dirty = false;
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
  if (Micros() - lastPump_ >= kPumpUs) Pump();
  ShowScreen(false);
  if (!keys_.Empty()) return;
  // The first idle moment is a good time to look for the sound device: the
  // first screen is already up.
  if (displayOpen_) EnsureAudio();
  // A device silent for a while is put away: no audio thread wakes the
  // program while it waits.
  int waitMs = kIdleMs;
  const int untilRest = speaker_.Rest();
  if (untilRest >= 0 && untilRest < waitMs) waitMs = untilRest;
  // A short click is let go when its shortest press is over.
  const uint64_t now = Micros();
  for (int b = 0; b < 3; ++b) {
    if (!(releasePending_ & (1 << b))) continue;
    const uint64_t held = now - pressedAt_[b];
    const int left = held >= kMinPressUs ? 0 : static_cast<int>((kMinPressUs - held + 999) / 1000);
    if (left < waitMs) waitMs = left;
  }
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, waitMs)) Handle(e);
    Pump(false);  // the wait has just looked at the display
  } else {
    SDL_Delay(static_cast<Uint32>(waitMs));
    Pump();
  }
  ShowScreen(false);
}

void SdlBackend::Delay(int ms) {
  const uint64_t end = Micros() + static_cast<uint64_t>(ms) * 1000;
  // A pause holds the picture just drawn: it goes up now, however soon after
  // the last one, or a picture held less than a frame could never be seen.
  bool first = true;
  for (;;) {
    Pump();
    ShowScreen(!first);
    first = false;
    const uint64_t now = Micros();
    if (now >= end || Hurried()) break;  // a held close: the play ends at once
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
  // Starting the audio system can take a while: what is drawn goes up first.
  ShowScreen(false);
  speaker_.Open();  // without a device the program runs on silently
}

// --- text screen ---------------------------------------------------------------

long SdlBackend::ConsoleReadNumber() {
  std::string line;
  return ConsoleReadLine(&line) ? sdl::ParseNumber(line) : 0;
}

bool SdlBackend::ConsoleReadLine(std::string* line) {
  std::fflush(stdout);
  auto idle = [](void* self) {
    SdlBackend* b = static_cast<SdlBackend*>(self);
    b->Pump();
    b->ShowScreen(false);
  };
  return sdl::ReadLine(0, line, idle, this);
}

// --- other programs ------------------------------------------------------------

int SdlBackend::RunProgram(const std::string& fileName) {
  // What was drawn last ("One moment, please...") stays up while the other
  // program starts; then the window steps aside for the other program's own
  // window and sound.
  ShowScreen(false);
  speaker_.Close();
  audioTried_ = false;
  std::fflush(stdout);
  int pid, code = -1;
  if (!sdl::Spawn(fileName, &pid)) return -1;
  const bool wasShown = window_.Shown();
  bool ended = false;
  for (int waited = 0; waited < kHandOverMs && !ended; waited += 20) {
    ended = sdl::WaitExit(pid, 20, &code);
    DropInput();  // keeps answering the desktop, takes no input
  }
  window_.Hide();
  if (!ended) sdl::WaitExit(pid, -1, &code);
  // Whatever was typed or clicked meanwhile was meant for the other window.
  DropInput();
  showAgain_ = wasShown;
  return code;
}

void SdlBackend::DropInput() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
  held_ = releasePending_ = 0;
}

// --- graphics mode -------------------------------------------------------------

int SdlBackend::OpenDisplay() {
  const bool first = !window_.Exists();
  if (!window_.Create(title_, &noDisplay_)) return gfx::kGraphNotDetected;
  noDisplay_.clear();
  if (first) {
    CatchDisplayLoss();
    // Starting the video system resets the pointer to shown.
    SDL_ShowCursor(pointerShown_ ? SDL_ENABLE : SDL_DISABLE);
    SDL_StartTextInput();
  }
  if (displayOpen_ && window_.Shown() && !showAgain_) {
    // Open and showing already (graphics started again): what changed goes
    // out with the next look at the screen, as any drawing does.
    return 0;
  }
  displayOpen_ = true;
  showAgain_ = false;
  window_.Show();
  // Show the screen at once so the window never shows stale contents.
  window_.Present(true);
  gfx::TheScreen().dirty = false;
  lastShown_ = Micros();
  // What the program draws first follows at once, not a frame later.
  firstFrame_ = true;
  return 0;
}

void SdlBackend::CloseDisplay() {
  displayOpen_ = false;
  showAgain_ = false;
  window_.Hide();
}

}  // namespace

int RunOnSdl(int (*run)(), int argc, char** argv) {
  SetOwnExecutable(true);
  // Asked to finish a cut-short round: no window is opened at all.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--finish-round" || a == "--finish-round=lost") {
      SetStartMode(a == "--finish-round" ? StartMode::kFinishRound : StartMode::kFinishAfterDisplayLoss);
      return RunHeadless(run);
    }
  }
  // Never destroyed: Exit may end the program from anywhere inside it.
  static SdlBackend* backend = new SdlBackend;
  SetBackend(backend);
  backend->Exit(run());
}

}  // namespace pc
