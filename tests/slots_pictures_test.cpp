// The slot pictures: the files the installation holds, and the reader that
// takes a damaged, short, long or strange file without harm.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/slots/slots.h"
#include "games/slots/slots_pictures.h"
#include "games/slots/slots_state.h"
#include "platform/backends/test/test_machine.h"
#include "tests/support.h"

namespace {

using namespace slots;

int ColourAt(const uint8_t* pic, int x, int y) { return testing_support::ImageColour(pic, x, y); }

TEST(SlotsPictures, TheInstallationHoldsTenDistinctSymbolsAndThreeLabels) {
  pc::test::Machine m;
  m.InstallData();
  std::vector<std::vector<uint8_t>> seen;
  for (int s = kFirstSymbol; s <= kLastSymbol; ++s) {
    const std::vector<uint8_t> pic = m.ReadFile(SymbolFile(s));
    ASSERT_EQ(pic.size(), kSymbolBytes) << SymbolFile(s);
    EXPECT_EQ(pic[0], 24);
    EXPECT_EQ(pic[2], 24);
    // Each stands on the reel's grey: its corners are grey, and all but the
    // blank have something on it.
    EXPECT_EQ(ColourAt(pic.data(), 0, 0), 7) << SymbolFile(s);
    EXPECT_EQ(ColourAt(pic.data(), 24, 24), 7) << SymbolFile(s);
    int ink = 0;
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 25; ++x) ink += ColourAt(pic.data(), x, y) != 7;
    if (s == kBlank)
      EXPECT_EQ(ink, 0);
    else
      EXPECT_GT(ink, 100) << SymbolFile(s);
    for (const std::vector<uint8_t>& other : seen) EXPECT_NE(pic, other) << SymbolFile(s);
    seen.push_back(pic);
  }
  for (int machine = kFruits; machine <= kBarsAndSevens; ++machine) {
    const std::vector<uint8_t> pic = m.ReadFile(LabelFile(machine));
    ASSERT_EQ(pic.size(), PictureBytes(kLabelWidth, LabelHeight(machine))) << LabelFile(machine);
    // A black line between the rows, where the table's cells have theirs.
    for (int k = 0; k <= PayRows(machine); ++k) EXPECT_EQ(ColourAt(pic.data(), 30, 13 * k), 0) << machine << " " << k;
  }
  EXPECT_EQ(m.ReadFile("slot1.grf").size(), 4254u);
  EXPECT_EQ(m.ReadFile("barslot.grf").size(), 1914u);
  EXPECT_EQ(m.ReadFile("testfil.grf").size(), 2382u);
}

// A fruit looks the same in every place of its label row: the pair's third
// place (the fruit or a bar) draws the fruit smaller, and the orange, whose
// yellow and light red checker is what tells it from the lemon, must keep
// both colours there too.
TEST(SlotsPictures, TheOrangesOfTheFruitsLabelAllShowTheirTwoColours) {
  pc::test::Machine m;
  m.InstallData();
  const std::vector<uint8_t> pic = m.ReadFile(LabelFile(kFruits));
  ASSERT_EQ(pic.size(), PictureBytes(kLabelWidth, LabelHeight(kFruits)));
  const int orangeRow = 7, top = 13 * (orangeRow - 1) + 1;
  for (int place = 0; place < 3; ++place) {
    int yellow = 0, lightRed = 0;
    for (int y = top; y < top + 12; ++y)
      for (int x = 1 + 23 * place; x <= 21 + 23 * place; ++x) {
        yellow += ColourAt(pic.data(), x, y) == 14;
        lightRed += ColourAt(pic.data(), x, y) == 12;
      }
    EXPECT_GT(yellow, 10) << "place " << place;
    EXPECT_GE(2 * lightRed, yellow) << "place " << place;
    EXPECT_GE(2 * yellow, lightRed) << "place " << place;
  }
}

std::vector<uint8_t> Symbol(int colour) {
  std::vector<uint8_t> b(kSymbolBytes, 0);
  b[0] = 24;
  b[2] = 24;
  for (int r = 0; r < 25; ++r)
    for (int plane = 0; plane < 4; ++plane)
      if (colour & (8 >> plane)) std::memset(&b[4 + 16 * static_cast<size_t>(r) + 4 * static_cast<size_t>(plane)], 0xFF, 4);
  return b;
}

TEST(SlotsPictures, TheReaderTakesWhatAFileHoldsAndNoMore) {
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    bool whole;
    int rowsTaken;   // rows in the file's colour (red), the rest blank grey
  };
  std::vector<uint8_t> exact = Symbol(4);
  exact[404] = 0x55;  // the spare bytes: never taken
  exact[405] = 0xAA;
  std::vector<uint8_t> shortFile = Symbol(4);
  shortFile.resize(4 + 16 * 10 + 7);
  std::vector<uint8_t> longFile = Symbol(4);
  longFile.resize(900, 0xEE);
  std::vector<uint8_t> wrongSize = Symbol(4);
  wrongSize[0] = 71;
  const Case cases[] = {
      {"exact", exact, true, 25},
      {"short", shortFile, false, 10},
      {"long", longFile, false, 25},
      {"another size", wrongSize, false, 0},
      {"header only", std::vector<uint8_t>(exact.begin(), exact.begin() + 4), false, 0},
      {"empty", {}, false, 0},
  };
  for (const Case& c : cases) {
    uint8_t out[kSymbolBytes];
    const char* problem = nullptr;
    EXPECT_EQ(PictureFromBytes(c.file.empty() ? nullptr : c.file.data(), c.file.size(), 25, 25, 7, out, &problem),
              c.whole)
        << c.what;
    EXPECT_EQ(problem == nullptr, c.whole) << c.what;
    EXPECT_EQ(out[0], 24) << c.what;
    EXPECT_EQ(out[2], 24) << c.what;
    EXPECT_EQ(out[404], 0) << c.what;
    EXPECT_EQ(out[405], 0) << c.what;
    for (int y = 0; y < 25; ++y)
      for (int x : {0, 12, 24}) ASSERT_EQ(ColourAt(out, x, y), y < c.rowsTaken ? 4 : 7) << c.what << " row " << y;
  }
}

TEST(SlotsPictures, AMissingOrStrangeFileLeavesThePictureBlank) {
  pc::test::Machine m;
  m.WriteFile("le.grf", Symbol(14));
  ASSERT_EQ(mkfifo((m.Dir() + "/se.grf").c_str(), 0600), 0);
  ASSERT_EQ(mkdir((m.Dir() + "/be.grf").c_str(), 0700), 0);
  struct Case {
    const char* file;
    int colour;
  };
  for (const Case& c : {Case{"le.grf", 14}, Case{"se.grf", 7}, Case{"be.grf", 7}, Case{"or.grf", 7}}) {
    uint8_t out[kSymbolBytes];
    std::memset(out, 0x5A, sizeof out);
    LoadPicture(c.file, 25, 25, 7, out);  // the FIFO must not block
    EXPECT_EQ(out[0], 24) << c.file;
    for (int y = 0; y < 25; y += 6) EXPECT_EQ(ColourAt(out, 12, y), c.colour) << c.file;
  }
}

TEST(SlotsPictures, AMachineWithAMissingSymbolShowsAnEmptyPlaceOnTheReel) {
  pc::test::Machine m;
  m.InstallData();
  std::remove((m.Dir() + "/Ch.grf").c_str());
  m.WriteFile("iddata.dat", testing_support::MakeRoster({{"ANN", 100}}, 41));
  m.RandomValues({0, 0, 0});  // stop 1: a cherry on reel 1
  ASSERT_TRUE(m.Start(slots::Run));
  for (int y = 168; y < 193; ++y)
    for (int x = 260; x < 285; ++x) ASSERT_EQ(m.Pixel(x, y), 7) << x << " " << y;
  // The other reels are drawn as ever.
  const std::vector<uint8_t> plum = m.ReadFile("Pl.grf");
  EXPECT_EQ(m.Pixel(310 + 12, 168 + 14), ColourAt(plum.data(), 12, 14));
}

}  // namespace
