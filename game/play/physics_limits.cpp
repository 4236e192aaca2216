#include "game/play/physics_limits.h"

#include <cmath>
#include <cstdio>
#include <iterator>

namespace zorvik {

namespace {

// Field coordinates stay within a few screens of the 800 x 600 field: the
// spatial hash has 40-pixel cells, so a shape 10,000 pixels across already
// covers 62,500 of them. Speeds are capped where one step of 1/60 s still
// moves a ball less than a few screens. The step multiplier may be 0 (the
// board's time scale stops the field while a spell waits for its target).
constexpr PhysicsRange kRanges[] = {
    {"circle radius", 0.5, 1000.0, 12.0},
    {"segment radius", 0.0, 100.0, 0.0},
    {"mass", 0.01, 1.0e6, 7.0},
    {"moment", 0.01, 1.0e12, 504.0},
    {"damping", 0.01, 1.0, 0.4},
    {"elasticity", 0.0, 1.0, 0.0},
    {"friction", 0.0, 1000.0, 10.0},
    {"step multiplier", 0.0, 8.0, 1.0},
    {"speed_multipler", 0.1, 8.0, 1.0},
    {"coordinate", -5000.0, 5000.0, 0.0},
    {"velocity", -100000.0, 100000.0, 0.0},
    {"angle", -1000.0, 1000.0, 0.0},
    {"solver iterations", 1.0, 100.0, 10.0},
    {"substeps", 1.0, 16.0, 1.0},
    {"hash cell size", 1.0, 1000.0, 40.0},
    {"hash cell count", 1.0, 100000.0, 1000.0},
};
static_assert(std::size(kRanges) == static_cast<size_t>(PhysicsValue::Count));

}  // namespace

const PhysicsRange& GetPhysicsRange(PhysicsValue kind) {
  return kRanges[static_cast<size_t>(kind)];
}

double SanePhysicsValue(PhysicsValue kind, double value) {
  const PhysicsRange& range = GetPhysicsRange(kind);
  if (std::isnan(value)) return range.mUsual;
  if (value < range.mLow) return range.mLow;
  if (value > range.mHigh) return range.mHigh;
  return value;
}

double CheckPhysicsValue(PhysicsValue kind, double value, bool quiet) {
  const double sane = SanePhysicsValue(kind, value);
  // NaN compares unequal to itself, so it is reported too.
  if (!quiet && !(sane == value)) {
    std::fprintf(stderr, "physics: %s %g is out of range, using %g\n", GetPhysicsRange(kind).mName, value,
                 sane);
  }
  return sane;
}

float SaneLevelSpeedMultiplier(float value) {
  return float(CheckPhysicsValue(PhysicsValue::LevelSpeedMultiplier, value));
}

}  // namespace zorvik
