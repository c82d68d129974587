// The reel spin worked out before its first frame is drawn: where each reel
// rests, and the position of every reel in every frame, with the rule that
// stops the reels one after another.
#pragma once
#include "games/slots/slots_rules.h"

namespace slots {

// A reel's strip picture is its 24 symbols from stop 1 down, then stops 1, 2
// and 3 again: 27 pictures of 25 rows. The window shows 76 rows of it from a
// position p (in rows).
constexpr int kSymbolSize = 25;
constexpr int kStripPictures = kStops + 3;
constexpr int kStripRows = kStripPictures * kSymbolSize;   // 675
constexpr int kWindowRows = 76;
constexpr int kCycleRows = kStops * kSymbolSize;            // 600
constexpr int kFirstStart = 600;                            // before the first spin
constexpr int kRowsPerFrame = 20;
constexpr int kFirstExaminedFrame = 6;
constexpr int kMaxFrames = 125;

// The position that shows stop 1..24 under the pay line (rows 25..49 of the
// window), its neighbours above and below.
int RestPosition(int stop);

struct SpinPlan {
  int frames = 0;                            // K, the frame reel 3 stops at
  int position[kMaxFrames + 1][kReels + 1];  // frame 1..K, reel 1..3
};

// The frames of a spin from the start positions to the targets (rest
// positions). Every reel runs down 20 rows a frame; from frame 6 on the
// reels are examined one at a time, and once any examined reel has been seen
// to wrap round its strip, a reel that comes within 20 rows above its target
// is caught there.
void PlanSpin(const int start[kReels + 1], const int target[kReels + 1], SpinPlan& plan);

}  // namespace slots
