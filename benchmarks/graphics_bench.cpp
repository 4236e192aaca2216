// Drawing speed of the two renderers: the software renderer onto a MemoryImage
// and the display renderer (DDImage through SDL's software renderer on a
// surface, which is what the tests and the dummy video driver use). Each
// benchmark runs with argument 0 (software) and 1 (display).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/graphics/dd_interface.h"
#include "engine/graphics/graphics.h"

namespace {

using namespace vantor;

// The destination is 800 x 600 in both modes, and RunDraw keeps its walking offsets 160 pixels
// short of each edge so the largest draw here (128 x 128) stays on screen.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// Builds a round sprite: d is the pixel centre's distance from the middle over the radius, so
// alpha is 255 inside 0.8 and falls linearly to 0 at the rim. For size 64, pixel (32, 0) gives d ≈
// 0.984 and alpha ≈ 20. The colour bytes x * 4 and y * 4 stay within their byte only while size is
// at most 64, which every caller here passes.
std::unique_ptr<MemoryImage> MakeSprite(int size) {
  std::vector<uint32_t> bits(size_t(size) * size_t(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double d = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0) / (size / 2.0);
      uint32_t alpha = d < 0.8 ? 255 : d < 1.0 ? uint32_t((1.0 - d) * 5 * 255) : 0;
      bits[size_t(y * size + x)] = alpha << 24 | uint32_t(x * 4) << 16 | uint32_t(y * 4) << 8 | 0x80;
    }
  auto image = std::make_unique<MemoryImage>();
  image->SetBits(bits.data(), size, size, true);
  return image;
}

std::unique_ptr<MemoryImage> MakeOpaque(int width, int height) {
  std::vector<uint32_t> bits(size_t(width) * size_t(height));
  // The index times a fixed odd constant scatters values so neighbouring pixels differ; OR-ing
  // 0xFF000000 forces the alpha byte to 255 whatever the product's high bits were, so the picture
  // is fully opaque.
  for (size_t i = 0; i < bits.size(); ++i) bits[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
  auto image = std::make_unique<MemoryImage>();
  image->SetBits(bits.data(), width, height, true);
  return image;
}

// An 800 x 600 destination of either kind, with a way to make the display finish its queue.
class Screen final {
 public:
  // Argument false gives a plain MemoryImage; true builds an ARGB8888 SDL surface, a software
  // renderer drawing onto it and a DDInterface on that renderer.
  explicit Screen(bool display) {
    if (!display) {
      mMemory.Create(kScreenWidth, kScreenHeight);
      return;
    }
    mSurface = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    mRenderer = SDL_CreateSoftwareRenderer(mSurface);
    mDisplay = std::make_unique<DDInterface>();
    mDisplay->Init(mRenderer, kScreenWidth, kScreenHeight, true);
  }
  ~Screen() {
    // Teardown runs in reverse of construction: the DDInterface goes before the renderer it was
    // initialised with, and the renderer before the surface it draws on.
    mDisplay.reset();
    if (mRenderer != nullptr) SDL_DestroyRenderer(mRenderer);
    if (mSurface != nullptr) SDL_FreeSurface(mSurface);
  }
  Image* Get() { return mDisplay ? static_cast<Image*>(mDisplay->GetScreenImage()) : &mMemory; }
  // A no-op for the memory screen; for the display it makes SDL run its queued commands, so the
  // timed loop pays for the drawing rather than only for queueing it.
  void Finish() {
    if (mRenderer != nullptr) SDL_RenderFlush(mRenderer);
  }

 private:
  MemoryImage mMemory;
  SDL_Surface* mSurface = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  std::unique_ptr<DDInterface> mDisplay;
};

template <typename Draw>
void RunDraw(benchmark::State& state, MemoryImage* image, Draw&& draw) {
  // Argument 1 selects the display renderer, any other value the software one.
  Screen screen(state.range(0) == 1);
  Graphics g(screen.Get());
  g.SetColor(Color(40, 60, 80));
  g.FillRect(0, 0, kScreenWidth, kScreenHeight);
  draw(g, image);  // makes the display copy outside the timing
  // Flushed here so the warm-up draw's cost is not carried into the first timed iteration.
  screen.Finish();
  int i = 0;
  for (auto _ : state) {
    // Walk across the screen so that no two draws land on the same pixels in a row.
    g.PushState();
    // x steps by 37 modulo 640 and y by 53 modulo 440; at i = 20 the sprite lands at (100, 180).
    g.Translate((i * 37) % (kScreenWidth - 160), (i * 53) % (kScreenHeight - 160));
    draw(g, image);
    g.PopState();
    screen.Finish();
    ++i;
  }
  state.SetLabel(state.range(0) == 1 ? "display" : "software");
}

// Times one opaque 800 x 600 picture drawn at the origin and flushed, the baseline for the sprite
// benchmarks.
void BM_FullScreenCopy(benchmark::State& state) {
  auto image = MakeOpaque(kScreenWidth, kScreenHeight);
  Screen screen(state.range(0) == 1);
  Graphics g(screen.Get());
  for (auto _ : state) {
    g.DrawImage(image.get(), 0, 0);
    screen.Finish();
  }
  state.SetLabel(state.range(0) == 1 ? "display" : "software");
}
// Runs twice, argument 0 for software and 1 for display.
BENCHMARK(BM_FullScreenCopy)->Arg(0)->Arg(1);

void BM_SpritePlain(benchmark::State& state) {
  auto sprite = MakeSprite(64);
  // A 64 x 64 sprite drawn at its own size, blended by its soft alpha edge.
  RunDraw(state, sprite.get(), [](Graphics& g, MemoryImage* image) { g.DrawImage(image, 0, 0); });
}
BENCHMARK(BM_SpritePlain)->Arg(0)->Arg(1);

void BM_SpriteTinted(benchmark::State& state) {
  auto sprite = MakeSprite(64);
  RunDraw(state, sprite.get(), [](Graphics& g, MemoryImage* image) {
    // Tinting uses the current colour, here with alpha 200, so the draw also multiplies in colour
    // and opacity.
    g.SetTintImages(true);
    g.SetColor(Color(255, 128, 64, 200));
    g.DrawImage(image, 0, 0);
  });
}
BENCHMARK(BM_SpriteTinted)->Arg(0)->Arg(1);

void BM_SpriteAdditive(benchmark::State& state) {
  auto sprite = MakeSprite(64);
  RunDraw(state, sprite.get(), [](Graphics& g, MemoryImage* image) {
    // Additive mode adds the sprite onto what is beneath instead of blending over it.
    g.SetDrawMode(DRAWMODE_ADDITIVE);
    g.DrawImage(image, 0, 0);
  });
}
BENCHMARK(BM_SpriteAdditive)->Arg(0)->Arg(1);

void BM_SpriteRotated(benchmark::State& state) {
  auto sprite = MakeSprite(64);
  // The same sprite drawn through DrawImageRotated with 0.6, once with default filtering and,
  // below, with smooth transforms on.
  RunDraw(state, sprite.get(),
          [](Graphics& g, MemoryImage* image) { g.DrawImageRotated(image, 40, 40, 0.6); });
}
BENCHMARK(BM_SpriteRotated)->Arg(0)->Arg(1);

void BM_SpriteRotatedSmooth(benchmark::State& state) {
  auto sprite = MakeSprite(64);
  RunDraw(state, sprite.get(), [](Graphics& g, MemoryImage* image) {
    g.SetSmoothTransforms(true);
    g.DrawImageRotated(image, 40, 40, 0.6);
  });
}
BENCHMARK(BM_SpriteRotatedSmooth)->Arg(0)->Arg(1);

void BM_SpriteStretched(benchmark::State& state) {
  auto sprite = MakeSprite(64);
  // Stretched to 128 x 128, twice the sprite's size, first with the default filter and below with
  // nearest sampling.
  RunDraw(state, sprite.get(), [](Graphics& g, MemoryImage* image) { g.DrawImage(image, 0, 0, 128, 128); });
}
BENCHMARK(BM_SpriteStretched)->Arg(0)->Arg(1);

void BM_SpriteStretchedNearest(benchmark::State& state) {
  auto sprite = MakeSprite(64);
  RunDraw(state, sprite.get(), [](Graphics& g, MemoryImage* image) {
    g.SetNearestStretch(true);
    g.DrawImage(image, 0, 0, 128, 128);
  });
}
BENCHMARK(BM_SpriteStretchedNearest)->Arg(0)->Arg(1);

}  // namespace
