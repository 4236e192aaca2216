// The frame effects of one board, updated and drawn in the order they were
// added. Owners (the bosses) keep the pointer an effect was added under and
// ask IsEffectRunning before touching it again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/effects/frame_effect.h"

namespace zorvik {

// The shared frame sequence loaded under a pattern (an empty one when none was).
using CFrameSource = std::function<const CFrameSequence&(const std::string& pattern)>;

class CFrameEffectList final {
 public:
  // fogTime: how long the fog left behind by a fog wave lasts, in seconds.
  CFrameEffectList(CFrameSource frames, CParticleSpawn spawn, float fogTime);
  ~CFrameEffectList();

  // An effect of the named kind at (x, y), from frame 0.
  CFrameEffect* AddEffect(const std::string& name, float x, float y);
  // An effect playing frames from startFrame (at most the last frame). The
  // shared sequences the board itself names keep their behaviour.
  CFrameEffect* AddFrameEffect(float x, float y, int startFrame, const CFrameSequence& frames);

  // One tick: every effect steps and the finished ones go; a fog wave that
  // ends leaves looped fog where it was.
  void UpdateEffects();
  void DrawEffects(vantor::Graphics* g, float shakeX, float shakeY) const;
  bool IsEffectRunning(const CFrameEffect* effect) const;
  int GetCount() const { return int(mEffects.size()); }
  const CFrameEffect& GetEffect(int index) const { return *mEffects[index]; }

 private:
  CFrameEffect* Append(std::unique_ptr<CFrameEffect> effect);

  CFrameSource mFrames;
  CParticleSpawn mSpawn;
  float mFogTime;
  std::vector<std::unique_ptr<CFrameEffect>> mEffects;
};

}  // namespace zorvik
