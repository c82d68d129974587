#include "platform/backends/headless/headless_backend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/pc.h"
#include "platform/rng.h"

namespace pc {
namespace {

class HeadlessBackend final : public Backend {
 public:
  bool KeyPressed() override { return false; }
  int ReadKey() override {
    Wait();
    return 13;
  }
  void MouseReset() override { pointerShown_ = false; }
  void MouseShow() override { pointerShown_ = true; }
  void MouseHide() override { pointerShown_ = false; }
  void MouseRead(int* x, int* y, int* buttons) override {
    *x = 0;
    *y = 0;
    *buttons = 0;
  }
  bool MouseVisible() override { return pointerShown_; }
  void IdleWait() override { Wait(); }
  void Sound(int) override {}
  void NoSound() override {}
  void Delay(int ms) override {
    if (ms > 0) nowUs_ += static_cast<uint64_t>(ms) * 1000;
  }
  uint64_t Micros() override { return nowUs_; }
  void Randomize() override { rng_.Seed(); }
  int Random(int n) override { return UniformBelow(Rng::NextOf, &rng_, n); }
  void ConsoleClear() override {}
  void ConsoleWrite(const std::string&) override {}
  long ConsoleReadNumber() override {
    Wait();
    return 0;
  }
  bool ConsoleReadLine(std::string* line) override {
    Wait();
    line->clear();
    return false;
  }
  int RunProgram(const std::string&) override { return -1; }
  int OpenDisplay() override { return 0; }
  void CloseDisplay() override {}
  void SetTitle(const std::string&) override {}
  [[noreturn]] void Exit(int code) override {
    code = FinalExitCode(code);
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(code);
  }
  bool GetRandomState(uint64_t out[4]) override {
    rng_.GetState(out);
    return true;
  }
  void SetRandomState(const uint64_t in[4]) override { rng_.SetState(in); }

 private:
  // Nobody will ever answer: the window is closed, once; a play that holds
  // the close runs on by its defaults.
  void Wait() {
    if (closing_) {
      if (++waitsAfterClose_ > 1000000) Exit(1);  // a play that never ends is stopped
      return;
    }
    closing_ = true;
    if (HoldClose()) return;
    if (void (*handler)() = CloseHandler()) handler();
    Exit(0);
  }

  Rng rng_;
  uint64_t nowUs_ = 0;
  bool pointerShown_ = false;
  bool closing_ = false;
  long waitsAfterClose_ = 0;
};

}  // namespace

int RunHeadless(int (*run)()) {
  // Never destroyed: Exit may end the program from anywhere inside it.
  static HeadlessBackend* backend = new HeadlessBackend;
  SetBackend(backend);
  backend->Exit(run());
}

}  // namespace pc
