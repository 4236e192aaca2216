/*
 * Wraps a cairo gradient pattern in an owning PatternPtr and gives it the drawing calls the
 * pictures use. Linear and Radial create the pattern and hand it, with the initial stops, to the
 * private constructor, which adds each stop in list order through Add. Every drawing method first
 * makes the pattern the context's source with SetSource and then runs one cairo fill, stroke or
 * paint. SoftFalloff builds a radial gradient whose stops lose alpha along a square curve.
 */
#include "tools/contentkit/paint_gradient.h"

namespace zorvik_tools::paint {

Gradient::Gradient(cairo_pattern_t* pattern, std::initializer_list<GradientStop> stops) : mPattern(pattern) {
  for (const GradientStop& stop : stops) Add(stop.offset, stop.colour, stop.alpha);
}

Gradient Gradient::Linear(double x0, double y0, double x1, double y1,
                          std::initializer_list<GradientStop> stops) {
  return Gradient(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

Gradient Gradient::Radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                          std::initializer_list<GradientStop> stops) {
  return Gradient(cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1), stops);
}

Gradient& Gradient::Add(double offset, Rgb colour, double alpha) {
  cairo_pattern_add_color_stop_rgba(mPattern.get(), offset, colour.r, colour.g, colour.b, alpha);
  return *this;
}

void Gradient::SetSource(cairo_t* cr) const {
  cairo_set_source(cr, mPattern.get());
}

void Gradient::Fill(cairo_t* cr) const {
  SetSource(cr);
  cairo_fill(cr);
}

void Gradient::FillPreserve(cairo_t* cr) const {
  SetSource(cr);
  cairo_fill_preserve(cr);
}

void Gradient::Stroke(cairo_t* cr) const {
  SetSource(cr);
  cairo_stroke(cr);
}

void Gradient::Paint(cairo_t* cr) const {
  SetSource(cr);
  cairo_paint(cr);
}

Gradient SoftFalloff(double cx, double cy, double inner, double outer, Rgb colour, double alpha) {
  Gradient falloff = Gradient::Radial(cx, cy, inner, cx, cy, outer);
  // Nine stops at t = 0, 0.125, … 1: at t = 0.5 the alpha is alpha × 0.25, and at t = 1 it is 0.
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0;
    falloff.Add(t, colour, alpha * (1 - t) * (1 - t));
  }
  return falloff;
}

}  // namespace zorvik_tools::paint
