// The ranges inside which the physics world keeps every value it hands to
// Chipmunk. Chipmunk aborts the process on a non-positive mass, a negative
// friction or a NaN anywhere, a negative damping turns every velocity into
// NaN, and an enormous shape makes the spatial hash walk millions of cells.
// Values come from settings and level files, so a bad one is replaced by the
// nearest sane value (a NaN by the usual value) with a line on standard error.
#pragma once

namespace zorvik {

enum class PhysicsValue {
  CircleRadius,
  SegmentRadius,
  Mass,
  Moment,
  Damping,
  Elasticity,
  Friction,
  StepMultiplier,
  LevelSpeedMultiplier,
  Coordinate,
  Velocity,
  Angle,
  Iterations,
  Substeps,
  HashCellSize,
  HashCellCount,
  Count
};

struct PhysicsRange {
  const char* mName;
  double mLow;
  double mHigh;
  double mUsual;  // taken for a NaN
};

const PhysicsRange& GetPhysicsRange(PhysicsValue kind);

// The value inside its range; value itself when it already lies there.
double SanePhysicsValue(PhysicsValue kind, double value);

// Like SanePhysicsValue, and writes one line on standard error when the value
// had to change. quiet suppresses the line (the caller has reported this kind
// already).
double CheckPhysicsValue(PhysicsValue kind, double value, bool quiet = false);

// The level's "speed_multipler" as the board should use it: a level asking
// for a stopped, reversed or runaway field plays at the nearest sane speed.
float SaneLevelSpeedMultiplier(float value);

}  // namespace zorvik
