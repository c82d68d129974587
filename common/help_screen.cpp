#include "common/help_screen.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "common/committed_play.h"
#include "common/program.h"
#include "common/screen_kit.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace casino {
namespace {

HelpFn g_help = nullptr;
HintFn g_hint = nullptr;
std::vector<std::pair<OddsFn, OddsBook>> g_books;

const ResetHook kResetHelp([] {
  g_help = nullptr;
  g_hint = nullptr;
  g_books.clear();
});

// The page's layout: a blue page in a light cyan frame, the title in yellow,
// 30 lines of white text with yellow headings, and the footer's two page
// buttons.
constexpr int kPaper = gfx::kBlue, kFrame = gfx::kLightCyan, kTitleInk = gfx::kYellow;
constexpr int kInk = gfx::kWhite, kHeadingInk = gfx::kYellow, kFooterInk = gfx::kLightGrey;
constexpr int kBodyTop = 30, kLinePitch = 10, kLinesPerPage = 29;
constexpr int kFooterTop = 325, kButtonHeight = 15;
constexpr int kPrevLeft = 16, kNextLeft = 96, kButtonWidth = 72;

// Everything the page or the hint covers, put back by Restore.
struct Kept {
  std::vector<uint8_t> screen;
  PointerState pointerState;
  bool mouseVisible;
};

Kept Keep() {
  return Kept{gfx::SaveWholeScreen(), pointer, pc::MouseVisible()};
}

void Restore(const Kept& kept) {
  const bool pressed = pointer.pressedLastPoll;  // the dismissing click stays taken
  gfx::RestoreWholeScreen(kept.screen);
  pointer = kept.pointerState;
  pointer.pressedLastPoll = pressed;
  if (pc::MouseVisible() != kept.mouseVisible) {
    if (kept.mouseVisible)
      pc::MouseShow();
    else
      pc::MouseHide();
  }
}

// Draws on the page that shows, full screen, in the default colours, whatever
// the game had set.
void PlainDrawing() {
  gfx::Screen& s = gfx::TheScreen();
  gfx::SetActivePage(s.visualPage);
  gfx::SetAllPalette(gfx::kDefaultPalette);
  gfx::SetViewPort(0, 0, gfx::kMaxX, gfx::kMaxY, true);
  gfx::SetWriteMode(gfx::kCopyPut);
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
}

std::vector<std::vector<std::string>> Paginate(const HelpText& help) {
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string& line : help.lines) {
    if (line == "\f") {
      if (!pages.back().empty()) pages.emplace_back();
      continue;
    }
    if (static_cast<int>(pages.back().size()) >= kLinesPerPage) pages.emplace_back();
    if (pages.back().empty() && line.empty()) continue;  // no blank line tops a page
    pages.back().push_back(line);
  }
  if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
  return pages;
}

void DrawFooterButton(int left, const char* caption, bool enabled) {
  DrawBox(left, kFooterTop, left + kButtonWidth - 1, kFooterTop + kButtonHeight - 1, kFrame,
          enabled ? gfx::kLightGrey : gfx::kDarkGrey);
  const int w = 8 * static_cast<int>(std::char_traits<char>::length(caption));
  DrawText(left + (kButtonWidth - w) / 2, kFooterTop + 4, caption, enabled ? gfx::kBlack : gfx::kLightGrey);
}

void DrawPage(const HelpText& help, const std::vector<std::vector<std::string>>& pages, int page) {
  const int count = static_cast<int>(pages.size());
  DrawPlainBox(0, 0, gfx::kMaxX, gfx::kMaxY, kPaper);
  gfx::SetColor(kFrame);
  gfx::Rectangle(3, 3, gfx::kMaxX - 3, gfx::kMaxY - 3);
  gfx::Rectangle(5, 5, gfx::kMaxX - 5, gfx::kMaxY - 5);
  gfx::Line(5, 22, gfx::kMaxX - 5, 22);
  std::string title = "HELP: " + help.title;
  if (count > 1) title += "   page " + std::to_string(page + 1) + " of " + std::to_string(count);
  DrawText((gfx::kWidth - 8 * static_cast<int>(title.size())) / 2, 10, title, kTitleInk);
  int y = kBodyTop;
  for (const std::string& line : pages[static_cast<size_t>(page)]) {
    if (!line.empty() && line[0] == '#')
      DrawText(16, y, line.substr(1), kHeadingInk);
    else
      DrawText(16, y, line, kInk);
    y += kLinePitch;
  }
  gfx::SetColor(kFrame);
  gfx::Line(5, kFooterTop - 5, gfx::kMaxX - 5, kFooterTop - 5);
  DrawFooterButton(kPrevLeft, "PgUp", page > 0);
  DrawFooterButton(kNextLeft, "PgDn", page + 1 < count);
  const char* how = page + 1 < count ? "PgDn or click: next page   any other key: back"
                                     : "any key or click: back";
  DrawText(kNextLeft + kButtonWidth + 16, kFooterTop + 4, how, kFooterInk);
}

bool Inside(int x, int y, int left) {
  return x >= left && x < left + kButtonWidth && y >= kFooterTop && y < kFooterTop + kButtonHeight;
}

// What the help's wait read: a page turn (-1, +1) or the way back (0).
int ReadHelpInput(int page, int count) {
  for (;;) {
    if (Closing()) return 0;
    const bool left = LeftClicked();
    if (left || RightClicked()) {
      if (!left) return 0;
      if (Inside(pointer.x, pointer.y, kPrevLeft)) return page > 0 ? -1 : 2;
      return page + 1 < count ? +1 : 0;
    }
    if (pc::KeyPressed()) {
      if (pc::ReadKey() != 0) return 0;
      const int scan = pc::ReadKey();
      if (scan == pc::kPgDn) return page + 1 < count ? +1 : 2;
      if (scan == pc::kPgUp) return page > 0 ? -1 : 2;
      return 0;
    }
    pc::IdleWait();
  }
}

}  // namespace

void SetHelpProviders(HelpFn help, HintFn hint) {
  g_help = help;
  g_hint = hint;
}

bool TakeHelpKey(int scan) {
  if (scan == pc::kF1 && g_help) {
    HelpText help;
    g_help(&help);
    ShowHelp(help);
    return true;
  }
  if (scan == pc::kF2 && g_hint) {
    Hint hint;
    if (!g_hint(&hint)) hint = NothingToAdvise("No choice is open now: F2 shows the best play when one is.");
    ShowHint(hint);
    return true;
  }
  return false;
}

void ShowHelp(const HelpText& help) {
  const Kept kept = Keep();
  PlainDrawing();
  if (!pc::MouseVisible()) pc::MouseShow();
  const auto pages = Paginate(help);
  const int count = static_cast<int>(pages.size());
  int page = 0;
  for (;;) {
    DrawPage(help, pages, page);
    const int turn = ReadHelpInput(page, count);
    if (turn == 0) break;
    if (turn == 2) continue;  // no page that way: the page stays
    page += turn;
  }
  Restore(kept);
}

void ShowHint(const Hint& hint) {
  const Kept kept = Keep();
  gfx::Screen& s = gfx::TheScreen();
  gfx::SetActivePage(s.visualPage);
  gfx::SetViewPort(0, 0, gfx::kMaxX, gfx::kMaxY, true);
  gfx::SetWriteMode(gfx::kCopyPut);
  gfx::SetPen(gfx::kNormWidth);
  size_t widest = 0;
  for (const std::string& l : hint.lines) widest = std::max(widest, l.size());
  const int w = 8 * static_cast<int>(widest) + 16;
  const int h = kLinePitch * static_cast<int>(hint.lines.size()) + 10;
  const int x = hint.x < 0 ? (gfx::kWidth - w) / 2 : std::min(hint.x, gfx::kMaxX - w);
  const int y = std::min(hint.y, gfx::kMaxY - h);
  HidePointer();
  gfx::SetPen(gfx::kThickWidth);
  DrawBox(x, y, x + w, y + h, hint.edge, hint.paper);
  gfx::SetPen(gfx::kNormWidth);
  int ly = y + 6;
  for (const std::string& l : hint.lines) {
    DrawText(x + 8, ly, l, hint.ink);
    ly += kLinePitch;
  }
  ShowPointer();
  bool on = false;
  uint64_t nextFlash = pc::Micros();
  for (;;) {
    if (Closing()) break;
    if (hint.flash && pc::Micros() >= nextFlash) {
      on = !on;
      hint.flash(on);
      nextFlash = pc::Micros() + 300000;
    }
    if (LeftClicked() || RightClicked()) break;
    if (pc::KeyPressed()) {
      if (pc::ReadKey() == 0) pc::ReadKey();
      break;
    }
    pc::IdleWait();
  }
  Restore(kept);
}

Hint NothingToAdvise(const char* why) {
  Hint h;
  h.lines = {why};
  h.y = 160;
  return h;
}

const OddsBook& GameOddsBook(OddsFn rows) {
  for (const auto& [fn, book] : g_books)
    if (fn == rows) return book;
  OddsBook book;
  if (!rows(".", book) && book.error.empty()) book.error = "the odds could not be counted";
  g_books.emplace_back(rows, std::move(book));
  return g_books.back().second;
}

const OddsRow* FindOddsRow(const OddsBook& book, const std::string& bet) {
  for (const OddsRow& r : book.rows)
    if (r.bet == bet) return &r;
  return nullptr;
}

void AddOddsTable(HelpText* help, const OddsBook& book, bool (*keep)(const OddsRow& row)) {
  if (!book.error.empty()) {
    help->Add("The odds could not be counted: " + book.error.substr(0, 40));
    return;
  }
  char line[128];
  std::snprintf(line, sizeof line, "%-42s %7s %10s", "bet", "stake", "return");
  help->Add(line);
  for (const OddsRow& r : book.rows) {
    if (keep && !keep(r)) continue;
    // A name too long for its column takes a line of its own.
    const bool own = r.bet.size() > 42;
    if (own) help->Add(r.bet.substr(0, 76));
    std::snprintf(line, sizeof line, "%-42.42s %7.2f %8.4f %%", own ? "" : r.bet.c_str(), r.stake, r.returnPercent);
    std::string s = line;
    if (r.rounds > 0) {
      std::snprintf(line, sizeof line, " +-%.3f", r.standardError);
      s += line;
    }
    help->Add(s);
  }
}

std::string Percent(double returnPercent) {
  char b[32];
  std::snprintf(b, sizeof b, "%.4f %%", returnPercent);
  return b;
}

std::string Money2(double dollars) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", dollars);
  return b;
}

}  // namespace casino
