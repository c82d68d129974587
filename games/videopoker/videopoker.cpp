// The draw poker program: start-up, one turn of deal, hold and draw, and the
// settlement, on the shared video machine console.
#include "games/videopoker/videopoker.h"

#include <cstdio>

#include "common/cards.h"
#include "common/committed_play.h"
#include "common/game_program.h"
#include "common/house_rules.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/round_history.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/videopoker/poker_help.h"
#include "games/videopoker/poker_state.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace videopoker {

PokerState poker;

namespace {

constexpr int kScreenColour = gfx::kLightGreen;
constexpr int kHoldTop = 135, kHoldBottom = 238;

casino::MachineSettings Settings() {
  casino::MachineSettings m;
  m.coinValue = kCoinValue;
  m.maximumBet = poker.maximumCoins * kCoinValue;
  m.glassBottom = 240;
  m.panelTop = 290;
  m.glassColour = 9;
  m.buttonTop = 250;
  m.buttonCount = 6;
  m.buttonLeft = 86;
  m.buttonPitch = 80;
  m.buttonWidth = 70;
  m.sixthLetter = 'D';
  m.sixthCaption1 = "DRAW";
  m.sixthInPlayPhase = true;
  return m;
}

// The house's values, mended where the machine could not play them; each
// value mended is named on stderr.
void TakeHouseRules(int count) {
  int32_t rules[kHouseValues + 1];
  const int mended = MendHouseRules(casino::HouseRules, count, rules);
  for (int i = 1; i <= kHouseValues; ++i) {
    if (!(mended & (1 << i))) continue;
    std::fprintf(stderr,
                 "standard.cfg: video poker value %d (%s) is %d, which the machine cannot play; "
                 "it takes its own %d\n",
                 i, i == kMaximumCoinsValue ? "maximum coins" : "a pay", casino::HouseRules[i],
                 rules[i]);
  }
  if (count < kHouseValues)
    std::fprintf(stderr, "standard.cfg: the video poker section holds %d of its %d values; "
                 "the machine takes its own for the rest\n", count, kHouseValues);
  for (int i = 1; i <= kHouseValues; ++i) casino::HouseRules[i] = rules[i];
  poker.payTable = BuildPayTable(rules);
  poker.maximumCoins = rules[kMaximumCoinsValue];
  poker.dealHeld = rules[12] == 1;
  poker.backWhenDrawn = rules[13] == 1;
}

void DealTo(int place) {
  casino::DealFaceUp(PlaceX(place), kPlaceY);
  poker.hand[place] = {casino::lastRank, casino::lastSuit};
}

int ClassOfHand() { return EvaluateHand(&poker.hand[1]); }

void ToggleHold(int place) {
  poker.hold[place] = poker.hold[place] == kHold ? kDraw : kHold;
  DrawHoldBox(place);
  if (!poker.backWhenDrawn) return;
  if (poker.hold[place] == kDraw) {
    ShowCardBack(place);
  } else {
    casino::HidePointer();
    casino::ShowCardFace(PlaceX(place), kPlaceY, poker.hand[place].rank, poker.hand[place].suit);
    casino::DrawCardBorder(PlaceX(place), kPlaceY);
    casino::ShowPointer();
  }
}

// The place whose card, number and hold box hold the click, or 0.
int PlaceAt(int x, int y) {
  if (y < kHoldTop || y > kHoldBottom) return 0;
  for (int k = 1; k <= kHandSize; ++k)
    if (x >= 100 * k - 14 && x <= 100 * k + 55) return k;
  return 0;
}

void HoldPhase() {
  poker.choosing = true;
  for (;;) {
    const casino::Command cmd = casino::WaitForCommand();
    const char c = cmd.key;
    if (c == 'D') {
      poker.choosing = false;
      return;
    }
    if (c >= '1' && c <= '5') {
      ToggleHold(c - '0');
    } else if (cmd.clicked && c == ' ') {
      const int k = PlaceAt(cmd.x, cmd.y);
      if (k) ToggleHold(k);
    }
  }
}

void Draw() {
  int k = 0;
  for (int i = 1; i <= kHandSize; ++i) {
    if (poker.hold[i] == kHold) continue;
    ShowCardBack(i);
    pc::Delay(200);
    ++k;
  }
  if (k == 0) return;
  casino::FillDealQueue(k);
  for (int i = 1; i <= kHandSize; ++i)
    if (poker.hold[i] == kDraw) DealTo(i);
}

// The drawn hand and its class, for the history.
std::string HandOutcome() {
  std::string text = "hand";
  for (int i = 1; i <= kHandSize; ++i) text += " " + casino::CardName(poker.hand[i].rank, poker.hand[i].suit);
  text += ", ";
  text += poker.finalClass ? kClassNames[poker.finalClass] : "no win";
  return text;
}

char PlayTurn() {
  const char started = casino::CoinEntry(ResetPlayDisplay);
  if (started == 'Q' || started == 'S') return started;

  if (poker.winClass) {
    RemoveHighlight(poker.winClass);
    ShowWinnerText(casino::console.settings.glassColour);
    poker.winClass = 0;
  }
  casino::SetConsolePhase(casino::ConsolePhase::PlayPhase);
  const double coin = casino::console.settings.coinValue;
  poker.coins = static_cast<int>(casino::console.seat[casino::console.current].bet / coin);

  // From the first card shown the play counts: a close draws with the holds
  // as they are and pays.
  casino::BeginCommittedPlay('D');
  casino::ShuffleShoe(1);
  casino::FillDealQueue(kHandSize);
  for (int i = 1; i <= kHandSize; ++i) DealTo(i);
  poker.dealtClass = ClassOfHand();
  if (poker.dealtClass) {
    HighlightClass(poker.dealtClass, gfx::kGreen);
    casino::Beep(1000, 25, 0);
  }

  HoldPhase();
  Draw();

  poker.finalClass = ClassOfHand();
  casino::NoteRoundOutcome(HandOutcome());
  const int pay = Pay(poker.payTable, poker.finalClass, poker.coins);
  casino::PlayDecided(pay * coin);
  if (poker.dealtClass) RemoveHighlight(poker.dealtClass);
  if (poker.finalClass) {
    HighlightClass(poker.finalClass, gfx::kGreen);
    casino::CountUpWinnings(pay, coin, FlashWinner);
    poker.winClass = poker.finalClass;
  }
  return started;
}

// Closing the window outside a dealt hand: coins put in for a play not yet
// dealt go back; then the roster is written. (A close after the deal is held
// until the hand is drawn and paid.)
void OnClose() {
  casino::SettleForClose();
  casino::WriteRoster();
}

void Setup(const casino::GameStart& start) {
  poker = PokerState{};
  ReadDrawhandData();
  TakeHouseRules(start.houseRulesRead);

  casino::DrawBox(0, 0, gfx::kMaxX, gfx::kMaxY, kScreenColour, kScreenColour);
  casino::SetupConsole(Settings());
  casino::DrawCabinet();
  DrawPayTable();
  using enum casino::ButtonState;
  casino::DrawCommandRow(kEnabled, kEnabled, kEnabled, kEnabled, kEnabled, kAbsent);
  casino::DrawSeatList();
  casino::CopyCabinetSides();
  casino::ShowPointer();
}

int Play() {
  casino::RunTurnLoop(PlayTurn);
  casino::WriteRoster();
  return 0;
}

}  // namespace

int Run() {
  return casino::RunGame({.program = casino::ProgramId::kDrawhand,
                          .fallback = casino::Game::kVideoPoker,
                          .cardPictures = true,
                          .houseRules = true,
                          .setup = Setup,
                          .play = Play,
                          .onClose = OnClose,
                          .help = PokerHelp,
                          .hint = PokerHint});
}

}  // namespace videopoker
