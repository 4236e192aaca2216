// The screen on which one level is played, from the field sliding in until
// the player leaves for the map, the menu or the closing story. It builds the
// field for the level, owns the physics world and everything on the field,
// releases balls on a schedule, judges what becomes of them, keeps lives and
// score, and decides victory and defeat.
//
// One class over several files, by concern: game_board.cpp (construction),
// game_board_update.cpp (time base, states, the play tick), game_board_drops.cpp
// (releasing balls), game_board_contacts.cpp (contacts, collection, scoring,
// lives and outcome), game_board_input.cpp (keys, clicks, buttons),
// game_board_draw.cpp (drawing), game_board_hash.cpp (the state hash),
// game_board_spells.cpp (slots and spells), game_board_aim.cpp (spells that
// wait for a target), game_board_rewind.cpp (time reversal) and
// game_board_hazards.cpp (ice and fog explosions, fog wisps),
// game_board_bees.cpp (the bees) and game_board_boss.cpp (the boss fight).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/field_geometry.h"
#include "game/data/frame_sequence.h"
#include "game/data/level_desc.h"
#include "game/effects/motion_helpers.h"
#include "game/play/ball_host.h"
#include "game/play/boss_interface.h"
#include "game/play/base_board.h"
#include "game/play/brick_field.h"
#include "game/play/brick_host.h"
#include "game/play/corner_buttons.h"
#include "game/play/drop_schedule.h"
#include "game/play/fog_wisp.h"
#include "game/play/floating_text.h"
#include "game/play/fly_bee.h"
#include "game/play/hud.h"
#include "game/play/physics_listener.h"
#include "game/play/spell_hints.h"
#include "game/play/tube.h"
#include "game/play/tutorial_dialog.h"
#include "game/services/game_services.h"

namespace zorvik {

class CBall;
class CBanner;
class CTimeHistory;
struct CBoardMoment;
class CSpellBar;
class CBasket;
class CBonusSlot;
class CBrick;
class CFrameEffectList;
struct CGameSettings;
class CParticleSystem;
class CStateHash;
class Physics;
class PhysicsObject;

// Application dialog ids the board asks about.
inline constexpr int kOptionsDialogId = 3;
inline constexpr int kBookDialogId = 8;
// The screen dims while any of these is up.
inline constexpr int kDimmingDialogIds[] = {0, 1, 2, 3, 7, 8, 9, 10};

// "game" once a game board was built; the hall of fame reads it.
extern std::string gLastScreenKind;

// The board's states; a dialog or spell remembers the state it interrupts.
enum class CBoardState : int {
  Intro = 0,
  Dialog = 1,  // a tutorial dialog is open
  Play = 2,
  ChangeBasket = 4,
  TimeReversal = 5,
  Leaving = 6,
  KeyAim = 7,
  HammerAim = 8,
  Options = 9,        // the options dialog is open
  OptionsClosed = 10,  // carries out what the options dialog left
  SpecialSpell = 11,
};

// How the level has ended, as far as the board can tell.
enum class CLevelOutcome { None, Won, Lost };

class CGameBoard final : public CBaseBoard,
                         public PhysicsListener,
                         public CBallHost,
                         public CBrickHost,
                         public CFlyBeeHost,
                         public CSmallDialogHost,
                         public CBossHost,
                         public CResultListener {
 public:
  static constexpr int kStartLives = 3;
  static constexpr int kLifeGainFrames = 30;
  static constexpr int kLifeLossFrames = 50;
  static constexpr int kCoinFrames = 30;

  // A boss level gets its boss from the factory; without one it is fought
  // without a boss (the bombs just fall).
  CGameBoard(std::string fileName, CGameServices& services, CBossFactory bossFactory = {});
  ~CGameBoard() override;

  // Widget.
  void OnAttached(vantor::WidgetManager* manager) override;
  void OnDetached(vantor::WidgetManager* manager) override;
  void Update() override;
  void Draw(vantor::Graphics* g) override;
  void DrawOnTop(vantor::Graphics* g, int priority) override;
  void KeyDown(int key) override;
  void MouseDown(int x, int y, int signedClicks) override;
  void MouseMove(int x, int y) override;
  void MouseDrag(int x, int y) override;
  using vantor::Widget::MouseDown;
  // CBaseBoard.
  void OnOptionsClosed() override;
  // ButtonListener.
  void OnButtonClicked(int id) override;
  void OnButtonEnter(int id) override;
  // PhysicsListener.
  void DrawShape(PhysicsObject* view, vantor::Graphics* g) override;
  void OnContact(const PhysicsContact& contact) override;
  void OnAfterStep() override;
  // CResultListener: the result dialog has closed.
  void OnResultDialogClosed(CResultFollowUp followUp) override;

  // What balls and bricks ask of the board.
  CGameServices& GetServices() override { return mServices; }
  CParticleManager& GetParticleManager() override { return *mParticleManager; }
  CMotionPoint GetBasketTarget(const std::string& colour) const override { return BasketTarget(colour); }
  float GetLiftLine() const override { return mLiftLine; }
  CMotionPoint GetShakeOffset() const override { return mShake; }
  CMotionPoint GetMousePosition() const override;
  bool IsMouseInWindow() const override;
  float GetTimeScale() const override { return mTimeScale; }
  bool IsCurrentScreen() const override { return mWidgetManager != nullptr; }
  void OnIceHit(CBrick& brick, bool last) override;
  void OnHammerIceBroken(float x, float y) override;
  void CheckAllLocksOpened() override;
  void SpawnOverParticles(const std::string& name, float x, float y) override { SpawnOver(name, x, y); }
  void AddFrameEffect(float x, float y, const CFrameSequence& frames) override;

  // The corner buttons' dialogs (the options dialog also opens on Escape).
  void OpenOptions();
  void OpenBook();
  // Called by the in-game options dialog; each acts only while it is open.
  void RequestMainMenu();
  void RequestRestart();
  void RequestLeaveLevel();

  // Drops.
  void ReleaseDrop();
  // The colour of the next ordinary ball: a needed colour that the balls on
  // the field do not already cover, at random; empty when none is.
  std::string ChooseDropColour();

  // Collection and outcome.
  void OnBallCollected(CBall& ball, bool playSound, float multiplier);
  void OnBallLost(CBall& ball, bool wrongBasket);
  bool IsGoalReached() const;
  void StartWinBanner();

  // Tutorial dialogs: remember the state, replace any open dialog and switch
  // to the dialog state. The dialog is returned so that the caller can give
  // it an arrow or a place.
  CDialog* ShowDialog(const std::string& file);
  CSmallDialog* ShowSmallDialog(int textNumber);
  const CBaseDialog* GetDialog() const { return mDialog.get(); }
  // Where a click reaches the open dialog: the brick help wants its brick.
  CMotionPoint GetDialogClickPoint() const;

  CParticleSystem* SpawnOver(const std::string& name, float x, float y);
  CParticleSystem* SpawnUnder(const std::string& name, float x, float y);
  void AddFloatingText(float x, float y, std::wstring text, float delay = 0.0f, float riseSpeed = 1.0f);
  void AddScore(int points, float x, float y);

  // Lookups.
  CBall* FindBallByBody(const PhysicsObject* view) const;
  CBonusSlot* FindSlotByBody(const PhysicsObject* view) const;
  // Left edge of the colour's slot in the basket row, or 0 when the row has none.
  float BasketX(const std::string& colour) const;
  // Where a ball flying into the colour's basket aims.
  CMotionPoint BasketTarget(const std::string& colour) const;
  // The colour of the slot over x, or empty.
  std::string BasketColourAt(float x) const;
  // The centre of the slot over x (strictly inside one of the first four)
  // at the texts' height, else (x, y).
  CMotionPoint BasketTextPosition(float x, float y) const;

  // Spells and slots.
  void OnSlotHit(CBall& ball, CBonusSlot& slot, const PhysicsContact& contact);
  void LaunchSpell(const std::string& name, float x, float y, int buttonIndex);
  void OnSpellButtonClicked(int id);
  void CollectColour(const std::string& colour);
  void QueueHammerStrike(float x, float y);
  void HammerStrike(float x, float y);
  void ReplaceSlotSpell(const std::string& oldName, const std::string& newName);
  void AnnounceSpecialSpell();
  const CSpellBar& GetSpellBar() const { return *mSpellBar; }
  int GetBonusesCollected() const { return mBonusesCollected; }
  int GetSpellsUsed() const { return mSpellsUsed; }
  int GetKeysUsed() const { return mKeysUsed; }
  const CSpellHints& GetSpellHints() const { return mSpellHints; }
  const std::string& GetPickedBasket() const { return mPickedBasket; }
  // The picked basket's drawn left edge while change_basket drags it.
  float GetPickedBasketX() const;
  bool IsSlotChangePending() const { return mSlotChange; }
  int GetHammerStrikeCount() const { return int(mHammerStrikes.size()); }
  // How many ticks the time-reversal spell would take back now.
  int GetRewindableTicks() const;
  // Ticks left of a rewind being shown; 0 when none runs.
  int GetRewindTicksLeft() const;

  // Hazards (game_board_hazards.cpp). An ending ice ball freezes the bricks
  // near it, or pays when the hammer shattered it.
  void IceExplosion(float x, float y, bool hammered);
  // An ending fog ball shakes the field and sends wisps that shuffle the
  // spells of the bonus slots.
  void FogExplosion(float x, float y);
  void LaunchFogWisp(float x, float y);
  // Gives every wisp a spell drawn from those of the slots the wisps fly to.
  void ShuffleWispSpells();
  // A boss takes the key from its slot and puts it into another.
  void MoveKeySpell(float bossX, float bossY) override;
  const std::vector<CFogWisp>& GetWisps() const { return mWisps; }

  // Bees (game_board_bees.cpp).
  void SpawnBees();
  // A bee a boss lets go, rising from (x, y).
  void SpawnRisingBee(float x, float y) override;
  // The first bee in list order under the mouse that is not fleeing.
  CFlyBee* FindBeeUnderMouse() const;
  const std::vector<std::unique_ptr<CFlyBee>>& GetBees() const { return mBees; }
  int GetBeesHit() const { return mBeesHit; }
  // CFlyBeeHost.
  CBall* FindBallBySerial(uint32_t serial) override;
  CBall* FindBallForBee(float x, float y, float radius) override;
  void OnBeeTookBallAway(CBall& ball) override;
  float GetBeeFade() const override { return gLevelEnd; }
  bool IsBuzzMuted() override;
  CParticleSystem* SpawnBeeTrail(float x, float y) override { return SpawnOver("fly_bee", x, y); }

  // CBossHost (game_board_boss.cpp).
  CParticleSystem* SpawnBossParticles(const std::string& name, float x, float y) override;
  const CFrameEffect* AddBossEffect(const std::string& name, float x, float y) override;
  bool IsBossEffectRunning(const CFrameEffect* effect) const override;
  void DropIceBalls() override;
  void StartBossShake() override;
  const CBossInterface* GetBoss() const { return mBoss.get(); }
  CBossInterface* GetBoss() { return mBoss.get(); }

  // The whole state that decides what happens next, folded into a hash: a
  // replay that reaches the same value has played the same game.
  uint64_t HashState() const;
  // The part of it that time reversal takes back: everything but the spells
  // held and spent, which stay the player's.
  uint64_t HashField() const;

  // Read by the tools and tests.
  CBoardState GetState() const { return mState; }
  CBoardState GetReturnState() const { return mReturnState; }
  CLevelOutcome GetOutcome() const { return mOutcome; }
  const CLevelDesc& GetLevel() const { return mLevel; }
  const CGameSettings& GetSettings() const { return mServices.GetSettings(); }
  int GetLevelNumber() const { return mLevel.mLevelNumber; }
  BoardSize GetBoardSize() const { return mLevel.mBoardSize; }
  const FieldGeometry& GetGeometry() const { return FieldGeometryOf(mLevel.mBoardSize); }
  bool IsSurvival() const { return mLevel.mSurvive; }
  bool IsBossLevel() const { return mLevel.mBossLevel; }
  bool IsFirstCompletion() const { return mFirstCompletion; }
  bool IsLevelDone() const { return mLevelDone; }
  bool IsClosing() const { return mClosing; }
  int GetLives() const { return mLives; }
  int GetScore() const { return mScore; }
  float GetDisplayedScore() const { return mDisplayedScore; }
  float GetPlayTime() const { return mPlayTime; }
  float GetSlowMotionTimer() const { return mSlowMotionTimer; }
  float GetReleaseTimer() const { return mReleaseTimer; }
  float GetReleaseInterval() const { return mReleaseInterval; }
  int GetDropsReleased() const { return mDropsReleased; }
  int GetLostBalls() const { return mLostBalls; }
  int GetBallsCollected() const { return mBallsCollected; }
  int GetCoinsCollected() const { return mCoinsCollected; }
  float GetLifeGainFrame() const { return mLifeGainFrame; }
  float GetLifeLossFrame() const { return mLifeLossFrame; }
  float GetGoalReachedTimer() const { return mGoalReachedTimer; }
  float GetCoinFrame() const { return mCoinFrame; }
  float GetDimming() const { return mDimming; }
  int GetBombDropsLeft() const { return mBombDropsLeft; }
  int GetBombDropsTotal() const { return mBombDropsTotal; }
  CMotionPoint GetShake() const { return mShake; }
  const CHud& GetHud() const { return *mHud; }
  // What the heads-up display shows this frame, offsets included.
  CHudValues GetHudValues() const;
  CCornerButtons& GetCornerButtons() { return *mCornerButtons; }
  const std::map<std::string, int>& GetNeeded() const { return mLevel.mNeedBalls; }
  const std::map<std::string, int>& GetCollected() const { return mCollected; }
  int GetCollected(const std::string& colour) const;
  const std::vector<std::unique_ptr<CBall>>& GetBalls() const { return mBalls; }
  const std::vector<std::unique_ptr<CBrick>>& GetBricks() const { return mBrickField->GetBricks(); }
  const CBrickField& GetBrickField() const { return *mBrickField; }
  const std::vector<std::unique_ptr<CBonusSlot>>& GetSlots() const { return mSlots; }
  const std::vector<std::string>& GetBasketColours() const { return mBasketColours; }
  CBasket* GetBasket(const std::string& colour) const;
  const std::vector<CMotionPoint>& GetDropPoints() const { return mDropPoints; }
  const std::vector<CTube>& GetTubes() const { return mTubes; }
  const std::vector<CFloatingText>& GetFloatingTexts() const { return mFloatingTexts; }
  bool IsStartBannerFinished() const;
  bool IsWinBannerRunning() const;
  const std::string& GetTutorialStage() const { return mTutorialStage; }
  Physics& GetWorld() { return *mWorld; }
  // Everything on the board from now on moves at this rate: for tests that
  // check the schedule at other speeds.
  void SetSlowMotionTimer(float seconds) { mSlowMotionTimer = seconds; }

 private:
  friend class CGameBoardTestAccess;

  // Construction.
  void CreateWorld();
  void CreateWalls();
  void CreateSlots();
  void CreateDropPointsAndTubes();
  void ReadLevel();
  void ApplySurvivalStage(bool first);
  void ChooseBasketColours();
  void ComputeDropIntervals();
  void CreateBaskets();
  void LoadPresentation();

  // Update.
  void UpdateIntro();
  void UpdateDialogState();
  void UpdateOptionsClosed();
  void UpdateLeaving();
  void UpdatePlay();
  void RunField();
  void UpdateTimeScale();
  void UpdateShake();
  void UpdateCursor();
  bool IsClickableBrickUnderMouse() const;
  void UpdateFireworks();
  // Drops the systems the manager has deleted and steps the others once more.
  void UpdateLayerList(std::vector<CParticleSystem*>& list);
  void UpdateFloatingTexts();
  void UpdateDropTimer();
  void UpdateBeeTimer();
  void ExplodeDyingBalls();
  void UpdateIceExplosionSound();
  void UpdateWisps();
  bool IsSlotTargeted(int slot) const;
  CFogWisp& AddWisp(float x, float y, int slot);
  void RestoreWisps(const std::vector<CFogWisp>& wisps);
  void UpdateBees();
  void UpdateBeeSounds();
  void DrawBees(vantor::Graphics* g) const;
  // A click on a bee goes to it alone; false when none was there.
  bool ClickBee();
  void RestoreBees(const std::vector<CFlyBee::Moment>& bees);
  void DeleteFadedBalls();

  // Drops.
  void CreateBall(const std::string& kind, int dropPoint, bool magnet);
  int CountBallsOfKind(const std::string& kind) const;
  // Distinct random drop points, drawn without repetition.
  std::vector<int> DrawDistinctDropPoints(int count);

  // The boss (game_board_boss.cpp).
  void CreateBoss();
  void UpdateBoss(bool full);
  // True when the fight has ended this tick (won or lost).
  bool UpdateBossFight();
  // Balls that fall past the boss's line explode there, and hit it when it
  // stands under them.
  void BossLevelBalls();
  void ExplodeAtBoss(CBall& ball);
  void DrawBossLayers(vantor::Graphics* g, float slideOffset);
  // True when a strip was drawn (and the bottom frame over it).
  bool DrawBossStrips(vantor::Graphics* g, float slideOffset, bool front);
  CMotionPoint BossHealthBarOffset() const;

  // Collection, lives and outcome.
  void RunCollectionPass();
  void UpdateLives();
  void UpdateLastLifeSequence();
  void OnLevelWon();
  void OnLevelLost();
  void ShowLevelStatistics();
  void ShowBossVictory();
  CGameResult ResultOf(CResultKind kind) const;
  void EnterDialogState();
  // The tutorial of the first two levels (the stages, their timers and the
  // highlights that point at the parts of the screen being explained).
  bool IsTutorialLevel() const;
  void UpdateTutorial();
  void UpdateTutorialIntro();
  void UpdateTutorialHighlights();
  void GiveTutorialSlotSpells(float before, const float (&times)[3], const char* const (&spells)[6]);
  void OnTutorialBallGone();
  void OnTutorialSpellArrived();
  // False when the tutorial holds the spell buttons back.
  bool OnTutorialSpellButton();
  void OnTutorialGoalReached();
  void DrawTutorialPanels(vantor::Graphics* g) const;
  void DrawTutorialOnTop(vantor::Graphics* g) const;
  // CSmallDialogHost: the brick help reaches the field behind it.
  CBrick* FindBrickNear(float x, float y, float radius) const override;
  void ClickBrickFromHelp(CBrick& brick) override;
  void RunPlayBehindHelp() override;
  float GetHelpShakeX() const override { return mShake.mX; }
  float GetHelpShakeY() const override { return mShake.mY; }
  void StartLeaving();
  void FinishLeaving();
  void CloseTowardsMap();
  bool AnyBallFlying() const;
  bool IsBallOnField() const;
  void ShowDeathAt(float x, float y);

  // Input.
  void ClickField(int x, int y);
  // The developer profile's trace on standard error (the one word the game
  // layer writes): every brick as the level starts, every click where the
  // board received it and whether play was on, and each turn a click starts,
  // read from the bricks themselves; for scripts that drive the real game and
  // check where their clicks landed.
  bool IsDeveloperPlaying() const;
  void TraceBricks() const;
  void TraceClick(int x, int y) const;
  void TraceBrickTurn(const CBrick& brick) const;

  // Spells (game_board_spells.cpp, game_board_aim.cpp, game_board_rewind.cpp).
  void FireSpell(const std::string& name);
  void UpdateSpellsBeforeField();
  void UpdateSpellsInField();
  void UpdateHammerStrikes();
  void UpdateSpellHint();
  void UpdateSpecialSpell();
  void UpdateKeyFade();
  void StartChangeBasket();
  void ClickChangeBasket(int x, int y);
  void UpdateChangeBasket();
  void ClickKeyAim(int x, int y);
  void EndKeyAim();
  void DrawSpells(vantor::Graphics* g) const;
  void DrawSpellsOnTop(vantor::Graphics* g) const;
  void StartRewind();
  void UpdateRewind();
  void RecordHistory();
  void SaveMoment(CBoardMoment& moment) const;
  void RestoreMoment(const CBoardMoment& moment);

  // Drawing.
  void DrawField(vantor::Graphics* g);
  void DrawFieldSliding(vantor::Graphics* g);
  void DrawBasketRow(vantor::Graphics* g, float yOffset);
  void DrawBalls(vantor::Graphics* g, float yOffset);
  void DrawBricks(vantor::Graphics* g, float yOffset);
  void DrawPlayPicture(vantor::Graphics* g);
  void DrawBossBottle(vantor::Graphics* g, float yOffset) const;
  void PlaceCornerButtons();
  void UpdateDimming();
  void DrawLayerList(vantor::Graphics* g, const std::vector<CParticleSystem*>& list) const;

  // Level.
  CLevelDesc mLevel;
  CBossFactory mBossFactory;
  std::unique_ptr<CBossInterface> mBoss;
  bool mBossDialogShown = false;  // the last boss's closing dialogs
  float mBossFogFrames[2] = {0.0f, 0.0f};
  float mBossWaterFrame = 0.0f;
  CFrameSequence mBossFog[2];
  CFrameSequence mBossWater;
  bool mFirstCompletion = false;

  // Physics.
  std::unique_ptr<Physics> mWorld;
  PhysicsObject* mWalls = nullptr;

  // Objects on the field.
  std::vector<std::unique_ptr<CBall>> mBalls;
  std::unique_ptr<CBrickField> mBrickField;
  std::vector<std::unique_ptr<CBonusSlot>> mSlots;
  std::map<std::string, std::unique_ptr<CBasket>> mBaskets;
  std::vector<std::string> mBasketColours;  // left to right
  std::vector<CMotionPoint> mDropPoints;
  std::vector<CTube> mTubes;
  std::unique_ptr<CFrameEffectList> mEffects;
  std::vector<CFloatingText> mFloatingTexts;
  // Fire-and-forget particle systems, by the layer they are drawn in.
  std::vector<CParticleSystem*> mUnderParticles;
  std::vector<CParticleSystem*> mBasketParticles;
  std::vector<CParticleSystem*> mOverParticles;
  std::vector<CParticleSystem*> mSlotParticles;
  std::vector<CParticleSystem*> mRedSmoke;  // one over each basket
  std::vector<CParticleSystem*> mFire;      // three under each basket
  CParticleSystem* mShowPanel[2] = {nullptr, nullptr};

  // Goal.
  std::map<std::string, int> mCollected;

  // Drops.
  float mReleaseInterval = 3.0f;
  float mReleaseTimer = 0.0f;
  CDropSchedule mSchedule;
  bool mNeedFog = false;
  int mBombDropsLeft = 0;
  int mBombDropsTotal = 0;
  int mDropsReleased = 0;
  float mBeeTimer = -1.0f;

  // Hazards.
  std::vector<CFogWisp> mWisps;
  std::vector<std::unique_ptr<CFlyBee>> mBees;
  bool mBuzzing = false;
  float mIceExplosionTime = 100.0f;  // since the last ice ball ended
  bool mIceExplosionHammered = false;

  // Play.
  int mLives = kStartLives;
  int mScore = 0;
  float mDisplayedScore = 0.0f;
  float mPlayTime = 0.0f;
  int mLostBalls = 0;
  int mBallsCollected = 0;
  int mCoinsCollected = 0;
  int mCoinCounter = 0;
  int mBeesHit = 0;
  int mIceBroken = 0;
  float mIceHitTime = 100.0f;  // since the last click or blow on ice
  bool mAllLocksOpened = false;
  int mSpellsUsed = 0;
  bool mLevelDone = false;
  float mGoalReachedTimer = 0.0f;
  bool mWinBannerStarted = false;
  float mTimeScale = 1.0f;
  float mSlowMotionTimer = 100.0f;
  float mSpeedMultiplier = 1.0f;
  float mLifeGainFrame = float(kLifeGainFrames);
  float mLifeLossFrame = float(kLifeLossFrames);
  float mLastLifeKillTimer = 0.0f;
  bool mTutorialCoinToggle = false;
  bool mLastLifeWaited = false;
  float mLastLifeWait = 0.0f;
  float mCoinFrame = float(kCoinFrames);
  float mBrickClickTime = 100.0f;
  float mFireworksTimer = 0.0f;
  bool mFireworksLooping = false;
  CLevelOutcome mOutcome = CLevelOutcome::None;

  // Presentation.
  CBoardState mState = CBoardState::Intro;
  CBoardState mReturnState = CBoardState::Play;
  std::string mCommand;
  bool mClosing = false;  // fading out towards the map
  float mIntroWait = 0.0f;
  bool mIntroDialogChecked = false;
  float mFieldOffset = -600.0f;
  float mBonusPanelOffset = 350.0f;
  float mSidePanelOffset = 350.0f;
  bool mPlayStarted = false;  // the intro has handed over and the start banner began
  float mLeaveSpeed = 0.0f;
  float mLeaveBonusSpeed = 0.0f;
  float mLeaveFieldSpeed = 0.0f;
  bool mLeaveFadeStarted = false;
  std::unique_ptr<CBanner> mStartBanner;
  std::unique_ptr<CBanner> mWinBanner;
  float mShakeTimers[2] = {100.0f, 100.0f};
  CMotionPoint mShake;        // every field picture moves by it
  float mLiftLine = 800.0f;   // balls below it are pushed up (level 15 only)
  float mGoalNoteTimer = 0.0f;
  float mGoalNoteAlpha = 0.0f;
  std::string mTutorialStage;
  std::unique_ptr<CBaseDialog> mDialog;
  std::unique_ptr<CBaseDialog> mRetiredDialog;
  float mTutorialTimer = 0.0f;  // seconds into the current stage's script
  bool mDialog7Shown = false;
  bool mNextDropSoon = false;   // a stage asked for the next drop half a second on
  // Opacities (0 to 255) of the tutorial's hint panels 71, 72 and 76 and of
  // the highlights; a pulsing one turns at 0 and 255.
  float mTutorialHints[3] = {0.0f, 0.0f, 0.0f};
  struct CPulse {
    float mValue = 0.0f;
    float mDirection = 1.0f;
  };
  CPulse mSlotHighlight, mSpellFrameHighlight, mBottomHighlight, mSpellButtonHighlight, mBookHighlight;
  float mTutorialArrowFrame = 0.0f;
  std::unique_ptr<CHud> mHud;
  std::unique_ptr<CCornerButtons> mCornerButtons;
  float mDimming = 0.0f;     // the veil's opacity while a dialog is up
  float mWaterFrame = 0.0f;  // of the water under the water level's background
  CFrameSequence mHammerPictures;
  CMotionPoint mLifeLossPoint;  // where the lives display shows the last loss

  // Spells.
  std::unique_ptr<CSpellBar> mSpellBar;
  struct CHammerStrike {
    float mX;
    float mY;
    float mFrame = 0.0f;
    bool mStruck = false;
  };
  std::vector<CHammerStrike> mHammerStrikes;
  int mBonusesCollected = 0;
  int mKeysUsed = 0;
  bool mSlotChange = false;  // collected keys fade once the last padlock is open
  CSpellHints mSpellHints;
  std::string mPickedBasket;  // change_basket: the basket being dragged
  float mPickX = 0.0f;
  float mPickY = 0.0f;
  CMotionPoint mMouse = {-1.0f, -1.0f};  // as this board's mouse events last said
  int mAnnouncePhase = 0;
  float mAnnounceIcon = 0.0f;
  float mAnnounceText = 0.0f;
  CParticleSystem* mAnnounceSystem = nullptr;
  // time reversal: what play looked like over the last seconds
  std::unique_ptr<CTimeHistory> mHistory;
  int mRewindAt = -1;  // the moment a rewind shows next; -1 when none runs
  uint32_t mNextBallSerial = 1;
};

}  // namespace zorvik
