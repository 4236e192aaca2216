// Where everything on the playing field sits, for each of the three board
// sizes (0 big, 1 medium, 2 small): the frame pieces and their rectangles,
// the walls, the bonus slots, the drop points and tubes, the brick grid, the
// basket row, the spell buttons, the two corner buttons, the boss bottle and
// the texts of the heads-up display.
//
// The game board builds and draws its field from this table, the generator
// that paints the frame pieces (tools/generators/field_frame.cpp) cuts every
// piece to its rectangle and places its recesses by it, and the field
// composition test lays the built pictures out by it: one change here moves
// all three together.
//
// Every position is in board pixels (the 800 x 600 screen). Those inside the
// field are written from the field origin, as the field is designed.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace zorvik {

// The origin of the playing field on the board.
inline constexpr int FIELD_ORIGIN_X = 120;
inline constexpr int FIELD_ORIGIN_Y = -40;

// The field is symmetric about this vertical line: the right wall, the right
// bonus slots and the right frame pieces mirror the left ones about it.
inline constexpr int FIELD_CENTRE_X = FIELD_ORIGIN_X + 280;

struct FieldPoint {
  int mX = 0;
  int mY = 0;

  constexpr bool operator==(const FieldPoint&) const = default;
};

struct FieldRect {
  int mX = 0;
  int mY = 0;
  int mWidth = 0;
  int mHeight = 0;

  constexpr bool operator==(const FieldRect&) const = default;
};

// ---------------------------------------------------------------- frame pieces

// The pieces of the frame, in the order they are drawn. Each is a whole-screen
// picture that is transparent outside its rectangle.
enum class FramePiece {
  LeftSide,   // lives sign
  RightSide,  // coins sign
  BossLeftSide,
  BossRightSide,
  SpellBar,  // bottom centre, behind the spell buttons
  Field,     // the frame round the playing area
  BossBottom,
  LevelCorner,     // bottom left: level number
  ScoreCorner,     // bottom right: score
  SurvivalBottom,  // survival time, score and spell buttons
};
inline constexpr int FRAME_PIECE_COUNT = 10;

// The three kinds of level, for deciding which pieces show. A boss level is a
// boss level whether or not the file also says survival.
enum class FieldKind { Story, Survival, Boss };

struct FramePieceInfo {
  const char* mName;  // the picture's name before the size suffix
  bool mOnStory;
  bool mOnSurvival;
  bool mOnBoss;
};

// In drawing order, indexed by FramePiece.
inline constexpr std::array<FramePieceInfo, FRAME_PIECE_COUNT> FRAME_PIECES = {{
    {"part_05", true, true, false},
    {"part_06", true, true, false},
    {"part_08_boss", false, false, true},
    {"part_09_boss", false, false, true},
    {"part_02", true, false, false},
    {"part_01", true, true, true},
    {"part_07", false, false, true},
    {"part_03", true, false, false},
    {"part_04", true, false, false},
    {"part_10", false, true, false},
}};

constexpr const FramePieceInfo& FramePieceInfoOf(FramePiece piece) {
  return FRAME_PIECES[size_t(piece)];
}

constexpr bool FramePieceShown(FramePiece piece, FieldKind kind) {
  const FramePieceInfo& info = FramePieceInfoOf(piece);
  return kind == FieldKind::Boss       ? info.mOnBoss
         : kind == FieldKind::Survival ? info.mOnSurvival
                                       : info.mOnStory;
}

// ---------------------------------------------------------------- objects in the field

// A bonus slot: a pocket in a wall holding a spell icon, guarded by an arrow
// that a ball strikes.
struct BonusSlotGeometry {
  FieldPoint mArrowFrom;  // the arrow's segment, from the wall into the field
  FieldPoint mArrowTo;
  FieldPoint mArrowFlash;  // top-left of the arrow flash picture
  FieldPoint mIcon;        // top-left of the spell icon
};
inline constexpr int MAX_BONUS_SLOTS = 8;

// Bricks stand in lines 40 pixels apart, 80 pixels apart within a line; the
// odd lines are shifted right by half that.
inline constexpr int BRICK_COLUMN_SPACING = 80;
inline constexpr int BRICK_LINE_SPACING = 40;
inline constexpr int BRICK_ODD_LINE_SHIFT = 40;

struct BrickGrid {
  FieldPoint mFirst;  // centre of the first brick of line 0
  int mEvenLineBricks = 0;
  int mOddLineBricks = 0;
  int mLines = 0;
};

// Drop points are 80 pixels apart on one row. A tube stands over each, as
// wide as the spacing: a ball always leaves from the middle of a tube, also
// on the narrower fields with their four points.
inline constexpr int DROP_POINT_SPACING = 80;
inline constexpr int TUBE_WIDTH = 80;

struct DropRow {
  FieldPoint mFirst;
  int mCount = 0;
};

// The top-left corner of the tube over drop point `index`.
constexpr FieldPoint TubeOver(const DropRow& drops, int index) {
  return {drops.mFirst.mX + DROP_POINT_SPACING * index - TUBE_WIDTH / 2, FIELD_ORIGIN_Y};
}

inline constexpr int BASKET_WIDTH = 80;

struct BasketRow {
  int mLeft = 0;            // left edge of the first basket
  int mTop = 0;             // top edge of every basket
  int mCollectionLine = 0;  // a ball below it is judged
};

// ---------------------------------------------------------------- panels and texts

inline constexpr int SPELL_BUTTON_SPACING = 53;

struct SpellButtonRow {
  FieldPoint mFirst;  // top-left of the first button
  int mCount = 0;
};

// The boss bottle's pictures are screen-sized; these are their rectangles on
// the big board. The other sizes draw them moved by the bottle offset.
inline constexpr FieldRect BOSS_BOTTLE_TOP = {700, 478, 85, 118};
inline constexpr FieldRect BOSS_BOTTLE_LIQUID = {702, 519, 83, 77};  // full
// The bottle's two labels start here (small font, baselines), moved likewise.
inline constexpr FieldPoint BOSS_BOTTLE_LABEL = {638, 566};
inline constexpr FieldPoint BOSS_BOTTLE_LABEL_2 = {638, 582};

// A boss draws its health bar at this point plus the offset the board hands
// it; the board derives that offset from the bar's place on its board size.
inline constexpr FieldPoint BOSS_HEALTH_BAR_BASE = {262, 566};
inline constexpr int BOSS_HEALTH_BAR_WIDTH = 170;  // the picture's width

// Where the heads-up texts go: y is the baseline. The lives, the coins and
// the score end at x; every other text is centred on x.
struct HudPlaces {
  FieldPoint mLevelNumber;
  FieldPoint mLevelLabel;
  // A boss level keeps the spell-button row free: the fight's goal and the
  // boss's health bar sit on the board in the bottom left, and the level
  // number moves up to the left sign, which has no lives to show.
  FieldPoint mBossGoal;
  FieldPoint mBossHealthBar;  // top-left
  FieldPoint mBossLevelLabel;
  FieldPoint mBossLevelNumber;
  FieldPoint mLivesLabel;
  FieldPoint mLives;
  FieldPoint mCoinsLabel;
  FieldPoint mCoins;
  FieldPoint mScoreLabel;
  FieldPoint mScore;
  FieldPoint mSurvivalTime;
  FieldPoint mLifeAnimation;  // top-left of the life gain and loss pictures
  FieldPoint mCoinAnimation;  // top-left of the coin gain pictures
};

// ---------------------------------------------------------------- one board size

struct FieldGeometry {
  const char* mPictureSuffix;  // "big", "med" or "small": the frame's folder and file suffix
  std::array<FieldRect, FRAME_PIECE_COUNT> mFramePieces;  // indexed by FramePiece
  std::array<FieldPoint, 6> mLeftWall;                    // top to floor; the right wall mirrors it
  std::array<BonusSlotGeometry, MAX_BONUS_SLOTS> mSlots;  // left wall top to bottom, then the right
  int mSlotCount;
  DropRow mDrops;
  BrickGrid mBricks;
  BasketRow mBaskets;
  SpellButtonRow mSpellButtons;
  FieldPoint mMenuButton;
  FieldPoint mBookButton;
  FieldPoint mBossBottleOffset;  // added to the bottle's rectangles
  HudPlaces mHud;

  constexpr const FieldRect& Piece(FramePiece piece) const { return mFramePieces[size_t(piece)]; }
};

constexpr FieldPoint MirroredAcrossField(FieldPoint p) {
  return {2 * FIELD_CENTRE_X - p.mX, p.mY};
}

// The right wall, top to floor; the floor runs from the last point of the
// left wall to the last of the right.
constexpr std::array<FieldPoint, 6> RightWallOf(const FieldGeometry& geometry) {
  std::array<FieldPoint, 6> wall{};
  for (size_t i = 0; i < wall.size(); ++i) wall[i] = MirroredAcrossField(geometry.mLeftWall[i]);
  return wall;
}

// The frame piece's picture, without extension.
inline std::string FramePiecePicture(const FieldGeometry& geometry, FramePiece piece) {
  const std::string suffix = geometry.mPictureSuffix;
  return "images/mainmenu/gui/game_field_" + suffix + "/" + FramePieceInfoOf(piece).mName + "_" + suffix;
}

namespace field_geometry_detail {

constexpr FieldPoint At(int dx, int dy) {
  return {FIELD_ORIGIN_X + dx, FIELD_ORIGIN_Y + dy};
}

// The medium board's slots are the big board's, each moved 40 pixels towards the middle.
constexpr std::array<BonusSlotGeometry, MAX_BONUS_SLOTS> MovedTowardsMiddle(
    const std::array<BonusSlotGeometry, MAX_BONUS_SLOTS>& slots, int count, int by) {
  std::array<BonusSlotGeometry, MAX_BONUS_SLOTS> moved = slots;
  for (int i = 0; i < count; ++i) {
    BonusSlotGeometry& s = moved[size_t(i)];
    const int dx = s.mIcon.mX < FIELD_CENTRE_X ? by : -by;
    for (FieldPoint* p : {&s.mArrowFrom, &s.mArrowTo, &s.mArrowFlash, &s.mIcon}) p->mX += dx;
  }
  return moved;
}

inline constexpr std::array<BonusSlotGeometry, MAX_BONUS_SLOTS> BIG_SLOTS = {{
    {At(60, 143), At(98, 181), At(56, 141), At(24, 163)},
    {At(60, 224), At(98, 259), At(56, 221), At(24, 243)},
    {At(60, 305), At(98, 339), At(56, 301), At(24, 323)},
    {At(60, 385), At(98, 419), At(56, 380), At(24, 402)},
    {At(499, 143), At(461, 181), At(457, 141), At(497, 163)},
    {At(499, 224), At(461, 259), At(457, 221), At(497, 243)},
    {At(499, 305), At(461, 339), At(457, 301), At(497, 323)},
    {At(499, 385), At(461, 419), At(457, 380), At(497, 402)},
}};

inline constexpr std::array<BonusSlotGeometry, MAX_BONUS_SLOTS> SMALL_SLOTS = {{
    {At(100, 183), At(138, 221), At(96, 181), At(64, 203)},
    {At(100, 264), At(138, 299), At(96, 261), At(64, 283)},
    {At(100, 345), At(138, 379), At(96, 341), At(64, 363)},
    {At(459, 183), At(421, 221), At(417, 181), At(457, 203)},
    {At(459, 264), At(421, 299), At(417, 261), At(457, 283)},
    {At(459, 345), At(421, 379), At(417, 341), At(457, 363)},
}};

}  // namespace field_geometry_detail

// Indexed by the board size code: 0 big, 1 medium, 2 small.
inline constexpr std::array<FieldGeometry, 3> FIELD_GEOMETRY = [] {
  using field_geometry_detail::At;
  FieldGeometry big{
      .mPictureSuffix = "big",
      .mFramePieces = {{{0, 0, 140, 190},
                        {655, 0, 145, 190},
                        {0, 0, 140, 190},
                        {655, 0, 145, 190},
                        {0, 515, 800, 85},
                        {75, 0, 645, 540},
                        {0, 410, 800, 190},
                        {0, 400, 225, 200},
                        {565, 460, 235, 140},
                        {0, 405, 800, 195}}},
      .mLeftWall = {At(80, 39), At(80, 79), At(61, 98), At(61, 461), At(80, 479), At(80, 560)},
      .mSlots = field_geometry_detail::BIG_SLOTS,
      .mSlotCount = 8,
      .mDrops = {At(120, 40), 5},
      .mBricks = {At(120, 120), 5, 4, 9},
      .mBaskets = {FIELD_ORIGIN_X + 120, FIELD_ORIGIN_Y + 480, FIELD_ORIGIN_Y + 500},
      .mSpellButtons = {{249, 548}, 6},
      .mMenuButton = {684, 4},
      .mBookButton = {23, 5},
      .mBossBottleOffset = {0, 0},
      .mHud = {.mLevelNumber = {57, 576},
               .mLevelLabel = {123, 577},
               .mBossGoal = {105, 557},
               .mBossHealthBar = {20, 568},
               .mBossLevelLabel = {70, 112},
               .mBossLevelNumber = {70, 155},
               .mLivesLabel = {70, 112},
               .mLives = {95, 150},
               .mCoinsLabel = {733, 112},
               .mCoins = {764, 150},
               .mScoreLabel = {743, 540},
               .mScore = {764, 580},
               .mSurvivalTime = {130, 579},
               .mLifeAnimation = {24, 111},
               .mCoinAnimation = {688, 111}},
  };

  FieldGeometry medium{
      .mPictureSuffix = "med",
      .mFramePieces = {{{45, 0, 125, 195},
                        {625, 0, 135, 195},
                        {45, 0, 145, 195},
                        {625, 0, 135, 195},
                        {190, 515, 420, 85},
                        {110, 0, 571, 540},
                        {15, 405, 765, 195},
                        {30, 405, 235, 195},
                        {520, 475, 260, 125},
                        {0, 405, 800, 195}}},
      .mLeftWall = {At(120, 39), At(120, 79), At(101, 98), At(101, 461), At(120, 479), At(120, 560)},
      .mSlots = field_geometry_detail::MovedTowardsMiddle(field_geometry_detail::BIG_SLOTS, 8, 40),
      .mSlotCount = 8,
      .mDrops = {At(160, 40), 4},
      .mBricks = {At(160, 120), 4, 3, 9},
      .mBaskets = {FIELD_ORIGIN_X + 160, FIELD_ORIGIN_Y + 480, FIELD_ORIGIN_Y + 500},
      .mSpellButtons = {{249 + 26, 548}, 5},
      .mMenuButton = {684 - 40, 4},
      .mBookButton = {23 + 40, 5},
      .mBossBottleOffset = {-40, 0},
      .mHud = {.mLevelNumber = {97, 576},
               .mLevelLabel = {163, 577},
               .mBossGoal = {125, 557},
               .mBossHealthBar = {40, 568},
               .mBossLevelLabel = {116, 112},
               .mBossLevelNumber = {116, 155},
               .mLivesLabel = {110, 112},
               .mLives = {135, 150},
               .mCoinsLabel = {693, 112},
               .mCoins = {724, 150},
               .mScoreLabel = {703, 540},
               .mScore = {724, 580},
               .mSurvivalTime = {170, 579},
               .mLifeAnimation = {64, 111},
               .mCoinAnimation = {648, 111}},
  };

  FieldGeometry small{
      .mPictureSuffix = "small",
      // The bottom pieces reach the foot of the screen, as on the other sizes.
      .mFramePieces = {{{45, 35, 125, 195},
                        {625, 25, 135, 205},
                        {45, 35, 145, 195},
                        {625, 25, 145, 205},
                        {190, 480, 420, 120},
                        {120, 20, 560, 485},
                        {15, 365, 765, 235},
                        {15, 365, 255, 235},
                        {520, 430, 260, 170},
                        {15, 370, 765, 230}}},
      .mLeftWall = {At(120, 79), At(120, 119), At(101, 138), At(101, 421), At(120, 439), At(120, 520)},
      .mSlots = field_geometry_detail::SMALL_SLOTS,
      .mSlotCount = 6,
      .mDrops = {At(160, 40), 4},
      .mBricks = {At(160, 160), 4, 3, 7},
      .mBaskets = {FIELD_ORIGIN_X + 160, FIELD_ORIGIN_Y + 440, FIELD_ORIGIN_Y + 460},
      .mSpellButtons = {{249 + 53, 548 - 41}, 4},
      .mMenuButton = {684 - 40, 4 + 40},
      .mBookButton = {23 + 40, 5 + 40},
      .mBossBottleOffset = {-40, -40},
      .mHud = {.mLevelNumber = {97, 536},
               .mLevelLabel = {163, 537},
               .mBossGoal = {139, 516},
               .mBossHealthBar = {54, 527},
               .mBossLevelLabel = {116, 152},
               .mBossLevelNumber = {116, 195},
               .mLivesLabel = {110, 152},
               .mLives = {135, 190},
               .mCoinsLabel = {693, 152},
               .mCoins = {724, 190},
               .mScoreLabel = {703, 500},
               .mScore = {724, 540},
               .mSurvivalTime = {170, 539},
               .mLifeAnimation = {64, 150},
               .mCoinAnimation = {648, 150}},
  };
  return std::array<FieldGeometry, 3>{big, medium, small};
}();

// The geometry of a board size code (0 big, 1 medium, 2 small).
constexpr const FieldGeometry& FieldGeometryOf(int boardSize) {
  return FIELD_GEOMETRY[size_t(boardSize)];
}

}  // namespace zorvik
