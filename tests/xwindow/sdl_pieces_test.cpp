// The real backend's pieces that need no display: where the picture sits in
// the window and how the pointer maps back, the key codes, the speaker's
// wave, the terminal line reader, starting programs and the screenshot names.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backends/sdl/sdl_geometry.h"
#include "platform/backends/sdl/sdl_keys.h"
#include "platform/backends/sdl/sdl_scaler.h"
#include "platform/backends/sdl/sdl_speaker.h"
#include "platform/backends/sdl/sdl_start.h"
#include "platform/backends/sdl/sdl_system.h"
#include "platform/pc.h"

namespace pc::sdl {
namespace {

// --- geometry ----------------------------------------------------------------

TEST(SdlGeometry, LetterboxKeepsFourToThreeCentred) {
  struct Case {
    int w, h;
    Rect want;
  } cases[] = {
      {1280, 960, {0, 0, 1280, 960}},    // exact
      {1600, 900, {200, 0, 1200, 900}},  // wide: bars left and right
      {800, 1000, {0, 200, 800, 600}},   // tall: bars above and below
      {3840, 2160, {480, 0, 2880, 2160}},
      {641, 481, {0, 0, 641, 480}},
  };
  for (const Case& c : cases) {
    const Rect r = Letterbox(c.w, c.h);
    EXPECT_EQ(r.x, c.want.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.w, c.want.w) << c.w << "x" << c.h;
    EXPECT_EQ(r.h, c.want.h) << c.w << "x" << c.h;
  }
}

TEST(SdlGeometry, EveryScreenPixelCentreMapsBackToItself) {
  const int sizes[][2] = {{640, 480}, {960, 720}, {1280, 960}, {1600, 900}, {700, 500}, {3840, 2160}};
  for (const auto& s : sizes) {
    const Rect r = Letterbox(s[0], s[1]);
    for (int x = 0; x < 640; ++x) {
      int sx, sy;
      OutputToScreen(r, r.x + static_cast<int>((x + 0.5) * r.w / 640), r.y + r.h / 2, &sx, &sy);
      ASSERT_EQ(sx, x) << s[0] << "x" << s[1];
    }
    for (int y = 0; y < 350; ++y) {
      int sx, sy;
      OutputToScreen(r, r.x + r.w / 2, r.y + static_cast<int>((y + 0.5) * r.h / 350), &sx, &sy);
      ASSERT_EQ(sy, y) << s[0] << "x" << s[1];
    }
  }
}

TEST(SdlGeometry, PositionsOnTheBarsOrOutsideClampToTheEdges) {
  const Rect r = Letterbox(1600, 900);  // picture at x 200..1399
  struct Case {
    int ox, oy, x, y;
  } cases[] = {
      {0, 0, 0, 0},         {199, 450, 0, 175},    {200, 450, 0, 175},  {1399, 899, 639, 349},
      {1400, 450, 639, 175}, {1599, 899, 639, 349}, {-40, -40, 0, 0},    {5000, 5000, 639, 349},
  };
  for (const Case& c : cases) {
    int x, y;
    OutputToScreen(r, c.ox, c.oy, &x, &y);
    EXPECT_EQ(x, c.x) << c.ox << "," << c.oy;
    EXPECT_EQ(y, c.y) << c.ox << "," << c.oy;
  }
}

TEST(SdlGeometry, DefaultWindowFitsTheDesktop) {
  struct Case {
    int uw, uh, w, h;
  } cases[] = {
      {1600, 1200, 1280, 960}, {1920, 1040, 1280, 960}, {2560, 1400, 1280, 960},
      {1280, 1000, 960, 720},  {1024, 768, 960, 720},   {1366, 728, 906, 680},
      {800, 600, 736, 552},    {640, 480, 640, 480},    {320, 200, 640, 480},
  };
  for (const Case& c : cases) {
    int w, h;
    DefaultWindowSize(c.uw, c.uh, &w, &h);
    EXPECT_EQ(w, c.w) << c.uw << "x" << c.uh;
    EXPECT_EQ(h, c.h) << c.uw << "x" << c.uh;
  }
}

// --- scaler ----------------------------------------------------------------

struct Frame {
  int w, h;
  std::vector<uint32_t> px;
  Frame(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_, 0xDEADBEEF) {}
};

using Page = uint8_t[350][640];

// What the window must show: every output pixel the screen pixel under its
// centre, black around the picture.
void ExpectShows(const Frame& f, const Page& page, const uint32_t lut[16], uint32_t black) {
  const Rect r = Letterbox(f.w, f.h);
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      uint32_t want = black;
      if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) {
        int sx, sy;
        OutputToScreen(r, x, y, &sx, &sy);
        want = lut[page[sy][sx]];
      }
      ASSERT_EQ(f.px[static_cast<size_t>(y) * f.w + x], want) << f.w << "x" << f.h << " at " << x << "," << y;
    }
}

void FillPattern(Page& page) {
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) page[y][x] = static_cast<uint8_t>((x * 7 + y * 3 + (x ^ y)) & 15);
}

uint32_t kLut[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                     0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
constexpr uint32_t kBlack = 0xFF000000;

TEST(SdlScaler, FullDrawShowsEveryPixelAndBlackBars) {
  static Page page;
  FillPattern(page);
  for (auto [w, h] : {std::pair{640, 480}, {1280, 960}, {1600, 900}, {700, 1000}, {1000, 733}}) {
    Scaler sc;
    Frame f(w, h);
    Rect bands[8];
    const int n = sc.Draw(page, kLut, kBlack, f.px.data(), w * 4, w, h, true, bands, 8);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(bands[0].w, w);
    EXPECT_EQ(bands[0].h, h);
    ExpectShows(f, page, kLut, kBlack);
  }
}

TEST(SdlScaler, RedrawsOnlyTheChangedLines) {
  static Page page;
  FillPattern(page);
  const int w = 1280, h = 960;
  Scaler sc;
  Frame f(w, h);
  Rect bands[8];
  sc.Draw(page, kLut, kBlack, f.px.data(), w * 4, w, h, true, bands, 8);
  // Nothing changed: nothing to send.
  EXPECT_EQ(sc.Draw(page, kLut, kBlack, f.px.data(), w * 4, w, h, false, bands, 8), 0);
  // Two separate changes: two bands, each just the output rows of its screen rows.
  page[10][5] ^= 1;
  page[200][600] ^= 2;
  page[201][0] ^= 3;
  const int n = sc.Draw(page, kLut, kBlack, f.px.data(), w * 4, w, h, false, bands, 8);
  ASSERT_EQ(n, 2);
  const Rect r = Letterbox(w, h);
  auto rowsOf = [&](int y0, int y1, const Rect& b) {
    int sx, sy;
    OutputToScreen(r, 0, b.y, &sx, &sy);
    EXPECT_EQ(sy, y0);
    OutputToScreen(r, 0, b.y + b.h - 1, &sx, &sy);
    EXPECT_EQ(sy, y1);
    OutputToScreen(r, 0, b.y - 1, &sx, &sy);
    EXPECT_LT(sy, y0);
    OutputToScreen(r, 0, b.y + b.h, &sx, &sy);
    EXPECT_GT(sy, y1);
  };
  rowsOf(10, 10, bands[0]);
  rowsOf(200, 201, bands[1]);
  ExpectShows(f, page, kLut, kBlack);
}

TEST(SdlScaler, PaletteChangeOrManyChangesStillDrawEverythingRight) {
  static Page page;
  FillPattern(page);
  const int w = 1000, h = 733;
  Scaler sc;
  Frame f(w, h);
  Rect bands[4];
  sc.Draw(page, kLut, kBlack, f.px.data(), w * 4, w, h, true, bands, 4);
  // A palette change alone redraws the whole picture.
  uint32_t lut2[16];
  std::copy(kLut, kLut + 16, lut2);
  lut2[3] = 0x123456;
  EXPECT_EQ(sc.Draw(page, lut2, kBlack, f.px.data(), w * 4, w, h, false, bands, 4), 1);
  ExpectShows(f, page, lut2, kBlack);
  // Ten separate changes with room for four bands: the first band takes in the rest.
  for (int i = 0; i < 10; ++i) page[i * 30][i] ^= 5;
  const int n = sc.Draw(page, lut2, kBlack, f.px.data(), w * 4, w, h, false, bands, 4);
  ASSERT_GE(n, 1);
  ASSERT_LE(n, 4);
  int covered = 0;
  for (int i = 0; i < n; ++i) covered += bands[i].h;
  EXPECT_LE(covered, h);
  ExpectShows(f, page, lut2, kBlack);
  // A padded pitch: rows further apart than the picture is wide.
  Scaler sc2;
  Frame g(w + 16, h);
  sc2.Draw(page, lut2, kBlack, g.px.data(), (w + 16) * 4, w, h, true, bands, 4);
  const Rect r = Letterbox(w, h);
  int sx, sy;
  OutputToScreen(r, r.x + 10, r.y + 10, &sx, &sy);
  EXPECT_EQ(g.px[static_cast<size_t>(r.y + 10) * (w + 16) + r.x + 10], lut2[page[sy][sx]]);
  EXPECT_EQ(g.px[static_cast<size_t>(5) * (w + 16) + w + 3], 0xDEADBEEFu);  // padding untouched
}

// --- keys ----------------------------------------------------------------------

TEST(SdlKeys, ControlAndExtendedKeysGiveThePcCodes) {
  struct Case {
    SDL_Keycode sym;
    uint16_t mod;
    std::vector<int> codes;
  } cases[] = {
      {SDLK_RETURN, 0, {13}},       {SDLK_KP_ENTER, 0, {13}},       {SDLK_BACKSPACE, 0, {8}},
      {SDLK_ESCAPE, 0, {27}},       {SDLK_TAB, 0, {9}},             {SDLK_TAB, KMOD_LSHIFT, {0, 15}},
      {SDLK_HOME, 0, {0, 71}},      {SDLK_UP, 0, {0, 72}},          {SDLK_PAGEUP, 0, {0, 73}},
      {SDLK_LEFT, 0, {0, 75}},      {SDLK_RIGHT, 0, {0, 77}},       {SDLK_END, 0, {0, 79}},
      {SDLK_DOWN, 0, {0, 80}},      {SDLK_PAGEDOWN, 0, {0, 81}},    {SDLK_INSERT, 0, {0, 82}},
      {SDLK_DELETE, 0, {0, 83}},    {SDLK_F1, 0, {0, 59}},          {SDLK_F5, 0, {0, 63}},
      {SDLK_F10, 0, {0, 68}},       {SDLK_RETURN, KMOD_LSHIFT, {13}},
      // The keypad is the cursor block with Num Lock off; with it on its digits come as text.
      {SDLK_KP_8, 0, {0, 72}},      {SDLK_KP_7, 0, {0, 71}},        {SDLK_KP_PERIOD, 0, {0, 83}},
      {SDLK_KP_8, KMOD_NUM, {}},    {SDLK_KP_0, KMOD_NUM, {}},
      // Printable keys come as text, not as key presses; F11 and F12 mean nothing here.
      {SDLK_a, 0, {}},              {SDLK_SPACE, 0, {}},            {SDLK_1, KMOD_LSHIFT, {}},
      {SDLK_F11, 0, {}},            {SDLK_F12, 0, {}},              {SDLK_LSHIFT, 0, {}},
  };
  for (const Case& c : cases) {
    uint8_t out[2] = {0xEE, 0xEE};
    const int n = KeyDownCodes(c.sym, c.mod, out);
    std::vector<int> got(out, out + n);
    EXPECT_EQ(got, c.codes) << "key " << c.sym << " mod " << c.mod;
  }
}

TEST(SdlKeys, TextGivesPrintableAsciiOnly) {
  struct Case {
    const char* text;
    std::vector<int> codes;
  } cases[] = {
      {"a", {97}}, {"Z", {90}}, {" ", {32}}, {"~", {126}}, {"ab", {97, 98}},
      {"\xc3\xa9", {}},           // e acute: no single code the screen font would show as typed
      {"\xe2\x82\xac", {}},       // euro sign
      {"x\xc3\xa9y", {120, 121}}, {"\x01\x7f", {}}, {"", {}},
  };
  for (const Case& c : cases) {
    uint8_t out[32];
    const int n = TextCodes(c.text, out, 32);
    EXPECT_EQ(std::vector<int>(out, out + n), c.codes) << c.text;
  }
}

TEST(SdlKeys, QueueKeepsOrderAndNeverSplitsAnExtendedKey) {
  KeyQueue q;
  EXPECT_TRUE(q.Empty());
  EXPECT_EQ(q.Pop(), -1);
  const uint8_t a = 'a', up[2] = {0, 72};
  EXPECT_TRUE(q.Push(&a, 1));
  EXPECT_TRUE(q.Push(up, 2));
  EXPECT_EQ(q.Pop(), 'a');
  EXPECT_EQ(q.Pop(), 0);
  EXPECT_EQ(q.Pop(), 72);
  EXPECT_TRUE(q.Empty());
  // Fill it to one short of full: the pair no longer fits and nothing of it goes in.
  int pushed = 0;
  while (q.Push(&a, 1)) ++pushed;
  EXPECT_GT(pushed, 15);  // at least what the PC's own buffer held
  q.Pop();
  EXPECT_FALSE(q.Push(up, 2));
  EXPECT_TRUE(q.Push(&a, 1));
  int n = 0;
  while (q.Pop() >= 0) ++n;
  EXPECT_EQ(n, pushed);
  // Wrapping round the ring keeps the order.
  for (int i = 0; i < 200; ++i) {
    const uint8_t c = static_cast<uint8_t>(i);
    ASSERT_TRUE(q.Push(&c, 1));
    ASSERT_EQ(q.Pop(), i);
  }
}

// --- speaker -------------------------------------------------------------------

constexpr int kRate = 48000;
constexpr double kFull = SquareWave::kVolume * 32767.0;

TEST(SdlSpeaker, SilentUntilATone) {
  SquareWave w(kRate);
  std::vector<int16_t> s(4800);
  w.Render(s.data(), static_cast<int>(s.size()));
  for (int16_t v : s) ASSERT_EQ(v, 0);
  EXPECT_TRUE(w.Silent());
}

TEST(SdlSpeaker, ToneHasItsFrequencyAndAModestLevel) {
  for (int hz : {110, 440, 1000, 2500}) {
    SquareWave w(kRate);
    w.SetHz(hz);
    std::vector<int16_t> s(kRate);
    w.Render(s.data(), kRate);
    int rising = 0, peak = 0;
    for (int i = kRate / 10; i < kRate; ++i) {  // past the fade-in
      if (s[i - 1] < 0 && s[i] >= 0) ++rising;
      peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    }
    EXPECT_NEAR(rising, hz * 0.9, 2) << hz;
    EXPECT_LE(peak, static_cast<int>(kFull) + 1) << hz;
    EXPECT_GE(peak, static_cast<int>(kFull * 0.9)) << hz;
    EXPECT_LT(kFull, 32767 * 0.25);  // modest: well below full scale
  }
}

// Largest step between neighbouring samples, as a share of the full level.
double LargestStep(const std::vector<int16_t>& s, size_t from, size_t to) {
  double m = 0;
  for (size_t i = from + 1; i < to; ++i) m = std::max(m, std::abs(s[i] - s[i - 1]) / kFull);
  return m;
}

TEST(SdlSpeaker, StartsAndStopsWithoutAJump) {
  SquareWave w(kRate);
  std::vector<int16_t> s(kRate / 2);
  w.SetHz(200);  // a low tone: long flat halves, so any jump would stand out
  w.Render(s.data(), kRate / 4);
  w.SetHz(0);
  w.Render(s.data() + kRate / 4, kRate / 4);
  // The very first samples are tiny, and the level grows over a few ms.
  EXPECT_LT(std::abs(s[0]) / kFull, 0.05);
  const int rampSamples = static_cast<int>(SquareWave::kRampMs * kRate / 1000);
  for (int i = 0; i < rampSamples; ++i)
    ASSERT_LE(std::abs(s[i]), (i + 2) * kFull / rampSamples) << i;
  // After the stop the wave fades the same way and then is exactly silent.
  const size_t stop = kRate / 4;
  for (int i = 0; i < rampSamples; ++i)
    ASSERT_LE(std::abs(s[stop + i]), (rampSamples - i + 1) * kFull / rampSamples) << i;
  for (size_t i = stop + rampSamples + 1; i < s.size(); ++i) ASSERT_EQ(s[i], 0) << i;
  EXPECT_TRUE(w.Silent());
}

TEST(SdlSpeaker, FrequencyChangesKeepThePhase) {
  SquareWave w(kRate);
  std::vector<int16_t> s(kRate);
  w.SetHz(300);
  int at = 0;
  // Switch the frequency in the middle of half-waves, many times.
  for (int hz : {700, 450, 1200, 300, 900, 523}) {
    w.Render(s.data() + at, 4801);
    at += 4801;
    w.SetHz(hz);
  }
  w.Render(s.data() + at, kRate - at);
  // Between edges the wave is flat; an edge is a swing of twice the level.
  // A phase jump would show as a half-wave cut short: count the samples
  // between sign changes and check none is shorter than the fastest tone's
  // half period allows.
  int last = -1, shortest = kRate;
  for (int i = kRate / 20; i < kRate; ++i) {
    if ((s[i - 1] < 0) != (s[i] < 0)) {
      if (last >= 0) shortest = std::min(shortest, i - last);
      last = i;
    }
  }
  EXPECT_GE(shortest, kRate / 1200 / 2 - 2);
  EXPECT_LE(LargestStep(s, kRate / 20, kRate), 2.05);
}

// The device itself, on the audio library's dummy output: it is put away
// after a silence (no audio thread runs) and opened again for the next tone,
// which is rendered before the call returns.
TEST(SdlSpeaker, DeviceRestsWhenSilentAndWakesForTheNextTone) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Speaker sp;
  // A rest long enough that a loaded machine's pauses between two calls
  // never reach it.
  sp.SetRestMs(400);
  ASSERT_TRUE(sp.Open());
  EXPECT_TRUE(sp.Running());
  EXPECT_EQ(sp.Opens(), 1);
  const int left = sp.Rest();
  EXPECT_GT(left, 0);
  EXPECT_LE(left, 400);
  EXPECT_TRUE(sp.Running()) << "not before the silence is long enough";
  SDL_Delay(450);
  EXPECT_EQ(sp.Rest(), -1);
  EXPECT_FALSE(sp.Running());
  EXPECT_TRUE(sp.IsOpen()) << "resting is not giving up the sound";

  sp.Set(440);
  EXPECT_TRUE(sp.Running());
  EXPECT_EQ(sp.Opens(), 2);
  EXPECT_GT(sp.LastStartUs(), 0u) << "the tone's first buffer is rendered when Set returns";
  SDL_Delay(450);
  EXPECT_EQ(sp.Rest(), -1) << "a sounding tone keeps the device";
  EXPECT_TRUE(sp.Running());

  // A tone after a short silence plays on the open device.
  sp.Set(0);
  EXPECT_GT(sp.Rest(), 0);
  sp.Set(600);
  SDL_Delay(20);
  sp.Set(0);
  EXPECT_EQ(sp.Opens(), 2);
  EXPECT_TRUE(sp.Running());
  sp.Close();
  EXPECT_FALSE(sp.IsOpen());
  EXPECT_FALSE(sp.Running());
}

TEST(SdlSpeaker, WithoutADeviceEverythingIsSilentAndNothingRuns) {
  setenv("SDL_AUDIODRIVER", "no-such-output", 1);
  Speaker sp;
  EXPECT_FALSE(sp.Open());
  sp.Set(440);
  EXPECT_FALSE(sp.Running());
  EXPECT_EQ(sp.Rest(), -1);
  sp.Set(0);
  sp.Close();
}

// --- terminal, programs, screenshots -------------------------------------------

TEST(SdlSystem, ParseNumberTakesTheLeadingWholeNumber) {
  struct Case {
    const char* line;
    long want;
  } cases[] = {{"42", 42}, {"  -7 ", -7}, {"+3", 3}, {"12abc", 12}, {"abc", 0},
               {"", 0},    {"0", 0},     {"99999999999999999999999", 0}};
  for (const Case& c : cases) EXPECT_EQ(ParseNumber(c.line), c.want) << c.line;
}

TEST(SdlSystem, ReadLineReadsLinesThenReportsTheEnd) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string data = "12\r\n34\n\nlast";
  ASSERT_EQ(write(fds[1], data.data(), data.size()), static_cast<ssize_t>(data.size()));
  close(fds[1]);
  std::string line;
  ASSERT_TRUE(ReadLine(fds[0], &line, nullptr, nullptr));
  EXPECT_EQ(line, "12");
  ASSERT_TRUE(ReadLine(fds[0], &line, nullptr, nullptr));
  EXPECT_EQ(line, "34");
  ASSERT_TRUE(ReadLine(fds[0], &line, nullptr, nullptr));
  EXPECT_EQ(line, "");
  ASSERT_TRUE(ReadLine(fds[0], &line, nullptr, nullptr));  // a last line without its end
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(ReadLine(fds[0], &line, nullptr, nullptr));
  close(fds[0]);
  // A descriptor that is not open reads as the end, at once.
  EXPECT_FALSE(ReadLine(fds[0], &line, nullptr, nullptr));
}

TEST(SdlSystem, ReadLineKeepsCallingIdleWhileWaiting) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  struct Ctx {
    int fd, calls;
  } ctx{fds[1], 0};
  auto idle = [](void* p) {
    Ctx* c = static_cast<Ctx*>(p);
    if (++c->calls == 3) {
      ssize_t n = write(c->fd, "7\n", 2);
      (void)n;
    }
  };
  std::string line;
  ASSERT_TRUE(ReadLine(fds[0], &line, idle, &ctx));
  EXPECT_EQ(line, "7");
  EXPECT_EQ(ctx.calls, 3);
  close(fds[0]);
  close(fds[1]);
}

class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    char buf[] = "/tmp/sdl-pieces-XXXXXX";
    ASSERT_NE(mkdtemp(buf), nullptr);
    dir_ = buf;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  void Touch(const std::string& name, const std::string& text = "") {
    std::ofstream(dir_ + "/" + name) << text;
  }
  std::string dir_;
  std::filesystem::path old_;
};

TEST_F(InTempDir, SpawnRunsAProgramOfTheCurrentDirectoryOnly) {
  Touch("three.sh", "#!/bin/sh\n[ $# -eq 0 ] || exit 9\nexit 3\n");
  std::filesystem::permissions(dir_ + "/three.sh", std::filesystem::perms::owner_all);
  Touch("plain.txt", "not a program");
  EXPECT_EQ(SpawnAndWait("three.sh"), 3);  // and with no arguments
  EXPECT_EQ(SpawnAndWait("missing.sh"), -1);
  EXPECT_EQ(SpawnAndWait("plain.txt"), -1);  // not executable
  for (const char* bad : {"", ".", "..", "./three.sh", "sub/three.sh", "/bin/true"})
    EXPECT_EQ(SpawnAndWait(bad), -1) << bad;
}

TEST_F(InTempDir, WaitingForAProgramCanTimeOut) {
  Touch("slow.sh", "#!/bin/sh\nsleep 0.3\nexit 4\n");
  std::filesystem::permissions(dir_ + "/slow.sh", std::filesystem::perms::owner_all);
  int pid = 0, code = 99;
  ASSERT_TRUE(Spawn("slow.sh", &pid));
  EXPECT_FALSE(WaitExit(pid, 50, &code));  // still running
  EXPECT_TRUE(WaitExit(pid, -1, &code));
  EXPECT_EQ(code, 4);
  EXPECT_FALSE(Spawn("slow.sh/x", &pid));
}

TEST_F(InTempDir, ScreenshotsTakeTheFirstFreeNumber) {
  EXPECT_EQ(NextScreenshotName(), "screen001.png");
  Touch("screen001.png");
  Touch("screen002.png");
  EXPECT_EQ(NextScreenshotName(), "screen003.png");
  Touch("screen004.png");
  std::filesystem::remove(dir_ + "/screen002.png");
  EXPECT_EQ(NextScreenshotName(), "screen002.png");
}

TEST(SdlSystem, SeedsInARowNeverRepeat) {
  std::vector<uint64_t> firsts;
  Rng r;
  for (int i = 0; i < 1000; ++i) {
    r.Seed();
    firsts.push_back(r.Next());
  }
  std::sort(firsts.begin(), firsts.end());
  EXPECT_EQ(std::adjacent_find(firsts.begin(), firsts.end()), firsts.end());
}

TEST(SdlSystem, RandomBelowIsUniform) {
  Rng r;
  r.SeedWith(12345);
  int counts[6] = {};
  const int n = 60000;
  for (int i = 0; i < n; ++i) {
    const int v = UniformBelow(Rng::NextOf, &r, 6);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    ++counts[v];
  }
  double chi = 0;
  for (int c : counts) chi += (c - n / 6.0) * (c - n / 6.0) / (n / 6.0);
  EXPECT_LT(chi, 20.5);  // 5 degrees of freedom: p < 0.001
}

}  // namespace
}  // namespace pc::sdl

namespace pc::sdl {
namespace {

// --- what the display libraries are told at the start ---------------------------

// A scratch directory of the test's own, removed at the end.
struct ScratchDir {
  std::filesystem::path path;
  ScratchDir() {
    char tmpl[] = "/tmp/sdl-start-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~ScratchDir() { std::filesystem::remove_all(path); }
};

std::string EnvOr(const char* name, const char* otherwise) {
  const char* v = std::getenv(name);
  return v ? v : otherwise;
}

TEST(SdlStart, AnEnvironmentVariableIsPutBackAsItWas) {
  unsetenv("CASINO_START_CHECK");
  {
    ScopedEnv e("CASINO_START_CHECK", "1");
    EXPECT_EQ(EnvOr("CASINO_START_CHECK", "unset"), "1");
  }
  EXPECT_EQ(EnvOr("CASINO_START_CHECK", "unset"), "unset") << "taken out again";
  setenv("CASINO_START_CHECK", "theirs", 1);
  {
    ScopedEnv e("CASINO_START_CHECK", "ours");
    ScopedEnv untouched("CASINO_START_CHECK", nullptr);
    EXPECT_EQ(EnvOr("CASINO_START_CHECK", "unset"), "ours");
  }
  EXPECT_EQ(EnvOr("CASINO_START_CHECK", "unset"), "theirs");
  unsetenv("CASINO_START_CHECK");
}

TEST(SdlStart, ASessionBusIsLookedForOnlyWhereOneCanBe) {
  ScratchDir dir;
  const std::string saved = EnvOr("DBUS_SESSION_BUS_ADDRESS", ""), runtime = EnvOr("XDG_RUNTIME_DIR", "");
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  setenv("XDG_RUNTIME_DIR", dir.path.c_str(), 1);
  EXPECT_TRUE(NoSessionBus()) << "no address, no socket";
  { std::ofstream((dir.path / "bus").string()) << "not a socket"; }
  EXPECT_TRUE(NoSessionBus()) << "a plain file named bus";
  std::filesystem::remove(dir.path / "bus");
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s/bus", dir.path.c_str());
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  EXPECT_FALSE(NoSessionBus()) << "the user's bus socket";
  close(fd);
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_TRUE(NoSessionBus());
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus", 1);
  EXPECT_FALSE(NoSessionBus()) << "an address given";
  if (saved.empty()) unsetenv("DBUS_SESSION_BUS_ADDRESS"); else setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
  if (runtime.empty()) unsetenv("XDG_RUNTIME_DIR"); else setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

// The small compose table is named only while the video system starts, holds
// the dead-key sequences of ASCII characters, and gives way to a table the
// user chose.
TEST(SdlStart, TheSmallComposeTableGivesWayToTheUsers) {
  ScratchDir home;
  const std::string savedHome = EnvOr("HOME", ""), savedFile = EnvOr("XCOMPOSEFILE", "");
  setenv("HOME", home.path.c_str(), 1);
  unsetenv("XCOMPOSEFILE");
  {
    SmallComposeTable t;
    ASSERT_FALSE(t.Path().empty());
    EXPECT_EQ(EnvOr("XCOMPOSEFILE", ""), t.Path());
    std::ifstream in(t.Path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, kAsciiComposeTable);
    EXPECT_NE(text.find("<dead_acute> <space> : \"'\""), std::string::npos);
    EXPECT_NE(text.find("<dead_diaeresis> <space> : \"\\\"\""), std::string::npos);
  }
  EXPECT_EQ(EnvOr("XCOMPOSEFILE", "unset"), "unset");
  setenv("XCOMPOSEFILE", "/their/table", 1);
  {
    SmallComposeTable t;
    EXPECT_TRUE(t.Path().empty());
    EXPECT_EQ(EnvOr("XCOMPOSEFILE", ""), "/their/table");
  }
  unsetenv("XCOMPOSEFILE");
  { std::ofstream((home.path / ".XCompose").string()) << "include \"%L\"\n"; }
  {
    SmallComposeTable t;
    EXPECT_TRUE(t.Path().empty()) << "a ~/.XCompose of the user's";
    EXPECT_EQ(EnvOr("XCOMPOSEFILE", "unset"), "unset");
  }
  if (savedHome.empty()) unsetenv("HOME"); else setenv("HOME", savedHome.c_str(), 1);
  if (!savedFile.empty()) setenv("XCOMPOSEFILE", savedFile.c_str(), 1);
}

}  // namespace
}  // namespace pc::sdl
