// Running a piece of a test in a forked child, to watch what the parent
// cannot: how much memory it takes, or what it leaves behind when it is
// killed at any moment.
#pragma once

#include <functional>

namespace zorvik_test {

// How far the child's resident memory rose above where it began while `work`
// ran, in KiB; -1 when the child did not finish or the peak cannot be read.
long PeakMemoryGrowthKiB(const std::function<void()>& work);

// Kills `step` at every point: the n-th child is killed with SIGKILL as it
// enters its n-th system call (calls that only map memory aside), for
// n = 1, 2, ... until one runs to the end.
// Before each child `setUp` runs here; in the child `prepare` runs first,
// outside the count; after each child `check` runs here, told whether the
// child was killed. Returns the number of children killed, or -1 when this
// system does not let a process trace its children.
int KillAtEverySystemCall(const std::function<void()>& setUp, const std::function<void()>& prepare,
                          const std::function<void()>& step, const std::function<void(bool killed)>& check);

// Kills `loop` at random moments: `runs` children one after another each run
// `prepare`, tell the parent they are ready, then `loop` (which never
// returns), and are killed with SIGKILL after a pause drawn from
// [0, maxPauseMicroseconds] by a generator seeded with `seed`. After each
// child `check` runs here. Returns the number of children that were killed
// in their loop (a child that ended any other way is not counted).
int KillAtRandomMoments(int runs, unsigned seed, int maxPauseMicroseconds, const std::function<void()>& prepare,
                        const std::function<void()>& loop, const std::function<void()>& check);

}  // namespace zorvik_test
