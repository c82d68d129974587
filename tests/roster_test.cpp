// The roster file: reading and writing the 100-byte record, the seats, the
// table positions and the 6-byte reals, and the mending of records no
// program wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/program.h"
#include "common/roster.h"
#include "tests/support.h"

using casino::ProgramId;
using casino::roster;
using pc::test::Machine;
using testing_support::MakeRoster;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Encoded(double v) {
  Bytes b(6);
  casino::EncodeReal48(v, b.data());
  return b;
}

Bytes Slice(const Bytes& b, size_t at, size_t n) {
  return Bytes(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
}

struct RealCase {
  double value;
  Bytes bytes;
};

TEST(Real48, WorkedExamples) {
  const RealCase kCases[] = {
      {1000, {0x8A, 0x00, 0x00, 0x00, 0x00, 0x7A}},
      {1.95, {0x81, 0x9A, 0x99, 0x99, 0x99, 0x79}},
      {2.0, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {0, {0, 0, 0, 0, 0, 0}},
      {1.0, {0x81, 0, 0, 0, 0, 0}},
      {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
      {-1000, {0x8A, 0x00, 0x00, 0x00, 0x00, 0xFA}},
      {0.5, {0x80, 0, 0, 0, 0, 0}},
  };
  for (const RealCase& c : kCases) {
    EXPECT_EQ(Encoded(c.value), c.bytes) << c.value;
    EXPECT_EQ(Encoded(casino::DecodeReal48(c.bytes.data())), c.bytes) << c.value;
    if (c.value != 1.95) {
      EXPECT_EQ(casino::DecodeReal48(c.bytes.data()), c.value);
    }
  }
  // 1.95 has no exact binary form: the bytes hold the nearest 39-bit value.
  const uint8_t b195[6] = {0x81, 0x9A, 0x99, 0x99, 0x99, 0x79};
  EXPECT_NEAR(casino::DecodeReal48(b195), 1.95, 0x1p-39);
}

// A zero exponent is 0 whatever the other bytes hold; an exponent no amount
// of a game could reach (2^47 dollars and more) is not trusted and reads as 0.
TEST(Real48, ExponentsThatAreNotAmounts) {
  const uint8_t zero[6] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const uint8_t huge[6] = {0xFF, 0x12, 0x34, 0x56, 0x78, 0x9A};
  const uint8_t firstUntrusted[6] = {casino::kLargestReal48Exponent + 1, 0, 0, 0, 0, 0};
  const uint8_t lastTrusted[6] = {casino::kLargestReal48Exponent, 0, 0, 0, 0, 0};
  EXPECT_EQ(casino::DecodeReal48(zero), 0);
  EXPECT_EQ(casino::DecodeReal48(huge), 0);
  EXPECT_EQ(casino::DecodeReal48(firstUntrusted), 0);
  EXPECT_EQ(casino::DecodeReal48(lastTrusted), 0x1p46);
  // Writing never makes bytes that read back as something else.
  EXPECT_EQ(casino::DecodeReal48(Encoded(1e300).data()), casino::kLargestReal48);
  EXPECT_EQ(casino::DecodeReal48(Encoded(-HUGE_VAL).data()), -casino::kLargestReal48);
  EXPECT_EQ(Encoded(std::nan("")), Bytes(6, 0));
  EXPECT_EQ(Encoded(1e-300), Bytes(6, 0));
}

// --- the file ---------------------------------------------------------------

struct RosterFile : ::testing::Test {
  Machine m;
  void Read(ProgramId id, const Bytes& file) {
    casino::BeginProgram(id);
    m.WriteFile("iddata.dat", file);
    casino::ReadRoster();
  }
};

TEST_F(RosterFile, OnePlayerLeavesTheOtherSeatsEmpty) {
  // Seats 2 to 4 hold a full record's bytes that must be ignored.
  Bytes file = MakeRoster({{"ANN", 1000, 5}, {"BOB", 2000, 7}, {"CAT", 3000}, {"DAN", 4000}}, 13);
  file[0] = 1;
  Read(ProgramId::kDrawhand, file);
  EXPECT_EQ(roster.PlayerCount, 1);
  EXPECT_EQ(roster.GameId, 13);
  EXPECT_EQ(roster.PlayerName[1], "ANN");
  EXPECT_EQ(roster.Bank[1], 1000);
  EXPECT_EQ(roster.Bet[1], 5);
  EXPECT_EQ(roster.TablePosition[1], 1);  // what the file holds, carried through
  for (int k = 2; k <= 4; ++k) {
    EXPECT_EQ(roster.PlayerName[k], "") << k;
    EXPECT_EQ(roster.Bank[k], 0) << k;
    EXPECT_EQ(roster.Bet[k], 0) << k;
    EXPECT_EQ(roster.TablePosition[k], 0) << k;
  }
}

TEST(TablePositions, MiddleOfTheTable) {
  struct Case {
    int count;
    int positions[5];
  };
  const Case kCases[] = {
      {1, {0, 3, 0, 0, 0}}, {2, {0, 2, 3, 0, 0}}, {3, {0, 1, 2, 3, 0}}, {4, {0, 1, 2, 3, 4}}};
  for (const Case& c : kCases) {
    casino::BeginProgram(ProgramId::kLobby);
    roster.PlayerCount = c.count;
    casino::AssignTablePositions();
    for (int k = 1; k <= c.count; ++k)
      EXPECT_EQ(roster.TablePosition[k], c.positions[k]) << c.count << " players, seat " << k;
  }
}

// The launcher's setup for one and for two players, as the file holds it.
TEST_F(RosterFile, LauncherWritesTablePositions) {
  struct Case {
    int count;
    Bytes positions;
  };
  const Case kCases[] = {{1, {3}}, {2, {2, 3}}, {3, {1, 2, 3}}, {4, {1, 2, 3, 4}}};
  for (const Case& c : kCases) {
    Read(ProgramId::kLobby, Bytes(100, 0));
    roster.PlayerCount = c.count;
    for (int k = 1; k <= c.count; ++k) {
      roster.PlayerName[k] = "P" + std::to_string(k);
      roster.Bank[k] = 2500;
    }
    roster.EffectsOn = 1;
    casino::AssignTablePositions();
    casino::WriteRoster();
    const Bytes file = m.ReadFile("iddata.dat");
    ASSERT_EQ(file.size(), 100u);
    EXPECT_EQ(Slice(file, 96, static_cast<size_t>(c.count)), c.positions) << c.count << " players";
    // Read back by a game: the same positions.
    casino::BeginProgram(ProgramId::kCardroom);
    casino::ReadRoster();
    for (int k = 1; k <= c.count; ++k)
      EXPECT_EQ(roster.TablePosition[k], c.positions[static_cast<size_t>(k - 1)]);
    EXPECT_EQ(roster.Bank[c.count], 2500);
  }
}

TEST_F(RosterFile, TenCharacterNameKeptByProgram) {
  struct Case {
    ProgramId id;
    const char* name;
  };
  const Case kCases[] = {
      {ProgramId::kLobby, "ABCDEFGH"},      {ProgramId::kCardshoe, "ABCDEFGH"},
      {ProgramId::kCardroom, "ABCDEFGH"},   {ProgramId::kDrawhand, "ABCDEFGH"},
      {ProgramId::kBallpick, "ABCDEFGH"},   {ProgramId::kCraps, "ABCDEFGHIJ"},
      {ProgramId::kRoulette, "ABCDEFGHIJ"}, {ProgramId::kSlots, "ABCDEFGHIJ"},
      {ProgramId::kBaccarat, "ABCDEFGHIJ"},
  };
  for (const Case& c : kCases) {
    Read(c.id, MakeRoster({{"ABCDEFGHIJ", 100}, {"SHORT", 100}}, 22));
    EXPECT_EQ(roster.PlayerName[1], c.name) << casino::Traits(c.id).title;
    EXPECT_EQ(roster.PlayerName[2], "SHORT") << casino::Traits(c.id).title;
  }
}

TEST_F(RosterFile, BankOfAThousandAtOffset48) {
  Read(ProgramId::kCraps, MakeRoster({{"ANN", 5}}, 22));
  roster.Bank[1] = 1000;
  roster.Bet[1] = 1.95;
  casino::WriteRoster();
  const Bytes file = m.ReadFile("iddata.dat");
  ASSERT_EQ(file.size(), 100u);
  EXPECT_EQ(Slice(file, 48, 6), Bytes({0x8A, 0x00, 0x00, 0x00, 0x00, 0x7A}));
  EXPECT_EQ(Slice(file, 72, 6), Bytes({0x81, 0x9A, 0x99, 0x99, 0x99, 0x79}));
}

// The launcher set up two players after a four-player file: the bytes of
// seats 3 and 4 go back to the file as they were read.
TEST_F(RosterFile, FewerPlayersLeaveTheOtherSeatsAsRead) {
  const Bytes before =
      MakeRoster({{"ANN", 1000}, {"BOB", 2000}, {"CATHERINE", 3000, 30}, {"DAN", 4000, 40}}, 31);
  Read(ProgramId::kLobby, before);
  roster.PlayerCount = 2;
  roster.PlayerName[1] = "ZED";
  roster.Bank[1] = 2500;
  roster.Bank[2] = -12.5;
  casino::AssignTablePositions();
  casino::WriteRoster();
  const Bytes after = m.ReadFile("iddata.dat");
  ASSERT_EQ(after.size(), 100u);
  EXPECT_EQ(after[0], 2);
  EXPECT_EQ(Slice(after, 4, 4), Bytes({3, 'Z', 'E', 'D'}));
  EXPECT_EQ(Slice(after, 8, 7), Slice(before, 8, 7));  // bytes behind the length kept
  EXPECT_EQ(testing_support::RosterBank(after, 1), 2500);
  EXPECT_EQ(testing_support::RosterBank(after, 2), -12.5);
  EXPECT_EQ(Slice(after, 96, 2), Bytes({2, 3}));
  // Seats 3 and 4: names, banks, bets, positions.
  EXPECT_EQ(Slice(after, 26, 22), Slice(before, 26, 22));
  EXPECT_EQ(Slice(after, 60, 12), Slice(before, 60, 12));
  EXPECT_EQ(Slice(after, 84, 12), Slice(before, 84, 12));
  EXPECT_EQ(Slice(after, 98, 2), Slice(before, 98, 2));
}

// After a game the launcher refreshes from the file, so its next write
// carries the game's banks and bets, not the ones of Casino Setup.
TEST_F(RosterFile, LauncherCarriesWhatTheGameWrote) {
  Read(ProgramId::kLobby, MakeRoster({{"ANN", 1000}, {"BOB", 1000}}, 0));
  // The game program ran and wrote its own record.
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1234.5, 10}, {"BOB", 55, 20}}, 13));
  casino::ReadRoster();
  roster.GameId = 22;
  casino::WriteRoster();
  const Bytes file = m.ReadFile("iddata.dat");
  EXPECT_EQ(file[1], 22);
  EXPECT_EQ(testing_support::RosterBank(file, 1), 1234.5);
  EXPECT_EQ(testing_support::RosterBank(file, 2), 55);
  EXPECT_EQ(testing_support::RosterBet(file, 1), 10);
  EXPECT_EQ(testing_support::RosterBet(file, 2), 20);
}

TEST_F(RosterFile, MissingFileGivesNoPlayersAndIsNotCreated) {
  casino::BeginProgram(ProgramId::kRoulette);
  casino::ReadRoster();
  EXPECT_EQ(roster.PlayerCount, 0);
  EXPECT_EQ(roster.GameId, 0);
  EXPECT_EQ(roster.SoundOn, 0);
  EXPECT_EQ(roster.EffectsOn, 0);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(roster.PlayerName[k], "");
  roster.Bank[1] = 50;
  casino::WriteRoster();
  EXPECT_FALSE(m.FileExists("iddata.dat"));
}

// The launcher keeps what it last wrote into its buffer when the file has gone.
TEST_F(RosterFile, MissingFileKeepsTheBuffer) {
  Read(ProgramId::kLobby, MakeRoster({{"ANN", 700}}, 12));
  std::remove((m.Dir() + "/iddata.dat").c_str());
  roster = casino::Roster{};
  casino::ReadRoster();
  EXPECT_EQ(roster.PlayerCount, 1);
  EXPECT_EQ(roster.PlayerName[1], "ANN");
  EXPECT_EQ(roster.Bank[1], 700);
}

TEST_F(RosterFile, ShortFileFillsWhatItHolds) {
  // A full record first, then a file of 15 bytes: header and seat 1's name.
  Read(ProgramId::kCraps, MakeRoster({{"ANN", 700}, {"BOB", 800}}, 12));
  Bytes shortFile = MakeRoster({{"ZOE", 5}, {"YAN", 6}}, 23, 0, 0);
  shortFile.resize(15);
  m.WriteFile("iddata.dat", shortFile);
  casino::ReadRoster();
  EXPECT_EQ(roster.PlayerCount, 2);
  EXPECT_EQ(roster.GameId, 23);
  EXPECT_EQ(roster.SoundOn, 0);
  EXPECT_EQ(roster.PlayerName[1], "ZOE");
  EXPECT_EQ(roster.PlayerName[2], "BOB");
  EXPECT_EQ(roster.Bank[1], 700);
  EXPECT_EQ(roster.Bank[2], 800);

  // A program that has read nothing before: the rest is zero.
  Read(ProgramId::kCraps, shortFile);
  EXPECT_EQ(roster.PlayerName[1], "ZOE");
  EXPECT_EQ(roster.PlayerName[2], "");
  EXPECT_EQ(roster.Bank[1], 0);
}

// --- records no program wrote ------------------------------------------------

TEST_F(RosterFile, PlayerCountAboveFourReadsFourSeats) {
  Bytes file = MakeRoster({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}}, 22);
  file[0] = 200;
  Read(ProgramId::kCraps, file);
  EXPECT_EQ(roster.PlayerCount, 4);
  EXPECT_EQ(roster.PlayerName[4], "D");
  EXPECT_EQ(roster.Bank[4], 4);
  casino::WriteRoster();
  EXPECT_EQ(m.ReadFile("iddata.dat")[0], 4);
}

TEST_F(RosterFile, NameLengthAboveTenTakesTheTenCharacters) {
  Bytes file = MakeRoster({{"ABCDEFGHIJ", 1}, {"KLM", 2}}, 22);
  file[4] = 255;
  Read(ProgramId::kCraps, file);
  EXPECT_EQ(roster.PlayerName[1], "ABCDEFGHIJ");  // not the next seat's bytes
  EXPECT_EQ(roster.PlayerName[2], "KLM");
  Read(ProgramId::kCardshoe, file);
  EXPECT_EQ(roster.PlayerName[1], "ABCDEFGH");
}

TEST_F(RosterFile, UnreachableExponentGivesZeroAndKeepsTheOtherSeats) {
  Bytes file = MakeRoster({{"ANN", 1000, 5}, {"BOB", 2000, 6}}, 22);
  file[48] = 0xFF;  // seat 1's bank
  file[78] = 0xC0;  // seat 2's bet
  Read(ProgramId::kCraps, file);
  EXPECT_EQ(roster.Bank[1], 0);
  EXPECT_EQ(roster.Bet[1], 5);
  EXPECT_EQ(roster.Bank[2], 2000);
  EXPECT_EQ(roster.Bet[2], 0);
}

// A name with zero or control bytes in the record (as a faulty setup once
// stored "Jo" followed by cursor keys) is read without them, in every
// program, and written back as its printable characters alone.
TEST_F(RosterFile, ControlBytesInANameAreDroppedAndWrittenBackCleanly) {
  struct Case {
    Bytes name;  // the bytes after the length byte
    const char* kept10;
    const char* kept8;
  };
  const Case cases[] = {
      {{'J', 'o', 0, 'K', 0, 'M', 0, 'G'}, "JoKMG", "JoKMG"},
      {{0, ';', 'A', 'N', 'N', 0, 'D'}, ";ANND", ";ANND"},
      {{'A', 27, 'B', 9, 'C', 13, 'D', 127, 0xC3, 'E'}, "ABCDE", "ABCDE"},
      {{'A', 'B', 1, 'C', 'D', 'E', 'F', 'G', 'H', 'I'}, "ABCDEFGHI", "ABCDEFGH"},
      {{0, 0, 0}, "", ""},
  };
  for (const Case& c : cases) {
    Bytes file = MakeRoster({{"X", 1000}, {"BOB", 500}}, 23);
    file[4] = static_cast<uint8_t>(c.name.size());
    std::copy(c.name.begin(), c.name.end(), file.begin() + 5);
    Read(ProgramId::kRoulette, file);
    EXPECT_EQ(roster.PlayerName[1], c.kept10);
    EXPECT_EQ(roster.PlayerName[2], "BOB");
    casino::WriteRoster();
    const Bytes written = m.ReadFile("iddata.dat");
    const std::string kept = c.kept10;
    Bytes slot(11, 0);
    slot[0] = static_cast<uint8_t>(kept.size());
    std::copy(kept.begin(), kept.end(), slot.begin() + 1);
    EXPECT_EQ(Slice(written, 4, 11), slot) << c.kept10;
    EXPECT_EQ(Slice(written, 15, 11), Slice(file, 15, 11));
    Read(ProgramId::kDrawhand, file);
    EXPECT_EQ(roster.PlayerName[1], c.kept8);
  }
}

// A name set in memory with a control character is written without it.
TEST(RosterRecord, OnlyPrintableCharactersOfANameAreWritten) {
  casino::Roster r;
  r.PlayerCount = 1;
  r.PlayerName[1] = std::string("Jo\0K\x1b", 5);
  uint8_t record[casino::kRosterSize];
  std::memset(record, 0xAA, sizeof record);
  casino::RosterToRecord(r, record);
  EXPECT_EQ(Bytes(record + 4, record + 15), (Bytes{3, 'J', 'o', 'K', 0, 0, 0, 0, 0, 0, 0}));
}

// The halves without a file: whatever 100 bytes hold, what is read stays in
// bounds and a record written from it reads back the same.
TEST(RosterRecord, WrittenRecordReadsBackTheSame) {
  uint8_t record[casino::kRosterSize];
  uint32_t x = 2463534242u;
  for (int round = 0; round < 2000; ++round) {
    for (uint8_t& b : record) {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      b = static_cast<uint8_t>(x);
    }
    if (round % 2) record[0] &= 7;  // plausible counts half the time
    casino::Roster a, b;
    casino::RosterFromRecord(record, 10, a);
    ASSERT_LE(a.PlayerCount, 4);
    uint8_t again[casino::kRosterSize];
    std::copy(record, record + casino::kRosterSize, again);
    casino::RosterToRecord(a, again);
    casino::RosterFromRecord(again, 10, b);
    ASSERT_EQ(a.PlayerCount, b.PlayerCount);
    for (int k = 1; k <= 4; ++k) {
      ASSERT_LE(a.PlayerName[k].size(), 10u);
      ASSERT_EQ(a.PlayerName[k], b.PlayerName[k]);
      ASSERT_EQ(a.Bank[k], b.Bank[k]);
      ASSERT_EQ(a.Bet[k], b.Bet[k]);
      ASSERT_EQ(a.TablePosition[k], b.TablePosition[k]);
    }
  }
}

}  // namespace

// --- round trips of the 6-byte real -------------------------------------------

namespace {

// x is stored as the nearest value with a 39-bit fraction: within half a unit
// of the 40th significant bit of x's own binade (a value that rounds up into
// the next binade still lies within it), and that value is stored unchanged.
bool StoredAsNearest(double x, double* stored = nullptr) {
  uint8_t b[6], again[6];
  casino::EncodeReal48(x, b);
  const double r = casino::DecodeReal48(b);
  casino::EncodeReal48(r, again);
  if (stored) *stored = r;
  if (!std::equal(b, b + 6, again)) return false;
  return std::fabs(x - r) <= std::ldexp(1.0, std::ilogb(x) - 40);
}

// A whole number of cents: stored as the nearest value, and it still shows
// the same cents after the file.
bool CentsSurvive(int64_t cents) {
  double r = 0;
  if (!StoredAsNearest(static_cast<double>(cents) / 100, &r)) return false;
  return std::llround(r * 100) == cents;
}

}  // namespace

// Every whole number of cents from 0.01 to 1,000,000.00, one by one, in four
// quarters that can run side by side.
class EveryCent : public ::testing::TestWithParam<int> {};

TEST_P(EveryCent, UpToAMillion) {
  const int64_t quarter = 25000000;
  const int64_t from = 1 + GetParam() * quarter, to = (GetParam() + 1) * quarter;
  int64_t failures = 0, first = -1;
  for (int64_t c = from; c <= to; ++c) {
    if (!CentsSurvive(c)) {
      if (failures++ == 0) first = c;
    }
  }
  EXPECT_EQ(failures, 0) << "first failing cents: " << first;
}
INSTANTIATE_TEST_SUITE_P(Real48RoundTrip, EveryCent, ::testing::Values(0, 1, 2, 3));

// Up to 100,000,000.00: ten million random cents, and every cent within
// 10.00 of each power of two (where the rounding may carry into the exponent).
TEST(Real48RoundTrip, CentsUpToAHundredMillion) {
  std::mt19937_64 rng(2024);
  std::uniform_int_distribution<int64_t> cents(1, 10000000000);
  for (int n = 0; n < 10000000; ++n) {
    const int64_t c = cents(rng);
    ASSERT_TRUE(CentsSurvive(c)) << c;
    ASSERT_TRUE(CentsSurvive(-c)) << -c;
  }
  for (int k = 0; k <= 34; ++k) {
    const int64_t edge = int64_t{100} << k;  // 2^k dollars
    for (int64_t c = edge - 1000; c <= edge + 1000; ++c) {
      if (c < 1 || c > 10000000000) continue;
      ASSERT_TRUE(CentsSurvive(c)) << c;
    }
  }
}

// Doubles of every exponent: inside the format's range the nearest value;
// outside it the largest amount, or 0 / the smallest for the tiny ones.
TEST(Real48RoundTrip, RandomDoubles) {
  std::mt19937_64 rng(77);
  for (int n = 0; n < 2000000; ++n) {
    uint64_t bits = rng();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (!std::isfinite(x) || x == 0) continue;
    int k = 0;
    if (n % 2) x = std::ldexp(std::frexp(x, &k) * 2, static_cast<int>(rng() % 300) - 150);
    uint8_t b[6], again[6];
    casino::EncodeReal48(x, b);
    const double r = casino::DecodeReal48(b);
    casino::EncodeReal48(r, again);
    ASSERT_TRUE(std::equal(b, b + 6, again)) << x;
    const double m = std::fabs(x);
    if (m > casino::kLargestReal48) {
      ASSERT_EQ(std::fabs(r), casino::kLargestReal48) << x;
    } else if (m >= 0x1p-128) {
      ASSERT_TRUE(StoredAsNearest(x)) << x;
    } else {
      ASSERT_TRUE(r == 0 || std::fabs(r) == 0x1p-128) << x;
      ASSERT_LE(std::fabs(x - r), 0x1p-129) << x;
    }
    if (r != 0) {
      ASSERT_EQ(std::signbit(r), std::signbit(x)) << x;
    }
  }
}
