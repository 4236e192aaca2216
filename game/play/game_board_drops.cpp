// Releasing balls: which kind comes next, from which drop point, and how
// many at once.
#include <algorithm>

#include "engine/util/random.h"
#include "game/play/ball.h"
#include "game/play/game_board.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
// The tutorial's stages that decide its drops.
constexpr const char* kStageCollectBonus = "need_collect_bonus";
constexpr const char* kStageUseBonus = "need_use_bonus";
constexpr const char* kStageCoinsCollected = "coins_collected";
constexpr const char* kStageCollectCoins = "need_collect_coins";
}  // namespace

// Boss levels always answer "bomb", and the level 1 tutorial stages override the normal choice.
// Otherwise the candidates are the needed colours still short once the balls already on the board
// are counted. For example, with 5 red needed, 3 collected and 2 red balls falling, 3 + 2 is not
// below 5, so red is not drawn. An empty answer means nothing is dropped.
std::string CGameBoard::ChooseDropColour() {
  if (mLevel.mBossLevel) return "bomb";
  if (mLevel.mLevelNumber == 1) {
    // A coin comes only when the board holds no ball, so one coin falls at a time in this stage.
    if (mTutorialStage == kStageCollectBonus && mBalls.empty()) return "bonus";
    if (mTutorialStage == kStageUseBonus) return "red";
    // An empty kind makes ReleaseDrop return before counting the drop.
    if (mTutorialStage == kStageCoinsCollected) return "";
  }
  std::vector<std::string> candidates;
  for (const auto& [colour, needed] : mLevel.mNeedBalls) {
    if (GetCollected(colour) + CountBallsOfKind(colour) < needed) candidates.push_back(colour);
  }
  if (mLevel.mLevelNumber == 1 && mTutorialStage == kStageCollectCoins) {
    // Every second drop is a coin; the others may be any colour.
    mTutorialCoinToggle = !mTutorialCoinToggle;
    if (mTutorialCoinToggle) return "bonus";
    // A colour already among the candidates is now listed twice, so it is twice as likely to be
    // drawn.
    candidates.insert(candidates.end(), {"red", "green", "blue"});
  }
  if (candidates.empty()) return "";
  // Each entry is equally likely, so repeated entries count once per copy.
  return candidates[size_t(vantor::Rand(int(candidates.size())))];
}

// Every ball in the list counts, whatever state it is in.
int CGameBoard::CountBallsOfKind(const std::string& kind) const {
  return int(std::count_if(mBalls.begin(), mBalls.end(),
                           [&kind](const std::unique_ptr<CBall>& ball) { return ball->GetKind() == kind; }));
}

void CGameBoard::ReleaseDrop() {
  std::string kind = ChooseDropColour();
  // Once the bomb budget is spent, a boss level drops nothing.
  if (mLevel.mBossLevel && mBombDropsLeft <= 0) kind.clear();
  if (mBoss && mBoss->BlocksBallRelease()) kind.clear();
  if (kind.empty()) return;
  if (mLevelDone) return;
  // With no lives left, drops stop until the life-loss animation reaches its last frame.
  if (mLives == 0 && mLifeLossFrame < float(kLifeLossFrames)) return;

  // This is counted only after every guard has passed, so the first real drop sees 1 at the
  // tutorial check below.
  ++mDropsReleased;
  kind = mSchedule.NextKind(kind);
  if (mNeedFog) {
    mNeedFog = false;
    kind = "fog";
  }
  // This point serves single drops only; ice, bomb and health balls draw their own distinct
  // points.
  int point = vantor::Rand(int(mDropPoints.size()));
  // The seventh boss is fed health balls on every second bomb drop.
  if (mLevel.mBossLevel && mLevel.mBossNumber == 7 && mBombDropsLeft % 2 == 0) kind = "health";

  // Ice comes in a group at distinct points, with no tube restarted and never with a magnet.
  if (kind == "ice") {
    for (int at : DrawDistinctDropPoints(mLevel.mSnowBallCountOneTime)) CreateBall(kind, at, false);
    return;
  }
  if (kind == "bomb" || kind == "health") {
    // Two limits apply: the per-drop count and the remaining budget. With 3 per drop and 2 left,
    // two balls fall and the loop stops.
    for (int at : DrawDistinctDropPoints(mLevel.mBombBallCountOneTime)) {
      if (mBombDropsLeft <= 0) break;
      --mBombDropsLeft;
      CreateBall(kind, at, false);
    }
    return;
  }
  // Colour balls never come from the outer drop points.
  if (CBall::IsColourBall(kind)) point = 1 + vantor::Rand(int(mDropPoints.size()) - 2);
  // In the tutorial, the first drop and every drop in the collect-bonus stage come from point 1.
  if (mLevel.mLevelNumber == 1 && (mDropsReleased == 1 || mTutorialStage == kStageCollectBonus)) point = 1;
  mTubes[size_t(point)].Restart();
  CreateBall(kind, point, mSchedule.NextIsMagnet());
}

// Points are drawn without replacement. If count exceeds the number of points, every point is
// returned in random order, and a count of zero or less returns none.
std::vector<int> CGameBoard::DrawDistinctDropPoints(int count) {
  std::vector<int> free(mDropPoints.size());
  for (size_t i = 0; i < free.size(); ++i) free[i] = int(i);
  std::vector<int> drawn;
  while (int(drawn.size()) < count && !free.empty()) {
    const size_t pick = size_t(vantor::Rand(int(free.size())));
    drawn.push_back(free[pick]);
    free.erase(free.begin() + std::ptrdiff_t(pick));
  }
  return drawn;
}

void CGameBoard::CreateBall(const std::string& kind, int dropPoint, bool magnet) {
  const CMotionPoint& at = mDropPoints[size_t(dropPoint)];
  auto ball = std::make_unique<CBall>(*this, *mWorld, at.mX, at.mY, kind);
  if (magnet) ball->SetMagnet(true);
  // Each ball gets the next serial number.
  ball->SetSerial(mNextBallSerial++);
  mBalls.push_back(std::move(ball));
}

}  // namespace zorvik
