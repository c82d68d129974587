// The keno machine: eighty numbers, one to ten marked, twenty drawn.
#pragma once

namespace keno {

int Run();

}  // namespace keno
