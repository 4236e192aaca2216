/*
 * Plays a mesh animation whose parsed data is shared through a per-process cache. The constructor
 * turns the name to "\\" separators, loads or reuses the data, and builds a vertex triple per
 * triangle with its texture point and white colour. Each Update advances the play time by speed
 * times the tick length, wraps it into the keyframe range and recomputes positions by blending two
 * neighbouring keyframes, scaled from reference-screen units to pixels and offset. LooksDifferent
 * and MarkShown keep a second copy of the triangles so a caller can skip redraws.
 */
#include "game/effects/mesh_animation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/effects/effect_tick.h"

namespace zorvik {

namespace {

// Mesh points are in units of the screen the meshes were made on.
constexpr float kReferenceWidth = 1024.0f;
constexpr float kReferenceHeight = 768.0f;

// Each ".anm" file is parsed once per process, keyed by its name with "\\"
// separators.
std::map<std::string, std::shared_ptr<const CMeshAnimationData>>& MeshCache() {
  static std::map<std::string, std::shared_ptr<const CMeshAnimationData>> cache;
  return cache;
}

std::shared_ptr<const CMeshAnimationData> LoadShared(const std::string& fileName) {
  auto& cache = MeshCache();
  if (auto found = cache.find(fileName); found != cache.end()) return found->second;
  std::optional<CMeshAnimationData> parsed = LoadMeshAnimationFile(fileName);
  // A failed load is not cached, so a later animation of that name tries again; every failure
  // shares one empty data object with no keyframes and no triangles.
  if (!parsed) {
    static const auto kEmpty = std::make_shared<const CMeshAnimationData>();
    return kEmpty;
  }
  auto data = std::make_shared<const CMeshAnimationData>(std::move(*parsed));
  cache.emplace(fileName, data);
  return data;
}

}  // namespace

CMeshAnimation::CMeshAnimation(const std::string& fileName) : mFileName(fileName) {
  // Converting before the lookup lets "a/b.anm" and "a\\b.anm" share one cache entry.
  std::replace(mFileName.begin(), mFileName.end(), '/', '\\');
  mData = LoadShared(mFileName);
  const int count = mData->mTriangleCount;
  if (count > 0) mTriangles = std::make_unique<vantor::TriVertex[][3]>(size_t(count));
  for (int k = 0; k < count; ++k) {
    for (int i = 0; i < 3; ++i) {
      const CMeshPoint& texture = mData->mTexturePoints[size_t(3 * k + i)];
      mTriangles[k][i].u = texture.mX;
      mTriangles[k][i].v = texture.mY;
      mTriangles[k][i].color = 0xFFFFFFFFu;
    }
  }
  ComputeVertices();
}

void CMeshAnimation::Update() {
  const auto frames = float(mData->mKeyframes.size());
  if (frames == 0.0f) return;
  mPlayTime += mData->mSpeed * kEffectTickSeconds;
  if (mPlayTime >= frames) {
    // One subtraction per wrap would be enough at any sane speed; fmod keeps
    // a huge speed from a damaged file from spinning here forever.
    mPlayTime = std::fmod(mPlayTime, frames);
    // After the first wrap, keyframe 0 blends in from the last keyframe.
    mFirstPass = false;
  }
  // A negative or non-numeric speed must not index before the first keyframe.
  if (!(mPlayTime >= 0.0f))
    mPlayTime = std::isfinite(mPlayTime) ? std::fmod(mPlayTime, frames) + frames : 0.0f;
  // Adding frames to a tiny negative remainder can round up to exactly frames, which would index
  // one past the last keyframe.
  if (mPlayTime >= frames) mPlayTime = 0.0f;
  ComputeVertices();
}

template <typename Value>
float CMeshAnimation::Interpolate(Value value) const {
  const auto& keyframes = mData->mKeyframes;
  // The integer part picks the keyframe and the fraction the blend, which runs from the previous
  // keyframe to the current one: at play time 2.25 the value is keyframe 1 plus a quarter of the
  // way to keyframe 2.
  const auto current = size_t(mPlayTime);
  const float fraction = mPlayTime - float(current);
  // In the first pass keyframe 0 has nothing before it, so play times below 1 show it unblended.
  if (current == 0 && mFirstPass) return value(keyframes[0]);
  const size_t previous = current == 0 ? keyframes.size() - 1 : current - 1;
  const float from = value(keyframes[previous]);
  return from + (value(keyframes[current]) - from) * fraction;
}

void CMeshAnimation::ComputeVertices() {
  // Without keyframes the vertex positions are left as they are.
  if (mData->mKeyframes.empty()) return;
  for (int k = 0; k < mData->mTriangleCount; ++k) {
    for (int i = 0; i < 3; ++i) {
      const auto point = size_t(3 * k + i);
      vantor::TriVertex& vertex = mTriangles[k][i];
      // The offset is added after scaling, so SetPosition works in pixels.
      vertex.x =
          Interpolate([point](const CMeshKeyframe& f) { return f.mPoints[point].mX; }) * kReferenceWidth +
          mOffsetX;
      vertex.y =
          Interpolate([point](const CMeshKeyframe& f) { return f.mPoints[point].mY; }) * kReferenceHeight +
          mOffsetY;
    }
  }
}

bool CMeshAnimation::LooksDifferent(float pixels) const {
  const int count = mData->mTriangleCount;
  if (count == 0) return false;
  // A mesh that has never been marked shown always counts as different, unless it has no
  // triangles.
  if (mShownTriangles == nullptr) return true;
  for (int k = 0; k < count; ++k) {
    for (int i = 0; i < 3; ++i) {
      const vantor::TriVertex& now = mTriangles[k][i];
      const vantor::TriVertex& shown = mShownTriangles[k][i];
      // The test is inclusive: a move of exactly `pixels` counts, and any colour change counts.
      if (std::abs(now.x - shown.x) >= pixels || std::abs(now.y - shown.y) >= pixels || now.color != shown.color)
        return true;
    }
  }
  return false;
}

void CMeshAnimation::MarkShown() {
  const int count = mData->mTriangleCount;
  if (count == 0) return;
  if (mShownTriangles == nullptr) mShownTriangles = std::make_unique<vantor::TriVertex[][3]>(size_t(count));
  // The triples lie contiguously, so all 3 × count vertices copy in one pass.
  std::copy(&mTriangles[0][0], &mTriangles[0][0] + 3 * count, &mShownTriangles[0][0]);
}

float CMeshAnimation::CurrentAlpha() const {
  if (mData->mKeyframes.empty()) return 1.0f;
  return Interpolate([](const CMeshKeyframe& f) { return f.mAlpha; });
}

void CMeshAnimation::SetPosition(float x, float y) {
  mOffsetX = x;
  mOffsetY = y;
}

void CMeshAnimation::SetColor(const vantor::Color& color) {
  // Colour takes effect at once, unlike the position, because ComputeVertices writes only x and y;
  // an unchanged colour skips the rewrite.
  if (color == mColor) return;
  mColor = color;
  const uint32_t packed = color.ToInt();
  for (int k = 0; k < mData->mTriangleCount; ++k) {
    for (auto& vertex : mTriangles[k]) vertex.color = packed;
  }
}

}  // namespace zorvik
