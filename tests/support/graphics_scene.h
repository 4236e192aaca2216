// A test scene that uses every drawing operation once, for comparing the
// software and display renderers and for looking at the result.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"

namespace zorvik_test {

struct SceneImages {
  std::unique_ptr<vantor::MemoryImage> mBall;     // 32 x 32, soft round alpha edge
  std::unique_ptr<vantor::MemoryImage> mChecker;  // 16 x 16 opaque checker board with a marked corner
  std::unique_ptr<vantor::MemoryImage> mFrame;    // 30 x 30 nine-grid frame
};

SceneImages MakeSceneImages();

constexpr int kSceneWidth = 320;
constexpr int kSceneHeight = 240;

// Draws onto a kSceneWidth x kSceneHeight destination. Positions are whole
// pixels and sampling is nearest, so both renderers can be held to one result.
void DrawScene(vantor::Graphics& g, const SceneImages& images);

// The scene drawn by the software renderer onto a MemoryImage and through the
// display onto SDL's software renderer; both empty when no renderer could be made.
struct SceneRenders {
  std::vector<uint32_t> mSoftware;
  std::vector<uint32_t> mDisplay;
};
SceneRenders RenderSceneBothWays();

// Where the scene resamples at angles or through triangles: there the renderers
// may pick neighbouring source pixels at cell boundaries.
std::vector<vantor::Rect> SceneResampledAreas();

}  // namespace zorvik_test
