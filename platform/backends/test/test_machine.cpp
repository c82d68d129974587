/*
 * Runs a program on its own thread in strict turns with the test thread, feeding it queued input
 * and a clock that moves only when the code moves it. The flag programTurn_, guarded by m_ and
 * announced through cv_, says who may run; RunUntilIdle gives the turn to the program, and
 * WaitForScript or the program's end gives it back. Because one side sleeps while the other works,
 * the queues, clock and recordings are mostly used without the lock. Script entries pass one at a
 * time through IdleWait into the key queue or mouse state, where KeyPressed, ReadKey and MouseRead
 * find them. Exit and Stop end a program by exceptions caught at the base of its thread.
 */
#include "platform/backends/test/test_machine.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/gfx.h"

namespace pc::test {
namespace {

// Thrown on the program thread to unwind a program the test no longer needs.
struct Stopped {};
// Thrown by Exit to end the program with a code.
struct ProgramExit {
  int code;
};

// A program that polls this many times without waiting, reading a key or
// letting time pass is treated as waiting for input.
constexpr long kPollsBeforeIdle = 2000;

// Works on a single 64-bit word of state, so saving and restoring that word repeats the sequence
// exactly.
uint64_t NextRandom(void* s) {
  uint64_t& x = *static_cast<uint64_t*>(s);
  // splitmix64
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

Machine::Machine() {
  // A writable array, because mkdtemp replaces the X's in place with the name it chose.
  char buf[] = "/tmp/casino-test-XXXXXX";
  char* d = mkdtemp(buf);
  if (!d) std::abort();
  dir_ = d;
  std::error_code ec;
  oldCwd_ = std::filesystem::current_path(ec).string();
  std::filesystem::current_path(dir_, ec);
  SetBackend(this);
}

Machine::~Machine() {
  // The program thread uses this object's members and the directory, so it must be gone before
  // either is torn down.
  Stop();
  std::error_code ec;
  if (!oldCwd_.empty()) std::filesystem::current_path(oldCwd_, ec);
  std::filesystem::remove_all(dir_, ec);
  if (CurrentBackend() == this) SetBackend(nullptr);
}

// Looks at the top level only. An unreadable source directory gives an empty loop, and a failed
// copy is passed over without a report.
void Machine::InstallData() {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(CASINO_INSTALL_DIR, ec)) {
    if (!e.is_regular_file()) continue;
    const auto perms = e.status().permissions();
    if ((perms & fs::perms::owner_exec) != fs::perms::none) continue;  // the programs
    if (e.path().filename().string()[0] == '.') continue;
    fs::copy_file(e.path(), fs::path(dir_) / e.path().filename(),
                  fs::copy_options::overwrite_existing, ec);
  }
}

void Machine::WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream f(dir_ + "/" + name, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Machine::ReadFile(const std::string& name) const {
  std::ifstream f(dir_ + "/" + name, std::ios::binary);
  if (!f) return {};
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

bool Machine::FileExists(const std::string& name) const {
  return std::filesystem::exists(dir_ + "/" + name);
}

// --- script ------------------------------------------------------------

void Machine::Key(int c) { script_.push_back({Input::kKey, c & 0xFF, 0, 0, 0, {}}); }
void Machine::Keys(const std::string& s) {
  for (unsigned char c : s) Key(c);
}
// Two separate script entries: after the program reads the 0, the scan code reaches keys_ only
// through a further IdleWait.
void Machine::ExtKey(int scan) {
  Key(0);
  Key(scan);
}
void Machine::Click(int x, int y, int buttons, int holdMs) {
  script_.push_back({Input::kClick, x, y, buttons, holdMs, {}});
}
void Machine::MoveMouse(int x, int y) { script_.push_back({Input::kMove, x, y, 0, 0, {}}); }
void Machine::CloseWindow() { script_.push_back({Input::kClose, 0, 0, 0, 0, {}}); }
// Start clears this time and the timed inputs below, so set them after Start has returned with the
// program waiting. A time of 0 means no close is planned.
void Machine::CloseWindowAtMs(uint64_t ms) { closeAtMs_ = ms; }
void Machine::KeyAtMs(uint64_t ms, int key) { timed_.push_back({ms, key, 0, 0, 0}); }
void Machine::ClickAtMs(uint64_t ms, int x, int y, int holdMs) { timed_.push_back({ms, 0, x, y, holdMs}); }
void Machine::RandomValues(const std::vector<int>& values) {
  randoms_.insert(randoms_.end(), values.begin(), values.end());
}
void Machine::ConsoleInput(const std::string& line) { lines_.push_back(line); }
void Machine::ClearScript() {
  std::lock_guard<std::mutex> lock(m_);
  script_.clear();
  keys_.clear();
  randoms_.clear();
  lines_.clear();
}

// --- running -----------------------------------------------------------

bool Machine::Start(std::function<int()> program) {
  // An earlier program must be unwound and joined first: assigning to a std::thread that is still
  // joinable terminates the process.
  Stop();
  ended_ = false;
  stopping_ = false;
  closing_ = false;
  closeAtMs_ = 0;
  timed_.clear();
  running_ = true;
  programTurn_ = false;
  thread_ = std::thread([this, program = std::move(program)]() {
    {
      std::unique_lock<std::mutex> lk(m_);
      // The new thread touches nothing until RunUntilIdle gives it the turn; the predicate keeps a
      // notification sent before this wait from being lost.
      cv_.wait(lk, [this] { return programTurn_; });
    }
    int code = 0;
    bool stopped = false;
    try {
      code = program();
    } catch (const ProgramExit& e) {
      code = e.code;
    } catch (const Stopped&) {
      stopped = true;
    }
    std::lock_guard<std::mutex> lk(m_);
    // A stopped program does not count as ended, so ended_ stays false and exitCode_ keeps its
    // earlier value.
    if (!stopped) {
      exitCode_ = FinalExitCode(code);
      ended_ = true;
    }
    running_ = false;
    programTurn_ = false;
    cv_.notify_all();
  });
  RunUntilIdle();
  return !ended_;
}

bool Machine::Run() {
  if (!running_) return false;
  RunUntilIdle();
  return !ended_;
}

void Machine::RunUntilIdle() {
  std::unique_lock<std::mutex> lk(m_);
  programTurn_ = true;
  cv_.notify_all();
  cv_.wait(lk, [this] { return !programTurn_; });
}

// Wakes a waiting program with stopping_ set, so that WaitForScript throws Stopped and the thread
// unwinds. A program that has already ended still needs the join.
void Machine::Stop() {
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lk(m_);
      if (running_) {
        stopping_ = true;
        programTurn_ = true;
        cv_.notify_all();
      }
    }
    thread_.join();
  }
  running_ = false;
}

// Waking does not promise new input, since Run may be called with nothing queued; callers
// therefore test their queue again in a loop.
void Machine::WaitForScript() {
  std::unique_lock<std::mutex> lk(m_);
  programTurn_ = false;
  cv_.notify_all();
  cv_.wait(lk, [this] { return programTurn_; });
  if (stopping_) throw Stopped{};
}

// --- the machine as the program sees it ----------------------------------

void Machine::Advance(uint64_t us) {
  nowUs_ += us;
  idlePolls_ = 0;
  if (buttons_ && nowUs_ >= releaseAtUs_) buttons_ = 0;
}

// Advance, ReadKey and IdleWait reset the count, so only an unbroken series of 2000 polls turns
// into a wait.
void Machine::Poll() {
  if (++idlePolls_ >= kPollsBeforeIdle) IdleWait();
}

// Does at most one thing per call: releases a held button, leaves a pending key to be read, or
// takes one script entry. The release comes first, so two queued clicks are separated by a
// button-up state. For example, a 50 ms click taken at clock 0 goes down at 1 ms, and the next
// call moves the clock to 51 ms and lets it up.
void Machine::IdleWait() {
  idlePolls_ = 0;
  if (stopping_) throw Stopped{};
  if (pauseHook_) pauseHook_();
  if (buttons_) {  // let the held button come up
    if (nowUs_ < releaseAtUs_) nowUs_ = releaseAtUs_;
    buttons_ = 0;
    return;
  }
  if (!keys_.empty()) return;
  nowUs_ += 1000;
  while (script_.empty()) WaitForScript();
  Input in = script_.front();
  script_.pop_front();
  switch (in.kind) {
    case Input::kKey:
      keys_.push_back(in.a);
      break;
    case Input::kClick:
      mouseX_ = in.a;
      mouseY_ = in.b;
      buttons_ = in.c;
      releaseAtUs_ = nowUs_ + static_cast<uint64_t>(in.d) * 1000;
      break;
    case Input::kMove:
      mouseX_ = in.a;
      mouseY_ = in.b;
      break;
    case Input::kLine:
      break;
    case Input::kClose:
      Close();
      break;
  }
}

bool Machine::KeyPressed() {
  Poll();
  return !keys_.empty();
}

// IdleWait may return after only a mouse move or a button release, hence the loop.
int Machine::ReadKey() {
  while (keys_.empty()) IdleWait();
  int k = keys_.front();
  keys_.pop_front();
  idlePolls_ = 0;
  return k;
}

void Machine::MouseReset() { mouseVisible_ = false; }
void Machine::MouseShow() { mouseVisible_ = true; }
void Machine::MouseHide() { mouseVisible_ = false; }
void Machine::MouseRead(int* x, int* y, int* buttons) {
  Poll();
  *x = mouseX_;
  *y = mouseY_;
  *buttons = buttons_;
}

void Machine::Sound(int hz) {
  timeline_.push_back({Event::kToneOn, hz, nowUs_ / 1000});
  soundHz_ = hz;
}

// Recorded only when a tone is sounding, so repeated calls add nothing to the timeline.
void Machine::NoSound() {
  if (soundHz_) timeline_.push_back({Event::kToneOff, 0, nowUs_ / 1000});
  soundHz_ = 0;
}

// The clock jumps the whole pause before timed input is checked. With the clock at 100 ms and a
// key set for 250, Delay(200) delivers the key at 300.
void Machine::Delay(int ms) {
  if (pauseHook_) pauseHook_();
  timeline_.push_back({Event::kDelay, ms, nowUs_ / 1000});
  Advance(static_cast<uint64_t>(ms) * 1000);
  for (size_t i = 0; i < timed_.size();) {
    const TimedInput t = timed_[i];
    if (nowUs_ / 1000 < t.ms) {
      ++i;
      continue;
    }
    // Erasing moves the next entry into position i, so i stays put; t is a copy because the erase
    // overwrites the original.
    timed_.erase(timed_.begin() + static_cast<long>(i));
    if (t.key) {
      keys_.push_back(t.key);
    } else {
      mouseX_ = t.x;
      mouseY_ = t.y;
      buttons_ = 1;
      releaseAtUs_ = nowUs_ + static_cast<uint64_t>(t.holdMs) * 1000;
    }
  }
  if (closeAtMs_ != 0 && nowUs_ / 1000 >= closeAtMs_) {
    // Cleared first, because Close may leave by an exception.
    closeAtMs_ = 0;
    Close();
  }
}

void Machine::Close() {
  if (closing_) return;
  // Set before the handler runs, so a second close arriving while the handler pauses or waits
  // returns at once.
  closing_ = true;
  if (HoldClose()) return;  // the play in progress finishes, then the program ends
  if (void (*handler)() = CloseHandler()) handler();
  Exit(0);
}

uint64_t Machine::Micros() { return nowUs_; }

void Machine::Randomize() {}

// Scripted values are fitted to the range: 7 with n = 5 gives 2, and a negative value gives 0.
int Machine::Random(int n) {
  if (!randoms_.empty()) {
    int v = randoms_.front();
    randoms_.pop_front();
    if (v < 0) v = 0;
    return v % n;
  }
  return UniformBelow(NextRandom, &rng_, n);
}

void Machine::ConsoleClear() { console_ += "\f"; }
void Machine::ConsoleWrite(const std::string& s) { console_ += s; }

// Gives 0 both at the end of input and for a line that does not start with a number.
long Machine::ConsoleReadNumber() {
  std::string line;
  return ConsoleReadLine(&line) ? std::strtol(line.c_str(), nullptr, 10) : 0;
}

bool Machine::ConsoleReadLine(std::string* line) {
  while (lines_.empty() && !consoleEnded_) WaitForScript();
  if (lines_.empty()) return false;
  *line = lines_.front();
  lines_.pop_front();
  // The line is echoed, so the recorded output reads as a terminal would show it.
  console_ += *line + "\n";
  return true;
}

int Machine::RunProgram(const std::string& fileName) {
  programsRun_.push_back(fileName);
  return runHook_ ? runHook_(fileName) : -1;
}

int Machine::OpenDisplay() {
  if (displayError_) return displayError_;
  displayOpen_ = true;
  return 0;
}

void Machine::CloseDisplay() { displayOpen_ = false; }

// Must be called on the program thread, where Start's catch turns the exception into the exit
// code; unwinding also destroys the program's local objects.
void Machine::Exit(int code) { throw ProgramExit{code}; }

// --- inspection ----------------------------------------------------------

int Machine::Pixel(int x, int y) const {
  return PixelOnPage(gfx::TheScreen().visualPage, x, y);
}

int Machine::PixelOnPage(int page, int x, int y) const {
  if (x < 0 || y < 0 || x >= gfx::kWidth || y >= gfx::kHeight) return -1;
  return gfx::TheScreen().page[page & 1][y][x];
}

bool Machine::SavePng(const std::string& path) const {
  return gfx::WritePng(path.c_str(), gfx::TheScreen().visualPage);
}

// A tone ends at the next tone or silence. 440 Hz at 100 ms, 880 Hz at 300 and silence at 350 give
// lengths of 200 and 50; a last tone without an end keeps -1.
std::vector<Tone> Machine::Tones() const {
  std::vector<Tone> out;
  for (const Event& e : timeline_) {
    if (e.kind == Event::kToneOn || e.kind == Event::kToneOff) {
      if (!out.empty() && out.back().ms < 0)
        out.back().ms = static_cast<int>(e.atMs - out.back().startMs);
      if (e.kind == Event::kToneOn) out.push_back({e.value, e.atMs, -1});
    }
  }
  return out;
}

std::vector<int> Machine::Delays() const {
  std::vector<int> out;
  for (const Event& e : timeline_)
    if (e.kind == Event::kDelay) out.push_back(e.value);
  return out;
}

}  // namespace pc::test
