#include "games/roulette/roulette_help.h"
#include "games/roulette/roulette.h"

#include <cstring>
#include <string>

#include "common/data_file.h"
#include "common/game_program.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "games/roulette/roulette_table.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace roulette {

State g;

namespace {

using casino::table;

constexpr int kEnter = 13;
constexpr int kMessageColour = 12, kMessageMs = 1000;

// A message in the strip above the picture. What lay under the strip (the
// bottom of the result window) is put back afterwards.
void ShowStripMessage(const char* text) {
  casino::HidePointer();
  gfx::GetImage(1, 81, 500, 97, g.strip);
  casino::DrawPlainBox(1, 81, 500, 97, 0);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::SetColor(kMessageColour);
  gfx::OutTextXY(30, 90, text);
  pc::Delay(kMessageMs);
  gfx::PutImage(1, 81, g.strip, sizeof g.strip, gfx::kCopyPut);
  casino::ShowPointer();
}

// The betting seat's chips in words in the strip: the chips on the layout
// show where they lie, this how much each is. It stays until the seat
// choice comes back; a passing message puts it back when it goes.
void ShowStakes(int s) {
  casino::HidePointer();
  if (!g.stakesShown) gfx::GetImage(1, 81, 500, 97, g.stakesUnder);
  g.stakesShown = true;
  std::string text = table.seat[s].name + ": " + StakesText(g.chips[s]);
  constexpr size_t kStripLetters = (500 - 30) / 8;
  if (text.size() > kStripLetters) text = text.substr(0, kStripLetters - 3) + "...";
  casino::DrawPlainBox(1, 81, 500, 97, 0);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::SetColor(kMessageColour);
  gfx::OutTextXY(30, 90, text.c_str());
  casino::ShowPointer();
}

void ClearStakes() {
  if (!g.stakesShown) return;
  casino::HidePointer();
  gfx::PutImage(1, 81, g.stakesUnder, sizeof g.stakesUnder, gfx::kCopyPut);
  g.stakesShown = false;
  casino::ShowPointer();
}

bool AnyChip() { return g.tableTotal > 0; }
bool SeatHasChip(int s) { return s >= 1 && s <= table.n && StakeTotal(g.chips[s]) > 0; }

void ToggleChip(int s) {
  casino::TableSeat& seat = table.seat[s];
  if (seat.BetAmount <= 0) return;
  const int k = SpotAtSelection(g.selection);
  const int32_t change = ToggleStake(g.chips[s], k, seat.BetAmount);
  if (change == 0) return;
  seat.bank -= change;
  seat.bet += change;
  g.tableTotal += change;
  if (g.chips[s].SpotStake[k] != 0)
    g.SpotSeats[k] |= static_cast<uint8_t>(1 << (s - 1));
  else
    g.SpotSeats[k] &= static_cast<uint8_t>(~(1 << (s - 1)));
  DrawSpotChip(k);
  casino::RefreshBet(s);
  casino::RefreshBank(s);
  ShowStakes(s);
}

// Chips of one seat back to its bank, without drawing.
void TakeBackChips(int s) {
  casino::TableSeat& seat = table.seat[s];
  const int32_t total = StakeTotal(g.chips[s]);
  seat.bank += total;
  seat.bet = 0;
  g.tableTotal -= total;
  ClearChips(g.chips[s]);
  for (int k = 1; k <= kSpots; ++k) g.SpotSeats[k] &= static_cast<uint8_t>(~(1 << (s - 1)));
}

void ReturnSeatChips(int s) {
  casino::HidePointer();
  TakeBackChips(s);
  for (int k = 1; k <= kSpots; ++k)
    if (g.chipColour[k] != 0) DrawSpotChip(k);
  casino::RefreshBet(s);
  casino::RefreshBank(s);
  casino::ShowPointer();
  if (table.mode == casino::TableMode::SeatBetting) ShowStakes(s);
}

void ReturnAllChips() {
  casino::HidePointer();
  for (int s = 1; s <= table.n; ++s) {
    TakeBackChips(s);
    casino::RefreshBet(s);
    casino::RefreshBank(s);
  }
  for (int k = 1; k <= kSpots; ++k) {
    gfx::PutImage(Spot(k).x - 5, Spot(k).y - 5, g.chipBackground[k], sizeof g.chipBackground[k], gfx::kCopyPut);
    g.chipColour[k] = 0;
  }
  RedrawOverlay();
  SelectSpot(kStartSelection);
  casino::ShowPointer();
}

void OnCommand(const casino::TableCommand&) {
  // The outside boxes the last number won lose their magenta frames.
  FrameSet outside = 0;
  for (int f = kColumnFrame + 1; f <= kFrames; ++f) outside |= FrameBit(f);
  if (g.winFrames & outside) {
    for (int f = kColumnFrame + 1; f <= kFrames; ++f)
      if (g.winFrames & FrameBit(f)) DrawFrame(f, gfx::kYellow);
    g.winFrames &= ~outside;
    RedrawOverlay();
  }
}

void EnterBetting(int s) {
  if (!g.selectionShown) SelectSpot(g.selection);
  ShowStakes(s);
}

void LeaveBetting(int) { ClearStakes(); }

void ChoiceOther(const casino::TableCommand& c) {
  if (c.key == 'A') ShowStripMessage("SETTING BET AMOUNT IS NOT CURRENTLY ALLOWED!");
}

void BettingOther(const casino::TableCommand& c) {
  const int s = table.current;
  if (c.key == 0) {
    if (c.scan != pc::kUp && c.scan != pc::kDown && c.scan != pc::kLeft && c.scan != pc::kRight) return;
    if (table.seat[s].BetAmount <= 0) {
      ShowStripMessage("BETS MAY NOT BE CURRENTLY ENTERED!");
      return;
    }
    const Point p = MoveSelection(g.selection, c.scan);
    if (p.x != g.selection.x || p.y != g.selection.y) SelectSpot(p);
  } else if (c.key == kEnter) {
    ToggleChip(s);
  } else if (c.clicked && c.key == ' ') {
    if (c.x < 251 || c.x > 559 || c.y < 123 || c.y > 313) return;
    if (table.seat[s].BetAmount <= 0) return;
    Point p;
    if (!SnapToSpot(c.x, c.y, &p)) return;
    SelectSpot(p);
    ToggleChip(s);
  } else if (c.key == 'S') {
    ShowStripMessage("SPIN IS NOT CURRENTLY ALLOWED!");
  }
}

// Closing the window: every chip goes back to its bank and the roster is
// written, so no money is lost.
void OnClose() {
  for (int s = 1; s <= table.n; ++s) TakeBackChips(s);
  casino::WriteTableRoster();
}

void Setup(const casino::GameStart&) {
  std::memset(&g, 0, sizeof g);
  g.selection = kStartSelection;
  // A roster that could not be saved is told in the message strip.
  casino::SetMessageHook(ShowStripMessage);
  casino::SetupTable(casino::TableGame::kRoulette);
  for (int s = 1; s <= casino::kMaxSeats; ++s) ClearChips(g.chips[s]);
  LoadWheelPicture();
  pc::Randomize();
  casino::SetupTableButtons(6, 86, 80, 70, 314);
  casino::DrawSeatPanel();
  SetPaletteSetting(0);
  DrawWheelPicture();
  SaveChipBackgrounds();
  PrepareBall();
  DrawResultWindow(0);
  SelectSpot(g.selection);
  casino::DrawTableButtons(false, false);
  casino::ShowPointer();
}

int Play() {
  casino::TableHooks hooks;
  hooks.anyBet = AnyChip;
  hooks.seatHasBet = SeatHasChip;
  hooks.onCommand = OnCommand;
  hooks.removeAll = ReturnAllChips;
  hooks.removeSeat = ReturnSeatChips;
  hooks.coup = SpinWheel;
  hooks.enterBetting = EnterBetting;
  hooks.leaveBetting = LeaveBetting;
  hooks.choiceOther = ChoiceOther;
  hooks.bettingOther = BettingOther;
  return casino::RunBettingTable(hooks);
}

}  // namespace

int Run() {
  return casino::RunGame({.program = casino::ProgramId::kRoulette,
                          .fallback = casino::Game::kRoulette,
                          .setup = Setup,
                          .play = Play,
                          .onClose = OnClose,
                          .help = RouletteHelp,
                          .hint = RouletteHint});
}

}  // namespace roulette
