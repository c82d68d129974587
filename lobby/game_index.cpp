// The game index: the catalogue's twelve games in four columns, and the EXIT
// button.
#include <string>

#include "common/screen_kit.h"
#include "lobby/lobby.h"
#include "platform/gfx.h"

namespace lobby {

namespace {

constexpr const char* kHeadings[5] = {"", "Video Machines", "Table Games", "BJ-Table Games",
                                      "Slot Machines"};

int CellLeft(int column) { return 153 * (column - 1) + 15; }
int CellTop(int row) { return 45 * (row - 1) + 80; }
constexpr int kCellWidth = 148, kCellHeight = 40;

void DrawCell(int column, int row) {
  const int x1 = CellLeft(column), x2 = x1 + kCellWidth;
  const int y1 = CellTop(row), y2 = y1 + kCellHeight;
  gfx::SetPen(gfx::kThickWidth);
  casino::DrawBox(x1, y1, x2, y2, 0, 14);
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetColor(0);
  gfx::Line(x2 + 1, y1, x2 + 1, y2 + 1);
  gfx::Line(x2, y1, x2, y2);
  gfx::Line(x2 - 1, y1, x2 - 1, y2 + 1);
  gfx::Line(x1, y2 - 1, x2 + 1, y2 - 1);

  const casino::GameInfo* g = GameForId(10 * column + row);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kVCenterText);
  gfx::OutTextXY(x1 + 74, y1 + 20, g->label);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
}

void IndexCaption(int button, std::string& line1, std::string& line2) {
  line1 = button == 1 ? "HISTORY" : "EXIT";
  line2 = button == 1 ? "(R)" : "(X)";
}

// Which of the spans [first + pitch i, first + pitch i + size] holds v; 0 for none.
int SpanAt(int v, int first, int pitch, int size, int count) {
  for (int i = 1; i <= count; ++i) {
    const int lo = first + pitch * (i - 1);
    if (v >= lo && v <= lo + size) return i;
  }
  return 0;
}

}  // namespace

const casino::GameInfo* GameForKey(char k) {
  if (k == 0) return nullptr;
  for (const casino::GameInfo& g : casino::Games())
    if (g.key == k) return &g;
  return nullptr;
}

const casino::GameInfo* GameForId(int id) {
  const casino::GameInfo* g = casino::FindGame(id);
  return g && g->key != 0 ? g : nullptr;
}

int GameIdAt(int x, int y) {
  const int column = SpanAt(x, 15, 153, kCellWidth, 4);
  const int row = SpanAt(y, 80, 45, kCellHeight, 3);
  return column && row ? 10 * column + row : 0;
}

// EXIT stays where it always was; HISTORY stands left of it, in the bar's
// style, on the light blue that nothing else of the index uses.
void SetupExitButton() {
  casino::SetupButtonBar(2, 165, 120, 70, 313, std::string(1, kHistoryKey) + "X", "  ", IndexCaption);
}

void DrawIndex() {
  casino::HidePointer();
  casino::DrawBox(0, 0, 639, 349, 9, 9);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 2);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::SetColor(15);
  gfx::OutTextXY(320, 5, "ACE HIGH PARLOR INDEX");
  for (int k = 1; k <= 4; ++k) CentredText(153 * k - 69, 66, 11, kHeadings[k]);

  casino::DrawBox(12, 77, 627, 214, 10, 10);
  for (int k = 1; k <= 4; ++k)
    for (int j = 1; j <= 3; ++j) DrawCell(k, j);

  using enum casino::ButtonState;
  casino::SetButtonStates(kEnabled, kEnabled, kAbsent, kAbsent, kAbsent, kAbsent);
  casino::DrawButtonBar();
  casino::ShowPointer();
}

}  // namespace lobby
