// The stroked font files of an installation: the Roman triplex and simplex
// Hershey fonts, copied as they are; the screen reads them at run time.
#include <cstdio>
#include <fstream>
#include <iterator>

#include "tools/mkdata/mkdata.h"

namespace {

#ifndef CASINO_HERSHEY_DIR
#define CASINO_HERSHEY_DIR "/usr/share/hershey-fonts"
#endif

bool CopyFont(const std::string& dir, const char* source, const char* name) {
  const std::string path = std::string(CASINO_HERSHEY_DIR) + "/" + source;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "mkdata: cannot read %s\n", path.c_str());
    return false;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return mkdata::WriteBytes(dir, name, bytes);
}

bool WriteTriplex(const std::string& dir) { return CopyFont(dir, "rowmant.jhf", "trip.jhf"); }
bool WriteSmall(const std::string& dir) { return CopyFont(dir, "rowmans.jhf", "litt.jhf"); }

mkdata::Writer g_triplex("trip.jhf", WriteTriplex);
mkdata::Writer g_small("litt.jhf", WriteSmall);

}  // namespace
