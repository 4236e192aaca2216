/*
 * Paints each frame on its own fresh canvas and writes it into the pak tree. The painter gets a
 * 0-based index, while file numbers start at `first`.
 */
#include "tools/contentkit/frame_sequence.h"

#include <cstdio>

#include "tools/contentkit/paint.h"

namespace zorvik_tools {

std::string FramePath(const SequenceLayout& sequence, int number) {
  char digits[16];
  // The * takes the field width from `digits`: 4 digits and number 7 give "0007".
  std::snprintf(digits, sizeof digits, "%0*d", sequence.digits, number);
  return sequence.pattern + digits + ".png";
}

void WriteSequence(ContentOutput& out, const SequenceLayout& sequence, const FramePainter& paint) {
  for (int i = 0; i < sequence.count; ++i) {
    paint::Canvas canvas(sequence.width, sequence.height);
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    if (sequence.additiveOnBlack) {
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_paint(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    }
    paint(cr, FrameTime{i, sequence.count});
    cairo_restore(cr);
    out.WritePng(Destination::Pak, FramePath(sequence, sequence.first + i), canvas.ToImage());
  }
}

}  // namespace zorvik_tools
