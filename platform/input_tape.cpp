#include "platform/input_tape.h"

#include <algorithm>
#include <cstring>

#include "platform/pc.h"

namespace pc::tape {
namespace {

enum class Mode { kOff, kRecording, kReplaying };
Mode g_mode = Mode::kOff;
Sink* g_sink = nullptr;
uint32_t g_seq = 0;  // reads so far

// Playing back.
std::vector<Entry> g_entries;
size_t g_next = 0;
void (*g_diverged)(const char*) = nullptr;
bool g_closed = false;     // the close at the tape's end has been given
long g_readsAfterEnd = 0;  // reads past the end: a program that never ends its play is stopped
int g_lastX = 0, g_lastY = 0, g_lastButtons = 0;

// Far more reads than any play makes between the close and its end.
constexpr long kMostReadsAfterEnd = 1000000;


[[noreturn]] void Diverge(const char* why) {
  if (g_diverged) g_diverged(why);
  Exit(3);  // the handler must not return; should it, nothing more is done
}

// Recording: one entry at the position of the read just made.
void Note(Kind kind, uint32_t seq, const std::vector<uint8_t>& payload, bool durable) {
  if (g_mode != Mode::kRecording || !g_sink) return;
  std::vector<uint8_t> bytes;
  Encode(Entry{kind, seq, payload}, &bytes);
  if (!g_sink->Put(bytes.data(), bytes.size(), durable)) Stop();
}

// Playing back: the entry for the read at seq, if the tape has one there.
const Entry* Take(Kind kind, uint32_t seq) {
  while (g_next < g_entries.size() && g_entries[g_next].kind == kMark) ++g_next;
  if (g_next >= g_entries.size()) {
    if (++g_readsAfterEnd > kMostReadsAfterEnd) Diverge("the play did not end after the tape's end");
    return nullptr;
  }
  const Entry& e = g_entries[g_next];
  if (e.seq > seq) return nullptr;
  if (e.seq < seq || e.kind != kind) Diverge("the program read something else than the tape holds");
  ++g_next;
  return &e;
}

// Playing back, a wait with nothing more on the tape: the window is closed
// now, as the real window takes a close.
void WaitAtEnd() {
  if (!ReplayEnded()) return;
  if (g_closed) return;
  g_closed = true;
  if (HoldClose()) return;  // a committed play runs on by its defaults
  if (void (*handler)() = CloseHandler()) handler();
  Exit(0);
}

bool AtEnd() {
  while (g_next < g_entries.size() && g_entries[g_next].kind == kMark) ++g_next;
  return g_next >= g_entries.size();
}

}  // namespace

void PutLe(std::vector<uint8_t>* out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}
uint64_t GetLe(const uint8_t* p, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
  return v;
}

uint32_t Crc32(const uint8_t* bytes, size_t size, uint32_t crc) {
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void Encode(const Entry& e, std::vector<uint8_t>* out) {
  const size_t start = out->size();
  out->push_back(e.kind);
  PutLe(out, e.seq, 4);
  PutLe(out, e.payload.size(), 2);
  out->insert(out->end(), e.payload.begin(), e.payload.end());
  PutLe(out, Crc32(out->data() + start, out->size() - start), 4);
}

bool DecodeAll(const uint8_t* bytes, size_t size, std::vector<Entry>* out, std::string* why) {
  size_t at = 0;
  while (at < size) {
    if (size - at < kEntryOverhead) {
      *why = "it ends inside an entry";
      return false;
    }
    const uint8_t* p = bytes + at;
    const size_t length = GetLe(p + 5, 2);
    if (length > kMostPayload || size - at < kEntryOverhead + length) {
      *why = length > kMostPayload ? "an entry is damaged" : "it ends inside an entry";
      return false;
    }
    const size_t body = 7 + length;
    if (Crc32(p, body) != GetLe(p + body, 4)) {
      *why = "an entry is damaged";
      return false;
    }
    if (p[0] < kKeyPressed || p[0] > kMark) {
      *why = "an entry of an unknown kind";
      return false;
    }
    out->push_back(Entry{static_cast<Kind>(p[0]), static_cast<uint32_t>(GetLe(p + 1, 4)),
                         std::vector<uint8_t>(p + 7, p + 7 + length)});
    at += kEntryOverhead + length;
  }
  return true;
}

void Record(Sink* sink) {
  Stop();
  g_mode = Mode::kRecording;
  g_sink = sink;
}

void Replay(std::vector<Entry> entries, void (*diverged)(const char*)) {
  Stop();
  g_mode = Mode::kReplaying;
  g_entries = std::move(entries);
  g_diverged = diverged;
}

void Stop() {
  g_mode = Mode::kOff;
  g_sink = nullptr;
  g_seq = 0;
  g_entries.clear();
  g_next = 0;
  g_diverged = nullptr;
  g_closed = false;
  g_readsAfterEnd = 0;
  g_lastX = g_lastY = g_lastButtons = 0;
}

bool Recording() { return g_mode == Mode::kRecording; }
bool Replaying() { return g_mode == Mode::kReplaying; }
bool ReplayEnded() { return g_mode == Mode::kReplaying && AtEnd(); }

bool Mark(const uint8_t* bytes, size_t size, bool durable) {
  if (g_mode != Mode::kRecording || !g_sink) return false;
  Note(kMark, g_seq, std::vector<uint8_t>(bytes, bytes + size), durable);
  return g_mode == Mode::kRecording;
}

// --- the reads ---------------------------------------------------------------

bool KeyPressed(Backend& b) {
  const uint32_t seq = g_seq++;
  if (g_mode == Mode::kReplaying) return Take(kKeyPressed, seq) != nullptr;
  const bool pressed = b.KeyPressed();
  if (pressed) Note(kKeyPressed, seq, {}, true);
  return pressed;
}

int ReadKey(Backend& b) {
  const uint32_t seq = g_seq++;
  if (g_mode == Mode::kReplaying) {
    if (const Entry* e = Take(kReadKey, seq)) {
      if (e->payload.size() != 2) Diverge("a key entry of the wrong size");
      return static_cast<int>(GetLe(e->payload.data(), 2));
    }
    if (!ReplayEnded()) Diverge("the program waited for a key the tape does not hold");
    // No key will come: the close, and Enter for a wait that still asks.
    WaitAtEnd();
    return 13;
  }
  const int key = b.ReadKey();
  std::vector<uint8_t> p;
  PutLe(&p, static_cast<uint16_t>(key), 2);
  Note(kReadKey, seq, p, true);
  return key;
}

void MouseRead(Backend& b, int* x, int* y, int* buttons) {
  const uint32_t seq = g_seq++;
  if (g_mode == Mode::kReplaying) {
    if (const Entry* e = Take(kMouse, seq)) {
      if (e->payload.size() != 5) Diverge("a pointer entry of the wrong size");
      g_lastX = static_cast<int16_t>(GetLe(e->payload.data(), 2));
      g_lastY = static_cast<int16_t>(GetLe(e->payload.data() + 2, 2));
      g_lastButtons = e->payload[4];
    }
    *x = g_lastX;
    *y = g_lastY;
    *buttons = g_lastButtons;
    return;
  }
  b.MouseRead(x, y, buttons);
  if (g_mode != Mode::kRecording) return;
  if (*x == g_lastX && *y == g_lastY && *buttons == g_lastButtons) return;
  const bool pressOrRelease = *buttons != g_lastButtons;
  g_lastX = *x;
  g_lastY = *y;
  g_lastButtons = *buttons;
  std::vector<uint8_t> p;
  PutLe(&p, static_cast<uint16_t>(*x), 2);
  PutLe(&p, static_cast<uint16_t>(*y), 2);
  p.push_back(static_cast<uint8_t>(*buttons));
  Note(kMouse, seq, p, pressOrRelease);
}

void Randomize(Backend& b) {
  const uint32_t seq = g_seq++;
  if (g_mode == Mode::kReplaying) {
    const Entry* e = Take(kRandom, seq);
    if (!e) {
      if (!ReplayEnded()) Diverge("the tape holds no random state here");
      // Past the tape's end: a close's own draws (a roll-out) are the
      // program's to make; they follow from the state the tape left.
      return;
    }
    if (e->payload.size() != 32) Diverge("a random state of the wrong size");
    uint64_t s[4];
    for (int i = 0; i < 4; ++i) s[i] = GetLe(e->payload.data() + 8 * i, 8);
    b.SetRandomState(s);
    return;
  }
  b.Randomize();
  uint64_t s[4];
  if (g_mode != Mode::kRecording || !b.GetRandomState(s)) return;
  std::vector<uint8_t> p;
  for (const uint64_t w : s) PutLe(&p, w, 8);
  Note(kRandom, seq, p, true);
}

bool ConsoleReadLine(Backend& b, std::string* line) {
  const uint32_t seq = g_seq++;
  if (g_mode == Mode::kReplaying) {
    if (const Entry* e = Take(kLine, seq)) {
      if (e->payload.empty()) Diverge("a line entry of the wrong size");
      line->assign(e->payload.begin() + 1, e->payload.end());
      return e->payload[0] != 0;
    }
    if (!ReplayEnded()) Diverge("the program asked for a line the tape does not hold");
    WaitAtEnd();
    line->clear();
    return false;  // as a closed terminal
  }
  const bool got = b.ConsoleReadLine(line);
  std::vector<uint8_t> p{static_cast<uint8_t>(got ? 1 : 0)};
  p.insert(p.end(), line->begin(), line->begin() + static_cast<long>(std::min(line->size(), kMostPayload - 1)));
  Note(kLine, seq, p, true);
  return got;
}

long ConsoleReadNumber(Backend& b) {
  const uint32_t seq = g_seq++;
  if (g_mode == Mode::kReplaying) {
    if (const Entry* e = Take(kNumber, seq)) {
      if (e->payload.size() != 8) Diverge("a number entry of the wrong size");
      return static_cast<long>(GetLe(e->payload.data(), 8));
    }
    if (!ReplayEnded()) Diverge("the program asked for a number the tape does not hold");
    WaitAtEnd();
    return 0;
  }
  const long n = b.ConsoleReadNumber();
  std::vector<uint8_t> p;
  PutLe(&p, static_cast<uint64_t>(n), 8);
  Note(kNumber, seq, p, true);
  return n;
}

void IdleWait(Backend& b) {
  if (g_mode == Mode::kReplaying) {
    WaitAtEnd();
    return;
  }
  b.IdleWait();
}

}  // namespace pc::tape
