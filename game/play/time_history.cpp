/*
 * Keeps up to 300 moments in a fixed ring: once it is full, Push overwrites the oldest slot, and
 * At counts its index from the oldest moment.
 */
#include "game/play/time_history.h"

namespace zorvik {

CTimeHistory::CTimeHistory() : mRing(size_t(kCapacity)) {}

CBoardMoment& CTimeHistory::Push() {
  if (mCount < kCapacity) {
    ++mCount;
  } else {
    mFirst = (mFirst + 1) % kCapacity;
  }
  return mRing[size_t((mFirst + mCount - 1) % kCapacity)];
}

const CBoardMoment& CTimeHistory::At(int index) const {
  return mRing[size_t((mFirst + index) % kCapacity)];
}

}  // namespace zorvik
