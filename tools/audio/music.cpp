/*
 * Builds and renders the game's music catalogue. BuildTheme turns a theme's per-bar chord and
 * melody strings into a two-pass Song. The bass, arpeggio and drum patterns come from the theme's
 * energy, and RenderSong turns the Song into stereo. Jingle builds the two short four-bar songs,
 * and JungleAmbience synthesizes its stereo bed directly without a Song. AllTracks pairs each
 * output path and purpose with one of these generators. RenderTrack runs a generator and scales
 * the result to the track's peak level. Every generator uses a fixed seed of its own.
 */
#include "tools/audio/music.h"

#include <algorithm>
#include <cmath>

#include "tools/audio/sound_kit.h"

namespace zorvik_tools::audio {

namespace {

// The ambience sits well under whatever theme plays beside it.
constexpr float AMBIENCE_PEAK_DB = -10.0f;

// A theme: sixteen bars of chords and melody (eight eighth-note steps a bar),
// played twice; the second time the melody moves to a second voice and the
// accompaniment fills out. `energy` runs from 0 (menu) to 5 (the last fight)
// and chooses the bass, the arpeggios and the drums.
struct Theme {
  double bpm;
  int energy;
  // One chord name per bar; BuildTheme reads entries 0 to 15 for each pass.
  std::vector<std::string> chords;
  // One eight-step melody string per bar, indexed like the chords.
  std::vector<std::string> melody;
  Instrument lead;
  Instrument secondLead;
};

constexpr int THEME_BARS = 16;

// Each character of steps is a sixteenth note (0.25 beat), so sixteen characters fill a four-beat
// bar. For example, "....s.......s..." puts hits at beats 1.0 and 3.0 of the bar. Each hit's
// velocity is scaled by a random 0.8 to 1.0, and an empty string adds nothing.
void AddPattern(Part& part, const std::string& steps, char hit, double barBeat, double midi, float velocity,
                Random& rng) {
  for (size_t i = 0; i < steps.size(); ++i)
    if (steps[i] == hit)
      part.notes.push_back({barBeat + 0.25 * static_cast<double>(i), 0.25, midi,
                            velocity * static_cast<float>(rng.Range(0.8, 1.0))});
}

// Each string is a sixteen-step pattern for AddPattern; an empty string keeps that part silent for
// this energy.
struct DrumKit {
  const char* kick;
  const char* snare;
  const char* shaker;
  const char* conga;  // 'c' high, 'l' low
  const char* fill;   // toms on the last bar of every four
};

// Energy 5, and any value outside 0 to 4, falls to the densest kit.
DrumKit KitFor(int energy) {
  switch (energy) {
    case 0:
      return {"", "", "..h...h...h...h.", "", ""};
    case 1:
      return {"", "", "h.h.h.h.h.h.h.h.", "l.c..c.l..c.lc..", ""};
    case 2:
      return {"k.....k.k.......", "....s.......s...", "hhhhhhhhhhhhhhhh", "..c..c....c.l...", ""};
    case 3:
      return {"k...k...k...k...", "....s.......s..s", "h.h.h.h.h.h.h.h.", "..c...c...c...c.",
              "........t.t.tttt"};
    case 4:
      return {"k..k..k.k..k..k.", "....s.......s...", "hhhhhhhhhhhhhhhh", "", "t.....t...t.t.tt"};
    default:
      return {"k.k.k.k.k.k.k.k.", "....s.......s.ss", "hhhhhhhhhhhhhhhh", "", "tt.tt.tt..t.tttt"};
  }
}

// Bass steps in eighths: 'r' root, 'f' fifth, 'o' octave.
const char* BassFor(int energy) {
  // Energy 4 and up share the last pattern.
  switch (energy) {
    case 0:
      return "r-------";
    case 1:
      return "r---f---";
    case 2:
      return "r-.rf-.r";
    case 3:
      return "rrorrorr";
    default:
      return "rrorrfro";
  }
}

// Two passes of sixteen four-beat bars, so song bar n starts at beat 4n. Pass 0 gives the melody
// to the lead; pass 1 gives it to the second voice.
Song BuildTheme(const Theme& theme, uint64_t seed) {
  Random rng(seed);
  Song song;
  song.bpm = theme.bpm;
  song.bars = 2 * THEME_BARS;
  // When busy, the pad is quieter and the second pass plays its arpeggios in sixteenths.
  const bool busy = theme.energy >= 2;

  // Every part starts with no notes and fills bar by bar; the parts are copied into the song only
  // at the end.
  Part lead{theme.lead, {}, 0.55f, -0.1f, 0.3f};
  Part second{theme.secondLead, {}, 0.5f, 0.15f, 0.3f};
  Part pad{Pad, {}, busy ? 0.18f : 0.22f, 0.0f, 0.5f};
  Part arp{theme.energy >= 3 ? Kalimba : Marimba, {}, 0.28f, 0.35f, 0.25f};
  Part bass{Bass, {}, 0.55f, 0.0f, 0.05f};
  Part kick{Kick, {}, 0.7f, 0.0f, 0.05f};
  Part snare{Snare, {}, 0.3f, 0.05f, 0.2f};
  Part shaker{Shaker, {}, 0.12f, 0.4f, 0.1f};
  Part conga{Conga, {}, 0.35f, -0.4f, 0.15f};
  Part tom{Tom, {}, 0.45f, -0.2f, 0.2f};
  const DrumKit kit = KitFor(theme.energy);

  for (int pass = 0; pass < 2; ++pass) {
    for (int bar = 0; bar < THEME_BARS; ++bar) {
      const int songBar = pass * THEME_BARS + bar;
      const double beat = 4.0 * songBar;
      const Chord chord = ParseChord(theme.chords[static_cast<size_t>(bar)]);

      // The melody steps are eighths (0.5 beat) counted from the bar's first beat.
      std::vector<Note> tune = ParseMelody(theme.melody[static_cast<size_t>(bar)], beat, 0.5);
      if (pass == 0) {
        lead.notes.insert(lead.notes.end(), tune.begin(), tune.end());
      } else {
        second.notes.insert(second.notes.end(), tune.begin(), tune.end());
        // From energy 3 up, the lead doubles the second pass an octave lower at a fixed velocity
        // of 0.6.
        if (theme.energy >= 3)
          for (Note n : tune) lead.notes.push_back({n.beat, n.beats, n.midi - 12, 0.6f});
      }

      // The pad holds every chord tone for the whole bar, one octave above the chord root.
      for (int interval : chord.intervals)
        pad.notes.push_back({beat, 4.0, static_cast<double>(chord.root + 12 + interval), 0.7f});

      // Arpeggio up and down through the chord; sixteenths the second time when busy.
      std::vector<int> tones;
      // The chord tones, plus the root two octaves up as the top tone.
      for (int interval : chord.intervals) tones.push_back(chord.root + 12 + interval);
      tones.push_back(chord.root + 24);
      // ORDER walks up and back down the tones; eighths use it once per bar and sixteenths twice.
      static constexpr int ORDER[] = {0, 1, 2, 3, 2, 1, 0, 1};
      const double step = pass == 1 && busy ? 0.25 : 0.5;
      for (int i = 0; i < static_cast<int>(4.0 / step); ++i) {
        // The index is clamped to the last tone if a chord has fewer than four tones. A chord with
        // five tones never reaches its fifth entry.
        const int index = std::min(ORDER[i % 8], static_cast<int>(tones.size()) - 1);
        // Arpeggio notes sound an octave above the tones, with an accent on every fourth note.
        arp.notes.push_back({beat + step * i, step,
                             static_cast<double>(tones[static_cast<size_t>(index)] + 12),
                             i % 4 == 0 ? 0.9f : 0.65f});
      }

      // '-' extends the note before it and '.' is a rest. For "r---f---" the root starts at beat 0
      // and lasts 4 × 0.5 − 0.05 = 1.95 beats, then the fifth does the same from beat 2. The 0.05
      // leaves a gap before the next note.
      const char* bassSteps = BassFor(theme.energy);
      for (int i = 0; i < 8; ++i) {
        const char c = bassSteps[i];
        if (c == '-' || c == '.') continue;
        int length = 1;
        while (i + length < 8 && bassSteps[i + length] == '-') ++length;
        // The fifth is 7 semitones and the octave 12, both above a root one octave below the chord
        // root.
        const int offset = c == 'f' ? 7 : c == 'o' ? 12 : 0;
        bass.notes.push_back({beat + 0.5 * i, 0.5 * length - 0.05,
                              static_cast<double>(chord.root - 12 + offset), i == 0 ? 1.0f : 0.8f});
      }

      // The menu theme keeps its first pass to melody and harmony alone.
      if (theme.energy == 0 && pass == 0) continue;
      AddPattern(kick, kit.kick, 'k', beat, 36, 1.0f, rng);
      AddPattern(snare, kit.snare, 's', beat, 38, 1.0f, rng);
      AddPattern(shaker, kit.shaker, 'h', beat, 42, 1.0f, rng);
      AddPattern(conga, kit.conga, 'c', beat, 64, 0.8f, rng);
      AddPattern(conga, kit.conga, 'l', beat, 57, 0.9f, rng);
      // Fills fall on bars 3, 7, 11 and 15, and their tom pitch alternates between 45 and 48 (bar
      // 3: 45, bar 7: 48).
      if (bar % 4 == 3) AddPattern(tom, kit.fill, 't', beat, 45 + (bar / 4) % 2 * 3, 1.0f, rng);
    }
  }
  // Order of the parts in the song; RenderSong receives them as this vector.
  song.parts = {lead, second, pad, arp, bass, kick, snare, shaker, conga, tom};
  return song;
}

// Each theme passes one number both as its BuildTheme seed and as RenderSong's second argument,
// and the number differs from track to track.
Stereo Menu() {
  return RenderSong(
      BuildTheme({84,
                  0,
                  {"F", "C", "Dm", "Bb", "F", "C", "Bb", "C", "Dm", "Am", "Bb", "F", "Gm", "C", "F", "F"},
                  {"A4 - C5 - F5 - E5 D5", "E5 - - - C5 - - -", "D5 - F5 - A5 - G5 F5", "F5 - - - D5 - - -",
                   "C5 - A4 - C5 - F5 -", "G5 - E5 - C5 - D5 E5", "F5 - D5 - Bb4 - D5 -", "C5 - - - - - . .",
                   "F5 - E5 - D5 - A4 -", "C5 - - - E5 - - -", "D5 - C5 - Bb4 - D5 -", "C5 - - - A4 - - -",
                   "Bb4 - D5 - G5 - F5 E5", "G5 - - - E5 - C5 -", "F5 - - - - - . .", ". . . . . . . ."},
                  Flute,
                  Celesta},
                 1),
      1);
}

Stereo JungleCalm() {
  return RenderSong(
      BuildTheme(
          {96,
           1,
           {"G", "Em", "C", "D", "G", "Em", "Am", "D", "C", "D", "Bm", "Em", "Am", "D", "G", "G"},
           {"D5 . B4 D5 E5 . D5 B4", "G5 - E5 - D5 - B4 -", "C5 . E5 G5 E5 . C5 E5", "D5 - - - A4 - - -",
            "B4 . D5 B4 G4 . B4 D5", "E5 - G5 - B5 - G5 -", "A5 . G5 E5 C5 . E5 G5", "F#5 - - - D5 - . .",
            "E5 - G5 - C6 - B5 A5", "F#5 - A5 - D5 - - -", "D5 . F#5 B5 A5 . F#5 D5", "E5 - - - B4 - - -",
            "C5 . E5 A5 G5 . E5 C5", "D5 - F#5 - A5 - C6 -", "B5 - - - G5 - D5 -", "G5 - - - . . . ."},
           Kalimba,
           Flute},
          2),
      2);
}

Stereo JungleDrive() {
  return RenderSong(
      BuildTheme(
          {112,
           2,
           {"Am", "F", "C", "G", "Am", "F", "G", "E", "F", "G", "Em", "Am", "Dm", "G", "C", "E7"},
           {"A4 C5 E5 . A5 . G5 E5", "F5 - E5 - C5 - A4 -", "G4 C5 E5 . G5 . E5 C5", "D5 - - - B4 - G4 -",
            "A4 C5 E5 . A5 . B5 C6", "A5 - G5 - F5 - E5 -", "D5 . G5 . B5 . D6 .", "B5 - - - G#5 - E5 -",
            "C6 - A5 - F5 - A5 C6", "B5 - G5 - D5 - G5 B5", "G5 - E5 - B4 - E5 G5", "A5 - - - E5 - - -",
            "F5 . A5 . D6 . C6 A5", "B5 . G5 . D5 . F5 G5", "E5 - G5 - C6 - - -", "B5 - G#5 - E5 - D5 -"},
           Marimba,
           Flute},
          3),
      3);
}

Stereo JungleStorm() {
  return RenderSong(
      BuildTheme(
          {128,
           3,
           {"Dm", "Dm", "Bb", "C", "Dm", "Dm", "Bb", "A", "Gm", "Gm", "Dm", "Dm", "Bb", "C", "A", "A7"},
           {"D5 - A4 - D5 E5 F5 -", "E5 - D5 - A4 - - -", "Bb4 - D5 - F5 - G5 -", "E5 - - - C5 - - -",
            "D5 - A4 - D5 E5 F5 -", "A5 - G5 - F5 - E5 -", "F5 - D5 - Bb4 - D5 -", "C#5 - - - E5 - - -",
            "G5 - Bb5 - A5 G5 F5 -", "G5 - D5 - Bb4 - - -", "A5 - F5 - D5 - F5 A5", "D6 - - - A5 - - -",
            "Bb5 - A5 - G5 - F5 -", "G5 - F5 - E5 - C5 -", "C#5 - E5 - A5 - G5 -", "E5 - - - C#5 - - -"},
           Flute,
           Brass},
          4),
      4);
}

Stereo BossTheme() {
  return RenderSong(
      BuildTheme(
          {140,
           4,
           {"Em", "Em", "C", "D", "Em", "Em", "C", "B", "Am", "Am", "Em", "Em", "C", "D", "B", "B7"},
           {"E5 . E5 G5 . E5 B5 .", "A5 G5 F#5 . E5 - - -", "E5 . E5 G5 . C6 B5 .", "A5 - F#5 - D5 - - -",
            "E5 . E5 G5 . E5 B5 .", "D6 C6 B5 . G5 - - -", "C6 - B5 - A5 - G5 -", "F#5 - - - D#5 - - -",
            "A5 . C6 . E6 . C6 A5", "B5 - A5 - G5 - E5 -", "G5 . B5 . E6 . B5 G5", "F#5 - E5 - B4 - - -",
            "C6 - - - G5 - E5 -", "D6 - - - A5 - F#5 -", "D#6 - B5 - F#5 - B5 -", "D#6 - - - . . . ."},
           Brass,
           Brass},
          5),
      5);
}

Stereo FinalBoss() {
  return RenderSong(
      BuildTheme(
          {150,
           5,
           {"Cm", "Ab", "Fm", "G", "Cm", "Ab", "Bb", "G", "Ab", "Bb", "Cm", "Cm", "Fm", "G", "Cm", "G7"},
           {"C5 - Eb5 - G5 - C6 -", "Bb5 - Ab5 - Eb5 - C5 -", "F5 - Ab5 - C6 - Ab5 -", "B5 - - - G5 - D5 -",
            "C6 . G5 . Eb5 . G5 C6", "Eb6 - D6 - C6 - Ab5 -", "Bb5 - D6 - F6 - D6 -", "B5 - - - D6 - - -",
            "C6 - Eb6 - Ab6 - G6 F6", "F6 - D6 - Bb5 - - -", "G6 - Eb6 - C6 - G5 -", "Eb6 - D6 - C6 - - -",
            "Ab5 - C6 - F6 - Eb6 -", "D6 - B5 - G5 - F5 -", "Eb5 - G5 - C6 - - -", "B5 - D6 - G6 - - -"},
           Brass,
           Brass},
          6),
      6);
}

// A jingle of two bars followed by two bars in which its chord dies away, so
// that the game's looping of it leaves a breath between repeats.
Song Jingle(double bpm, const std::string& tune, const std::vector<std::string>& chords, Instrument lead,
            Instrument bell) {
  // Always four bars long whatever the chord count. Each chord starts at beat 4 × bar.
  Song song;
  song.bpm = bpm;
  song.bars = 4;
  // The tune's steps are eighths, so sixteen tokens fill the two sounding bars.
  Part melody{lead, ParseMelody(tune, 0.0, 0.5), 0.6f, -0.1f, 0.35f};
  Part shine{bell, ParseMelody(tune, 0.0, 0.5, 0.5f), 0.3f, 0.3f, 0.4f};
  Part pad{Pad, {}, 0.25f, 0.0f, 0.5f};
  Part bass{Bass, {}, 0.45f, 0.0f, 0.1f};
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const Chord chord = ParseChord(chords[bar]);
    // The last chord is held 6 beats. With two chords, the pad ends at beat 10 of 16, and the bass
    // 0.1 beat earlier.
    const double held = bar + 1 == chords.size() ? 6.0 : 4.0;
    for (int interval : chord.intervals)
      pad.notes.push_back(
          {4.0 * static_cast<double>(bar), held, static_cast<double>(chord.root + 12 + interval), 0.7f});
    bass.notes.push_back(
        {4.0 * static_cast<double>(bar), held - 0.1, static_cast<double>(chord.root - 12), 0.9f});
  }
  song.parts = {melody, shine, pad, bass};
  return song;
}

// Two C bars under a rising C-major figure.
Stereo WinMelody() {
  return RenderSong(Jingle(120, "C5 E5 G5 C6 - E6 - D6   C6 - G5 - C6 - - -", {"C", "C"}, Marimba, Celesta),
                    7);
}

Stereo DefeatMelody() {
  return RenderSong(Jingle(96, "E5 - Eb5 - D5 - C#5 -   C5 - - - A4 - - -", {"Am", "Dm"}, Flute, Marimba), 8);
}

// The second channel's bed: leaves in the wind, crickets and birds, with no
// key or tempo of its own so it sits under any theme.
Stereo JungleAmbience() {
  // The bed is rendered three seconds past the loop length, and FoldLoop then receives the frame
  // count of the 24-second loop.
  constexpr double LOOP = 24.0;
  constexpr double FADE = 3.0;
  Random rng(9);
  Stereo out{Silence(LOOP + FADE), Silence(LOOP + FADE)};
  // Wind is drawn separately for each channel, so the two sides differ.
  for (Mono* side : {&out.left, &out.right}) {
    Mono wind = SweptNoise(LOOP + FADE, 300.0, 500.0, 0.7, rng, Swell(LOOP + FADE, FADE, FADE));
    MixInto(*side, wind, 0, 0.5f);
  }
  // Equal-power panning: the squared gains sum to 1, so pan 0.5 gives about 0.707 to each side.
  // Keeping pan within 0.15 to 0.85 never puts a sound hard on one side.
  auto place = [&](const Mono& sound, double at, float gain) {
    const float pan = static_cast<float>(rng.Range(0.15, 0.85));
    Place(out.left, sound, at, gain * std::sqrt(1.0f - pan));
    Place(out.right, sound, at, gain * std::sqrt(pan));
  };
  // Birds start from 0.5 s every 1.5 to 3.5 s, up to the loop length.
  for (double at = 0.5; at < LOOP; at += rng.Range(1.5, 3.5)) {
    // A bird: a few quick chirps sliding up or down.
    const double base = rng.Range(2200.0, 3800.0);
    const int chirps = 2 + static_cast<int>(rng.Uniform() * 4);
    const bool rising = rng.Uniform() < 0.5;
    for (int i = 0; i < chirps; ++i) {
      const double length = rng.Range(0.05, 0.1);
      // Each chirp glides between base and 1.4 × base, upward or downward for the whole bird, and
      // the chirps start 0.12 s apart.
      place(Glide(Wave::Sine, rising ? base : base * 1.4, rising ? base * 1.4 : base, length,
                  Swell(length, 0.01, 0.03)),
            at + 0.12 * i, 0.35f);
    }
  }
  for (double at = 0.0; at < LOOP; at += rng.Range(0.8, 1.6)) {
    // A cricket: a short trill of a high tone pulsing thirty times a second.
    const double length = rng.Range(0.25, 0.5);
    // A fixed 4600 Hz tone whose level is multiplied by 0.5 + 0.5 sin(2π·30t). That factor swings
    // between 0 and 1 thirty times a second, so a 0.4 s trill pulses twelve times.
    Mono trill = Glide(Wave::Sine, 4600.0, 4600.0, length, [length](double t) {
      return Swell(length, 0.02, 0.05)(t) * static_cast<float>(0.5 + 0.5 * std::sin(2.0 * PI * 30.0 * t));
    });
    place(trill, at, 0.08f);
  }
  FoldLoop(out.left, FramesFor(LOOP));
  FoldLoop(out.right, FramesFor(LOOP));
  return out;
}

}  // namespace

// Only the ambience overrides peakDb (−10); every other track uses the Track default of −4.
std::vector<Track> AllTracks() {
  return {
      {"music/menu_theme.ogg", "main menu, world map and loading screen; calm", Menu},
      {"sounds/music/jungle_calm.ogg", "first levels and the first survival stages; gentle", JungleCalm},
      {"sounds/music/jungle_drive.ogg", "middle levels and survival; bouncy, with drums", JungleDrive},
      {"sounds/music/jungle_storm.ogg", "late levels and survival's last stages; driving", JungleStorm},
      {"sounds/music/boss_theme.ogg", "boss fights", BossTheme},
      {"sounds/music/final_boss.ogg", "the last boss fight", FinalBoss},
      {"sounds/music/jungle_ambience.ogg", "second channel: wind, birds and crickets under any theme",
       JungleAmbience, AMBIENCE_PEAK_DB},
      {"sounds/interface/win_melody.ogg", "victory jingle: goal reached, boss beaten, end story", WinMelody},
      {"sounds/interface/defeat_melody.ogg", "defeat jingle: level or boss lost", DefeatMelody},
  };
}

// gain = 10^(peakDb/20) / peak, applied to both channels, so their balance is kept. At −4 dB the
// target is about 0.631, and a peak of 0.9 gives a gain of about 0.70. A silent render (peak 0) is
// left unscaled, which avoids a division by zero.
Stereo RenderTrack(const Track& track) {
  Stereo song = track.make();
  const float peak = std::max(Peak(song.left), Peak(song.right));
  if (peak > 0.0f) {
    const float gain = static_cast<float>(std::pow(10.0, track.peakDb / 20.0)) / peak;
    for (Mono* side : {&song.left, &song.right})
      for (float& s : *side) s *= gain;
  }
  return song;
}

}  // namespace zorvik_tools::audio
