// A board stand-in for the boss classes: fake services holding the frames a
// test gives a boss, and a record of everything the boss asks of the board.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "game/effects/frame_effect_list.h"
#include "game/effects/particle_manager.h"
#include "game/play/boss_interface.h"
#include "tests/support/fake_game_services.h"

namespace zorvik_test {

class FakeBossHost final : public zorvik::CBossHost {
 public:
  struct Call {
    std::string mWhat;
    float mX;
    float mY;
  };

  FakeBossHost()
      : mParticles(100.0f),
        mEffects([this](const std::string& pattern) -> const zorvik::CFrameSequence& {
                   return mServices.GetFrames(pattern);
                 },
                 nullptr, 4.5f) {}

  zorvik::CGameServices& GetServices() override { return mServices; }
  zorvik::CParticleManager& GetParticleManager() override { return mParticles; }
  zorvik::CParticleSystem* SpawnBossParticles(const std::string& name, float x, float y) override {
    mCalls.push_back({"particles " + name, x, y});
    return nullptr;
  }
  const zorvik::CFrameEffect* AddBossEffect(const std::string& name, float x, float y) override {
    mCalls.push_back({"effect " + name, x, y});
    return mEffects.AddEffect(name, x, y);
  }
  bool IsBossEffectRunning(const zorvik::CFrameEffect* effect) const override {
    return mEffects.IsEffectRunning(effect);
  }
  void DropIceBalls() override { mCalls.push_back({"ice balls", 0.0f, 0.0f}); }
  void StartBossShake() override { mCalls.push_back({"shake", 0.0f, 0.0f}); }
  void MoveKeySpell(float x, float y) override { mCalls.push_back({"key fog", x, y}); }
  void SpawnRisingBee(float x, float y) override { mCalls.push_back({"bee", x, y}); }

  const Call* Last(const std::string& what) const {
    for (auto it = mCalls.rbegin(); it != mCalls.rend(); ++it) {
      if (it->mWhat == what) return &*it;
    }
    return nullptr;
  }
  int Count(const std::string& what) const {
    int count = 0;
    for (const Call& call : mCalls) count += call.mWhat == what ? 1 : 0;
    return count;
  }
  int CountSoundFiles(const std::string& path) const {
    int count = 0;
    for (const std::string& played : mServices.mSoundFiles) count += played == path ? 1 : 0;
    return count;
  }
  int CountSounds(zorvik::CSound id) const {
    int count = 0;
    for (zorvik::CSound played : mServices.mSounds) count += played == id ? 1 : 0;
    return count;
  }

  // Frames 1..count of a sequence of boss `number`, named as its folder
  // names them ("walk_left/boss_0%i_walkleft_%.4i").
  void AddBossFrames(int number, const std::string& name, int count, int width = 90, int height = 100) {
    for (int i = 1; i <= count; ++i) {
      char path[256];
      // The folder and the name both carry the boss number.
      std::snprintf(path, sizeof path, ("images/boses/boss_0%i/" + name).c_str(), number, number, i);
      mServices.AddImage(path, width, height);
    }
  }
  // Pictures numbered 1..count under a pattern formatted with the number only.
  void AddFrames(const std::string& pattern, int count, int width = 90, int height = 100) {
    for (int i = 1; i <= count; ++i) {
      char path[256];
      std::snprintf(path, sizeof path, pattern.c_str(), i);
      mServices.AddImage(path, width, height);
    }
  }
  // The eight shared sequences, each `count` frames long.
  void AddWalkingFrames(int number, int count) {
    for (const char* name : {"walk_left/boss_0%i_walkleft_%.4i", "walk_right/boss_0%i_walkright_%.4i",
                             "hit_left/boss_0%i_hitleft_%.4i", "hit_right/boss_0%i_hitright_%.4i",
                             "turn_left/boss_0%i_turnleft_%.4i", "turn_right/boss_0%i_turnright_%.4i",
                             "end_left/boss_0%i_endleft_%.4i", "end_right/boss_0%i_endright_%.4i"}) {
      AddBossFrames(number, name, count);
    }
  }

  FakeGameServices mServices;
  zorvik::CParticleManager mParticles;
  zorvik::CFrameEffectList mEffects;
  std::vector<Call> mCalls;
};

}  // namespace zorvik_test
