// What the fuzz targets of the file readers share: a PC that does nothing (no
// window, no pointer, keys always there), a private scratch directory as the
// current directory, and the lines naming damaged files turned off (the
// fuzzer makes millions of them).
#pragma once
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/pc.h"

namespace fuzzing {

struct NullPc final : pc::Backend {
  bool KeyPressed() override { return true; }
  int ReadKey() override { return 13; }
  void MouseReset() override {}
  void MouseShow() override {}
  void MouseHide() override {}
  void MouseRead(int* x, int* y, int* buttons) override { *x = *y = *buttons = 0; }
  bool MouseVisible() override { return false; }
  void IdleWait() override {}
  void Sound(int) override {}
  void NoSound() override {}
  void Delay(int) override {}
  uint64_t Micros() override { return 0; }
  void Randomize() override {}
  int Random(int) override { return 0; }
  void ConsoleClear() override {}
  void ConsoleWrite(const std::string&) override {}
  long ConsoleReadNumber() override { return 0; }
  bool ConsoleReadLine(std::string*) override { return false; }
  int RunProgram(const std::string&) override { return -1; }
  int OpenDisplay() override { return 0; }
  void CloseDisplay() override {}
  void SetTitle(const std::string&) override {}
  [[noreturn]] void Exit(int) override { std::abort(); }
};

// Once per fuzzer process.
inline void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  static NullPc nullPc;
  pc::SetBackend(&nullPc);
  char dir[] = "/tmp/casino-fuzz-XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) std::abort();
  pc::SetFileReports(false);
}

inline void WriteFile(const char* name, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(name, "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

}  // namespace fuzzing
