// Sounds of the playing field: balls, bricks, baskets, ice, fog, bombs, bees
// and spells.
#include <cmath>

#include "tools/audio/effects.h"
#include "tools/audio/sound_kit.h"

namespace zorvik_tools::audio {

namespace {

// Fine high glass grains scattered over `seconds`, thinning out towards the end.
Mono Sparkles(double seconds, int count, double lowHz, double highHz, Random& rng) {
  Mono out = Silence(seconds);
  for (int i = 0; i < count; ++i) {
    // Squaring u pulls start times towards the beginning: u = 0.5 places a grain at a quarter of
    // seconds.
    const double u = rng.Uniform();
    Place(out, Glass(rng.Range(lowHz, highHz), rng.Range(0.08, 0.25)), seconds * u * u,
          static_cast<float>(rng.Range(0.2, 0.5)));
  }
  return out;
}

Mono Shatter(double seconds, Random& rng) {
  Mono out = Crackle(seconds, 500.0, 2500.0, rng, Hit(0.001, seconds * 0.6));
  Mono tinkle = Sparkles(seconds, 14, 2500.0, 6000.0, rng);
  MixInto(out, tinkle, 0, 0.8f);
  return out;
}

Mono IceCrack(double pitchHz, double seconds, Random& rng) {
  Mono out = Crackle(seconds, 900.0, 1800.0, rng, Hit(0.001, seconds * 0.5));
  // Three layers built from one pitch: crackle, a glass tone at pitchHz, and a short snap
  // band-passed at 0.7 of that pitch (2200 Hz gives 1540 Hz).
  Place(out, Glass(pitchHz, 0.2), 0.0, 0.6f);
  Mono snap = ShapedNoise(0.05, rng, Biquad::BandPass(pitchHz * 0.7, 1.5), Hit(0.0008, 0.04));
  MixInto(out, snap, 0, 0.9f);
  return out;
}

Mono Slide(double fromHz, double toHz, double seconds, Random& rng) {
  return SweptNoise(seconds, fromHz, toHz, 1.2, rng, Swell(seconds, seconds * 0.4, seconds * 0.4));
}

// A bee: a buzzing saw with a fast wing flutter, filtered to a thin drone.
// Every rate is a whole number of cycles per loop so the loop is seamless.
Mono BeeBuzz(Random&) {
  constexpr double LOOP = 1.0;
  constexpr double BASE = 190.0, WOBBLE = 6.0, WOBBLE_DEPTH = 9.0, WINGS = 23.0;
  auto source = [&](double t) {
    // The phase is the integral of BASE + WOBBLE_DEPTH * sin(2 pi WOBBLE t), so the pitch is 190
    // Hz swinging by 9 Hz six times a second. At t = 1 the cosine term is back to zero, so the
    // phase is exactly 190 whole cycles and the saw meets its own start.
    const double phase =
        BASE * t + WOBBLE_DEPTH / (2.0 * PI * WOBBLE) * (1.0 - std::cos(2.0 * PI * WOBBLE * t));
    // A plain saw from the fractional phase, from -1 to +1, with no smoothing at the jump.
    const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
    // The flutter scales the amplitude between 0.5 and 1.0, 23 times per loop.
    const double wings = 0.75 + 0.25 * std::sin(2.0 * PI * WINGS * t);
    return static_cast<float>(saw * wings);
  };
  // The filters are captured by reference, so Periodic's first pass leaves them settled for the
  // second.
  Biquad body = Biquad::BandPass(900.0, 1.2);
  Biquad buzz = Biquad::BandPass(2400.0, 2.0);
  // The two bands filter the same input in parallel and are summed, the upper band at 0.6.
  return Periodic(LOOP, source, [&](float x) { return body.Process(x) + 0.6f * buzz.Process(x); });
}

// Time stretched: a deep slow "whoom" that breathes twice per loop under a
// hollow fifth, with a faint swept air layer crossfaded into itself.
Mono SlowMotion(Random& rng) {
  constexpr double LOOP = 4.0;
  auto source = [](double t) {
    // At 0.5 Hz the breath cycles every 2 s, twice per loop. The -pi/2 starts it at its low of
    // 0.2, at t = 0 and at the loop's end.
    const double breath = 0.6 + 0.4 * std::sin(2.0 * PI * 0.5 * t - PI / 2.0);
    // 55 Hz and 82.5 Hz stand at 3:2. Over 4 s they run 220 and 330 whole cycles, and the 220-Hz
    // overtone runs 880 under a swell of one cycle per loop.
    const double tone = std::sin(2.0 * PI * 55.0 * t) + 0.5 * std::sin(2.0 * PI * 82.5 * t) +
                        0.25 * std::sin(2.0 * PI * 220.0 * t) * (0.5 + 0.5 * std::sin(2.0 * PI * 0.25 * t));
    return static_cast<float>(tone * breath);
  };
  Biquad soften = Biquad::LowPass(900.0);
  Mono out = Periodic(LOOP, source, [&](float x) { return soften.Process(x); });
  constexpr double FADE = 0.5;
  // The air runs half a second past the loop, with half-second fades at both ends. Folding lays
  // its fading tail over its rising head, which makes a crossfade at the loop point.
  Mono air = SweptNoise(LOOP + FADE, 300.0, 700.0, 2.0, rng, Swell(LOOP + FADE, FADE, FADE));
  FoldLoop(air, FramesFor(LOOP));
  MixInto(out, air, 0, 0.5f);
  return out;
}

Mono BoilingWater(Random& rng) {
  constexpr double SECONDS = 1.5;
  Mono out = ShapedNoise(SECONDS, rng, Biquad::LowPass(500.0), Swell(SECONDS, 0.3, 0.5));
  for (int i = 0; i < 45; ++i) {
    // Start times stop at 1.35 s, leaving 0.15 s before the 1.5-s end.
    const double at = rng.Range(0.05, SECONDS - 0.15);
    Place(out, Bubble(rng.Range(350.0, 1300.0), rng.Range(0.02, 0.06)), at,
          static_cast<float>(rng.Range(0.3, 0.8)));
  }
  return out;
}

Mono CoinCollect(Random& rng) {
  Mono out;
  double at = 0.0;
  // Six coins at random pitches; at accumulates random gaps of 30 to 70 ms, so each coin lands
  // after the one before.
  for (int i = 0; i < 6; ++i) {
    Place(out, Coin(rng.Range(2600.0, 4000.0), rng), at, static_cast<float>(rng.Range(0.5, 1.0)));
    at += rng.Range(0.03, 0.07);
  }
  // The closing coin has a fixed pitch and full gain and comes 30 ms after the last gap.
  Place(out, Coin(4186.0, rng), at + 0.03, 1.0f);
  return out;
}

}  // namespace

void AddGameplayEffects(std::vector<Effect>& effects) {
  // One-shots get the default -3 dB peak. loop sets its own peak and marks the entry so
  // RenderEffect skips the edge fades.
  auto add = [&](const char* path, std::function<Mono(Random&)> make) {
    effects.push_back({path, false, make});
  };
  auto loop = [&](const char* path, std::function<Mono(Random&)> make, float peakDb) {
    effects.push_back({path, true, make, peakDb});
  };

  add("sounds/collect_right", [](Random& rng) {
    // Glass notes 88 and 95 struck 70 ms apart; the glint enters with the second note.
    Mono out = Arpeggio({88, 95}, 0.07, 0.6, Glass);
    Mono glint = Sparkles(0.4, 5, 5000.0, 8000.0, rng);
    MixInto(out, glint, FramesFor(0.07), 0.3f);
    return out;
  });
  add("sounds/collect_wrong", [](Random& rng) {
    Mono out = Glide(Wave::Sine, 150.0, 60.0, 0.4, Hit(0.004, 0.3));
    Mono thud = ShapedNoise(0.2, rng, Biquad::LowPass(400.0), Hit(0.002, 0.12));
    MixInto(out, thud, 0, 0.8f);
    Mono body = Wood(105.0, 0.25, rng);
    // The wooden body is low-passed at 700 Hz before it joins the falling sine and the thud.
    LowPass(body, 700.0);
    MixInto(out, body, 0, 0.6f);
    return out;
  });
  add("sounds/switch", [](Random& rng) {
    Mono out = Wood(880.0, 0.08, rng);
    // A higher knock 35 ms later turns the single knock into a two-part click.
    Place(out, Wood(1180.0, 0.06, rng), 0.035, 0.8f);
    return out;
  });
  add("sounds/cnock", [](Random& rng) {
    Mono out = Wood(620.0, 0.12, rng);
    LowPass(out, 4000.0);
    return out;
  });
  add("sounds/hit_metal_01", [](Random& rng) {
    Mono out = Metal(1250.0, 0.4, rng);
    Mono tick = ShapedNoise(0.01, rng, Biquad::HighPass(3000.0), Hit(0.0005, 0.008));
    MixInto(out, tick, 0, 0.3f);
    return out;
  });
  add("sounds/ball_bang", [](Random& rng) {
    Mono out = Glide(Wave::Sine, 420.0, 80.0, 0.2, Hit(0.002, 0.18));
    Mono burst = ShapedNoise(0.25, rng, Biquad::BandPass(1800.0, 0.8), Hit(0.001, 0.15));
    MixInto(out, burst, 0, 0.9f);
    Mono glint = Sparkles(0.5, 8, 3000.0, 7000.0, rng);
    MixInto(out, glint, FramesFor(0.02), 0.4f);
    return out;
  });
  add("sounds/bomb", [](Random& rng) {
    Mono out = Boom(1.3, 60.0, 500.0, rng);
    // The reverb lengthens the buffer by a 0.6-s tail, and RenderEffect then fades the last 20 ms.
    AddReverb(out, 0.7, 0.6, 0.5f, 0.6);
    return out;
  });
  add("sounds/coin_collect", CoinCollect);
  add("sounds/spells/basket_up", [](Random& rng) {
    Mono out = Glide(Wave::Triangle, 300.0, 900.0, 0.35, Swell(0.35, 0.05, 0.15));
    Mono air = Slide(600.0, 2400.0, 0.35, rng);
    MixInto(out, air, 0, 0.5f);
    return out;
  });
  add("sounds/spells/basket_down", [](Random& rng) {
    Mono out = Glide(Wave::Triangle, 800.0, 250.0, 0.3, Swell(0.3, 0.03, 0.12));
    Mono air = Slide(2400.0, 600.0, 0.3, rng);
    MixInto(out, air, 0, 0.5f);
    Place(out, Wood(300.0, 0.15, rng), 0.28, 0.8f);
    return out;
  });
  add("sounds/spells/basket_change", [](Random& rng) {
    Mono out = Glide(Wave::Triangle, 400.0, 1000.0, 0.18, Swell(0.18, 0.03, 0.08));
    // The down-glide starts 20 ms after the up-glide ends (0.18 + 0.02 = 0.2 s). Each glide has an
    // air slide placed at the same time.
    Place(out, Glide(Wave::Triangle, 1000.0, 400.0, 0.18, Swell(0.18, 0.03, 0.08)), 0.2);
    Place(out, Slide(700.0, 3000.0, 0.18, rng), 0.0, 0.4f);
    Place(out, Slide(3000.0, 700.0, 0.18, rng), 0.2, 0.4f);
    return out;
  });
  add("sounds/boiling_water", BoilingWater);
  add("sounds/time_reverse", [](Random& rng) {
    Mono chord = Bell(NoteHz(72), 1.0);
    MixInto(chord, Bell(NoteHz(76), 1.0), 0, 0.8f);
    MixInto(chord, Bell(NoteHz(79), 1.0), 0, 0.7f);
    // The three bells are mixed first and then reversed, so they swell up to a sudden stop.
    Mono out = Reversed(chord);
    // The air layer takes its length from the reversed chord, so both end together.
    Mono air = Slide(4000.0, 500.0, static_cast<double>(out.size()) / SAMPLE_RATE, rng);
    MixInto(out, air, 0, 0.3f);
    return out;
  });
  add("sounds/ice_breaking", [](Random& rng) {
    Mono out = Shatter(0.7, rng);
    Mono thump = Glide(Wave::Sine, 200.0, 90.0, 0.15, Hit(0.002, 0.12));
    MixInto(out, thump, 0, 0.7f);
    return out;
  });
  add("sounds/ice", [](Random& rng) {
    Mono out = Sparkles(0.9, 24, 3000.0, 7500.0, rng);
    Mono frost = ShapedNoise(0.9, rng, Biquad::HighPass(5000.0), Swell(0.9, 0.1, 0.6));
    MixInto(out, frost, 0, 0.15f);
    return out;
  });
  add("sounds/ice_bomb", [](Random& rng) {
    Mono out = Boom(1.0, 70.0, 700.0, rng);
    Mono shatter = Shatter(0.8, rng);
    MixInto(out, shatter, FramesFor(0.02), 0.7f);
    AddReverb(out, 0.6, 0.5, 0.4f, 0.4);
    return out;
  });
  const double crackPitches[] = {2200.0, 2800.0, 1900.0};
  for (int i = 0; i < 3; ++i) {
    // Produces the paths sounds/ice_damage_00, _01 and _02.
    const std::string path = "sounds/ice_damage_0" + std::to_string(i);
    const double pitch = crackPitches[i];
    // The lambda copies pitch and i because it runs after this loop has finished. The lengths come
    // out as 0.18, 0.23 and 0.28 s.
    effects.push_back(
        {path, false, [pitch, i](Random& rng) { return IceCrack(pitch, 0.18 + 0.05 * i, rng); }});
  }
  add("sounds/unlock", [](Random& rng) {
    Mono out = Metal(2200.0, 0.08, rng);
    Place(out, Metal(1400.0, 0.15, rng), 0.12, 0.9f);
    Place(out, Bell(NoteHz(91), 0.8), 0.25, 0.7f);
    return out;
  });
  add("sounds/fog_bomb", [](Random& rng) {
    // A rising noise sweep over a low poof low-passed at 400 Hz.
    Mono out = SweptNoise(1.0, 300.0, 2500.0, 0.8, rng, Swell(1.0, 0.08, 0.7));
    Mono poof = Boom(0.6, 80.0, 300.0, rng);
    LowPass(poof, 400.0);
    MixInto(out, poof, 0, 0.8f);
    return out;
  });
  add("sounds/spells/hammer_spell_down", [](Random& rng) {
    Mono out = Boom(0.8, 55.0, 300.0, rng);
    MixInto(out, Wood(180.0, 0.25, rng), 0, 0.9f);
    MixInto(out, Stone(260.0, rng), 0, 0.6f);
    return out;
  });
  // Both loops peak at -6 dB and get no edge fades, so their seams rely on how their recipes are
  // built.
  loop("sounds/spells/slow_motion", SlowMotion, -6.0f);
  loop("sounds/fly_bees/01_fly_bees_looped", BeeBuzz, -6.0f);
  add("sounds/fly_bees/02_fly_bees_click", [](Random& rng) {
    Mono out = ShapedNoise(0.1, rng, Biquad::BandPass(1500.0, 0.9), Hit(0.001, 0.06));
    MixInto(out, Wood(320.0, 0.08, rng), 0, 0.6f);
    Mono zap = Glide(Wave::Saw, 420.0, 180.0, 0.25, Hit(0.01, 0.2));
    LowPass(zap, 2500.0);
    Place(out, zap, 0.03, 0.35f);
    return out;
  });
  add("sounds/bomb_miss", [](Random& rng) {
    Mono out = Wood(150.0, 0.2, rng);
    LowPass(out, 900.0);
    MixInto(out, Metal(620.0, 0.25, rng), 0, 0.3f);
    Mono dust = ShapedNoise(0.4, rng, Biquad::BandPass(900.0, 0.7), Hit(0.01, 0.3));
    MixInto(out, dust, 0, 0.4f);
    return out;
  });
  add("sounds/bomb_fish", [](Random& rng) {
    Mono out = ShapedNoise(0.6, rng, Biquad::LowPass(2200.0), Hit(0.004, 0.45));
    // Twelve bubbles at random times between 0.05 and 0.5 s over a low-passed splash.
    for (int i = 0; i < 12; ++i)
      Place(out, Bubble(rng.Range(300.0, 900.0), rng.Range(0.03, 0.08)), rng.Range(0.05, 0.5),
            static_cast<float>(rng.Range(0.3, 0.7)));
    MixInto(out, Glide(Wave::Sine, 160.0, 70.0, 0.25, Hit(0.003, 0.2)), 0, 0.8f);
    return out;
  });
  add("sounds/bomb_health", [](Random&) {
    Mono out = Glide(Wave::Sine, 300.0, 620.0, 0.3, Hit(0.005, 0.3));
    Place(out, Bell(NoteHz(84), 0.7), 0.08, 0.6f);
    return out;
  });
  add("sounds/healing", [](Random& rng) {
    // Five glass notes 90 ms apart, over a slow swell of swept noise at 0.25.
    Mono out = Arpeggio({72, 76, 79, 84, 88}, 0.09, 0.8, Glass);
    Mono warmth = SweptNoise(1.2, 400.0, 3000.0, 2.0, rng, Swell(1.2, 0.4, 0.6));
    MixInto(out, warmth, 0, 0.25f);
    return out;
  });
  add("sounds/win", [](Random&) { return Arpeggio({84, 88, 91, 96}, 0.1, 1.0, Bell); });
  add("sounds/defeat", [](Random&) {
    Mono out;
    // Four notes, each a semitone lower than the last, starting 0.3 s apart.
    const double notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
      const double hz = NoteHz(notes[i]);
      // The first three last 0.28 s, leaving 20 ms gaps. The last is held 0.8 s and its pitch
      // drops by 6% as it fades.
      const double length = i == 3 ? 0.8 : 0.28;
      Mono tone =
          Glide(Wave::Triangle, hz, i == 3 ? hz * 0.94 : hz, length, Swell(length, 0.02, length * 0.5));
      Place(out, tone, 0.3 * i);
    }
    // A single low-pass over the whole phrase dulls all four notes together.
    LowPass(out, 2500.0);
    return out;
  });
}

}  // namespace zorvik_tools::audio
