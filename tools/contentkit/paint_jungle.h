// Jungle foliage for the pictures that frame the field and for the level
// backgrounds: leaves, vines and ferns, drawn in the shared light.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "tools/contentkit/paint.h"

namespace zorvik_tools::paint {

struct LeafStyle {
  Rgb colour = Hex(0x4E9A3A);
  double width = 0.42;  // of the length
  double alpha = 1.0;
  double outline = 1.2;  // 0 for none (far-away foliage)
};

// One leaf from its stem at (x, y), pointing along `angle` (radians, 0 =
// right), `length` long, with a midrib, lit from the top left.
void Leaf(cairo_t* cr, double x, double y, double angle, double length, const LeafStyle& style = {});

// A vine along the cubic curve (x0, y0) .. (x3, y3) with leaves on both sides,
// `leaves` of them, sizes and greens varied by `seed`.
struct Vine {
  double x0, y0, x1, y1, x2, y2, x3, y3;
};
void DrawVine(cairo_t* cr, const Vine& vine, int leaves, double leafLength, uint32_t seed);

// A fan of big leaves growing from (x, y), spread over `spread` radians round
// `angle`: the lush corner pieces of the frame.
void LeafFan(cairo_t* cr, double x, double y, double angle, double spread, int count, double length,
             uint32_t seed);

}  // namespace zorvik_tools::paint
