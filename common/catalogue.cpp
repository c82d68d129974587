#include "common/catalogue.h"

namespace casino {
namespace {

// The build reads the folder and the file name of every line of this table
// (CMakeLists.txt): keep each program on one line, in this form.
constexpr ProgramTraits kPrograms[] = {
    {ProgramId::kLobby, "lobby", "lobby", "Royale Casino", 8, 0},
    {ProgramId::kCardshoe, "games/blackjack", "cardshoe.ahp", "Blackjack", 8, 0},
    {ProgramId::kDrawhand, "games/videopoker", "drawhand.ahp", "Video Poker", 8, 0},
    {ProgramId::kBallpick, "games/keno", "ballpick.ahp", "Video Keno", 8, 0},
    {ProgramId::kSlots, "games/slots", "slots.ahp", "Slot Machines", 10, 8},
    {ProgramId::kCraps, "games/craps", "craps.ahp", "Craps", 10, 8},
    {ProgramId::kRoulette, "games/roulette", "roulette.ahp", "Roulette", 10, 8},
    {ProgramId::kBaccarat, "games/baccarat", "baccarat.ahp", "Baccarat", 10, 8},
    {ProgramId::kCardroom, "games/cardroom", "cardroom.ahp", "Card Room", 8, 0},
};

constexpr GameInfo kGames[] = {
    {Game::kVideoBlackjack, ProgramId::kCardshoe, GameKind::kVideoMachine, "Video Blackjack",
     'A', "a) Video Blackjack", Number(Game::kVideoBlackjack)},
    {Game::kVideoKeno, ProgramId::kBallpick, GameKind::kVideoMachine, "Video Keno",
     'B', "b) Video Keno     ", Number(Game::kVideoKeno)},
    {Game::kVideoPoker, ProgramId::kDrawhand, GameKind::kVideoMachine, "Video Poker",
     'C', "c) Video Poker    ", Number(Game::kVideoPoker)},
    {Game::kBaccarat, ProgramId::kBaccarat, GameKind::kTable, "Baccarat",
     'D', "d) Baccarat       ", Number(Game::kBaccarat)},
    {Game::kCraps, ProgramId::kCraps, GameKind::kTable, "Craps",
     'E', "e) Craps          ", Number(Game::kCraps)},
    {Game::kRoulette, ProgramId::kRoulette, GameKind::kTable, "Roulette",
     'F', "f) Roulette       ", Number(Game::kRoulette)},
    {Game::kBlackjack, ProgramId::kCardshoe, GameKind::kCardTable, "Blackjack",
     'G', "g) Blackjack      ", Number(Game::kBlackjack)},
    {Game::kRedDog, ProgramId::kCardroom, GameKind::kCardTable, "Red Dog",
     'H', "h) Red Dog        ", Number(Game::kRedDog)},
    {Game::kSuperPan9, ProgramId::kCardroom, GameKind::kCardTable, "Super Pan 9",
     'I', "i) Super Pan 9    ", Number(Game::kSuperPan9)},
    {Game::kFruits, ProgramId::kSlots, GameKind::kSlotMachine, "Fruits",
     'J', "j) Fruits         ", Number(Game::kFruits)},
    {Game::kBars, ProgramId::kSlots, GameKind::kSlotMachine, "Bars",
     'K', "k) Bars           ", Number(Game::kBars)},
    {Game::kBarsAndSevens, ProgramId::kSlots, GameKind::kSlotMachine, "Bars & Sevens",
     'L', "l) Bars & Sevens  ", Number(Game::kBarsAndSevens)},
    {Game::kBaccaratBlackjackStyle, ProgramId::kBaccarat, GameKind::kTable, "Baccarat",
     0, "", Number(Game::kBaccaratBlackjackStyle)},
};

// The table of programs is indexed by ProgramId.
constexpr bool ProgramsInOrder() {
  for (int i = 0; i < static_cast<int>(std::size(kPrograms)); ++i)
    if (static_cast<int>(kPrograms[i].id) != i) return false;
  return true;
}
static_assert(ProgramsInOrder(), "kPrograms must list the programs in the order of ProgramId");

}  // namespace

std::span<const GameInfo> Games() { return kGames; }
std::span<const ProgramTraits> Programs() { return kPrograms; }

const GameInfo* FindGame(int number) {
  for (const GameInfo& g : kGames)
    if (Number(g.game) == number) return &g;
  return nullptr;
}

const GameInfo& InfoOf(Game g) { return *FindGame(Number(g)); }

bool PlaysGame(ProgramId program, int number) {
  const GameInfo* g = FindGame(number);
  return g && g->program == program;
}

const ProgramTraits& Traits(ProgramId id) { return kPrograms[static_cast<int>(id)]; }

}  // namespace casino
