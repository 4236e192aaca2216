// How volumes and pans become gains. Volumes and pans are expressed the way the
// game has always stored them: an attenuation in hundredths of a decibel
// (0 = full, -10000 = silence) from a perceptual volume curve, and a pan that
// takes hundredths of a decibel off the far side.
#pragma once

namespace vantor {

constexpr int ATTENUATION_SILENT = -10000;

// a = (int)((log10(9v + 1) - 1) x 2333); below -2000 the sound is silent.
int VolumeToAttenuation(double volume);
// Linear amplitude for an attenuation; 0 for ATTENUATION_SILENT.
double AttenuationToGain(int hundredthsOfDecibel);

struct PanGains {
  double left = 1.0;
  double right = 1.0;
};
// Negative pans quieten the right side, positive pans the left; the near side
// stays at full level. Clamped to -10000..10000.
PanGains PanToGains(int pan);

}  // namespace vantor
