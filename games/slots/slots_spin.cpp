#include "games/slots/slots_spin.h"

namespace slots {

int RestPosition(int stop) { return stop == 1 ? 575 : kSymbolSize * (stop - 2); }

namespace {

// A free-running reel at frame k.
int Running(int start, int k) {
  int p = start - kRowsPerFrame * k;
  while (p < 0) p += kCycleRows;
  return p;
}

}  // namespace

void PlanSpin(const int start[kReels + 1], const int target[kReels + 1], SpinPlan& plan) {
  int stoppedAt[kReels + 1] = {};   // frame a reel stopped at, 0 while running
  bool caught[kReels + 1] = {};
  bool wrapSeen = false;
  int examined = 1;
  int k = 1;
  for (; k <= kMaxFrames && examined <= kReels; ++k) {
    for (int r = 1; r <= kReels; ++r) {
      if (stoppedAt[r] || caught[r])
        plan.position[k][r] = target[r];
      else
        plan.position[k][r] = Running(start[r], k);
    }
    if (k < kFirstExaminedFrame) continue;
    const int r = examined;
    const int p = plan.position[k][r];
    if (!caught[r]) {
      if (p > Running(start[r], k - 1)) wrapSeen = true;
      if (wrapSeen && p < target[r] + kRowsPerFrame) {
        caught[r] = true;
        plan.position[k][r] = target[r];
      }
    }
    if (plan.position[k][r] == target[r]) {
      stoppedAt[r] = k;
      ++examined;
    }
  }
  plan.frames = k - 1;
  // Should the rule ever run past the last frame, the reels still end on
  // their targets: the last frame shows them there.
  if (examined <= kReels)
    for (int r = 1; r <= kReels; ++r) plan.position[plan.frames][r] = target[r];
}

}  // namespace slots
