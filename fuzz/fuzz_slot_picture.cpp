// Any bytes as a slot picture file (a symbol or a pay-table label): the
// reader always leaves a whole picture of the size asked for, takes the
// file's rows only when its header gives that size, and never reads or
// writes past either buffer.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "games/slots/slots_pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte picks the picture: a symbol or one of the three labels.
  static const int kHeights[4] = {25, 118, 53, 66};
  const int which = data[0] % 4;
  const int width = which == 0 ? 25 : 72, height = kHeights[which];
  const uint8_t* file = data + 1;
  const size_t fileSize = size - 1;
  const size_t bytes = slots::PictureBytes(width, height);
  // An exact-size heap copy, so the sanitizer sees any read past the file.
  std::vector<uint8_t> copy(file, file + fileSize);
  std::vector<uint8_t> out(bytes, 0xAB);
  const char* problem = nullptr;
  const bool whole = slots::PictureFromBytes(copy.empty() ? nullptr : copy.data(), copy.size(), width, height, 7,
                                             out.data(), &problem);
  FUZZ_CHECK(out[0] == ((width - 1) & 0xFF) && out[1] == ((width - 1) >> 8));
  FUZZ_CHECK(out[2] == ((height - 1) & 0xFF) && out[3] == ((height - 1) >> 8));
  FUZZ_CHECK(out[bytes - 2] == 0 && out[bytes - 1] == 0);
  FUZZ_CHECK(whole == (fileSize == bytes && file[0] == out[0] && file[1] == out[1] && file[2] == out[2] &&
                       file[3] == out[3]));
  FUZZ_CHECK(whole || problem != nullptr);
  if (whole) FUZZ_CHECK(std::memcmp(out.data() + 4, file + 4, bytes - 6) == 0);
  return 0;
}
