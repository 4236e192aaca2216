// Cuts textured triangles to a rectangle before they reach the renderer. SDL's
// software renderer works through a temporary surface as large as a
// triangle's bounds, so an unclipped triangle far off the screen would ask for
// gigabytes; clipped ones never reach past the target.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/util/rect.h"

namespace vantor {

// Appends the part of the triangle inside clip as a fan of triangles, with
// positions, colours and texture points interpolated along the cut edges.
void AppendClippedTriangle(const SDL_Vertex (&triangle)[3], const Rect& clip, std::vector<SDL_Vertex>& out);

}  // namespace vantor
