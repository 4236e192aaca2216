// A game board on fake services, playing level files the test writes into a
// scratch folder (the board reads "data/levels/..." from the working folder),
// with a way into the board's private state for placing balls and setting
// lives.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/effects/frame_effect.h"
#include "game/effects/frame_effect_list.h"
#include "game/play/ball.h"
#include "game/play/bonus_slot.h"
#include "game/play/brick_field.h"
#include "game/play/game_board.h"
#include "game/play/physics_object.h"
#include "game/play/spell_bar.h"
#include "tests/support/fake_game_services.h"
#include "tests/support/temp_dir.h"

namespace zorvik {

class CGameBoardTestAccess {
 public:
  static CBall& AddBall(CGameBoard& board, const std::string& kind, float x, float y) {
    board.mBalls.push_back(std::make_unique<CBall>(board, *board.mWorld, x, y, kind));
    board.mBalls.back()->SetSerial(board.mNextBallSerial++);
    return *board.mBalls.back();
  }
  static void SetLives(CGameBoard& board, int lives) { board.mLives = lives; }
  static void SetState(CGameBoard& board, CBoardState state, CBoardState returnState) {
    board.mState = state;
    board.mReturnState = returnState;
  }
  static void SetCommand(CGameBoard& board, const std::string& command) { board.mCommand = command; }
  static void SetScore(CGameBoard& board, int score) { board.mScore = score; }
  static void SetShake(CGameBoard& board, CMotionPoint shake) { board.mShake = shake; }
  static void SetBombDrops(CGameBoard& board, int left) { board.mBombDropsLeft = left; }
  // Nothing collected and every life left: the level goes on however many balls land.
  static void KeepPlaying(CGameBoard& board) {
    board.mCollected.clear();
    board.mLevelDone = false;
    board.mLives = CGameBoard::kStartLives;
  }
  // The life-gain and coin animations show (short of the point where a life is added).
  static void StartPanelAnimations(CGameBoard& board) {
    board.mLifeGainFrame = 10.0f;
    board.mCoinFrame = 10.0f;
  }
  static void SetReleaseInterval(CGameBoard& board, float seconds) { board.mReleaseInterval = seconds; }
  static void SetTutorialStage(CGameBoard& board, const std::string& stage) { board.mTutorialStage = stage; }
  static void RunCollectionPass(CGameBoard& board) { board.RunCollectionPass(); }
  static void ExplodeDyingBalls(CGameBoard& board) { board.ExplodeDyingBalls(); }
  static void ClearBalls(CGameBoard& board) { board.mBalls.clear(); }
  static void GiveSpell(CGameBoard& board, const std::string& spell, int button) {
    board.mSpellBar->Give(spell, button);
  }
  // The ball strikes the slot's arrow at a point dy below the ball's centre.
  static void StrikeSlot(CGameBoard& board, CBall& ball, const CBonusSlot& slot, float dy = 5.0f) {
    PhysicsContact contact{};
    contact.mA = ball.GetBody();
    contact.mB = const_cast<PhysicsObject*>(slot.GetArrowBody());
    contact.mCount = 1;
    contact.mContacts[0].mPosition = cpv(ball.GetX(), ball.GetY() + dy);
    board.OnContact(contact);
  }
  static void FreezeFrom(CGameBoard& board, float x, float y) { board.mBrickField->FreezeFrom(x, y); }
  static void BossLevelBalls(CGameBoard& board) { board.BossLevelBalls(); }
  static int GetFrameEffectCount(const CGameBoard& board) { return board.mEffects->GetCount(); }
  static const std::string& GetFrameEffectName(const CGameBoard& board, int index) {
    return board.mEffects->GetEffect(index).GetName();
  }
};

}  // namespace zorvik

namespace zorvik_test {

// A level file of the test's own; attributes and children are XML text.
std::string LevelXml(const std::string& attributes, const std::string& children);

class GameBoardFixture {
 public:
  GameBoardFixture();
  ~GameBoardFixture();

  // Writes data/levels/<name> and builds a board for it.
  zorvik::CGameBoard& Build(const std::string& name, const std::string& xml);
  // Builds a board for a level of the game's own data tree.
  zorvik::CGameBoard& BuildShipped(const std::string& file);
  zorvik::CGameBoard& Board() { return *mBoard; }

  // Ticks until the intro has handed over and the start banner has ended.
  void RunToPlay();
  // Ticks until the predicate holds; false after `limit` ticks without.
  template <typename Predicate>
  bool RunUntil(Predicate done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      mBoard->Update();
    }
    return done();
  }
  void RunTicks(int ticks) {
    for (int i = 0; i < ticks; ++i) mBoard->Update();
  }
  int CountSounds(zorvik::CSound id) const;
  int CountSoundFiles(const std::string& path) const;

  FakeGameServices mServices;
  // Handed to every board built from now on (none: boss levels have no boss).
  zorvik::CBossFactory mBossFactory;

 private:
  TempDir mDir;
  std::filesystem::path mPrevious;
  std::unique_ptr<zorvik::CGameBoard> mBoard;
};

}  // namespace zorvik_test
