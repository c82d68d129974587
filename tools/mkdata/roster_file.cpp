// iddata.dat: the roster file an installation must provide. The launcher's
// Casino Setup fills it; until then it names no players.
#include <vector>

#include "common/roster.h"
#include "tools/mkdata/mkdata.h"

namespace {

bool WriteRosterFile(const std::string& dir) {
  return mkdata::WriteBytes(dir, "iddata.dat", std::vector<uint8_t>(casino::kRosterSize, 0));
}

mkdata::Writer rosterFile("iddata.dat", WriteRosterFile);

}  // namespace
