#include <cstdio>
#include <fstream>
#include <string>

#include "tools/mkdata/mkdata.h"

namespace mkdata {
namespace {
struct Entry {
  const char* name;
  WriterFn fn;
};
Entry g_writers[64];
int g_count = 0;
}  // namespace

Writer::Writer(const char* name, WriterFn fn) {
  if (g_count < 64) g_writers[g_count++] = {name, fn};
}

bool WriteBytes(const std::string& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = dir + "/" + name;
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) {
    std::fprintf(stderr, "mkdata: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace mkdata

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--icons") return mkdata::WriteIcons(argv[2]) ? 0 : 1;
  if (argc != 2) {
    std::fprintf(stderr, "usage: mkdata DIR | mkdata --icons DIR\n");
    return 2;
  }
  int failures = 0;
  for (int i = 0; i < mkdata::g_count; ++i) {
    if (!mkdata::g_writers[i].fn(argv[1])) {
      std::fprintf(stderr, "mkdata: %s failed\n", mkdata::g_writers[i].name);
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
