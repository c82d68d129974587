// The draw poker machine, paying on Jacks or Better.
#pragma once

namespace videopoker {

int Run();

}  // namespace videopoker
