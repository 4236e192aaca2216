// A small formant voice for the comic shouts and the bosses: a buzzing
// source shaped by three vowel resonances that glide from one vowel to the
// next, with pitch contours, vibrato, breath and a growl.
#pragma once

#include <vector>

#include "tools/audio/dsp.h"

namespace zorvik_tools::audio {

enum class Vowel { A, E, I, O, U, Uh };

struct Syllable {
  Vowel from;
  Vowel to;
  double seconds;
  double pitchFrom;  // Hz
  double pitchTo;    // Hz
  float loud = 1.0f;
  // 'h' breathes in first, 'b' starts with a soft lip burst, 'm' hums before
  // opening, 'w' glides in from "u", 0 starts on the vowel.
  char onset = 0;
  double gapAfter = 0.04;
};

struct VoiceCharacter {
  double formantScale = 1.0;  // above 1 a smaller creature, below a bigger one
  double vibratoHz = 5.5;
  double vibratoDepth = 0.015;  // fraction of the pitch
  double jitter = 0.0;          // random pitch wander, fraction of the pitch
  double growl = 0.0;           // share of a sub-octave rasp
  double breath = 0.05;         // share of noise in the source
  double brightness = 1.0;      // above 1 brassier, below softer
};

Mono Speak(const std::vector<Syllable>& line, const VoiceCharacter& voice, Random& rng);

}  // namespace zorvik_tools::audio
