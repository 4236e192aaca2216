#include "game/play/drop_schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvik {
namespace {

// The kinds of `drops` consecutive drops that all chose "red".
std::vector<std::string> Kinds(CDropSchedule& schedule, int drops) {
  std::vector<std::string> kinds;
  for (int i = 0; i < drops; ++i) kinds.push_back(schedule.NextKind("red"));
  return kinds;
}

TEST(DropSchedule, ACoinComesEveryIntervalPlusOneDrops) {
  CDropSchedule schedule;
  schedule.Start({3, 1000, 10000, 100000}, -1);
  EXPECT_EQ(Kinds(schedule, 8),
            (std::vector<std::string>{"red", "red", "red", "bonus", "red", "red", "red", "bonus"}));
}

TEST(DropSchedule, IceAndFogCountOnlyTheDropsThatWereNoCoin) {
  CDropSchedule schedule;
  schedule.Start({2, 2, 3, 100000}, -1);
  // bonus 2 -> 1 -> 0 -> coin; ice counts the non-coin drops, fog the non-ice ones.
  EXPECT_EQ(Kinds(schedule, 9), (std::vector<std::string>{"red", "ice", "bonus", "red", "ice", "bonus", "fog",
                                                           "ice", "bonus"}));
}

TEST(DropSchedule, KeysNeverReplaceACoin) {
  CDropSchedule schedule;
  schedule.Start({2, 1000, 10000, 3}, -1);
  // The key falls due on the third drop, a coin: it waits for the next.
  EXPECT_EQ(Kinds(schedule, 5), (std::vector<std::string>{"red", "red", "bonus", "key", "red"}));
}

TEST(DropSchedule, MagnetsComeEveryNthSingleDropAndRarelyWithoutAnInterval) {
  CDropSchedule every3;
  every3.Start({}, 3);
  std::vector<bool> magnets;
  for (int i = 0; i < 6; ++i) magnets.push_back(every3.NextIsMagnet());
  EXPECT_EQ(magnets, (std::vector<bool>{false, false, true, false, false, true}));

  CDropSchedule none;
  none.Start({}, -1);
  int count = 0;
  for (int i = 0; i < 3000; ++i) count += none.NextIsMagnet() ? 1 : 0;
  EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace zorvik
