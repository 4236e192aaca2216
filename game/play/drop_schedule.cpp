#include "game/play/drop_schedule.h"

namespace zorvik {

void CDropSchedule::Start(const CDropIntervals& intervals, int magnetInterval) {
  mIntervals = intervals;
  mBonus = intervals.mBonus;
  mIce = intervals.mIce;
  mFog = intervals.mFog;
  mKey = intervals.mKey;
  mMagnetInterval = magnetInterval;
  mMagnet = magnetInterval > 0 ? magnetInterval : kNoMagnetCountdown;
}

std::string CDropSchedule::NextKind(std::string kind) {
  if (mBonus > 0) {
    --mBonus;
    --mIce;
    if (mIce > 0 || mIntervals.mIce <= 0) {
      --mFog;
      if (mFog <= 0 && mIntervals.mFog > 0) {
        mFog = mIntervals.mFog;
        kind = "fog";
      }
    } else {
      mIce = mIntervals.mIce;
      kind = "ice";
    }
  } else {
    mBonus = mIntervals.mBonus;
    kind = "bonus";
  }
  --mKey;
  if (kind != "bonus" && mKey <= 0) {
    mKey = mIntervals.mKey;
    kind = "key";
  }
  return kind;
}

bool CDropSchedule::NextIsMagnet() {
  --mMagnet;
  if (mMagnet > 0) return false;
  // A level without magnet balls would otherwise, a thousand drops in, make
  // every later ball a magnet: it waits the full thousand again instead.
  mMagnet = mMagnetInterval > 0 ? mMagnetInterval : kNoMagnetCountdown;
  return true;
}

}  // namespace zorvik
