// The keno glass: the pay line, the board of eighty numbers with its cursor,
// the pick line and the winner text.
#include <cstdio>
#include <string>

#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/keno/keno_state.h"
#include "platform/gfx.h"

namespace keno {
namespace {

void Line(int x1, int y1, int x2, int y2, int colour) {
  gfx::SetColor(colour);
  gfx::Line(x1, y1, x2, y2);
}

void Outline(int x1, int y1, int x2, int y2, int colour) {
  gfx::SetColor(colour);
  gfx::Rectangle(x1, y1, x2, y2);
}

std::string Two(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d", n);
  return buf;
}

const casino::ConsoleSeat& Seat() { return casino::console.seat[casino::console.current]; }
const Marks& SeatMarks() { return g.marks[casino::console.current]; }

constexpr int kLineY = 145;
constexpr char kWinnerText[] = "* W  I  N  N  E  R *";

// A figure of the pick line replaced: the old text again in the glass
// colour, then the new one in light red.
void ReplaceFigure(int x, std::string& shown, const std::string& now) {
  casino::HidePointer();
  if (!shown.empty()) casino::DrawText(x, kLineY, shown, gfx::kLightCyan);
  casino::DrawText(x, kLineY, now, gfx::kLightRed);
  shown = now;
  casino::ShowPointer();
}

std::string HitsText() { return Two(g.draw.hits) + "/" + Two(g.draw.count); }

}  // namespace

void DrawBoard() {
  casino::HidePointer();
  gfx::SetPen(gfx::kThickWidth);
  Outline(86, 45, 552, 253, gfx::kLightMagenta);
  gfx::SetPen(gfx::kNormWidth);
  for (int n = 1; n <= kNumbers; ++n) {
    const int x = CellX(n), y = CellY(n);
    Outline(x - 1, y - 1, x + 41, y + 20, gfx::kLightMagenta);
    Outline(x + 1, y + 1, x + 39, y + 18, gfx::kLightMagenta);
    DrawNumber(n, gfx::kWhite);
  }
  casino::ShowPointer();
}

void DrawNumber(int n, int colour) {
  if (n < 1 || n > kNumbers) return;
  char s[3];
  NumberText(n, s);
  casino::HidePointer();
  casino::DrawText(CellX(n) + 5, CellY(n) + 3, s, colour, 2);
  casino::ShowPointer();
}

void DrawCursor(int n, int colour) {
  if (n < 1 || n > kNumbers) return;
  casino::HidePointer();
  gfx::SetPen(gfx::kNormWidth);
  Outline(CellX(n), CellY(n), CellX(n) + 40, CellY(n) + 19, colour);
  casino::ShowPointer();
}

void DrawSeatNumbers() {
  casino::HidePointer();
  const Marks& m = SeatMarks();
  for (int n = 1; n <= kNumbers; ++n) DrawNumber(n, m.marked[n] ? gfx::kLightRed : gfx::kWhite);
  casino::ShowPointer();
}

void DrawPickLine(int colour) {
  casino::HidePointer();
  casino::DrawText(109, kLineY, "PICKED:", colour);
  casino::DrawText(443, kLineY, "HITS:", colour);
  if (colour == gfx::kLightCyan) {
    if (!g.pickShown.empty()) casino::DrawText(180, kLineY, g.pickShown, gfx::kLightCyan);
    if (!g.hitsShown.empty()) casino::DrawText(490, kLineY, g.hitsShown, gfx::kLightCyan);
    g.pickShown.clear();
    g.hitsShown.clear();
  } else {
    ReplaceFigure(180, g.pickShown, Two(SeatMarks().count));
    ReplaceFigure(490, g.hitsShown, HitsText());
  }
  casino::ShowPointer();
}

void RedrawPickCount() { ReplaceFigure(180, g.pickShown, Two(SeatMarks().count)); }
void RedrawHitLine() { ReplaceFigure(490, g.hitsShown, HitsText()); }

void DrawPays() {
  casino::HidePointer();
  gfx::SetPen(gfx::kNormWidth);
  casino::DrawBox(86, 11, 552, 22, gfx::kDarkGrey, gfx::kLightRed);
  casino::DrawBox(86, 22, 552, 42, gfx::kDarkGrey, gfx::kWhite);
  Line(86, 22, 552, 22, gfx::kDarkGrey);
  Line(86, 32, 552, 32, gfx::kDarkGrey);
  casino::DrawText(90, 14, "HITS   PAYS", gfx::kDarkGrey);
  for (int i = 2; i <= 5; ++i) {
    Line(93 * i - 7, 11, 93 * i - 7, 42, gfx::kDarkGrey);
    casino::DrawText(93 * i - 3, 14, "HITS   PAYS", gfx::kDarkGrey);
  }
  const casino::ConsoleSeat& s = Seat();
  const double coin = casino::console.settings.coinValue;
  const int coins = s.bet > 0 && coin > 0 ? static_cast<int>(s.bet / coin) : 1;
  const int spots = SeatMarks().count;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 5; ++j) {
      const int h = 5 * (i - 1) + j;
      casino::DrawText(93 * j + 4, 10 * i + 14, Two(h), gfx::kDarkGrey);
      const int pay = Pay(spots, h);
      char buf[16];
      if (pay == 0 || spots == 0)
        std::snprintf(buf, sizeof buf, "   --");
      else
        std::snprintf(buf, sizeof buf, "%5d", pay * coins);
      casino::DrawText(93 * j + 44, 10 * i + 14, buf, gfx::kDarkGrey);
    }
  casino::ShowPointer();
}

void ShowWinnerText(int colour) {
  casino::HidePointer();
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::SetColor(colour);
  gfx::OutTextXY(319, kLineY, kWinnerText);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  g.winnerShown = colour != gfx::kLightCyan;
  casino::ShowPointer();
}

}  // namespace keno
