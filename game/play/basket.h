// The basket of one colour at the bottom of the field: it shows how full it
// is with a rising liquid, splashes when a ball lands in it and bubbles with
// a glow once its colour has reached the goal.
#pragma once

#include <string>

#include "game/data/frame_sequence.h"

namespace vantor {
class Graphics;
class Image;
}  // namespace vantor

namespace zorvik {

class CGameServices;

class CBasket final {
 public:
  static constexpr int kCollectFrames = 20;
  static constexpr int kBubbleFrames = 30;
  static constexpr int kCompletionFrames = 50;

  // colour: "red", "green", "blue" or "yellow". Draws one number from the
  // process-wide random generator (where its bubbles start).
  CBasket(std::string colour, CGameServices& services);

  void SetCapacity(int capacity) { mCapacity = capacity; }
  // The splash, unless one is already running.
  void StartCollect();
  // One tick of the animations; the board passes 1, so slow motion does not slow them.
  void Animate(float scale);
  // One play tick: the collected count of the colour, the full sound the
  // first time it reaches the capacity, and the glow fading in after that.
  void UpdateFill(float scale, int collected);

  // (x, y): the slot's left edge and the row's top edge.
  void Draw(vantor::Graphics* g, float x, float y) const;
  // The same layers from the still pictures, for a basket being carried.
  void DrawStill(vantor::Graphics* g, float x, float y) const;

  const std::string& GetColour() const { return mColour; }
  int GetCapacity() const { return mCapacity; }
  int GetCount() const { return mCount; }
  // 0..1: how much of the liquid picture shows.
  float GetFill() const;
  bool IsCollecting() const { return mCollecting; }
  float GetCollectFrame() const { return mCollectFrame; }
  float GetBubblesFrame() const { return mBubblesFrame; }
  float GetCompletionAlpha() const { return mCompletionAlpha; }
  bool HasPlayedFullSound() const { return mFullSoundPlayed; }

 private:
  void DrawLayers(vantor::Graphics* g, float x, float y, vantor::Image* body, vantor::Image* liquid,
                  vantor::Image* glass) const;
  int CurrentCollectIndex() const;

  CGameServices& mServices;
  std::string mColour;
  int mCapacity = 10;
  int mCount = 0;
  bool mFullSoundPlayed = false;
  bool mCollecting = false;
  float mCollectFrame = 0.0f;
  float mBubblesFrame;
  float mCompletionFrame = 0.0f;
  float mCompletionAlpha = 0.0f;

  CFrameSequence mCollect;
  CFrameSequence mLiquid;
  CFrameSequence mGlass;
  CFrameSequence mBubbles;
  CFrameSequence mCompletion;
  vantor::Image* mStill;
  vantor::Image* mStillLiquid;
  vantor::Image* mStillGlass;
};

}  // namespace zorvik
