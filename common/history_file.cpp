#include "common/history_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"

namespace casino {
namespace {

constexpr int kFields = 9;

void AppendField(std::string& out, std::string_view s) {
  const bool quote = s.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!s.empty() && (s.front() == ' ' || s.back() == ' '));
  if (!quote) {
    out.append(s);
    return;
  }
  out.push_back('"');
  for (const char c : s) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

// A name a spreadsheet would take for a formula (=, +, -, @ first) is kept
// as text there by a leading apostrophe, and so is one that begins with an
// apostrophe itself; reading the line takes that one apostrophe off.
bool NeedsTextMark(std::string_view s) {
  return !s.empty() && (s.front() == '=' || s.front() == '+' || s.front() == '-' || s.front() == '@' ||
                        s.front() == '\'');
}

// Splits one CSV line into fields; false when a quote is not closed.
bool SplitFields(std::string_view text, std::vector<std::string>* fields) {
  fields->clear();
  std::string field;
  size_t i = 0;
  for (;;) {
    field.clear();
    if (i < text.size() && text[i] == '"') {
      ++i;
      for (;;) {
        if (i >= text.size()) return false;
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field.push_back('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field.push_back(text[i++]);
      }
      if (i < text.size() && text[i] != ',') return false;  // text after the closing quote
    } else {
      while (i < text.size() && text[i] != ',') field.push_back(text[i++]);
    }
    fields->push_back(field);
    if (i >= text.size()) return true;
    ++i;  // the comma
  }
}

bool ParseNumber(const std::string& s, double* out) {
  if (s.empty() || s.size() > 24) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

bool ParseWhole(const std::string& s, long* out) {
  if (s.empty() || s.size() > 18) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (end != s.c_str() + s.size() || v < 0) return false;
  *out = v;
  return true;
}

}  // namespace

std::string PlainMoney(double amount) {
  char buf[64];
  // -0.00 reads as a loss that is none.
  if (std::fabs(amount) < 0.005) amount = 0;
  std::snprintf(buf, sizeof buf, "%.2f", amount);
  return buf;
}

std::string FormatHistoryLine(const HistoryLine& l) {
  std::string out;
  AppendField(out, l.time);
  out += ',' + std::to_string(l.round) + ',';
  AppendField(out, l.game);
  out += ',' + std::to_string(l.seat) + ',';
  AppendField(out, NeedsTextMark(l.name) ? "'" + l.name : l.name);
  out += ',' + PlainMoney(l.stake) + ',' + PlainMoney(l.win) + ',' + PlainMoney(l.bank) + ',';
  AppendField(out, l.outcome);
  out += '\n';
  return out;
}

bool ParseHistoryLine(std::string_view text, HistoryLine* out) {
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  std::vector<std::string> f;
  if (!SplitFields(text, &f) || f.size() != kFields) return false;
  HistoryLine l;
  long seat = 0;
  if (!ParseWhole(f[1], &l.round) || !ParseWhole(f[3], &seat) || seat < 1 || seat > kMaxSeats) return false;
  if (!ParseNumber(f[5], &l.stake) || !ParseNumber(f[6], &l.win) || !ParseNumber(f[7], &l.bank)) return false;
  l.time = f[0];
  l.game = f[2];
  l.seat = static_cast<int>(seat);
  l.name = f[4];
  if (!l.name.empty() && l.name.front() == '\'') l.name.erase(0, 1);
  l.outcome = f[8];
  *out = l;
  return true;
}

std::vector<HistoryLine> ReadHistoryFile(const char* path) {
  std::vector<HistoryLine> lines;
  std::FILE* f = pc::OpenRegularFile(path);
  if (!f) return lines;
  std::string text;
  char buf[1 << 16];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  size_t at = 0;
  HistoryLine l;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (ParseHistoryLine(std::string_view(text).substr(at, end - at), &l)) lines.push_back(l);
    at = end + 1;
  }
  return lines;
}

bool Session::Empty() const {
  for (int k = 1; k <= kMaxSeats; ++k)
    if (seat[k].present) return false;
  return true;
}

Session LatestSession(const std::vector<HistoryLine>& lines) {
  Session s;
  // The session begins at the last run of seating lines.
  size_t first = 0;
  for (size_t i = lines.size(); i-- > 0;) {
    if (lines[i].round == 0 && lines[i].outcome == kSeatedOutcome) {
      first = i;
      while (first > 0 && lines[first - 1].round == 0 && lines[first - 1].outcome == kSeatedOutcome) --first;
      break;
    }
  }
  long lastRound = -1;
  for (size_t i = first; i < lines.size(); ++i) {
    const HistoryLine& l = lines[i];
    SessionSeat& seat = s.seat[l.seat];
    if (l.round == 0 && l.outcome == kSeatedOutcome) {
      seat = SessionSeat{};
      seat.present = true;
      seat.name = l.name;
      seat.start = seat.now = l.bank;
      continue;
    }
    if (l.round != lastRound) {
      ++s.roundCount;
      lastRound = l.round;
    }
    if (!seat.present) {
      // No seating left in the file for this seat: it starts where its
      // first round began.
      seat.present = true;
      seat.start = l.bank - l.win;
    }
    seat.name = l.name;
    seat.now = l.bank;
    ++seat.rounds;
    seat.points.emplace_back(s.roundCount, l.bank);
    if (l.win > 0 && (!s.haveWin || l.win > s.largestWin.win)) {
      s.largestWin = l;
      s.haveWin = true;
    }
    if (l.win < 0 && (!s.haveLoss || l.win < s.largestLoss.win)) {
      s.largestLoss = l;
      s.haveLoss = true;
    }
  }
  for (size_t i = lines.size(); i-- > first && s.last.size() < kLastRoundsShown;) {
    if (lines[i].round == 0 && lines[i].outcome == kSeatedOutcome) break;
    s.last.push_back(lines[i]);
  }
  return s;
}

}  // namespace casino
