// The baccarat program: punto banco for one to four players, at the oval
// baccarat table or at a half-round table, stakes standing from coup to coup.
#pragma once

namespace baccarat {

int Run();

}  // namespace baccarat
