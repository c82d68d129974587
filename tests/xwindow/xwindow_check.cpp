// A small program on the real backend for the window check: it shows a known
// picture and reports on stdout every key code and mouse button change it
// sees, so a driver under a real X server can compare what it sent with what
// the program got.
//
//   xwindow_check window    the picture, then report input until "q" (exit 7);
//                           without a display: "errorcode = " and the number
//   xwindow_check console   the text screen and starting programs, no window
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/backends/sdl/sdl_backend.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace {

void Say(const char* fmt, long a = 0, long b = 0, long c = 0) {
  char line[128];
  std::snprintf(line, sizeof line, fmt, a, b, c);
  pc::ConsoleWrite(std::string(line) + "\n");
}

// Sixteen stripes of 40 pixels in colours 0..15 over the top half; below, a
// white square at 100..139 x 200..239 on blue, and single marker pixels in
// the four corners (colour 14).
void DrawPicture() {
  gfx::Screen& s = gfx::TheScreen();
  for (int y = 0; y < gfx::kHeight; ++y)
    for (int x = 0; x < gfx::kWidth; ++x) {
      uint8_t c = y < 175 ? static_cast<uint8_t>(x / 40) : 1;
      if (y >= 200 && y < 240 && x >= 100 && x < 140) c = 15;
      s.page[0][y][x] = c;
    }
  s.page[0][0][0] = s.page[0][0][gfx::kMaxX] = 14;
  s.page[0][gfx::kMaxY][0] = s.page[0][gfx::kMaxY][gfx::kMaxX] = 14;
  // Entry 2 shows bright red instead of green: the window and the saved
  // picture must both go through the palette.
  gfx::SetPalette(2, 36);
  s.dirty = true;
}

void OnClose() {
  Say("close handler");
  pc::Exit(3);
}

int WindowMode() {
  pc::SetTitle("Window check");
  const int rc = gfx::InitGraph();
  if (rc != gfx::kGraphOk) {
    Say("errorcode = %ld", rc);
    return 0;
  }
  pc::SetCloseHandler(OnClose);
  pc::MouseReset();
  DrawPicture();
  pc::MouseShow();
  Say("ready");
  int lastButtons = 0;
  for (;;) {
    bool any = false;
    while (pc::KeyPressed()) {
      any = true;
      const int k = pc::ReadKey();
      Say("key %ld", k);
      if (k == 'q') return 7;
      if (k == 'd') {
        const uint64_t t0 = pc::Micros();
        pc::Delay(500);
        Say("delay 500 took %ld us", static_cast<long>(pc::Micros() - t0));
      } else if (k == 'w') {
        // A long pause, for closing the window in the middle of one.
        pc::Delay(5000);
        Say("long delay over");
      } else if (k == 's') {
        pc::Sound(440);
        pc::Delay(100);
        pc::NoSound();
        Say("sound done");
      } else if (k == 'c') {
        gfx::CloseGraph();
        Say("hidden");
        pc::Delay(3000);  // time for a loaded machine's X server to take the window away
        gfx::InitGraph();
        DrawPicture();
        Say("shown");
      } else if (k == 'r') {
        // The last thing drawn before starting a program must be seen: a
        // yellow square at 300..339 x 300..339.
        for (int y = 300; y < 340; ++y)
          for (int x = 300; x < 340; ++x) gfx::TheScreen().page[0][y][x] = 14;
        gfx::TheScreen().dirty = true;
        Say("starting");
        Say("run %ld", pc::RunProgram("child.sh"));
      } else if (k == 'm') {
        // Busy with pauses, reading the mouse between them: a click that
        // comes and goes within one pause must still be seen.
        Say("polling");
        const uint64_t t0 = pc::Micros();
        int seen = 0;
        while (pc::Micros() - t0 < 3000000) {
          pc::Delay(30);
          int x, y, b;
          pc::MouseRead(&x, &y, &b);
          if (b && !seen) Say("pressed %ld %ld %ld", x, y, b);
          seen = b;
        }
        Say("polled");
      } else if (k == 'p') {
        // A palette change alone must reach the window.
        gfx::SetPalette(2, 9);
        Say("palette");
      }
    }
    int x, y, b;
    pc::MouseRead(&x, &y, &b);
    if (b != lastButtons) {
      any = true;
      Say("mouse %ld %ld %ld", x, y, b);
      lastButtons = b;
    }
    if (!any) pc::IdleWait();
  }
}

int ConsoleMode() {
  pc::ConsoleClear();
  pc::ConsoleWrite("number? ");
  Say("number %ld", pc::ConsoleReadNumber());
  pc::ConsoleWrite("number? ");
  Say("number %ld", pc::ConsoleReadNumber());
  const char* names[] = {"exit5.sh", "missing.sh", "../exit5.sh", "./exit5.sh", ""};
  for (const char* n : names) {
    const int code = pc::RunProgram(n);
    pc::ConsoleWrite(std::string("run ") + (*n ? n : "(empty)") + " " + std::to_string(code) + "\n");
  }
  // Two seeds in a row must give different sequences.
  long a = 0, b = 0;
  pc::Randomize();
  for (int i = 0; i < 4; ++i) a = a * 1000 + pc::Random(1000);
  pc::Randomize();
  for (int i = 0; i < 4; ++i) b = b * 1000 + pc::Random(1000);
  Say("random %ld %ld", a, b);
  pc::Exit(4);
}

int (*g_mode)() = WindowMode;
int Run() { return g_mode(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "console") == 0) g_mode = ConsoleMode;
  return pc::RunOnSdl(Run);
}
