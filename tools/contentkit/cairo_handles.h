// Owning handles for the cairo objects the content tools create: each
// releases its object when it goes out of scope, so no early return or
// exception leaks a pattern, a surface, a context or a copied path.
//
//   SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
//   ContextPtr cr(cairo_create(surface.get()));
//
// A handle takes over the reference it is given; hand cairo a raw pointer with
// get() (cairo_set_source and the like take their own reference).
#pragma once

#include <cairo.h>

#include <memory>

namespace zorvik_tools {

template <typename T, void (*Release)(T*)>
struct CairoRelease {
  void operator()(T* object) const { Release(object); }
};

using PatternPtr = std::unique_ptr<cairo_pattern_t, CairoRelease<cairo_pattern_t, cairo_pattern_destroy>>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoRelease<cairo_surface_t, cairo_surface_destroy>>;
using ContextPtr = std::unique_ptr<cairo_t, CairoRelease<cairo_t, cairo_destroy>>;
using PathPtr = std::unique_ptr<cairo_path_t, CairoRelease<cairo_path_t, cairo_path_destroy>>;

}  // namespace zorvik_tools
