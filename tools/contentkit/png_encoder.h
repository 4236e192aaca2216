// PNG files that depend only on the pixels: no time chunk, fixed compression
// settings, so a rebuild gives the same bytes.
#pragma once

#include <cstdint>
#include <vector>

#include <cairo.h>

#include "engine/util/raw_image.h"

namespace zorvik_tools {

// 8-bit RGBA; throws std::runtime_error on failure.
std::vector<uint8_t> EncodePng(const vantor::RawImage& image);

// The pixels of a cairo image surface (ARGB32, premultiplied) as straight ARGB.
vantor::RawImage FromCairoSurface(cairo_surface_t* surface);

}  // namespace zorvik_tools
