// Flip-book effects of fog: the fog ball's burst, the misty wave it sends
// out, and the looping cloud that then hangs over the field for the level's
// fog time. Soft lilac-grey, lit from the top left, drawn normally.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/frame_sequence.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_fx.h"

namespace {

using namespace zorvik_tools;
using paint::Hex;
using paint::Rgb;

constexpr double kPi = std::numbers::pi;
const Rgb kFog = Hex(0xC7BCD9);
const Rgb kFogLight = Hex(0xF1ECF8);
const Rgb kFogShade = Hex(0x8F83A8);

void FogBurst(cairo_t* cr, const FrameTime& time) {
  const double t = time.Once();
  const double c = 64;
  // Swells in over the first frames, then thins out to nothing on the last.
  const double alpha = std::min(1.0, 0.4 + t * 5) * std::pow(1 - t, 1.2);
  for (int i = 0; i < 6; ++i) {
    const double a = 2 * kPi * i / 6 + 0.5;
    const double d = 6 + 30 * paint::EaseOut(t);
    paint::SmokePuff(cr, c + std::cos(a) * d, c + std::sin(a) * d, 14 + 16 * t, kFog, alpha, uint32_t(10 + i),
                     5);
  }
  paint::SmokePuff(cr, c, c, 18 + 22 * t, kFogLight, alpha, 3, 6);
}

void FogWave(cairo_t* cr, const FrameTime& time) {
  const double t = time.Once();
  const double c = 104;
  const double r = 8 + 70 * paint::EaseOut(t);
  const double fade = t < 0.55 ? 1.0 : (1 - t) / 0.45;
  paint::GlowRing(cr, c, c, r, 12, kFogShade, 0.5 * fade);
  paint::GlowRing(cr, c, c, r, 7, kFog, 0.85 * fade);
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * kPi * i / 12 + t;
    paint::SmokePuff(cr, c + std::cos(a) * r, c + std::sin(a) * r, 9 + 9 * t, kFog, 0.95 * fade,
                     uint32_t(20 + i), 4);
  }
}

// The looping cloud, made pixel by pixel from value noise. Time walks round a
// circle in the noise field, so the last frame flows back into the first. The
// cloud is soft, so it is computed at half size and scaled up smoothly.
constexpr int kCloud = 320;
constexpr int kCloudSample = kCloud / 2;

void FogCloud(cairo_t* cr, const FrameTime& time) {
  static const paint::ValueNoise density(701);
  static const paint::ValueNoise tone(702);
  const double angle = 2 * kPi * time.Loop();
  const double driftX = 0.7 * std::cos(angle);
  const double driftY = 0.7 * std::sin(angle);

  paint::Canvas sample(kCloudSample, kCloudSample);
  cairo_surface_t* surface = sample.Surface();
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const double half = kCloudSample / 2.0;
  for (int y = 0; y < kCloudSample; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < kCloudSample; ++x) {
      const double u = x / 32.0;
      const double v = y / 32.0;
      const double n = density.Fractal(u + driftX, v + driftY, 4);
      // A round cloud whose edge is frayed by the noise, thick in the middle.
      const double r = std::hypot(x - half, y - half) / half;
      const double edge = std::clamp((1.0 - r) * 2.2 + (n - 0.5) * 1.6, 0.0, 1.0);
      const double alpha = std::clamp((n - 0.2) * 2.6, 0.0, 1.0) * edge * 0.92;
      // Lighter towards the top left and where the second noise lifts it.
      const double lift = (tone.Fractal(u - driftY, v + driftX, 3) - 0.5) * 0.7;
      const double light = std::clamp(0.55 + lift - 0.25 * (x + y - kCloudSample) / kCloudSample, 0.0, 1.0);
      const Rgb colour = light < 0.5 ? paint::Mix(kFogShade, kFog, light * 2)
                                     : paint::Mix(kFog, kFogLight, (light - 0.5) * 2);
      const auto channel = [&](double value) { return uint32_t(std::lround(value * alpha * 255)); };
      row[x] = uint32_t(std::lround(alpha * 255)) << 24 | channel(colour.r) << 16 | channel(colour.g) << 8 |
               channel(colour.b);
    }
  }
  cairo_surface_mark_dirty(surface);
  cairo_scale(cr, double(kCloud) / kCloudSample, double(kCloud) / kCloudSample);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    WriteSequence(out, {"images/effects/ball_fog_explosion/ball_fog_explosion_", 0, 16, 4, 128, 128},
                  FogBurst);
    WriteSequence(out, {"images/effects/ball_fog_radial_wave/ball_fog_radial_wave_", 1, 30, 4, 208, 208},
                  FogWave);
    WriteSequence(out, {"images/effects/ball_fog/ball_fog_", 1, 30, 4, kCloud, kCloud}, FogCloud);
  });
}
