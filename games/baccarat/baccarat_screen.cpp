// What both baccarat tables share: the bet markers, the choice boxes, the
// message and score lines, the card area and the command wait.
#include <cctype>
#include <string>

#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "games/baccarat/baccarat_state.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace baccarat {

namespace {

int StakeOn(const Stakes& s, int spot) {
  return spot == kTieSpot ? s.tie : (spot == kBankerSpot ? s.banker : s.player);
}

}  // namespace

void DrawBetMarkers(int seat) {
  if (seat < 1 || seat > casino::kMaxSeats) return;
  casino::HidePointer();
  gfx::SetPen(gfx::kNormWidth);
  const Stakes& s = g.stakes[seat];
  for (int spot = kTieSpot; spot <= kPlayerSpot; ++spot) {
    if (StakeOn(s, spot) > 0) continue;
    int x, y;
    SpotPoint(seat, spot, &x, &y);
    // From one row higher than the dot's own box: the table style's dots
    // reach four rows above their centre.
    casino::DrawPlainBox(x + 21, y + 49, x + 33, y + 57, gfx::kGreen);
    RedrawBandLines(x + 21, y + 49, x + 33, y + 57);
    if (g.style == kTableStyle && spot != kTieSpot) {
      const bool nearEnd = seat == 1 || seat == 4;
      if (spot == kBankerSpot) casino::DrawText(x + 24, y + 50, nearEnd ? "B" : "S", gfx::kBlue);
      if (spot == kPlayerSpot) casino::DrawText(x + 24, y + 50, nearEnd ? "P" : "S", gfx::kRed);
    }
  }
  gfx::SetColor(casino::table.seat[seat].colour);
  for (int spot = kTieSpot; spot <= kPlayerSpot; ++spot) {
    if (StakeOn(s, spot) <= 0) continue;
    int x, y;
    SpotPoint(seat, spot, &x, &y);
    for (int r = 1; r <= 5; ++r) {
      gfx::Circle(x + 27, y + 53, r);
      gfx::Circle(x + 28, y + 53, r);
    }
  }
  casino::ShowPointer();
}

void ShowChoiceBoxes() {
  if (g.choiceBoxesShown) return;
  casino::HidePointer();
  const Look& l = CurrentLook();
  gfx::SetPen(gfx::kNormWidth);
  for (int i = 0; i <= 2; ++i) casino::DrawBox(203 + 80 * i, l.choiceTop, 278 + 80 * i, l.choiceBottom, gfx::kRed, gfx::kWhite);
  casino::DrawText(218, l.choiceTop + 4, "Player", gfx::kRed);
  casino::DrawText(298, l.choiceTop + 4, "Banker", gfx::kBlue);
  casino::DrawText(381, l.choiceTop + 4, " Tie  ", gfx::kBlack);
  g.choiceBoxesShown = true;
  casino::ShowPointer();
}

void HideChoiceBoxes() {
  if (!g.choiceBoxesShown) return;
  casino::HidePointer();
  const Look& l = CurrentLook();
  const int c = g.style == kTableStyle ? gfx::kGreen : l.background;
  gfx::SetPen(gfx::kThickWidth);
  casino::DrawBox(203, l.choiceTop, 438, l.choiceBottom, c, c);
  gfx::SetPen(gfx::kNormWidth);
  g.choiceBoxesShown = false;
  casino::ShowPointer();
}

void ShowMessage(const char* text, int colour) {
  casino::HidePointer();
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::SetColor(colour);
  gfx::OutTextXY(321, CurrentLook().messageY, text);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  casino::ShowPointer();
}

void ClearMessage() {
  casino::HidePointer();
  const Look& l = CurrentLook();
  gfx::SetPen(gfx::kNormWidth);
  casino::DrawBox(226, l.messageY, 421, l.messageY + 7, l.background, l.background);
  casino::ShowPointer();
}

// The message line's box: centred text of at most 24 letters.
constexpr int kMessageX1 = 226, kMessageX2 = 421, kMessageLetters = (kMessageX2 - kMessageX1 + 1) / 8;

void ShowStakes(int seat) {
  if (seat < 1 || seat > casino::kMaxSeats) return;
  casino::HidePointer();
  const Look& l = CurrentLook();
  if (!g.stakesShown) {
    g.underStakes.assign(gfx::ImageSize(kMessageX1, l.messageY, kMessageX2, l.messageY + 7), 0);
    gfx::GetImage(kMessageX1, l.messageY, kMessageX2, l.messageY + 7, g.underStakes.data());
    g.stakesShown = true;
  }
  std::string text = StakesText(g.stakes[seat]);
  if (static_cast<int>(text.size()) > kMessageLetters) text = text.substr(0, kMessageLetters - 3) + "...";
  ClearMessage();
  ShowMessage(text.c_str(), gfx::kBlack);
  casino::ShowPointer();
}

void HideStakes() {
  if (!g.stakesShown) return;
  casino::HidePointer();
  gfx::PutImage(kMessageX1, CurrentLook().messageY, g.underStakes.data(), g.underStakes.size(), gfx::kCopyPut);
  g.stakesShown = false;
  casino::ShowPointer();
}

void ClearCardArea() {
  casino::HidePointer();
  const Look& l = CurrentLook();
  gfx::SetPen(gfx::kNormWidth);
  casino::DrawBox(l.areaX1, l.areaY1, l.areaX2, l.areaY2, gfx::kGreen, gfx::kGreen);
  casino::ShowPointer();
}

void ShowScores() {
  casino::HidePointer();
  const int y = CurrentLook().scoreY;
  casino::DrawText(214, y, "Score " + std::to_string(g.playerScore), gfx::kRed);
  casino::DrawText(373, y, "Score " + std::to_string(g.bankerScore), gfx::kBlue);
  casino::ShowPointer();
}

char ClickCommand(int x, int y) {
  char c = ' ';
  const int b = casino::ButtonAt(x, y);
  if (b >= 1 && casino::buttonBar.state[b] == casino::ButtonState::kEnabled && b <= static_cast<int>(casino::buttonBar.keys.size()))
    c = casino::buttonBar.keys[static_cast<size_t>(b - 1)];
  const Look& l = CurrentLook();
  if (y >= l.choiceTop && y <= l.choiceBottom) {
    if (x >= 203 && x <= 277) c = 'P';
    if (x >= 283 && x <= 357) c = 'B';
    if (x >= 363 && x <= 437) c = 'T';
  }
  // The betting seat's own three spots, round their markers: the small
  // lettered places of the oval table, the boxes of the half-round one.
  const int seat = casino::table.current;
  if (seat >= 1 && seat <= casino::table.n && casino::table.mode != casino::TableMode::SeatChoice) {
    const int halfW = g.style == kTableStyle ? 9 : 29, halfH = g.style == kTableStyle ? 6 : 11;
    static const char kLetter[3] = {'T', 'B', 'P'};
    for (int spot = kTieSpot; spot <= kPlayerSpot; ++spot) {
      int sx, sy;
      SpotPoint(seat, spot, &sx, &sy);
      const int cx = sx + 27, cy = sy + 53;
      if (x >= cx - halfW && x <= cx + halfW + 1 && y >= cy - halfH && y <= cy + halfH) c = kLetter[spot];
    }
  }
  return c;
}

casino::TableCommand WaitBaccaratCommand() {
  casino::TableCommand c;
  casino::ShowPointer();
  const bool clicked = casino::WaitForClickOrKey();
  casino::HidePointer();
  // A key waiting with the click is read, but the click decides.
  if (pc::KeyPressed()) {
    const int key = pc::ReadKey();
    if (key == 0)
      pc::ReadKey();  // an extended key's scan code: no command letter
    else
      c.key = std::toupper(key & 0xFF);
  }
  if (clicked) {
    c.clicked = true;
    c.x = casino::pointer.x;
    c.y = casino::pointer.y;
    c.key = ClickCommand(c.x, c.y);
  }
  return c;
}

}  // namespace baccarat
