// The title screen: the emblem, the parlor's name and the version.
#include <cstdio>
#include <cstring>

#include "common/data_file.h"
#include "common/screen_kit.h"
#include "lobby/lobby.h"
#include "platform/files.h"
#include "platform/gfx.h"

namespace lobby {
namespace {

constexpr char kPictureFile[] = "royale.grf";
constexpr int kPictureX = 289, kPictureY = 38;

uint8_t picture[kTitlePictureSize];

// Reads up to the first 5000 bytes; a missing or short file leaves the rest
// of the buffer as it was. Returns the bytes the file gave (-1: none).
long ReadPicture() { return casino::ReadDataFile(kPictureFile, picture, sizeof picture); }

// Draws as much of the picture as the file and the buffer hold; a damaged
// file (its size more than it holds) is named on stderr.
void DrawPicture(long got) {
  const bool whole = gfx::PutImage(kPictureX, kPictureY, picture, sizeof picture, gfx::kCopyPut);
  if (got < 0) return;  // no file: nothing to report
  const int w = (picture[0] | picture[1] << 8) + 1;
  const int h = (picture[2] | picture[3] << 8) + 1;
  const long need = 4L + static_cast<long>(h) * 4 * ((w - 1) / 8 + 1);
  if (!whole || got < need) pc::ReportFile(kPictureFile, "is damaged or short; drawn as far as it goes");
}

void DoubleLine(int y) {
  gfx::Line(50, y, 590, y);
  gfx::Line(50, y + 2, 590, y + 2);
}

}  // namespace

void TitleScreen(const std::string& notice) {
  gfx::SetBkColor(1);
  gfx::ClearDevice();

  std::memset(picture, 0, sizeof picture);
  DrawPicture(ReadPicture());

  gfx::SetTextStyle(gfx::kTriplexFont, gfx::kHorizDir, 6);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::SetColor(15);
  gfx::OutTextXY(319, 100, "ROYALE");
  gfx::SetColor(10);
  gfx::OutTextXY(319, 150, "ACE HIGH PARLOR");

  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetColor(12);
  DoubleLine(302);
  DoubleLine(333);
  CentredText(319, 310, 12, "Twelve casino games for one to four players");
  CentredText(319, 320, 12, "Press any key or click to begin");
  CentredText(319, 340, 12, "Version 1.01");
  if (!notice.empty()) ShowNotice(270, 15, notice);

  // Any key or click goes on; the pointer stays hidden here. A cursor key is
  // taken whole, so its scan code does not become a letter of the first name.
  casino::WaitForCommand();
  gfx::SetBkColor(0);
}

}  // namespace lobby
