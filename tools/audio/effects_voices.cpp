// Voices: the comic cheers of the playing field, the bee's giggle and each
// boss's shout at the start of its fight and its cry when beaten. Every boss
// has a voice of its own: its size (formants), pitch, and a manner (growl,
// gurgle, rattle, trumpet).
#include <cmath>

#include "tools/audio/effects.h"
#include "tools/audio/sound_kit.h"
#include "tools/audio/voice.h"

namespace zorvik_tools::audio {

namespace {

using V = Vowel;

// Builds the voice effects: the field's cheers, the bee's giggle, and a start shout and a death
// cry for each boss, plus boss 7's flight call. BossVoices returns a table of per-boss settings,
// and AddVoiceEffects turns each entry into two named effects. Every effect is a lambda that
// synthesizes its sound only when it is called with a Random. The lambdas capture their syllables
// and settings by value. Death cries may mix an extra layer from a function pointer under the
// speech, and SpeakWithRoom adds reverb only when the amount is positive.
struct BossVoice {
  // Formatted into the effect paths as at least two digits, so 1 gives boss_01_start and
  // boss_01_death.
  int number;
  VoiceCharacter character;
  std::vector<Syllable> start;
  std::vector<Syllable> death;
  // Extra colour mixed under the death cry (bubbles, bones, slush), if any.
  Mono (*deathExtra)(Random&);
  // Passed to SpeakWithRoom; zero or less skips the reverb.
  float reverb;
};

// Sixteen bubbles with random parameters, each placed at a random time between 0.1 and 0.9 s in a
// one-second buffer at a random gain of 0.2 to 0.5.
Mono Bubbles(Random& rng) {
  Mono out = Silence(1.0);
  for (int i = 0; i < 16; ++i)
    Place(out, Bubble(rng.Range(250.0, 800.0), rng.Range(0.03, 0.08)), rng.Range(0.1, 0.9),
          static_cast<float>(rng.Range(0.2, 0.5)));
  return out;
}

// Nine wood knocks, the first at 0.45 s and each later one 30 to 80 ms after the one before, so
// the eight gaps span 0.24 to 0.64 s.
Mono BoneClatter(Random& rng) {
  Mono out = Silence(1.0);
  double at = 0.45;
  for (int i = 0; i < 9; ++i) {
    Place(out, Wood(rng.Range(900.0, 1800.0), 0.05, rng), at, static_cast<float>(rng.Range(0.3, 0.6)));
    at += rng.Range(0.03, 0.08);
  }
  return out;
}

// 1.4 s of noise low-passed at 1400 Hz, shaped by a swell envelope.
Mono Slush(Random& rng) {
  return ShapedNoise(1.4, rng, Biquad::LowPass(1400.0), Swell(1.4, 0.4, 0.8));
}

// Three swept-noise flaps of 0.16 s each, starting 0.14 s apart, with gains 1.0, 0.85 and 0.7.
Mono WingFlaps(Random& rng) {
  Mono out;
  for (int i = 0; i < 3; ++i)
    Place(out, SweptNoise(0.16, 350.0, 1400.0, 1.2, rng, Swell(0.16, 0.05, 0.1)), 0.14 * i, 1.0f - 0.15f * i);
  return out;
}

// Seven bosses numbered 1 to 7. Only 3, 5 and 6 have a death extra; the others leave it null.
std::vector<BossVoice> BossVoices() {
  std::vector<BossVoice> voices;
  // 1: the man with the hive cart, a gruff farmer.
  voices.push_back({1,
                    {0.95, 5.0, 0.02, 0.03, 0.15, 0.06, 1.0},
                    {{V::E, V::E, 0.16, 140, 160, 1.0f, 'h', 0.02},
                     {V::A, V::A, 0.26, 185, 150, 1.0f, 0, 0.06},
                     {V::O, V::U, 0.32, 165, 130, 0.9f, 'h', 0.0}},
                    {{V::O, V::O, 0.3, 160, 130, 1.0f, 0, 0.05}, {V::O, V::U, 0.7, 140, 75, 0.9f, 'm', 0.0}},
                    nullptr,
                    0.15f});
  // 2: a goblin that cackles through its nose.
  voices.push_back({2,
                    {1.25, 6.0, 0.02, 0.02, 0.0, 0.04, 1.5},
                    {{V::A, V::A, 0.2, 240, 280, 1.0f, 'm', 0.03},
                     {V::A, V::A, 0.1, 300, 290, 0.8f, 'h', 0.02},
                     {V::A, V::A, 0.1, 310, 300, 0.8f, 'h', 0.02},
                     {V::A, V::A, 0.16, 330, 260, 0.9f, 'h', 0.0}},
                    {{V::A, V::A, 0.2, 300, 330, 1.0f, 'm', 0.0}, {V::A, V::U, 0.6, 330, 140, 0.9f, 0, 0.0}},
                    nullptr,
                    0.1f});
  // 3: the fish, gurgling through water.
  voices.push_back({3,
                    {1.1, 11.0, 0.06, 0.02, 0.0, 0.12, 0.9},
                    {{V::U, V::Uh, 0.14, 190, 200, 0.9f, 'b', 0.03},
                     {V::U, V::Uh, 0.14, 200, 210, 0.9f, 'b', 0.05},
                     {V::U, V::U, 0.36, 220, 260, 1.0f, 'b', 0.0}},
                    {{V::U, V::U, 0.9, 230, 90, 1.0f, 'b', 0.0}},
                    Bubbles,
                    0.15f});
  // 4: the churban, a huge hollow voice from inside a wooden idol.
  voices.push_back({4,
                    {0.72, 4.0, 0.02, 0.02, 0.4, 0.05, 0.8},
                    {{V::O, V::U, 0.35, 75, 72, 1.0f, 'm', 0.02},
                     {V::A, V::A, 0.22, 85, 80, 1.0f, 'b', 0.02},
                     {V::A, V::A, 0.35, 90, 70, 1.0f, 0, 0.0}},
                    {{V::O, V::O, 0.4, 85, 80, 1.0f, 0, 0.0}, {V::A, V::Uh, 0.9, 80, 45, 1.0f, 'h', 0.0}},
                    nullptr,
                    0.45f});
  // 5: the skeleton, a dry rattling cackle.
  voices.push_back({5,
                    {1.05, 7.0, 0.03, 0.08, 0.05, 0.3, 1.2},
                    {{V::E, V::E, 0.09, 190, 200, 1.0f, 'h', 0.02},
                     {V::E, V::E, 0.09, 200, 205, 0.9f, 'h', 0.02},
                     {V::E, V::E, 0.09, 205, 210, 0.9f, 'h', 0.02},
                     {V::E, V::Uh, 0.22, 215, 170, 1.0f, 'h', 0.0}},
                    {{V::A, V::A, 0.7, 220, 110, 1.0f, 0, 0.0}},
                    BoneClatter,
                    0.1f});
  // 6: the snowman, a jolly deep laugh; beaten, he melts away.
  voices.push_back({6,
                    {0.85, 5.0, 0.02, 0.01, 0.05, 0.04, 0.9},
                    {{V::O, V::O, 0.16, 115, 120, 0.9f, 'h', 0.05},
                     {V::O, V::O, 0.16, 120, 125, 0.9f, 'h', 0.05},
                     {V::O, V::O, 0.32, 140, 110, 1.0f, 'h', 0.0}},
                    {{V::O, V::U, 1.2, 130, 55, 1.0f, 0, 0.0}},
                    Slush,
                    0.2f});
  // 7: the flying beast, a trumpeting nasal call.
  voices.push_back(
      {7,
       {1.0, 6.5, 0.04, 0.02, 0.0, 0.03, 2.6},
       {{V::U, V::U, 0.12, 240, 250, 0.8f, 'h', 0.02}, {V::U, V::O, 0.55, 260, 420, 1.0f, 'w', 0.0}},
       {{V::O, V::U, 1.1, 420, 140, 1.0f, 'w', 0.0}},
       nullptr,
       0.2f});
  return voices;
}

// Speaks the line, then adds reverb on the whole result only for a positive amount.
Mono SpeakWithRoom(const std::vector<Syllable>& line, const VoiceCharacter& voice, float reverb,
                   Random& rng) {
  Mono out = Speak(line, voice, rng);
  if (reverb > 0.0f) AddReverb(out, 0.5, 0.5, reverb, 0.4);
  return out;
}

}  // namespace

// Appends every voice effect to the caller's list; it adds nothing else to the list.
void AddVoiceEffects(std::vector<Effect>& effects) {
  const VoiceCharacter cheer{1.15, 5.5, 0.025, 0.01, 0.0, 0.05, 1.2};
  // The lambda copies the line and the voice, so each effect stays valid after this function
  // returns.
  auto add = [&](const char* path, std::vector<Syllable> line, VoiceCharacter voice) {
    effects.push_back(
        {path, false, [line, voice](Random& rng) { return SpeakWithRoom(line, voice, 0.15f, rng); }});
  };
  add("sounds/interface/040_wow_01", {{V::A, V::U, 0.42, 240, 300, 1.0f, 'w', 0.0}}, cheer);
  add("sounds/interface/041_wow_02",
      {{V::O, V::O, 0.3, 200, 330, 1.0f, 'w', 0.0}, {V::A, V::U, 0.35, 330, 220, 1.0f, 'w', 0.0}},
      VoiceCharacter{1.0, 5.0, 0.03, 0.01, 0.05, 0.05, 1.3});
  add("sounds/interface/042_uhuuu_01",
      {{V::U, V::U, 0.12, 300, 340, 0.9f, 0, 0.02}, {V::U, V::U, 0.45, 340, 420, 1.0f, 'h', 0.0}}, cheer);
  add("sounds/interface/043_uhuuu_02",
      {{V::I, V::U, 0.15, 380, 420, 0.9f, 0, 0.02}, {V::U, V::U, 0.5, 440, 520, 1.0f, 'h', 0.0}},
      VoiceCharacter{1.3, 6.0, 0.03, 0.01, 0.0, 0.05, 1.1});
  // The giggle is two syllables. Under it sits a 0.5 s saw buzz gliding from 200 to 230 Hz,
  // low-passed at 1800 Hz and mixed in at 0.08 from the start.
  effects.push_back({"sounds/fly_bees/03_fly_bees_catch_say", false, [](Random& rng) {
                       const VoiceCharacter bee{1.9, 9.0, 0.03, 0.02, 0.0, 0.08, 1.6};
                       Mono out = Speak({{V::I, V::I, 0.11, 620, 700, 1.0f, 'h', 0.02},
                                         {V::I, V::E, 0.17, 700, 540, 1.0f, 'h', 0.0}},
                                        bee, rng);
                       Mono buzz = Glide(Wave::Saw, 200.0, 230.0, 0.5, Swell(0.5, 0.05, 0.2));
                       LowPass(buzz, 1800.0);
                       MixInto(out, buzz, 0, 0.08f);
                       return out;
                     }});

  // BossVoices() returns a temporary vector, so each lambda captures its BossVoice by value rather
  // than by reference.
  for (const BossVoice& boss : BossVoices()) {
    char prefix[64];
    // %.2i pads to two digits, so boss 7 gives "sounds/boss_voices/boss_07_".
    std::snprintf(prefix, sizeof prefix, "sounds/boss_voices/boss_%.2i_", boss.number);
    effects.push_back({std::string(prefix) + "start", false, [boss](Random& rng) {
                         return SpeakWithRoom(boss.start, boss.character, boss.reverb, rng);
                       }});
    effects.push_back({std::string(prefix) + "death", false, [boss](Random& rng) {
                         Mono out = SpeakWithRoom(boss.death, boss.character, boss.reverb, rng);
                         if (boss.deathExtra != nullptr) MixInto(out, boss.deathExtra(rng), 0, 0.5f);
                         return out;
                       }});
  }
  // Only boss 7 gets a flight call, so it is added after the loop. It is three wing flaps with a
  // short trumpet syllable placed at 0.3 s, and the trumpet character repeats boss 7's settings.
  effects.push_back({"sounds/boss_voices/boss_07_fly", false, [](Random& rng) {
                       Mono out = WingFlaps(rng);
                       const VoiceCharacter trumpet{1.0, 6.5, 0.04, 0.02, 0.0, 0.03, 2.6};
                       Place(out, Speak({{V::U, V::O, 0.22, 300, 360, 0.7f, 'h', 0.0}}, trumpet, rng), 0.3);
                       return out;
                     }});
}

}  // namespace zorvik_tools::audio
