// Linear and radial gradients that own their cairo pattern, with the ways the
// pictures use one: fill or stroke the current path, or paint the whole clip.
//
//   paint::RoundedRect(cr, x, y, w, h, 6);
//   paint::Gradient::Linear(0, y, 0, y + h, {{0, top}, {1, bottom, 0.8}}).FillPreserve(cr);
//
// Like cairo_set_source, every use leaves the gradient as the context's
// source (the context keeps its own reference), so a following stroke or
// fill without a new source still draws with it.
#pragma once

#include <cairo.h>

#include <initializer_list>

#include "tools/contentkit/cairo_handles.h"
#include "tools/contentkit/paint.h"

namespace zorvik_tools::paint {

struct GradientStop {
  double offset = 0;
  Rgb colour;
  double alpha = 1.0;
};

class Gradient final {
 public:
  // From (x0, y0) to (x1, y1).
  static Gradient Linear(double x0, double y0, double x1, double y1,
                         std::initializer_list<GradientStop> stops = {});
  // From the circle (cx0, cy0, r0) out to the circle (cx1, cy1, r1).
  static Gradient Radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                         std::initializer_list<GradientStop> stops = {});

  // One more stop, for stops made in a loop.
  Gradient& Add(double offset, Rgb colour, double alpha = 1.0);

  void SetSource(cairo_t* cr) const;
  // The current path, which is cleared.
  void Fill(cairo_t* cr) const;
  // The current path, which is kept.
  void FillPreserve(cairo_t* cr) const;
  // Strokes the current path with the context's line settings and clears it.
  void Stroke(cairo_t* cr) const;
  // Everything inside the clip.
  void Paint(cairo_t* cr) const;

 private:
  explicit Gradient(cairo_pattern_t* pattern, std::initializer_list<GradientStop> stops);

  PatternPtr mPattern;
};

// Round, from the circle of radius `inner` out to `outer` about (cx, cy):
// `colour` fading smoothly from `alpha` to nothing, as (1 - t)^2 (linear
// stops alone show a bright ring).
Gradient SoftFalloff(double cx, double cy, double inner, double outer, Rgb colour, double alpha);

}  // namespace zorvik_tools::paint
