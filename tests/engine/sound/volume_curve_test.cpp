/*
 * Checks the sound volume helpers with table-driven cases. Volume in 0..1 maps to an integer
 * attenuation on a log curve, attenuation maps back to a linear gain, and a pan value splits into
 * left and right gains. Out-of-range volumes clamp, and low ones drop to ATTENUATION_SILENT.
 */
#include "engine/sound/volume_curve.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(VolumeCurve, AttenuationFollowsTheLogCurveAndCutsOffBelowMinus2000) {
  struct Case {
    double volume;
    int attenuation;
  };
  // Volumes above 1 clamp to 0. A volume of 0.05 still gives -1956, while 0.04 is already silent.
  const Case cases[] = {
      {1.0, 0},
      {0.5, -605},
      {0.1, -1682},
      {0.05, -1956},
      {0.04, ATTENUATION_SILENT},
      {0.0, ATTENUATION_SILENT},
      {-1.0, ATTENUATION_SILENT},
      {2.0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VolumeToAttenuation(c.volume), c.attenuation) << "volume " << c.volume;
}

TEST(VolumeCurve, GainIsTenToTheAttenuationOver2000) {
  EXPECT_DOUBLE_EQ(AttenuationToGain(0), 1.0);
  EXPECT_NEAR(AttenuationToGain(-2000), 0.1, 1e-12);
  // 10 to the power -605 / 2000 is about 0.49831.
  EXPECT_NEAR(AttenuationToGain(-605), 0.49831, 1e-5);
  EXPECT_EQ(AttenuationToGain(ATTENUATION_SILENT), 0.0);
}

TEST(VolumeCurve, PanQuietensOnlyTheFarSide) {
  struct Case {
    int pan;
    double left, right;
  };
  // A negative pan quietens the right side by 10^(pan / 2000), so -2000 gives 0.1. Pans of -10000
  // and 30000 silence the far side.
  const Case cases[] = {
      {0, 1.0, 1.0}, {-2000, 1.0, 0.1}, {2000, 0.1, 1.0}, {-10000, 1.0, 0.0}, {30000, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    const PanGains gains = PanToGains(c.pan);
    EXPECT_NEAR(gains.left, c.left, 1e-9) << "pan " << c.pan;
    EXPECT_NEAR(gains.right, c.right, 1e-9) << "pan " << c.pan;
  }
}

}  // namespace
}  // namespace vantor
