// The tool that writes an installation's data files. Each kind of file has a
// writer that registers itself with a Writer object at namespace scope:
//
//   static mkdata::Writer cards("cards.grf", WriteCards);
//
// mkdata DIR runs every writer with DIR; mkdata --icons DIR writes the
// desktop icons (DIR/<n>x<n>/apps/royale-casino.png) instead.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mkdata {

using WriterFn = bool (*)(const std::string& dir);

struct Writer {
  Writer(const char* name, WriterFn fn);
};

// Writes bytes to dir/name; false (and a message) on failure.
bool WriteBytes(const std::string& dir, const std::string& name, const std::vector<uint8_t>& bytes);

bool WriteIcons(const std::string& dir);

}  // namespace mkdata
