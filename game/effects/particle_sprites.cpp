/*
 * Caches scaled and turned copies of particle textures, keyed by texture pointer, size and turn
 * step. Stretched and Turned round their arguments into a key; Find tries an array of recent hits,
 * then FindOrMake the map, which on a miss resamples the texture bilinearly. Returned pointers
 * stay valid only until the map is cleared or the cache destroyed.
 */
#include "game/effects/particle_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/graphics/memory_image.h"

namespace zorvik {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

struct Premultiplied {
  float a = 0, r = 0, g = 0, b = 0;
};

// Alpha comes from the top byte; colours are returned already multiplied by alpha, and points
// outside the picture are all zeros.
Premultiplied Texel(const uint32_t* bits, int width, int height, int x, int y) {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  const uint32_t p = bits[size_t(y) * size_t(width) + size_t(x)];
  const float a = float(p >> 24) / 255.0f;
  return {a, float((p >> 16) & 0xFF) * a, float((p >> 8) & 0xFF) * a, float(p & 0xFF) * a};
}

// Bilinear, outside the picture transparent, so the edges fade as they do
// when a renderer scales the picture itself.
uint32_t Sample(const uint32_t* bits, int width, int height, float u, float v) {
  // Shifting by half a pixel puts texel centres on whole numbers: u = 3.5 gives x = 3 and fx = 0,
  // so texel 3 takes all the weight.
  const float x = u - 0.5f, y = v - 0.5f;
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const float fx = x - float(x0), fy = y - float(y0);
  Premultiplied sum;
  const struct {
    int dx, dy;
    float w;
  } taps[] = {{0, 0, (1 - fx) * (1 - fy)}, {1, 0, fx * (1 - fy)}, {0, 1, (1 - fx) * fy}, {1, 1, fx * fy}};
  for (const auto& tap : taps) {
    const Premultiplied t = Texel(bits, width, height, x0 + tap.dx, y0 + tap.dy);
    sum.a += t.a * tap.w;
    sum.r += t.r * tap.w;
    sum.g += t.g * tap.w;
    sum.b += t.b * tap.w;
  }
  if (sum.a <= 0.0f) return 0;
  // Dividing by the summed alpha undoes the premultiplying, so transparent neighbours thin the
  // alpha without darkening the colour.
  auto channel = [&sum](float c) { return uint32_t(std::clamp(c / sum.a + 0.5f, 0.0f, 255.0f)); };
  const uint32_t a = uint32_t(std::clamp(sum.a * 255.0f + 0.5f, 0.0f, 255.0f));
  return a << 24 | channel(sum.r) << 16 | channel(sum.g) << 8 | channel(sum.b);
}

// Every pixel of a width x height picture from the texture point that maps onto its centre.
template <typename Map>
std::unique_ptr<vantor::MemoryImage> Resample(vantor::MemoryImage& texture, int width, int height, Map map) {
  const uint32_t* bits = texture.GetBits();
  if (bits == nullptr || width <= 0 || height <= 0) return nullptr;
  std::vector<uint32_t> out(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto [u, v] = map(float(x) + 0.5f, float(y) + 0.5f);
      out[size_t(y) * size_t(width) + size_t(x)] = Sample(bits, texture.mWidth, texture.mHeight, u, v);
    }
  }
  auto sprite = std::make_unique<vantor::MemoryImage>();
  sprite->SetBits(out.data(), width, height, true);
  return sprite;
}

}  // namespace

size_t CParticleSprites::KeyHash::operator()(const Key& key) const {
  const auto [image, width, height, step] = key;
  size_t hash = std::hash<const vantor::Image*>()(image);
  // Each of width, height and step is mixed in by xor then multiply; going through uint32_t keeps
  // step -1 from sign-extending.
  for (const int part : {width, height, step}) hash = (hash ^ size_t(uint32_t(part))) * 0x100000001b3ull;
  return hash;
}

CParticleSprites::CParticleSprites() = default;
CParticleSprites::~CParticleSprites() = default;

vantor::Image* CParticleSprites::Find(const Key& key, vantor::Image* texture) {
  Recent& recent = mRecent[KeyHash()(key) % mRecent.size()];
  // A slot holding null never counts as a hit, so a key that could not be made is tried again
  // through the map.
  if (recent.mSprite != nullptr && recent.mKey == key) return recent.mSprite;
  recent.mKey = key;
  recent.mSprite = FindOrMake(key, texture);
  return recent.mSprite;
}

vantor::Image* CParticleSprites::FindOrMake(const Key& key, vantor::Image* texture) {
  if (auto found = mSprites.find(key); found != mSprites.end()) return found->second.get();
  // Only a MemoryImage has pixels to resample; any other image gives no sprite, and Draw then
  // falls back to the texture itself.
  auto* source = dynamic_cast<vantor::MemoryImage*>(texture);
  if (source == nullptr || source->mWidth <= 0 || source->mHeight <= 0) return nullptr;
  if (mSprites.size() >= kMaxSprites || mPixels >= kMaxPixels) {
    // The recent slots are cleared too, because they point into sprites the map owns; the limits
    // are checked before adding, so the totals may pass them by one sprite.
    mRecent.fill(Recent{});
    mSprites.clear();
    mPixels = 0;
  }
  const auto [image, width, height, step] = key;
  const float tw = float(source->mWidth), th = float(source->mHeight);
  std::unique_ptr<vantor::MemoryImage> sprite;
  if (step < 0) {
    const float sx = tw / float(width), sy = th / float(height);
    sprite = Resample(*source, width, height, [sx, sy](float x, float y) { return std::pair{x * sx, y * sy}; });
  } else {
    // Scaled by width / texture width both ways, turned about the centre.
    const float scale = float(width) / tw;
    const float w = tw * scale, h = th * scale;
    // The side is the scaled picture's diagonal plus two pixels, so any turn fits uncropped: a 10
    // by 10 result gives ceil(14.14) + 2 = 17.
    const int side = int(std::ceil(std::sqrt(w * w + h * h))) + 2;
    const float angle = kTwoPi * float(step) / float(kTurnSteps);
    const float c = std::cos(angle), s = std::sin(angle);
    const float half = float(side) / 2.0f;
    sprite = Resample(*source, side, side, [=](float x, float y) {
      const float dx = x - half, dy = y - half;
      // The inverse of a turn by the angle, then of the scale.
      return std::pair{(c * dx + s * dy) / scale + tw / 2.0f, (-s * dx + c * dy) / scale + th / 2.0f};
    });
  }
  if (!sprite) return nullptr;
  mPixels += size_t(sprite->mWidth) * size_t(sprite->mHeight);
  return mSprites.emplace(key, std::move(sprite)).first->second.get();
}

vantor::Image* CParticleSprites::Stretched(vantor::Image* texture, int width, int height) {
  if (texture == nullptr || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
  return Find({texture, width, height, -1}, texture);
}

vantor::Image* CParticleSprites::Turned(vantor::Image* texture, int width, float radians) {
  if (texture == nullptr || width <= 0 || width > kMaxSide || !std::isfinite(radians)) return nullptr;
  // Any angle wraps into one turn first: -pi/2 gives -0.25, then 0.75, step 24; the modulo sends a
  // rounding up to 32 back to step 0.
  float turns = std::fmod(radians / kTwoPi, 1.0f);
  if (turns < 0.0f) turns += 1.0f;
  const int step = int(std::lround(turns * float(kTurnSteps))) % kTurnSteps;
  return Find({texture, width, 0, step}, texture);
}

}  // namespace zorvik
