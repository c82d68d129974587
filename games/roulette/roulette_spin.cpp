#include <cmath>

#include "common/committed_play.h"
#include "common/round_history.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "games/roulette/roulette_table.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace roulette {

namespace {

constexpr int kWheelX = 124, kWheelY = 200, kTrack = 100;
constexpr int kBallSteps = 65, kBallDegrees = 7, kBallMs = 15;

// The fan of three pockets: cut from a wheel centred above the window.
constexpr int kFanX = 125, kFanY = 35, kFanInner = 49, kFanOuter = 150;

double Aspect() {
  int xa = 0, ya = 0;
  gfx::GetAspectRatio(&xa, &ya);
  return ya > 0 ? static_cast<double>(xa) / ya : 1.0;
}

gfx::Point Around(int cx, int cy, double r, double degrees) {
  const double a = degrees * M_PI / 180.0;
  return {cx + static_cast<int>(std::lround(r * std::cos(a))),
          cy - static_cast<int>(std::lround(r * std::sin(a) * Aspect()))};
}

int PocketColour(int p) { return IsRed(p) ? gfx::kRed : (IsBlack(p) ? gfx::kBlack : gfx::kLightGreen); }

}  // namespace

void SetPaletteSetting(int setting) {
  // Red and grey pairs moving one pocket round the rim per setting.
  static const bool kRedAt[4][4] = {
      {true, false, false, true}, {false, false, true, true}, {false, true, true, false}, {true, true, false, false}};
  g.paletteSetting = setting & 3;
  for (int e = 1; e <= 4; ++e)
    gfx::SetPalette(e, kRedAt[g.paletteSetting][e - 1] ? gfx::kDefaultPalette[4] : gfx::kDefaultPalette[8]);
}

void PrepareBall() {
  // The ball is drawn once on the hidden page and kept as an image to lay
  // over the wheel.
  const int page = gfx::TheScreen().activePage;
  gfx::SetActivePage(1);
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kBlack);
  gfx::Bar(0, 0, 10, 10);
  gfx::SetColor(gfx::kWhite);
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kWhite);
  gfx::FillEllipse(5, 5, 5, 4);
  gfx::GetImage(0, 0, 10, 10, g.ball);
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kBlack);
  gfx::Bar(0, 0, 10, 10);
  gfx::SetActivePage(page);
}

gfx::Point BallPlace(int step) { return Around(kWheelX, kWheelY, kTrack, 90 + kBallDegrees * step); }

void LayBall(gfx::Point b) {
  gfx::GetImage(b.x - 5, b.y - 5, b.x + 5, b.y + 5, g.ballBackground);
  gfx::PutImage(b.x - 5, b.y - 5, g.ball, sizeof g.ball, gfx::kOrPut);
}

void LiftBall(gfx::Point b) {
  gfx::PutImage(b.x - 5, b.y - 5, g.ballBackground, sizeof g.ballBackground, gfx::kCopyPut);
}

void DrawResultWindow(int w) {
  casino::HidePointer();
  gfx::SetPen(gfx::kNormWidth);
  casino::DrawBox(0, 39, 265, 101, gfx::kYellow, gfx::kBrown);
  const int left = w ? PocketColour(WheelLeft(w)) : gfx::kBlack;
  const int middle = w ? PocketColour(w) : gfx::kBlack;
  const int right = w ? PocketColour(WheelRight(w)) : gfx::kBlack;
  // The fan reaches well below the window: a clipping viewport cuts it to
  // the window, and points inside it are relative to its corner (1, 40).
  gfx::SetViewPort(1, 40, 264, 100, true);
  {
    // Left pocket, brass bar, middle pocket, brass bar, right pocket.
    struct Part {
      double from, to;
      int fill;
    } parts[] = {{220, 240, left}, {240, 245, gfx::kYellow}, {245, 300, middle}, {300, 305, gfx::kYellow},
                 {305, 325, right}};
    for (const Part& p : parts) {
      constexpr int kSteps = 10;
      gfx::Point pts[2 * kSteps + 3];
      int n = 0;
      for (int i = 0; i <= kSteps; ++i) {
        const gfx::Point q = Around(kFanX, kFanY, kFanOuter, p.from + (p.to - p.from) * i / kSteps);
        pts[n++] = {q.x - 1, q.y - 40};
      }
      for (int i = kSteps; i >= 0; --i) {
        const gfx::Point q = Around(kFanX, kFanY, kFanInner, p.from + (p.to - p.from) * i / kSteps);
        pts[n++] = {q.x - 1, q.y - 40};
      }
      pts[n++] = pts[0];
      gfx::SetColor(gfx::kYellow);
      gfx::SetFillStyle(gfx::kSolidFill, p.fill);
      gfx::FillPoly(n, pts);
    }
  }
  gfx::SetViewPort(0, 0, gfx::kMaxX, gfx::kMaxY, true);
  if (w != 0) {
    gfx::SetColor(gfx::kWhite);
    gfx::SetFillStyle(gfx::kSolidFill, gfx::kWhite);
    gfx::PieSlice(125, 80, 0, 360, 10);
    gfx::SetTextStyle(gfx::kTriplexFont, gfx::kHorizDir, 2);
    gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
    gfx::SetColor(gfx::kWhite);
    gfx::OutTextXY(125, 53, PocketLabel(w));
    gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
    gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  }
  casino::ShowPointer();
}

void SpinWheel() {
  // Once the ball rolls the spin counts: a close lets it land and settles.
  casino::BeginCommittedPlay(' ');
  casino::HidePointer();
  DrawResultWindow(0);
  // The last number's frames go with the selection's.
  const FrameSet lastWin = g.winFrames;
  g.winFrames = 0;
  for (int f = 1; f <= kFrames; ++f)
    if (lastWin & FrameBit(f)) DrawFrame(f, gfx::kYellow);
  HideSelection();
  RedrawOverlay();

  const int w = pc::Random(kPockets) + 1;

  // Each place is held for its pause, whatever the drawing costs (a few
  // microseconds): the pause, not the screen, sets the run's length.
  for (int k = 0; k < kBallSteps; ++k) {
    const gfx::Point b = BallPlace(k);
    LayBall(b);
    pc::Delay(kBallMs);
    LiftBall(b);
    if (k % 2 == 1) SetPaletteSetting(g.paletteSetting + 1);
  }

  DrawResultWindow(w);
  FrameSet win = FrameBit(w);
  if (w <= 36) {
    win |= FrameBit(kColumnFrame + ColumnBoxOf(w)) | FrameBit(kDozenFrame + DozenOf(w)) |
           FrameBit(kEvenMoneyFrame + LowHighBoxOf(w)) | FrameBit(kEvenMoneyFrame + EvenOddBoxOf(w)) |
           FrameBit(kEvenMoneyFrame + RedBlackBoxOf(w));
  }
  g.winFrames = win;
  RedrawOverlay();
  g.lastPocket = w;

  casino::NoteRoundOutcome(std::string("pocket ") + PocketLabel(w));
  for (int s = 1; s <= casino::table.n; ++s) {
    casino::TableSeat& seat = casino::table.seat[s];
    if (seat.bet > 0) casino::NoteRoundStake(s, seat.bet);
    SettleSeat(g.chips[s], w, &seat.bank, &seat.bet, &seat.win);
    casino::RefreshBank(s);
    casino::RefreshWin(s);
  }
  casino::ShowPointer();
  casino::WriteSettledTableRoster();
  casino::EndCommittedPlay();
}

}  // namespace roulette
