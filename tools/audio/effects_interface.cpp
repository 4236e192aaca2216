// Sounds of the menus, panels, books and result screens: wooden, paper, stone
// and glass buttons, sliding panels, chimes, and the interface loops.
#include <cmath>

#include "tools/audio/effects.h"
#include "tools/audio/sound_kit.h"

namespace zorvik_tools::audio {

namespace {

// A panel sliding along wood: an air swell along the move, a knock where it stops.
Mono PanelMove(double seconds, double fromHz, double toHz, double knockHz, bool knockAtEnd, Random& rng) {
  // The noise is low-passed at 3000 Hz before the knock is placed, so the knock keeps its full
  // brightness.
  Mono out = SweptNoise(seconds, fromHz, toHz, 1.0, rng, Swell(seconds, seconds * 0.4, seconds * 0.4));
  LowPass(out, 3000.0);
  // A show puts its knock at 90% of the move; a hide puts it at the start.
  Place(out, Wood(knockHz, 0.15, rng), knockAtEnd ? seconds * 0.9 : 0.0, 0.8f);
  return out;
}

// A row of wooden knocks, as the menu's buttons roll in or out.
Mono Roll(bool in, Random& rng) {
  // A 0.6-s low rumble under the knocks.
  Mono out = ShapedNoise(0.6, rng, Biquad::LowPass(350.0), Swell(0.6, 0.1, 0.3));
  // Rolling in starts with 0.09-s gaps that shrink by 15% per knock (0.09, 0.0765, about 0.065 s).
  // Rolling out starts at 0.04 s and widens by 20% per knock.
  double at = 0.0, gap = in ? 0.09 : 0.04;
  for (int i = 0; i < 7; ++i) {
    // Rolling in climbs from 500 to 860 Hz in 60-Hz steps; rolling out falls from 860 to 500 Hz.
    const double hz = in ? 500.0 + 60.0 * i : 860.0 - 60.0 * i;
    // In both directions the gain climbs from 0.6 to 0.9 over the seven knocks.
    Place(out, Wood(hz, 0.07, rng), at, 0.6f + 0.05f * static_cast<float>(i));
    at += gap;
    gap *= in ? 0.85 : 1.2;
  }
  return out;
}

// Counting points: a bright tick twenty times a second, every other one a
// little higher; the tails of the last ticks fold into the head of the loop.
Mono ScoreTicks(Random& rng) {
  constexpr double LOOP = 0.5;
  Mono out;
  for (int i = 0; i < 10; ++i) {
    // Odd ticks sound at 2900 Hz and even ones at 2600 Hz, each with a quieter 5200-Hz partial.
    Mono tick = Modes({{i % 2 ? 2900.0 : 2600.0, 0.04, 1.0f}, {5200.0, 0.02, 0.3f}}, 0.06, 0.0008);
    MixInto(tick, ShapedNoise(0.01, rng, Biquad::HighPass(4000.0), Hit(0.0005, 0.006)), 0, 0.3f);
    // Ten ticks 0.05 s apart fill the 0.5-s loop. The last, at 0.45 s, rings past the end and is
    // folded onto the first.
    Place(out, tick, 0.05 * i);
  }
  FoldLoop(out, FramesFor(LOOP));
  return out;
}

// Fireworks: whistling launches, bangs and falling crackle with some echo,
// folded into a three-second loop.
Mono Salute(Random& rng) {
  constexpr double LOOP = 3.0;
  Mono out = Silence(LOOP);
  // Four launches. Each whistle's random length decides when its bang follows.
  const double launches[] = {0.0, 0.9, 1.6, 2.3};
  for (double at : launches) {
    const double whistle = rng.Range(0.25, 0.45);
    // The whistle rises from 700-1000 Hz to 1800-2600 Hz over its own length.
    Place(out,
          Glide(Wave::Sine, rng.Range(700.0, 1000.0), rng.Range(1800.0, 2600.0), whistle,
                Swell(whistle, 0.05, 0.05)),
          at, 0.25f);
    Mono bang = Boom(0.5, rng.Range(70.0, 110.0), 1200.0, rng);
    // The bang lands where the whistle ends, and the crackle follows 50 ms later.
    Place(out, bang, at + whistle, 0.8f);
    Place(out, Crackle(0.9, 250.0, 2500.0, rng, Hit(0.05, 0.9)), at + whistle + 0.05, 0.5f);
  }
  // The reverb is added before folding, so the late launches' crackle and echo, which run well
  // past 3 s, wrap into the loop's head as well.
  AddReverb(out, 0.5, 0.5, 0.35f, 0.8);
  FoldLoop(out, FramesFor(LOOP));
  return out;
}

// A quill scratching: short strokes of bright noise, each swelling and fading.
Mono Pen(Random& rng) {
  constexpr double LOOP = 1.2;
  Mono out;
  double at = 0.0;
  // Strokes keep starting until the start time reaches LOOP. The last stroke can run past it and
  // is folded back onto the head.
  while (at < LOOP) {
    // The random draws for length, sweep, gain and gap come from the same rng, so the stroke count
    // depends on the seed.
    const double stroke = rng.Range(0.07, 0.18);
    Place(out,
          SweptNoise(stroke, rng.Range(2500.0, 3500.0), rng.Range(3500.0, 5000.0), 2.5, rng,
                     Swell(stroke, stroke * 0.3, stroke * 0.5)),
          at, static_cast<float>(rng.Range(0.5, 1.0)));
    // The next stroke begins 10 to 60 ms after this one ends.
    at += stroke + rng.Range(0.01, 0.06);
  }
  FoldLoop(out, FramesFor(LOOP));
  return out;
}

Mono Shimmer(double seconds, Random& rng) {
  Mono out = Silence(seconds);
  // Ten glass grains at 4 to 8 kHz, each starting within the first 60% of the length.
  for (int i = 0; i < 10; ++i)
    Place(out, Glass(rng.Range(4000.0, 8000.0), 0.15), rng.Range(0.0, seconds * 0.6),
          static_cast<float>(rng.Range(0.15, 0.35)));
  return out;
}

}  // namespace

void AddInterfaceEffects(std::vector<Effect>& effects) {
  // Prefixes the interface folder and registers a one-shot at the default -3 dB peak.
  auto add = [&](const std::string& name, std::function<Mono(Random&)> make) {
    effects.push_back({"sounds/interface/" + name, false, make});
  };

  add("004_wood_button_roll_in", [](Random& rng) { return Roll(true, rng); });
  add("005_wood_button_roll_out", [](Random& rng) { return Roll(false, rng); });
  add("006_wood_button_over", [](Random& rng) { return Wood(1400.0, 0.05, rng); });
  add("007_wood_button_click", [](Random& rng) {
    Mono out = Wood(780.0, 0.1, rng);
    // A second knock an octave up (1560 = 2 x 780) follows 12 ms later.
    Place(out, Wood(1560.0, 0.05, rng), 0.012, 0.6f);
    return out;
  });
  add("008_paper_button_over",
      [](Random& rng) { return Rustle(0.15, 3000.0, 300.0, rng, Swell(0.15, 0.03, 0.1)); });
  add("009_paper_button_click", [](Random& rng) {
    Mono out = ShapedNoise(0.06, rng, Biquad::HighPass(2000.0), Hit(0.0008, 0.04));
    MixInto(out, Rustle(0.12, 2500.0, 400.0, rng, Hit(0.004, 0.1)), 0, 0.6f);
    return out;
  });
  add("010_stone_button_over", [](Random& rng) {
    Mono out = Stone(320.0, rng);
    LowPass(out, 2500.0);
    return out;
  });
  add("011_stone_button_click", [](Random& rng) {
    Mono out = Stone(220.0, rng);
    Place(out, Stone(180.0, rng), 0.02, 0.7f);
    return out;
  });
  add("012_paper_show", [](Random& rng) {
    Mono out = Rustle(0.5, 2500.0, 120.0, rng, Swell(0.5, 0.06, 0.25));
    Place(out, ShapedNoise(0.1, rng, Biquad::LowPass(600.0), Hit(0.003, 0.08)), 0.4, 0.5f);
    return out;
  });
  add("013_game_field_show", [](Random& rng) { return PanelMove(0.45, 300.0, 1200.0, 200.0, true, rng); });
  add("014_game_field_hide", [](Random& rng) { return PanelMove(0.45, 1200.0, 300.0, 200.0, false, rng); });
  add("015_bonus_panel_show", [](Random& rng) { return PanelMove(0.3, 500.0, 2000.0, 500.0, true, rng); });
  add("016_bonus_panel_hide", [](Random& rng) { return PanelMove(0.3, 2000.0, 500.0, 500.0, false, rng); });
  add("017_side_panels_show", [](Random& rng) {
    Mono out = PanelMove(0.35, 400.0, 1500.0, 300.0, true, rng);
    // The second panel starts 50 ms later and a little higher, so the two knocks land apart.
    Place(out, PanelMove(0.35, 450.0, 1600.0, 340.0, true, rng), 0.05, 0.9f);
    return out;
  });
  add("018_side_panels_hide", [](Random& rng) {
    Mono out = PanelMove(0.35, 1500.0, 400.0, 300.0, false, rng);
    Place(out, PanelMove(0.35, 1600.0, 450.0, 340.0, false, rng), 0.05, 0.9f);
    return out;
  });
  add("019_start_text", [](Random& rng) {
    Mono out = SweptNoise(0.5, 500.0, 4000.0, 1.0, rng, Swell(0.5, 0.3, 0.2));
    // The bells enter at 0.3 s over the rising noise. The 1.2 gain only sets their balance against
    // the noise, because RenderEffect rescales the whole mix to its peak.
    Place(out, Arpeggio({79, 84, 88, 91}, 0.06, 0.9, Bell), 0.3, 1.2f);
    return out;
  });
  add("020_win_text", [](Random& rng) {
    Mono out = Arpeggio({84, 88, 91, 96, 100}, 0.08, 1.1, Bell);
    MixInto(out, Shimmer(1.0, rng), FramesFor(0.3), 0.6f);
    return out;
  });
  add("021_spell_book_show", [](Random& rng) {
    Mono out = Wood(140.0, 0.2, rng);
    LowPass(out, 1200.0);
    Place(out, Rustle(0.3, 2200.0, 150.0, rng, Swell(0.3, 0.05, 0.2)), 0.05, 0.7f);
    return out;
  });
  add("022_spell_book_hide", [](Random& rng) {
    Mono out = Rustle(0.25, 2200.0, 150.0, rng, Swell(0.25, 0.05, 0.1));
    Mono clap = Wood(130.0, 0.15, rng);
    LowPass(clap, 1200.0);
    MixInto(clap, ShapedNoise(0.05, rng, Biquad::BandPass(900.0, 0.8), Hit(0.001, 0.04)), 0, 0.6f);
    // The clap is built separately and placed at 0.22 s, just before the 0.25-s rustle ends.
    Place(out, clap, 0.22);
    return out;
  });
  add("023_spell_book_list", [](Random& rng) {
    Mono out = Rustle(0.35, 2800.0, 90.0, rng, Swell(0.35, 0.08, 0.2));
    MixInto(out, SweptNoise(0.35, 800.0, 3000.0, 1.0, rng, Swell(0.35, 0.1, 0.2)), 0, 0.5f);
    return out;
  });
  add("024_bookmark_click", [](Random& rng) {
    Mono out = Wood(1800.0, 0.03, rng);
    MixInto(out, Rustle(0.06, 3000.0, 300.0, rng, Hit(0.002, 0.05)), 0, 0.5f);
    return out;
  });
  // The loops are pushed directly, with loop set and their own peaks, because add always makes
  // one-shots at -3 dB.
  effects.push_back({"sounds/interface/025_scores_inc", true, ScoreTicks, -4.0f});
  effects.push_back({"sounds/interface/026_salute", true, Salute, -3.0f});
  add("027_medal_show", [](Random& rng) {
    Mono out = Bell(NoteHz(88), 1.2);
    Place(out, Bell(NoteHz(95), 1.0), 0.12, 0.7f);
    // The shimmer enters at 0.1 s, a little before the second bell.
    MixInto(out, Shimmer(1.0, rng), FramesFor(0.1), 0.5f);
    return out;
  });
  add("028_spell_fly", [](Random& rng) {
    Mono out = SweptNoise(0.5, 800.0, 4000.0, 1.5, rng, Swell(0.5, 0.1, 0.3));
    MixInto(out, Shimmer(0.5, rng), 0, 0.6f);
    return out;
  });
  add("029_spell_get", [](Random&) {
    Mono out = Glass(NoteHz(91), 0.5);
    Place(out, Glass(NoteHz(96), 0.5), 0.05, 0.8f);
    return out;
  });
  add("030_spell_use", [](Random& rng) {
    Mono out = Glide(Wave::Saw, 400.0, 1600.0, 0.3, Swell(0.3, 0.02, 0.2));
    LowPass(out, 2500.0);
    MixInto(out, SweptNoise(0.4, 1000.0, 5000.0, 1.5, rng, Swell(0.4, 0.05, 0.3)), 0, 0.6f);
    MixInto(out, Shimmer(0.6, rng), FramesFor(0.1), 0.6f);
    return out;
  });
  add("031_spell_show", [](Random&) { return Arpeggio({88, 92, 95}, 0.05, 0.4, Glass); });
  add("033_basket_full", [](Random&) { return Arpeggio({84, 88, 91, 96}, 0.09, 0.9, Bell); });
  add("034_inc_life", [](Random&) { return Arpeggio({79, 84, 88}, 0.08, 0.7, Glass); });
  add("035_dec_life", [](Random& rng) {
    Mono out = Glide(Wave::Triangle, 700.0, 280.0, 0.4, Swell(0.4, 0.01, 0.2));
    // A dull knock at 0.3 s, near the end of the falling glide.
    Place(out, Wood(160.0, 0.15, rng), 0.3, 0.5f);
    return out;
  });
  add("036_get_special_spell", [](Random& rng) {
    Mono out = Arpeggio({79, 81, 84, 86, 88, 91, 93, 96}, 0.05, 0.6, Glass);
    MixInto(out, SweptNoise(0.8, 500.0, 6000.0, 2.0, rng, Swell(0.8, 0.3, 0.4)), 0, 0.3f);
    return out;
  });
  add("037_ball_death", [](Random& rng) {
    Mono out = Glide(Wave::Sine, 650.0, 140.0, 0.12, Hit(0.002, 0.1));
    MixInto(out, ShapedNoise(0.2, rng, Biquad::BandPass(1200.0, 0.7), Hit(0.002, 0.15)), 0, 0.7f);
    return out;
  });
  add("038_coin_death", [](Random& rng) {
    Mono out = Coin(2200.0, rng);
    LowPass(out, 3500.0);
    // The coin is low-passed at 3500 Hz, with a falling triangle glide mixed under it.
    MixInto(out, Glide(Wave::Triangle, 900.0, 300.0, 0.3, Swell(0.3, 0.01, 0.2)), 0, 0.4f);
    return out;
  });
  add("044_ball_vanish", [](Random& rng) {
    Mono out = SweptNoise(0.45, 2500.0, 400.0, 1.2, rng, Swell(0.45, 0.05, 0.3));
    MixInto(out, Shimmer(0.45, rng), 0, 0.3f);
    return out;
  });
  add("045_blue_button_click", [](Random&) {
    Mono out = Glass(1320.0, 0.25);
    // A bubble starting at the same moment gives the glass click a soft body.
    MixInto(out, Bubble(500.0, 0.06), 0, 0.6f);
    return out;
  });
  add("046_blue_button_over", [](Random&) { return Glass(1760.0, 0.15); });
  add("047_map_star", [](Random& rng) {
    // Three high glass notes 45 ms apart over a shimmer.
    Mono out = Arpeggio({100, 103, 107}, 0.045, 0.35, Glass);
    MixInto(out, Shimmer(0.4, rng), 0, 0.4f);
    return out;
  });
  add("048_loading_bar_complete", [](Random& rng) {
    Mono out = Bell(NoteHz(84), 1.2);
    MixInto(out, Bell(NoteHz(88), 1.2), 0, 0.8f);
    MixInto(out, Bell(NoteHz(91), 1.2), 0, 0.7f);
    // Three bells mixed at falling gains, with a faint noise sweep on top.
    MixInto(out, SweptNoise(0.6, 1000.0, 5000.0, 2.0, rng, Swell(0.6, 0.01, 0.5)), 0, 0.2f);
    return out;
  });
  add("049_hall_of_fame_score", [](Random&) {
    return Arpeggio({84, 86, 88, 91, 93, 96, 98, 100}, 0.045, 0.5, Glass);
  });
  add("050_glass", [](Random&) {
    Mono out = Glass(2400.0, 0.6);
    // A second, higher glass tone 15 ms later.
    Place(out, Glass(3100.0, 0.4), 0.015, 0.7f);
    return out;
  });
  // The pen loop is registered directly with loop set and a -5 dB peak.
  effects.push_back({"sounds/interface/039_pen", true, Pen, -5.0f});
}

}  // namespace zorvik_tools::audio
