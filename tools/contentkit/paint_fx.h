// Painting helpers for effects: glows, sparkles, smoke, ice and rings. They
// draw onto a cairo context in the colour given; particle textures call them
// with white, frame effects with their own colours. Additive pictures set
// CAIRO_OPERATOR_ADD on the context first so overlapping light brightens.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "tools/contentkit/paint.h"

namespace zorvik_tools::paint {

// A star of `rays` thin soft rays of length `radius` around a small bright
// core; `angle` turns it. The classic glint of magic and gold.
void Sparkle(cairo_t* cr, double cx, double cy, double radius, int rays, Rgb colour, double alpha = 1.0,
             double angle = 0.0);

// A soft ring of light: strongest at `radius`, fading over `width` on both sides.
void GlowRing(cairo_t* cr, double cx, double cy, double radius, double width, Rgb colour, double alpha = 1.0);

// A billowing cloud made of overlapping soft blobs placed by `seed`, shaded
// lighter at the top left. `puffs` blobs within `radius`.
void SmokePuff(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha, uint32_t seed,
               int puffs = 7);

// A six-armed ice crystal with side branches, soft-edged.
void Snowflake(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha = 1.0,
               double angle = 0.0);

// A splinter of ice: a long faceted sliver pointing along `angle`, pale with a
// bright edge on its lit side.
void IceShard(cairo_t* cr, double cx, double cy, double length, double width, double angle, Rgb colour,
              double alpha = 1.0);

// A flame tongue with its round base at (cx, cy) and its tip `height` above.
void Flame(cairo_t* cr, double cx, double cy, double width, double height, Rgb colour, double alpha = 1.0);

// Smooth 0 -> 1 -> 0 over t in 0..1 (a sine arch), and a 0..1 ease-out.
double Arch(double t);
double EaseOut(double t);

}  // namespace zorvik_tools::paint
