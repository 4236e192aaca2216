/*
 * Turns a 0 to 1 volume into hundredths of a decibel on a logarithmic curve, and attenuations and
 * pans into linear gains.
 */
#include "engine/sound/volume_curve.h"

#include <algorithm>
#include <cmath>

namespace vantor {

int VolumeToAttenuation(double volume) {
  if (!(volume > 0.0)) return ATTENUATION_SILENT;
  // Volume 0.5 gives (log10(5.5) - 1) x 2333 = -605 after truncation, a gain of about 0.5.
  const int a = static_cast<int>((std::log10(9.0 * volume + 1.0) - 1.0) * 2333.0);
  if (a < -2000) return ATTENUATION_SILENT;
  return std::min(a, 0);
}

double AttenuationToGain(int hundredthsOfDecibel) {
  if (hundredthsOfDecibel <= ATTENUATION_SILENT) return 0.0;
  return std::pow(10.0, std::min(hundredthsOfDecibel, 0) / 2000.0);
}

PanGains PanToGains(int pan) {
  pan = std::clamp(pan, -10000, 10000);
  PanGains gains;
  if (pan < 0) gains.right = AttenuationToGain(pan);
  if (pan > 0) gains.left = AttenuationToGain(-pan);
  return gains;
}

}  // namespace vantor
