/*
 * Maps animation time to a cel. Compute must run after the type, delays and cel count are set: it
 * builds the ping-pong frame map and stores the total time that GetCel wraps or clamps against. A
 * frame's delay is its positive per-frame entry, else the positive default, else 1, so every frame
 * lasts at least one time unit.
 */
#include "engine/graphics/anim_info.h"

#include <cstddef>

namespace vantor {

void AnimInfo::SetPerFrameDelay(int frame, int delay) {
  if (frame < 0) return;
  // Growing the list fills the gaps with 0, which GetFrameDelay reads as "use the default delay".
  if (std::size_t(frame) >= mPerFrameDelay.size()) mPerFrameDelay.resize(std::size_t(frame) + 1, 0);
  mPerFrameDelay[std::size_t(frame)] = delay;
}

void AnimInfo::Compute(int numCels) {
  mNumCels = numCels > 0 ? numCels : 0;
  if (mAnimType == AnimType::PingPong && mNumCels > 1) {
    mFrameMap.clear();
    for (int i = 0; i < mNumCels; ++i) mFrameMap.push_back(i);
    // For 4 cels the map is 0,1,2,3,2,1: six frames. The end cels are left out of the way back, so
    // they are not shown twice in a row.
    for (int i = mNumCels - 2; i >= 1; --i) mFrameMap.push_back(i);
  }
  mTotalAnimTime = 0;
  for (int frame = 0; frame < GetNumFrames(); ++frame) mTotalAnimTime += GetFrameDelay(frame);
}

int AnimInfo::GetNumFrames() const {
  return mFrameMap.empty() ? mNumCels : int(mFrameMap.size());
}

int AnimInfo::GetFrameDelay(int frame) const {
  if (frame >= 0 && std::size_t(frame) < mPerFrameDelay.size() && mPerFrameDelay[std::size_t(frame)] > 0)
    return mPerFrameDelay[std::size_t(frame)];
  return mFrameDelay > 0 ? mFrameDelay : 1;
}

int AnimInfo::GetCel(int time) const {
  int numFrames = GetNumFrames();
  if (numFrames <= 0 || mAnimType == AnimType::None) return 0;
  if (time < 0) time = 0;
  if (mTotalAnimTime > 0) {
    if (mAnimType == AnimType::Once) {
      if (time >= mTotalAnimTime) time = mTotalAnimTime - 1;
    } else {
      time %= mTotalAnimTime;
    }
  }
  int frame = 0;
  // Subtracts frame delays until time goes negative, and the last frame takes whatever is left.
  // With delays 2,3,4 and time 4: 4-2 = 2, then 2-3 < 0, so the frame is 1.
  for (; frame < numFrames - 1; ++frame) {
    time -= GetFrameDelay(frame);
    if (time < 0) break;
  }
  return mFrameMap.empty() ? frame : mFrameMap[std::size_t(frame)];
}

}  // namespace vantor
