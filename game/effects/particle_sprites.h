// Particle pictures made ready once at the size and turn they are drawn at.
//
// A particle is a small picture scaled, often turned, and tinted. Drawn as
// it is, each one is a stretched or textured-triangle draw, and on a software
// renderer each such draw makes and blends a temporary picture of its own:
// hundreds of particles then cost many whole-screen copies. Here a scaled
// and turned copy is made the first time a size and turn are needed (sizes
// in whole pixels, turns in steps of 1/32 of a circle) and drawn afterwards
// as a plain tinted copy, which every renderer does quickly.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace vantor {
class Image;
class MemoryImage;
}  // namespace vantor

namespace zorvik {

class CParticleSprites final {
 public:
  static constexpr int kTurnSteps = 32;
  // Past this many pictures, or this many pixels in all (32 MB), the cache
  // starts afresh, so odd sizes cannot pile up.
  static constexpr size_t kMaxSprites = 4096;
  static constexpr size_t kMaxPixels = size_t(8) << 20;
  // Bigger particles are few; they are drawn as they are.
  static constexpr int kMaxSide = 256;

  CParticleSprites();
  ~CParticleSprites();
  CParticleSprites(const CParticleSprites&) = delete;
  CParticleSprites& operator=(const CParticleSprites&) = delete;

  // The texture stretched to width x height, upright; none when it cannot be
  // read or is larger than kMaxSide.
  vantor::Image* Stretched(vantor::Image* texture, int width, int height);
  // The texture scaled to `width` pixels across (its height in proportion)
  // and turned by `radians`, centred in a square picture; none when it
  // cannot be read or is larger than kMaxSide.
  vantor::Image* Turned(vantor::Image* texture, int width, float radians);

  size_t GetCount() const { return mSprites.size(); }

 private:
  using Key = std::tuple<const vantor::Image*, int, int, int>;  // texture, width, height, turn step (-1 upright)
  // Thousands of look-ups a busy frame: hashed, never walked in order.
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  vantor::Image* Find(const Key& key, vantor::Image* texture);
  vantor::Image* FindOrMake(const Key& key, vantor::Image* texture);

  std::unordered_map<Key, std::unique_ptr<vantor::MemoryImage>, KeyHash> mSprites;
  // The sprites last found, by hash: a system's particles ask for a few sizes
  // and turns over and over, and the table's nodes lie all over memory.
  struct Recent {
    Key mKey{nullptr, 0, 0, 0};
    vantor::Image* mSprite = nullptr;
  };
  std::array<Recent, 256> mRecent{};
  size_t mPixels = 0;
};

}  // namespace zorvik
