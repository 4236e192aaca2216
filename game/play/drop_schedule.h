// The countdowns that turn some drops into special balls: every so many drops
// a coin, an ice or fog ball, a key ball or a magnet ball, each on its own
// interval. The board asks it once per drop that releases something.
#pragma once

#include <string>

#include "game/data/level_desc.h"

namespace zorvik {

class CDropSchedule final {
 public:
  // Countdowns start at their intervals.
  void Start(const CDropIntervals& intervals, int magnetInterval);
  // A survival stage changes the intervals; the running countdowns go on.
  void SetIntervals(const CDropIntervals& intervals) { mIntervals = intervals; }

  // Counts one drop whose colour choice was `kind` and gives the kind it
  // becomes: the coin first, then ice, then fog (ice and fog count only drops
  // that were no coin, fog only those that were no ice either), then the key,
  // which never replaces a coin.
  std::string NextKind(std::string kind);
  // Counts one single-ball drop; true when it is to be a magnet ball.
  bool NextIsMagnet();

  const CDropIntervals& GetIntervals() const { return mIntervals; }
  int GetBonusCountdown() const { return mBonus; }
  int GetIceCountdown() const { return mIce; }
  int GetFogCountdown() const { return mFog; }
  int GetKeyCountdown() const { return mKey; }
  int GetMagnetCountdown() const { return mMagnet; }

 private:
  // Without a magnet interval the first magnet is this many drops away.
  static constexpr int kNoMagnetCountdown = 1000;

  CDropIntervals mIntervals;
  int mMagnetInterval = -1;
  int mBonus = 0;
  int mIce = 0;
  int mFog = 0;
  int mKey = 0;
  int mMagnet = kNoMagnetCountdown;
};

}  // namespace zorvik
