// A small sequencer: notes on a beat grid played by instruments built from
// oscillators and envelopes, panned, sent to one shared reverb and rendered
// as a stereo loop whose end runs back into its start.
#pragma once

#include <string>
#include <vector>

#include "tools/audio/dsp.h"

namespace zorvik_tools::audio {

struct Stereo {
  Mono left;
  Mono right;
};

// Renders one note: `held` seconds until release; the result may ring longer.
using Instrument = Mono (*)(double hz, double held, float velocity, Random& rng);

struct Note {
  double beat;
  double beats;
  double midi;
  float velocity = 1.0f;
};

struct Part {
  Instrument instrument;
  std::vector<Note> notes;
  float gain = 1.0f;
  float pan = 0.0f;  // -1 left .. 1 right
  float reverbSend = 0.2f;
};

struct Song {
  double bpm = 100.0;
  int beatsPerBar = 4;
  int bars = 16;
  std::vector<Part> parts;
  double roomSize = 0.6;
  float reverbWet = 1.0f;
};

// Every note, and the reverb, is rendered past the end of the song and folded
// back onto its start, so the loop has no gap and no jump.
Stereo RenderSong(const Song& song, uint64_t seed);

// "C5 - E5 . G#4 Bb4": one token per step; a note name starts a note, "-"
// holds the one before, "." rests. Steps are `stepBeats` long.
std::vector<Note> ParseMelody(const std::string& text, double startBeat, double stepBeats,
                              float velocity = 1.0f);

// Chord symbols: a root (C, C#, Db ... B) then "m" (minor), "7", "m7",
// "maj7" or nothing (major). Returns the root's MIDI number in octave 3 and
// the chord's intervals above it.
struct Chord {
  int root;
  std::vector<int> intervals;
};
Chord ParseChord(const std::string& symbol);

// The instruments.
Mono Marimba(double hz, double held, float velocity, Random& rng);
Mono Kalimba(double hz, double held, float velocity, Random& rng);
Mono Flute(double hz, double held, float velocity, Random& rng);
Mono Pad(double hz, double held, float velocity, Random& rng);
Mono Bass(double hz, double held, float velocity, Random& rng);
Mono Brass(double hz, double held, float velocity, Random& rng);
Mono Celesta(double hz, double held, float velocity, Random& rng);
Mono Kick(double hz, double held, float velocity, Random& rng);
Mono Snare(double hz, double held, float velocity, Random& rng);
Mono Shaker(double hz, double held, float velocity, Random& rng);
Mono Conga(double hz, double held, float velocity, Random& rng);
Mono Tom(double hz, double held, float velocity, Random& rng);

}  // namespace zorvik_tools::audio
