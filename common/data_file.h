// The shared ways to a data file: reading only regular files, writing a file
// that must never be torn, and telling the players when a write failed.
#pragma once
#include <cstddef>
#include <cstdio>

namespace casino {

// A data file opened for reading, only when it is a regular file: a FIFO,
// device or directory in its place neither blocks nor is read, and is named
// on stderr. nullptr for a missing file (silently) or such a file.
std::FILE* OpenDataFile(const char* name);
// The first maxSize bytes (or fewer) of such a file into buffer; the bytes
// read, or -1 when there is no regular file to read (buffer untouched).
long ReadDataFile(const char* name, void* buffer, size_t maxSize);

// Replaces the file whole (a temporary file beside it, flushed to the disk,
// renamed over it, the directory flushed), so a crash or a full disk leaves
// the old file or the new one and never a torn one. A failure is said at
// once on stderr and on the screen (TellPlayers); returns false then, and
// the old file is as it was.
bool WriteFileAtomically(const char* name, const void* bytes, size_t size);

// The screen's message place for what the shared library has to tell the
// players (a file that could not be saved). The default is a box in the
// middle of the screen, held 2 seconds with a low tone, then the screen
// beneath it put back. A program with a message place of its own sets its
// hook; nullptr gives back the default.
using MessageHook = void (*)(const char* text);
void SetMessageHook(MessageHook hook);
void TellPlayers(const char* text);

}  // namespace casino
