// The jacks, queens and kings: a double-headed half figure inside a frame,
// the lower half the upper one turned half round, coloured for each suit.
#include "tools/mkdata/card_art.h"

namespace card_art {
namespace {

// Size of one upper half. The art tables need kArtH rows, and Stamp onto a canvas of this size
// cuts off anything wider than kArtW.
constexpr int kArtW = 37, kArtH = 30;
// These offsets make the halves meet exactly on the 61 x 68 card: the upper covers rows 4..33 and
// the turned one rows 34..63, both in columns 12..48. Changing the art size or position alone
// would leave a gap or an overlap.
constexpr int kArtX = 12, kArtY = 4;  // canvas position of the upper half

// The upper halves, one character per pixel:
//   . white ground   k black line   Y yellow   r red   G steel   o wood
//   S skin   p cheek   g leaf   R robe   T trim   H hair and beard
const char* const kKing[kArtH] = {
    "....k.........Y...Y...Y..............",
    "...kGk.......kYk.kYk.kYk.............",
    "...kGk.......kYYkYYYkYYk.............",
    "...kGk.......kYrYYbYYrYk.............",
    "...kGk.......kYYYYYYYYYk.............",
    "...kGk......kHkkkkkkkkkHk............",
    "...kGk......kHSSSSSSSSSHk............",
    "...kGk......kHSHHSSSHHSHk............",
    "...kGk......kHSSkSSSkSSHk............",
    "...kGk......kHSSSSkSSSSHk............",
    "...kGk......kHSSSkkSSSSHk............",
    "...kGk......kHSHHHHHHHSHk............",
    "...kGk......kHHHHrrrHHHHk............",
    "...kGk.....kkHHHHHHHHHHHkk...........",
    "...kGk...kkwwkHHHHHHHHHkwwkk.........",
    "...kGk.kkwkwwwkHHHHHHHkwwwkwkk.......",
    "...kGkkwwwwwkwwkHHHHHkwwkwwwwwkk.....",
    ".kkkkkkkkwkwwwwwkkkkkwwwwwkwwwwwkk...",
    ".kYYYYYYYkwwkwwkTTTTTkwwkwwwkwwwwwk..",
    ".kkkkkkkkRRRRRkTYYrYYTkRRRRRRRRRRRRk.",
    "...kok.kRRRRRRkTYrrrYTkRRRRRRRRRRRRRk",
    "..kSSSkkRRRRRRkTYYrYYTkRRRRRRRRRRRRRR",
    "..kSSSSkRRRRRRkTTYYYTTkRRRRRRRRRRRRRR",
    "..kSSSkRRRRRRRkTTTYTTTkRRRRRRRRRRRRRR",
    "...kkkRRRRRRRRkTTTTTTTkRRRRRRRRRRRRRR",
    ".kkRRRRRRRRRRRkTTTTTTTkRRRRRRRRRRRRRR",
    "kRRRRRRRRRRRRRkTTTTTTTkRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRkTTTTTTTkRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRkTTTTTTTkRRRRRRRRRRRRRR",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
};

// The flower is drawn on the left only; the half turn puts its copy at the lower right of the
// card. The closing row of k, found in all three pictures, meets its own copy to form a two-pixel
// line across the middle.
const char* const kQueen[kArtH] = {
    "..................Y..................",
    "..............kY.kYk.Yk..............",
    "..............kYYYrYYYk..............",
    ".............kkkkkkkkkkk.............",
    "............kHHHHHHHHHHHk............",
    "...........kHHSSSSSSSSSHHk...........",
    "...........kHSSSSSSSSSSSHk...........",
    "...........kHSSkkSSSkkSSHk...........",
    "...........kHSSSSSSSSSSSHk...........",
    "...........kHSSSSSkSSSSSHk...........",
    "...........kHSpSSSkSSSpSHk...........",
    "...........kHSSSSSSSSSSSHk...........",
    "...........kHHSSSrrrSSSHHk...........",
    "....g......kHHHSSSSSSSHHHk...........",
    "...rrr....kHHHHHkSSSkHHHHHk..........",
    "..rrYrr...kHHHHkSSSSSkHHHHk..........",
    "...rrr...kHHHHkYkSSSkYkHHHHk.........",
    "....g...kHHHHkSkYkkkYkSkHHHHk........",
    "....gg..kHHHkRRkSYYYSkRRkHHHk........",
    "....g..kHHHkRRRRkkrkkRRRRkHHHk.......",
    "...kSSk.kHkRRRRRRTTTRRRRRRkHk........",
    "..kSSSSkkkRRRRRRRTYTRRRRRRRkkk.......",
    "..kSSSkRRRRRRRRRRTTTRRRRRRRRRRk......",
    "...kkkRRRRRRRRRRRTYTRRRRRRRRRRRkk....",
    ".kkRRRRRRRRRRRRRRTTTRRRRRRRRRRRRRkk..",
    "kRRRRRRRRRRRRRRRRTYTRRRRRRRRRRRRRRRkk",
    "RRRRRRRRRRRRRRRRRTTTRRRRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRRRTYTRRRRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRRRTTTRRRRRRRRRRRRRRRRR",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
};

// The cap uses R and T like the clothes, so it changes colour with the suit. The last four rows
// form a belt, which the turned half repeats below the middle line.
const char* const kJack[kArtH] = {
    "...............................k.....",
    "..........kkkkkkkkkk..........kGk....",
    ".........kRRRRRRRRRRkk.......kGGGk...",
    "........kRRRRRRRRRRRRRkY.....kGGGk...",
    ".......kRRRRRRRRRRRRRRRkYY....kGk....",
    ".......kTTTTTTTTTTTTTTTk.YY..kGGGk...",
    ".......kkHHHHHHHHHHHHHk...Y.kGGGGGk..",
    ".......kHHSSSSSSSSSSSHk.....kGkoGk...",
    ".......kHSSSSSSSSSSSSHk......k.ok....",
    ".......kHSSkkSSSSkkSSSk........ok....",
    "........kSSSSSSSSSSSSSk........ok....",
    "........kSSSSSSkSSSSSSk........ok....",
    ".........kSSSSSkSSSSSk.........ok....",
    ".........kSSSSSSSSSSSk.........ok....",
    "..........kSSSrrrSSSk..........ok....",
    "...........kkSSSSSkk...........ok....",
    "........kkkkkkSSSkkkkkk.......kok....",
    "......kkTTTTTkkkkkTTTTTkk.....kok....",
    ".....kRRTTTTTTTTTTTTTTTRRk...kSSSk...",
    "....kRRRRkTTTTTTTTTTTkRRRRk.kSSSSSk..",
    "...kRRRRRRkkkTTTTTkkkRRRRRRkkSSSSk...",
    "..kRRRRRRRRRRkkkkkRRRRRRRRRRRkokkk...",
    ".kRRRRRRRRRRRTYTRRRRRRRRRRRRRkokRRk..",
    "kRRRRRRRRRRRRTTTRRRRRRRRRRRRRkokRRRk.",
    "RRRRRRRRRRRRRTYTRRRRRRRRRRRRRkokRRRRk",
    "RRRRRRRRRRRRRTTTRRRRRRRRRRRRRkokRRRRR",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
    "TYTYTYTYTYTYTYTYTYTYTYTYTYTYTYTYTYTYT",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
};

// Colours of robe, trim and hair for each suit, and for each rank the hair.
struct SuitColours {
  // Palette colours that replace R and T in the art.
  int robe, trim;
};
// Entry 0 is a filler so that suits 1..4 index the table directly; kHair leaves its column 0
// unused for the same reason.
constexpr SuitColours kSuit[5] = {{}, {1, 14}, {13, 14}, {12, 1}, {2, 14}};
// Hair by [rank - 11][suit]: jacks fair or brown, queens golden or dark,
// kings grey or brown bearded.
constexpr int kHair[3][5] = {{0, 6, 14, 6, 14}, {0, 14, 6, 14, 11}, {0, 6, 7, 14, 11}};

}  // namespace

// Rank must be 11..13 and suit 1..4, because both index the colour tables unchecked. The half
// figure is stamped once on its own small canvas and then copied twice. The ground outside the
// frame stays white, which leaves room for the corner signs that BuildCardFile blits on the packed
// image.
Canvas DrawFaceCard(int rank, int suit) {
  Canvas c(61, 68, 15);
  // Used for the frame alone: 13 for suits 2 and 3, 11 for the others. The outlines inside the
  // picture are 11 in every suit.
  const int ink = (suit == 2 || suit == 3) ? 13 : 11;
  // Only R, T and H depend on the card; the rest are the same on all twelve. The legend above
  // leaves out two characters: w is white like the ground, and b is colour 1, used for a single
  // pixel in the king's crown. A new character in the art needs an entry here, or its pixels stay
  // white.
  const Ink inks[] = {{'.', 15}, {'k', 11}, {'Y', 14}, {'r', 13}, {'G', 7}, {'o', 6}, {'S', 15},
                      {'p', 12}, {'g', 2},  {'b', 1}, {'w', 15},  {'R', kSuit[suit].robe}, {'T', kSuit[suit].trim},
                      {'H', kHair[rank - 11][suit]}};
  const char* const* art = rank == 11 ? kJack : rank == 12 ? kQueen : kKing;
  Canvas half(kArtW, kArtH, 15);
  Stamp(half, 0, 0, art, kArtH, inks, int(sizeof inks / sizeof inks[0]));
  for (int y = 0; y < kArtH; ++y)
    for (int x = 0; x < kArtW; ++x) {
      // Art pixel (0, 0) lands at (12, 4) and, by the next line, at (48, 63); pixel (36, 29) lands
      // at (48, 33) and (12, 34). Reversing both x and y makes this a half turn and not a mirror
      // image, so the card looks the same either way up.
      c.Plot(kArtX + x, kArtY + y, half.At(x, y));
      c.Plot(60 - kArtX - x, 67 - kArtY - y, half.At(x, y));
    }
  // The frame runs from (11, 3) to (49, 64), one pixel outside the art on each side, so it covers
  // none of the picture.
  c.Rect(kArtX - 1, kArtY - 1, 60 - kArtX + 1, 67 - kArtY + 1, ink);
  return c;
}

}  // namespace card_art
