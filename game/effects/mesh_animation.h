// Playback of an ".anm" mesh: a textured triangle mesh whose vertices blend
// from keyframe to keyframe and loop. The owner updates it once per tick and
// draws the triangles with a texture of its choice:
//   g->DrawTrianglesTex(texture, mesh.GetTriangles(), mesh.GetTriangleCount());
// Each file is parsed once per process; later animations of it share the data.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/color.h"
#include "engine/graphics/image.h"
#include "game/effects/mesh_animation_file.h"

namespace zorvik {

class CMeshAnimation final {
 public:
  // A file that cannot be opened gives an animation with nothing to play or
  // draw (and is tried again by the next animation of that name).
  explicit CMeshAnimation(const std::string& fileName);

  void Update();
  // The offset in pixels, applied from the next update.
  void SetPosition(float x, float y);
  void SetColor(const vantor::Color& color);
  // The keyframe alpha at the current play time, 0..1 as the file gives it.
  float CurrentAlpha() const;

  const vantor::TriVertex (*GetTriangles() const)[3] { return mTriangles.get(); }
  // Whether the mesh looks different from when MarkShown was last called: a
  // point moved by at least `pixels` or the colour changed. A screen that
  // draws only when something looks different draws a slow mesh less often.
  bool LooksDifferent(float pixels) const;
  void MarkShown();
  int GetTriangleCount() const { return mData->mTriangleCount; }
  const std::string& GetFileName() const { return mFileName; }

 private:
  void ComputeVertices();
  // A keyframe value blended at the current play time.
  template <typename Value>
  float Interpolate(Value value) const;

  std::string mFileName;
  std::shared_ptr<const CMeshAnimationData> mData;
  float mPlayTime = 0.0f;  // in keyframes
  bool mFirstPass = true;  // until the first wrap-around: keyframe 0 has no predecessor yet
  std::unique_ptr<vantor::TriVertex[][3]> mTriangles;
  std::unique_ptr<vantor::TriVertex[][3]> mShownTriangles;  // none until MarkShown
  vantor::Color mColor = vantor::Color::White;
  float mOffsetX = 0.0f, mOffsetY = 0.0f;
};

}  // namespace zorvik
