#include "tools/contentkit/frame_sequence.h"

#include <cstdio>

#include "tools/contentkit/paint.h"

namespace zorvik_tools {

std::string FramePath(const SequenceSpec& spec, int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%0*d", spec.digits, number);
  return spec.pattern + digits + ".png";
}

void WriteSequence(ContentOutput& out, const SequenceSpec& spec, const FramePainter& paint) {
  for (int i = 0; i < spec.count; ++i) {
    paint::Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    if (spec.additiveOnBlack) {
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_paint(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    }
    paint(cr, FrameTime{i, spec.count});
    cairo_restore(cr);
    out.WritePng(Destination::Pak, FramePath(spec, spec.first + i), canvas.ToImage());
  }
}

}  // namespace zorvik_tools
