// A flip-book played once (or looped) at a point of the field: explosions,
// flashes and shock waves. Its name decides how fast it runs, how it is drawn
// and which particle systems it starts on the way.
#pragma once

#include <functional>
#include <string>

#include "game/data/frame_sequence.h"

namespace vantor {
class Graphics;
}

namespace zorvik {

// Starts the named particle system at (x, y). The owner decides where the
// system goes, or drops the request (off the game board nothing is started).
using CParticleSpawn = std::function<void(const std::string& name, float x, float y)>;

// What a name makes of an effect.
struct CFrameEffectKind {
  const char* mPattern;    // the shared frame sequence it plays
  float mFramesPerSecond;  // at speed 1
  bool mAdditive;
  bool mLooped;
  const char* mParticles;  // started once the frame passes mParticleFrame; none when null
  float mParticleFrame;
};

// The kind of a name; any name not listed plays the small explosion.
const CFrameEffectKind& FrameEffectKind(const std::string& name);

inline constexpr const char* kFogLoopedEffect = "fog_looped";

class CFrameEffect final {
 public:
  // frames is shared and must outlive the effect.
  CFrameEffect(std::string name, const CFrameSequence& frames, float x, float y, float startFrame = 0.0f);

  // One tick of 10 ms; true once the effect has finished.
  bool Update(const CParticleSpawn& spawn);
  // Centred on the position moved by the screen shake.
  void Draw(vantor::Graphics* g, float shakeX, float shakeY) const;

  const std::string& GetName() const { return mName; }
  float GetX() const { return mX; }
  float GetY() const { return mY; }
  float GetFrame() const { return mFrame; }

  bool mLooped = false;
  bool mAdditive = false;
  float mSpeed = 1.0f;
  // How long a "fog_looped" effect lasts, in seconds; it fades out over the last 1.5.
  float mFogTime = 0.0f;

 private:
  int GetAlpha() const;

  std::string mName;
  const CFrameSequence& mFrames;
  const CFrameEffectKind& mKind;
  float mX, mY;
  float mFrame;
  float mElapsed = 0.0f;
  // The frame test below is inclusive at both ends so that a wave started on
  // its trigger frame still fires; the flag keeps it from firing twice.
  bool mParticlesStarted = false;
};

}  // namespace zorvik
