// Scenery for the menu, loading, hall of fame and story pictures: skies,
// clouds that tile sideways, hills, jungle canopies, fronds and vines. Built on
// paint.h; deterministic like it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "tools/contentkit/paint.h"

namespace zorvik_tools::paint {

// A vertical sky from `top` to `horizon` colour over the rectangle, with the
// sun's warm glow at the top left.
void Sky(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb horizon);

// A soft cumulus cloud: a cluster of puffs lit from the top left and shaded
// underneath. Drawn twice, `wrap` apart, when it crosses x = 0 or x = wrap,
// so a layer of clouds tiles sideways (wrap 0: no wrapping).
void Cloud(cairo_t* cr, double cx, double cy, double width, double height, Rgb colour, double alpha,
           uint32_t seed, double wrap = 0);

// A band of mist: soft horizontal streaks between `top` and `bottom`, tiling
// sideways over `width`.
void MistBand(cairo_t* cr, double width, double top, double bottom, Rgb colour, double alpha, uint32_t seed);

// A range of hills or mountains from x 0 to `width` whose ridge undulates
// about `ridge` by `amplitude`, filled down to `bottom`. `peaky` sharpens the
// ridge into mountains. With `seamless`, the ridge meets itself across the
// sides (for layers that scroll sideways).
void Hills(cairo_t* cr, double width, double ridge, double amplitude, double bottom, Rgb colour,
           uint32_t seed, double peaky = 0, bool seamless = false);

// A jungle tree line: rounded crowns of varying size whose tops lie about
// `top`, with trunks below, filled down to `bottom`; lit from the top left.
void Canopy(cairo_t* cr, double x0, double width, double top, double bottom, Rgb colour, uint32_t seed);

// A palm tree with its trunk from (x, y) on the ground, `height` tall.
void PalmTree(cairo_t* cr, double x, double y, double height, Rgb leaf, uint32_t seed);

// A big fern or palm frond from (x, y) along `angle`, curling by `curl`
// (radians over its length): a rib with leaflets on both sides.
void Frond(cairo_t* cr, double x, double y, double length, double angle, double curl, Rgb colour,
           uint32_t seed);

struct VinePoint {
  double x;
  double y;
};

// A hanging vine along the points, `width` thick, with small leaves.
void HangingVine(cairo_t* cr, const std::vector<VinePoint>& points, double width, Rgb colour, uint32_t seed,
                 double leafEvery = 26);

}  // namespace zorvik_tools::paint
