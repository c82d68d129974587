// The scripted PC the tests drive. A test queues keys and clicks, starts a
// real program on it, and the program runs (on its own thread) until it waits
// for input with nothing left in the script, or ends. The test then reads the
// screen, the recorded tones and pauses, the text screen and the files the
// program wrote in the machine's own temporary directory; it may queue more
// input and run on.
//
// Time is virtual: Delay advances the clock at once and is recorded, so a test
// asserts "a 200 ms pause" without waiting for it.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/pc.h"

namespace pc::test {

struct Tone {
  int hz;
  uint64_t startMs;
  int ms;  // -1 while still sounding
};

// One entry of the timeline, in program order.
struct Event {
  enum Kind { kToneOn, kToneOff, kDelay } kind;
  int value;       // hz for kToneOn, ms for kDelay
  uint64_t atMs;   // virtual time when it happened
};

class Machine final : public Backend {
 public:
  // Makes a fresh temporary directory and makes it the current directory for
  // the life of the machine; installs itself as the current backend.
  Machine();
  ~Machine() override;
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // --- files -----------------------------------------------------------
  const std::string& Dir() const { return dir_; }
  // Copies every data file of the built installation (fonts, pictures,
  // standard.cfg, iddata.dat, ...) into the directory.
  void InstallData();
  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes);
  std::vector<uint8_t> ReadFile(const std::string& name) const;  // empty if missing
  bool FileExists(const std::string& name) const;

  // --- script ----------------------------------------------------------
  void Key(int c);                // one character
  void Keys(const std::string& s);
  void ExtKey(int scan);          // 0 then the scan code
  // A click: the button goes down at (x, y) when the program next waits, and
  // comes up holdMs later (virtual time). Holding longer than 250 ms gives
  // repeated clicks through the debounce.
  void Click(int x, int y, int buttons = 1, int holdMs = 50);
  void MoveMouse(int x, int y);
  // The player closes the window: the program's close handler runs, then it
  // ends with code 0, as in the real window.
  void CloseWindow();
  // The window is closed when the virtual clock reaches ms, during a pause
  // (such as a spin or a roll) as in the real window.
  void CloseWindowAtMs(uint64_t ms);
  // A key typed, or a click, when the virtual clock reaches ms, during a
  // pause (a count-up, a spin), as a player does while a show runs.
  void KeyAtMs(uint64_t ms, int key);
  void ClickAtMs(uint64_t ms, int x, int y, int holdMs = 50);
  void RandomValues(const std::vector<int>& values);  // returned by Random in order
  // Forgets every key, click, random value and text line not yet taken: what
  // one program left unread does not reach the next one started here.
  void ClearScript();
  void ConsoleInput(const std::string& line);         // one line for ConsoleReadNumber
  // The text screen's input ends after the lines queued so far: a read that
  // finds no line then reports the end instead of waiting.
  void ConsoleEndOfInput() { consoleEnded_ = true; }
  // What RunProgram does: by default nothing is run and it returns -1.
  void OnRunProgram(std::function<int(const std::string&)> f) { runHook_ = std::move(f); }

  // --- running ---------------------------------------------------------
  // Starts the program and runs it until it is idle with an empty script or
  // ends. Returns true if it is still running (waiting for input).
  bool Start(std::function<int()> program);
  // Runs on after more input was queued. Returns true while still running.
  bool Run();
  bool Ended() const { return ended_; }
  int ExitCode() const { return exitCode_; }
  // Stops a program that is still waiting (the machine's destructor does it too).
  void Stop();

  // --- inspection --------------------------------------------------------
  int Pixel(int x, int y) const;   // palette index on the visual page
  int PixelOnPage(int page, int x, int y) const;
  bool SavePng(const std::string& path) const;  // visual page through the palette
  uint64_t NowMs() const { return nowUs_ / 1000; }
  const std::vector<Event>& Timeline() const { return timeline_; }
  std::vector<Tone> Tones() const;       // each tone with its length
  std::vector<int> Delays() const;       // every Delay in order (ms)
  void ClearTimeline() { timeline_.clear(); }
  // Called on the program's thread each time it lets time pass or goes idle
  // (at the start of every Delay, and whenever it waits for input), before
  // the clock moves: there a test sees the screen as it stands through the
  // pause, as long as a player would see it. Drawing takes no time here, so
  // how long a picture stays is set by the pauses alone.
  void OnPause(std::function<void()> f) { pauseHook_ = std::move(f); }
  const std::string& ConsoleOutput() const { return console_; }
  const std::vector<std::string>& ProgramsRun() const { return programsRun_; }
  bool PointerVisible() const { return mouseVisible_; }
  int SoundingHz() const { return soundHz_; }  // 0 when silent
  const std::string& Title() const { return title_; }
  bool DisplayOpen() const { return displayOpen_; }
  void FailDisplay(int error) { displayError_ = error; }  // OpenDisplay returns it

  // --- Backend -----------------------------------------------------------
  bool KeyPressed() override;
  int ReadKey() override;
  void MouseReset() override;
  void MouseShow() override;
  void MouseHide() override;
  void MouseRead(int* x, int* y, int* buttons) override;
  bool MouseVisible() override { return mouseVisible_; }
  void IdleWait() override;
  void Sound(int hz) override;
  void NoSound() override;
  void Delay(int ms) override;
  uint64_t Micros() override;
  void Randomize() override;
  int Random(int n) override;
  void ConsoleClear() override;
  void ConsoleWrite(const std::string& s) override;
  long ConsoleReadNumber() override;
  bool ConsoleReadLine(std::string* line) override;
  int RunProgram(const std::string& fileName) override;
  int OpenDisplay() override;
  void CloseDisplay() override;
  void SetTitle(const std::string& t) override { title_ = t; }
  [[noreturn]] void Exit(int code) override;
  // The generator behind Random (scripted values are no part of it).
  bool GetRandomState(uint64_t out[4]) override {
    out[0] = rng_;
    out[1] = out[2] = out[3] = 0;
    return true;
  }
  void SetRandomState(const uint64_t in[4]) override { rng_ = in[0]; }

 private:
  struct Input {
    enum Kind { kKey, kClick, kMove, kLine, kClose } kind;
    int a, b, c, d;
    std::string line;
  };
  void Advance(uint64_t us);
  void Poll();             // counts polls without progress
  void Close();            // the window's close, as the real backend takes it
  void WaitForScript();    // program thread: hand control back to the test
  void RunUntilIdle();     // test thread

  std::string dir_, oldCwd_;
  std::deque<Input> script_;
  std::deque<int> keys_;
  std::deque<int> randoms_;
  std::deque<std::string> lines_;
  bool consoleEnded_ = false;
  std::vector<Event> timeline_;
  std::vector<std::string> programsRun_;
  std::function<int(const std::string&)> runHook_;
  std::function<void()> pauseHook_;
  std::string console_, title_;
  uint64_t nowUs_ = 0;
  uint64_t releaseAtUs_ = 0;
  int mouseX_ = 0, mouseY_ = 0, buttons_ = 0;
  bool mouseVisible_ = false;
  int soundHz_ = 0;
  uint64_t rng_ = 0x9E3779B97F4A7C15ull;
  bool displayOpen_ = false;
  int displayError_ = 0;
  long idlePolls_ = 0;
  bool closing_ = false;  // the window was closed once
  uint64_t closeAtMs_ = 0;
  struct TimedInput {
    uint64_t ms;
    int key;      // 0 for a click
    int x, y, holdMs;
  };
  std::vector<TimedInput> timed_;

  // hand-over between the test thread and the program thread
  std::thread thread_;
  std::mutex m_;
  std::condition_variable cv_;
  bool programTurn_ = false;
  bool running_ = false, ended_ = false, stopping_ = false;
  int exitCode_ = 0;
};

}  // namespace pc::test
