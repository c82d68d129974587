// The tape: every input a program takes from the PC, in the order it takes
// it. A program is a deterministic machine given the random generator's
// state and what its reads of the keyboard, the mouse and the text screen
// return; so a tape of those, played back to the same program from the same
// start, takes it through exactly the same steps without a player, a window
// or a clock.
//
// Recording: each read is written to the sink as it returns, before the
// program can act on it. What a player does (a key, a button pressed or let
// go, a line typed) and every new random state is written durably; a pointer
// that only moved is written and made durable with the next durable entry
// (on its own it changes nothing a player was shown). Reads that return
// nothing (no key waiting, the pointer where it was) are not written: each
// entry carries the read's position in the sequence of all reads, so the
// polls in between are given back exactly.
//
// Playing back: the same reads return what the tape says. Past its last
// entry a poll finds nothing, and the first wait for input (IdleWait, a key
// or a line with none coming) is taken as the window being closed at that
// moment: a committed play finishes by its defaults, anything else ends by
// the program's close handler. A read that does not match the tape (another
// kind of read at an entry's position) means the program is not the one that
// recorded it: the divergence handler is called, and it must end the program.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pc {
struct Backend;
}

namespace pc::tape {

enum Kind : uint8_t {
  kKeyPressed = 1,  // KeyPressed returned true
  kReadKey = 2,     // the key ReadKey returned
  kMouse = 3,       // MouseRead returned something new
  kRandom = 4,      // the generator's state after Randomize
  kLine = 5,        // what ConsoleReadLine returned
  kNumber = 6,      // what ConsoleReadNumber returned
  kMark = 7,        // the program's own note (no read; see Mark)
};

// One entry as stored: kind (1 byte), the read's position (4), the payload's
// length (2), the payload, and a CRC-32 of all of it before (4).
struct Entry {
  Kind kind;
  uint32_t seq;
  std::vector<uint8_t> payload;
};
constexpr size_t kEntryOverhead = 11;
constexpr size_t kMostPayload = 4096;

void Encode(const Entry& e, std::vector<uint8_t>* out);
// Reads the entries of bytes in order. False (with the entries read so far)
// when the bytes end inside an entry, an entry's check fails or its kind is
// unknown; *why then says which in a few words.
bool DecodeAll(const uint8_t* bytes, size_t size, std::vector<Entry>* out, std::string* why);

uint32_t Crc32(const uint8_t* bytes, size_t size, uint32_t crc = 0);
// Little-endian fields of the journal's records: `bytes` bytes of v
// appended, or read from p.
void PutLe(std::vector<uint8_t>* out, uint64_t v, int bytes);
uint64_t GetLe(const uint8_t* p, int bytes);

// Where recorded entries go. Put writes the entry's bytes (and makes them
// durable when asked); false when it could not.
struct Sink {
  virtual ~Sink() = default;
  virtual bool Put(const uint8_t* bytes, size_t size, bool durable) = 0;
};

// Starts recording into sink (the read count starts at 0).
void Record(Sink* sink);
// Starts playing back entries (marks are skipped).
void Replay(std::vector<Entry> entries, void (*diverged)(const char* why));
// Neither: the PC's reads go straight to the backend.
void Stop();

bool Recording();
bool Replaying();
// Playing back, and the tape's last entry has been given.
bool ReplayEnded();

// A note of the program's own at the current position (a round committed, a
// roster saved). Recording only; false when the sink failed.
bool Mark(const uint8_t* bytes, size_t size, bool durable);
// A sink that fails once stops the recording (its owner says why).

// --- for platform/pc.cpp: the reads, through the tape ------------------
bool KeyPressed(Backend& b);
int ReadKey(Backend& b);
void MouseRead(Backend& b, int* x, int* y, int* buttons);
void Randomize(Backend& b);
bool ConsoleReadLine(Backend& b, std::string* line);
long ConsoleReadNumber(Backend& b);
void IdleWait(Backend& b);

}  // namespace pc::tape
