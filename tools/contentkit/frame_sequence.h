// Writing numbered frame sequences ("images/effects/exp_red/exp_red_0007.png"):
// every frame the same size, numbered without gaps from the first number.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "tools/contentkit/content_output.h"

namespace zorvik_tools {

// Where a frame is in its sequence.
struct FrameTime {
  int index = 0;  // 0-based
  int count = 1;

  // 0 on the first frame, 1 on the last: for sequences played once, so the
  // last frame can end in a clean state.
  double Once() const { return count > 1 ? double(index) / (count - 1) : 1.0; }
  // 0 up to but not including 1: for loops, whose frame after the last is the first.
  double Loop() const { return double(index) / count; }
};

struct SequenceLayout {
  std::string pattern;  // path without number and extension, e.g. "images/effects/exp_red/exp_red_"
  int first = 1;        // number of the first frame
  int count = 1;
  int digits = 4;
  int width = 64;
  int height = 64;
  // Pictures the game draws additively are painted on opaque black with
  // CAIRO_OPERATOR_ADD already set, so light adds up and black adds nothing.
  bool additiveOnBlack = false;
};

using FramePainter = std::function<void(cairo_t* cr, const FrameTime& time)>;

// Paints and writes every frame of `sequence` into the pak tree.
void WriteSequence(ContentOutput& out, const SequenceLayout& sequence, const FramePainter& paint);

// The file name of one frame: pattern + number padded to `digits` + ".png".
std::string FramePath(const SequenceLayout& sequence, int number);

}  // namespace zorvik_tools
