// The evening's history at the launcher: the banks of the session as a chart
// in the seat colours, the largest win and loss, the last rounds, and the
// standings shown at EXIT. Drawn in the index's manner: the light blue
// screen, the white title at size 2, the light green panel, 8x8 text.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/history_file.h"
#include "common/money.h"
#include "common/roster.h"
#include "common/round_history.h"
#include "common/screen_kit.h"
#include "lobby/lobby.h"
#include "platform/gfx.h"

namespace lobby {
namespace {

constexpr int kChartTop = 26, kChartBottom = 172;
constexpr int kPanelTop = 192, kPanelBottom = 322;
constexpr int kLegendY = 178;
constexpr int kFooterY = 332;

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first);
}

std::string Cut(const std::string& s, size_t n) { return s.size() <= n ? s : s.substr(0, n); }

// 8x8 text whose right edge is just before x.
void DrawRightAligned(int x, int y, const std::string& s, int colour) {
  casino::DrawText(x - 8 * static_cast<int>(s.size()), y, s, colour);
}

// A seat's colour in a small black-edged box, as the seat panels show it.
void Swatch(int x1, int y1, int x2, int y2, int seat) {
  gfx::SetPen(gfx::kNormWidth);
  casino::DrawBox(x1, y1, x2, y2, gfx::kBlack, casino::SeatColours[seat]);
}

void Title(const char* text) {
  casino::DrawBox(0, 0, gfx::kMaxX, gfx::kMaxY, gfx::kLightBlue, gfx::kLightBlue);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 2);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::SetColor(gfx::kWhite);
  gfx::OutTextXY(320, 5, text);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
}

// Each seat's name in its colour beneath the chart, with its bank now.
void Legend(const casino::Session& s) {
  for (int k = 1; k <= casino::kMaxSeats; ++k) {
    if (!s.seat[k].present) continue;
    const int x = 20 + 152 * (k - 1);
    Swatch(x, kLegendY, x + 15, kLegendY + 7, k);
    casino::DrawText(x + 20, kLegendY, Cut(s.seat[k].name, casino::kMaxNameLength), gfx::kWhite);
    DrawRightAligned(x + 140, kLegendY, ScaleMoney(std::round(s.seat[k].now)), gfx::kWhite);
  }
}

void Panel() { casino::DrawBox(12, kPanelTop, 627, kPanelBottom, gfx::kLightGreen, gfx::kLightGreen); }

std::string Extreme(const char* label, const casino::HistoryLine& l) {
  std::string text = std::string(label) + Cut(l.name, casino::kMaxNameLength) + "  " + SignedMoney(l.win) + "  " +
                     l.game + ", " + l.outcome;
  return Cut(text, 74);
}

// 8x8 text centred on x. The drawing here leaves the pointer alone: the
// start script's --history draws it where there is no pointer at all.
void Centred(int x, int y, const std::string& s, int colour) {
  casino::DrawText(x - 4 * static_cast<int>(s.size()), y, s, colour);
}

void Footer(const char* text) { Centred(320, kFooterY, text, gfx::kWhite); }

}  // namespace

std::string SignedMoney(double amount) {
  if (std::fabs(amount) < 0.005) return "0.00";
  std::string s = Trimmed(casino::FormatMoney(amount));
  return amount > 0 ? "+" + s : s;
}

std::string ScaleMoney(double amount) {
  std::string s = Trimmed(casino::FormatMoney(amount));
  if (s.size() > 3 && s.compare(s.size() - 3, 3, ".00") == 0) s.resize(s.size() - 3);
  return s;
}

ChartScale ScaleFor(const casino::Session& s) {
  ChartScale c;
  c.rounds = s.roundCount;
  bool any = false;
  double lo = 0, hi = 0;
  auto take = [&](double v) {
    if (!any) lo = hi = v;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    any = true;
  };
  for (int k = 1; k <= casino::kMaxSeats; ++k) {
    if (!s.seat[k].present) continue;
    take(s.seat[k].start);
    for (const auto& p : s.seat[k].points) take(p.second);
  }
  if (!any) return c;
  // Four steps or a few more over the banks, each 1, 2 or 5 times a power
  // of ten, at least a dollar: a few dollars won or lost show as such. Banks
  // that never moved lie in the middle of a tenth of their size each way.
  const bool level = hi - lo < 0.005;
  const double span = level ? std::max(4.0, std::fabs(hi) * 0.2) : std::max(hi - lo, 4.0);
  double step = 1;
  for (double unit = 1; step * 4 < span; unit *= 10) {
    for (const double m : {1.0, 2.0, 5.0}) {
      step = m * unit;
      if (step * 4 >= span) break;
    }
  }
  c.step = step;
  c.low = std::floor((level ? lo - span / 2 : lo) / step) * step;
  c.high = std::ceil((level ? hi + span / 2 : hi) / step) * step;
  if (c.high <= c.low) c.high = c.low + step;
  return c;
}

int ChartX(const ChartScale& c, int round) {
  const int n = std::max(c.rounds, 1);
  return kPlotLeft + static_cast<int>(std::lround(static_cast<double>(round) * (kPlotRight - kPlotLeft) / n));
}

int ChartY(const ChartScale& c, double bank) {
  const double f = (bank - c.low) / (c.high - c.low);
  return kPlotBottom - static_cast<int>(std::lround(f * (kPlotBottom - kPlotTop)));
}

void DrawHistoryChart(const casino::Session& s) {
  const ChartScale c = ScaleFor(s);
  gfx::SetPen(gfx::kThickWidth);
  casino::DrawBox(12, kChartTop, 627, kChartBottom, gfx::kBlack, gfx::kBlack);
  gfx::SetPen(gfx::kNormWidth);

  // The money scale: a dotted line and its figure at every step.
  const int steps = static_cast<int>(std::lround((c.high - c.low) / c.step));
  for (int i = 0; i <= steps; ++i) {
    const double v = c.low + i * c.step;
    const int y = ChartY(c, v);
    gfx::SetLineStyle(gfx::kDottedLine, 0, gfx::kNormWidth);
    gfx::SetColor(gfx::kDarkGrey);
    gfx::Line(kPlotLeft, y, kPlotRight, y);
    DrawRightAligned(kPlotLeft - 6, y - 3, ScaleMoney(v), gfx::kLightCyan);
  }
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetColor(gfx::kLightGrey);
  gfx::Line(kPlotLeft, kPlotTop, kPlotLeft, kPlotBottom);
  gfx::Line(kPlotLeft, kPlotBottom, kPlotRight, kPlotBottom);
  // The rounds along the bottom.
  casino::DrawText(kPlotLeft - 4, kPlotBottom + 6, "0", gfx::kLightCyan);
  DrawRightAligned(kPlotRight + 4, kPlotBottom + 6, std::to_string(c.rounds), gfx::kLightCyan);
  Centred((kPlotLeft + kPlotRight) / 2, kPlotBottom + 6, c.rounds == 1 ? "1 round" : std::to_string(c.rounds) + " rounds",
          gfx::kLightCyan);

  // Each seat's bank: level through the rounds it sat out, a line to the
  // bank each of its rounds left.
  gfx::SetPen(gfx::kThickWidth);
  for (int k = 1; k <= casino::kMaxSeats; ++k) {
    const casino::SessionSeat& seat = s.seat[k];
    if (!seat.present) continue;
    gfx::SetColor(casino::SeatColours[k]);
    int x = ChartX(c, 0), y = ChartY(c, seat.start);
    for (const auto& p : seat.points) {
      const int before = ChartX(c, p.first - 1);
      if (before > x) gfx::Line(x, y, before, y);
      const int nx = ChartX(c, p.first), ny = ChartY(c, p.second);
      gfx::Line(std::max(x, before), y, nx, ny);
      x = nx;
      y = ny;
    }
    if (ChartX(c, c.rounds) > x) gfx::Line(x, y, ChartX(c, c.rounds), y);
  }
  gfx::SetPen(gfx::kNormWidth);
  Legend(s);
}

void DrawHistoryScreen(const casino::Session& s) {
  Title("ACE HIGH PARLOR HISTORY");
  DrawHistoryChart(s);
  Panel();
  const int ink = gfx::kBlack;
  casino::DrawText(20, kPanelTop + 4,
                   s.haveWin ? Extreme("Largest win:  ", s.largestWin) : "Largest win:  none yet", ink);
  casino::DrawText(20, kPanelTop + 14,
                   s.haveLoss ? Extreme("Largest loss: ", s.largestLoss) : "Largest loss: none yet", ink);
  casino::DrawText(20, kPanelTop + 28, "The last rounds", gfx::kBlue);
  for (size_t i = 0; i < s.last.size(); ++i) {
    const casino::HistoryLine& l = s.last[i];
    const int y = kPanelTop + 38 + 9 * static_cast<int>(i);
    Swatch(20, y, 26, y + 6, l.seat);
    casino::DrawText(32, y, Cut(l.game, 15), ink);
    casino::DrawText(160, y, Cut(l.name, casino::kMaxNameLength), ink);
    casino::DrawText(248, y, Cut(l.outcome, 33), ink);
    DrawRightAligned(620, y, SignedMoney(l.win), ink);
  }
  if (s.last.empty()) casino::DrawText(32, kPanelTop + 38, "No round has been played yet.", ink);
  Footer("Any key or click goes back to the index.");
}

void DrawStandingsScreen(const casino::Session& s, const Standing standings[]) {
  Title("THE EVENING'S STANDINGS");
  DrawHistoryChart(s);
  Panel();
  const int ink = gfx::kBlack;
  casino::DrawText(40, kPanelTop + 6, "Player", gfx::kBlue);
  DrawRightAligned(330, kPanelTop + 6, "Start", gfx::kBlue);
  DrawRightAligned(460, kPanelTop + 6, "Now", gfx::kBlue);
  DrawRightAligned(600, kPanelTop + 6, "Change", gfx::kBlue);
  int row = 0;
  for (int k = 1; k <= casino::kMaxSeats; ++k) {
    const Standing& st = standings[k];
    if (!st.present) continue;
    const int y = kPanelTop + 22 + 14 * row++;
    Swatch(20, y, 32, y + 7, k);
    casino::DrawText(40, y, Cut(st.name, casino::kMaxNameLength), ink);
    DrawRightAligned(330, y, Trimmed(casino::FormatMoney(st.start)), ink);
    DrawRightAligned(460, y, Trimmed(casino::FormatMoney(st.now)), ink);
    DrawRightAligned(600, y, SignedMoney(st.now - st.start), ink);
  }
  const int y = kPanelTop + 92;
  casino::DrawText(20, y, s.haveWin ? Extreme("Largest win:  ", s.largestWin) : "Largest win:  none", ink);
  casino::DrawText(20, y + 10, s.haveLoss ? Extreme("Largest loss: ", s.largestLoss) : "Largest loss: none", ink);
  Footer("Any key or click ends the evening.");
}

void ShowHistoryScreen() {
  casino::HidePointer();
  DrawHistoryScreen(casino::LatestSession(casino::ReadHistoryFile(casino::kHistoryFile)));
  casino::ShowPointer();
  casino::WaitForCommand();
  DrawIndex();
}

void ShowStandingsScreen(const Standing standings[]) {
  casino::HidePointer();
  DrawStandingsScreen(casino::LatestSession(casino::ReadHistoryFile(casino::kHistoryFile)), standings);
  casino::ShowPointer();
  casino::WaitForCommand();
}

}  // namespace lobby
