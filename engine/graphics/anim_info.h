// Cel animation of an image strip: which cel shows at a given time.
#pragma once

#include <cstddef>
#include <vector>

namespace vantor {

enum class AnimType { None = 0, Once = 1, PingPong = 2, Loop = 3 };

class AnimInfo final {
 public:
  AnimType mAnimType = AnimType::None;
  int mFrameDelay = 1;  // default delay of a frame, in the caller's time unit
  int mNumCels = 0;
  std::vector<int> mPerFrameDelay;  // optional; missing or non-positive entries use mFrameDelay
  std::vector<int> mFrameMap;       // frame index -> cel; empty means frame i shows cel i
  int mTotalAnimTime = 0;

  void SetPerFrameDelay(int frame, int delay);
  // Builds the frame map (ping-pong plays 0..n-1 then n-2 down to 1) and the total time.
  void Compute(int numCels);

  int GetNumFrames() const;
  int GetFrameDelay(int frame) const;
  // The cel showing at the time: looping and ping-pong wrap around, a single
  // run holds its last cel.
  int GetCel(int time) const;
};

}  // namespace vantor
