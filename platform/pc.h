// The rest of the emulated PC: keyboard, mouse, speaker, clock, random
// numbers, the text screen and starting another program. Every call goes to
// the current backend: the real window (backends/sdl) or the scripted test
// machine (backends/test).
#pragma once
#include <cstdint>
#include <string>

namespace pc {

// Keyboard. ReadKey blocks until a key is there. An extended key (arrows,
// Home, End, Page Up/Down, function keys) arrives as 0 followed by its scan
// code; Enter is 13, Backspace 8, Escape 27.
bool KeyPressed();
int ReadKey();
// Puts a key back in front of the keys waiting: the next ReadKey returns it.
// A wait that looked at a key it does not take leaves it for the reader.
void UnreadKey(int key);

// Scan codes of the extended keys.
enum Scan : int { kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                  kDown = 80, kPgDn = 81, kInsert = 82, kDelete = 83, kF1 = 59, kF2 = 60,
                  kF10 = 68 };

// Mouse driver. Buttons: bit 0 left, bit 1 right.
void MouseReset();   // hides the pointer
void MouseShow();
void MouseHide();
void MouseRead(int* x, int* y, int* buttons);
bool MouseVisible();

// A polling loop with nothing to do calls this: the real backend sleeps until
// an event arrives (or a few milliseconds pass) and shows the screen; the test
// machine feeds the next scripted input, or stops the program when the script
// is used up.
void IdleWait();

// Speaker and time.
void Sound(int hz);   // tone on at hz until NoSound or another Sound
void NoSound();
void Delay(int ms);
uint64_t Micros();    // monotonic clock

// Random numbers: Random(n) is uniform over 0..n-1 without modulo bias.
void Randomize();     // re-seed from the clock
int Random(int n);

// Text screen (the terminal the program was started from).
void ConsoleClear();
void ConsoleWrite(const std::string& s);
long ConsoleReadNumber();  // a whole number ended with Enter (0 if none)
// One line as typed, without its line end. False at the end of input, when
// no line will ever come (a closed terminal or an exhausted pipe).
bool ConsoleReadLine(std::string* line);
// A number read the same way, telling the end of input (false, number
// untouched) from a line that holds no number (true, 0).
bool ConsoleReadNumberOrEnd(long* number);

// Starts a program of the current directory by file name with an empty
// command line and waits for it. Returns its exit code, or -1 if it could not
// be started. No shell is involved.
int RunProgram(const std::string& fileName);

// Graphics mode: opens (or shows again) the window; 0 or a negative error.
int OpenDisplay();
void CloseDisplay();

// Called when the player closes the window; the program saves what it must
// and ends. Without a handler the program simply ends.
void SetCloseHandler(void (*handler)());

// Asked first when the window is closed: a gate that returns true holds the
// close (a play whose result has begun to show must run to its end), and the
// backend goes back to the program, which then ends by itself. A second close
// while one is held is ignored.
void SetCloseGate(bool (*gate)());
bool HoldClose();  // asks the gate (false without one): true holds the close

// While hurried, pauses and tones take no time: a play that finishes after the
// window was closed runs to its end at once.
void SetHurry(bool on);
bool Hurried();

// Ends the program with an exit code (from anywhere inside it).
[[noreturn]] void Exit(int code);

// What the shared library checks as any program ends, however it ends: the
// filter gets the exit code the program chose and returns the one it ends
// with (a roster left unwritten turns 0 into 1). Backends end through
// FinalExitCode.
void SetExitFilter(int (*filter)(int code));
int FinalExitCode(int code);

// The display connection is gone (the X server died): the program can
// neither draw nor take input. The backend calls this handler, which saves
// what the last settled round left without drawing anything, and then ends
// the program with status 1.
void SetDisplayLostHandler(void (*handler)());
void (*DisplayLostHandler())();

// How the program was started: to play, or (--finish-round) to finish the
// round a journal holds, on the headless backend with no window, and end.
// After a lost display a program finishes its own round the same way and
// then ends with status 1.
enum class StartMode { kPlay, kFinishRound, kFinishAfterDisplayLoss };
void SetStartMode(StartMode mode);
StartMode GetStartMode();
bool FinishingRound();  // either finishing mode
// Whether this process is the program's own executable (started from its
// file by the real backend), which can start itself again; not so for a
// test that runs programs on the test machine.
void SetOwnExecutable(bool on);
bool OwnExecutable();

// Starts ./fileName with the one argument arg and waits for it; the first
// line it writes on its standard output goes to *firstLine (without its line
// end). Returns its exit code, or -1 when it could not be started.
int RunProgramWith(const std::string& fileName, const std::string& arg, std::string* firstLine);

// The window title: the program's name.
void SetTitle(const std::string& title);

// --- backend side --------------------------------------------------------
struct Backend {
  virtual ~Backend() = default;
  virtual bool KeyPressed() = 0;
  virtual int ReadKey() = 0;
  virtual void MouseReset() = 0;
  virtual void MouseShow() = 0;
  virtual void MouseHide() = 0;
  virtual void MouseRead(int* x, int* y, int* buttons) = 0;
  virtual bool MouseVisible() = 0;
  virtual void IdleWait() = 0;
  virtual void Sound(int hz) = 0;
  virtual void NoSound() = 0;
  virtual void Delay(int ms) = 0;
  virtual uint64_t Micros() = 0;
  virtual void Randomize() = 0;
  virtual int Random(int n) = 0;
  virtual void ConsoleClear() = 0;
  virtual void ConsoleWrite(const std::string& s) = 0;
  virtual long ConsoleReadNumber() = 0;
  virtual bool ConsoleReadLine(std::string* line) = 0;
  virtual int RunProgram(const std::string& fileName) = 0;
  virtual int OpenDisplay() = 0;
  virtual void CloseDisplay() = 0;
  virtual void SetTitle(const std::string& title) = 0;
  [[noreturn]] virtual void Exit(int code) = 0;
  // The random generator's whole state, for a journal of the play: a backend
  // that can read it returns true; one whose numbers are scripted cannot.
  virtual bool GetRandomState(uint64_t out[4]) {
    (void)out;
    return false;
  }
  virtual void SetRandomState(const uint64_t in[4]) { (void)in; }
};

void SetBackend(Backend* b);
Backend* CurrentBackend();
void (*CloseHandler())();

// Uniform 0..n-1 from a 64-bit generator state, without modulo bias.
int UniformBelow(uint64_t (*next)(void*), void* state, int n);

}  // namespace pc
