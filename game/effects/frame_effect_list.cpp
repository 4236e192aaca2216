/*
 * Keeps the board's frame effects as heap objects in the order they were added, so the pointer
 * returned for an effect stays valid until the list removes it. AddEffect takes the kind of a name
 * and its shared frames from the frame source, while AddFrameEffect takes the frames directly.
 * UpdateEffects steps every effect with the particle callback and drops the finished ones, then
 * adds looped fog where each finished fog wave stood.
 */
#include "game/effects/frame_effect_list.h"

#include <algorithm>

namespace zorvik {

CFrameEffectList::CFrameEffectList(CFrameSource frames, CParticleSpawn spawn, float fogTime)
    : mFrames(std::move(frames)), mSpawn(std::move(spawn)), mFogTime(fogTime) {}

CFrameEffectList::~CFrameEffectList() = default;

CFrameEffect* CFrameEffectList::AddEffect(const std::string& name, float x, float y) {
  const CFrameEffectKind& kind = FrameEffectKind(name);
  auto effect = std::make_unique<CFrameEffect>(name, mFrames(kind.mPattern), x, y);
  effect->mAdditive = kind.mAdditive;
  effect->mLooped = kind.mLooped;
  effect->mFogTime = mFogTime;
  return Append(std::move(effect));
}

CFrameEffect* CFrameEffectList::AddFrameEffect(float x, float y, int startFrame,
                                               const CFrameSequence& frames) {
  std::string name;
  for (const char* known : {"explosion_small", "ice", "ice_wave"}) {
    // The name is found by comparing the address of frames with the sequences the source returns
    // for three known patterns, so only those shared sequences get a name; any other sequence
    // leaves the name empty, and if several patterns give the same sequence the last match wins.
    if (&frames == &mFrames(FrameEffectKind(known).mPattern)) name = known;
  }
  // The upper bound never drops below 0, so an empty sequence starts at frame 0; with 12 frames a
  // startFrame of 20 gives 11 and -3 gives 0.
  int frame = std::clamp(startFrame, 0, std::max(int(frames.size()) - 1, 0));
  return Append(std::make_unique<CFrameEffect>(name, frames, x, y, float(frame)));
}

CFrameEffect* CFrameEffectList::Append(std::unique_ptr<CFrameEffect> effect) {
  mEffects.push_back(std::move(effect));
  return mEffects.back().get();
}

void CFrameEffectList::UpdateEffects() {
  struct CPoint {
    float mX, mY;
  };
  std::vector<CPoint> endedFogWaves;
  // Positions are collected instead of adding fog at once, because appending to mEffects while
  // erase_if walks it would disturb the walk.
  std::erase_if(mEffects, [&](const std::unique_ptr<CFrameEffect>& effect) {
    if (!effect->Update(mSpawn)) return false;
    if (effect->GetName() == "fog_wave") endedFogWaves.push_back({effect->GetX(), effect->GetY()});
    return true;
  });
  // Fog added here is first stepped on the next tick.
  for (const CPoint& at : endedFogWaves) AddEffect(kFogLoopedEffect, at.mX, at.mY);
}

void CFrameEffectList::DrawEffects(vantor::Graphics* g, float shakeX, float shakeY) const {
  for (const auto& effect : mEffects) effect->Draw(g, shakeX, shakeY);
}

// Only addresses are compared and nothing is dereferenced, so a pointer to an effect that was
// already removed can still be tested.
bool CFrameEffectList::IsEffectRunning(const CFrameEffect* effect) const {
  return std::any_of(mEffects.begin(), mEffects.end(),
                     [effect](const auto& held) { return held.get() == effect; });
}

}  // namespace zorvik
