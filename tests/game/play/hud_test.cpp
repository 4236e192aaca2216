/*
 * Checks how CHud turns a built game board into pictures and texts: which field pieces each kind
 * of board draws and in what order, where numbers and labels sit, how the boss bottle empties, and
 * how shake and sliding panels move everything. Most tests build a level through GameBoardFixture,
 * read CHudValues from the board, and pass them to CHud's FieldPictures, Texts, BossBottle or
 * Animations, each of which returns a list to inspect. Still forces the still layout, because a
 * freshly built board is still sliding in. The last test draws into two software displays and
 * compares the composed still field with the field drawn piece by piece.
 */
#include "game/play/hud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/graphics/dd_image.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "game/play/game_board.h"
#include "game/services/game_services.h"
#include "tests/support/fake_game_services.h"
#include "tests/support/game_board_fixture.h"
#include "tests/support/sdl_software_display.h"

namespace zorvik {
namespace {

using zorvik_test::GameBoardFixture;
using zorvik_test::LevelXml;
using Access = CGameBoardTestAccess;

// Goal XML given to every level built through BuildLevel.
constexpr const char* kGoal = "<NeedBalls><ball color=\"red\" count=\"5\"/></NeedBalls>";

// Keeps only the field pieces, whose paths contain "/gui/game_field_", and returns the last path
// segment of each in list order, so the order checks ignore every other picture.
std::vector<std::string> PieceNames(const std::vector<CHudPicture>& pictures) {
  std::vector<std::string> names;
  for (const CHudPicture& p : pictures) {
    if (p.mPath.find("/gui/game_field_") == std::string::npos) continue;
    names.push_back(p.mPath.substr(p.mPath.rfind('/') + 1));
  }
  return names;
}

// Returns the first text with the given number, or nothing. Several tests check only presence,
// through the optional's truth value.
std::optional<CHudText> FindText(const std::vector<CHudText>& texts, int number) {
  for (const CHudText& t : texts) {
    if (t.mTextNumber == number) return t;
  }
  return std::nullopt;
}

// Finds the first text with number 0 that matches the font, the alignment and, when given, the
// panel. The tests here use number 0 for values such as the time, lives and score.
std::optional<CHudText> FindNumber(const std::vector<CHudText>& texts, CGameFont font, CHudAlign align,
                                   std::optional<CHudPanel> panel = std::nullopt) {
  for (const CHudText& t : texts) {
    if (t.mTextNumber == 0 && t.mFont == font && t.mAlign == align && (!panel || t.mPanel == *panel)) return t;
  }
  return std::nullopt;
}

class HudTest : public ::testing::Test, public GameBoardFixture {
 protected:
  // Builds the named level with these attributes and kGoal as its goal, and returns the board that
  // the fixture keeps.
  CGameBoard& BuildLevel(const std::string& name, const std::string& attributes) {
    return Build(name, LevelXml(attributes, kGoal));
  }
  // A boss level of the given size. balls_in_boss_level="7" gives the seven bomb drops that the
  // bottle test checks.
  CGameBoard& BuildBoss(const std::string& size) {
    return BuildLevel("level_12.xml", "board_size=\"" + size + "\" boss_level=\"1\" balls_in_boss_level=\"7\"");
  }
  // Still, as in play.
  static CHudValues Still(const CGameBoard& board) {
    // A freshly built board reports mSliding as true (see the sliding test). Clearing it here lets
    // tests read the still layout without running the board to play.
    CHudValues values = board.GetHudValues();
    values.mSliding = false;
    return values;
  }
};

TEST_F(HudTest, AMediumSurvivalBoardShowsItsOwnPiecesAndTheTimeInPlaceOfTheLevel) {
  CGameBoard& board = BuildLevel("survival_medium.xml", "survive=\"1\" board_size=\"medium\"");
  const CHud& hud = board.GetHud();
  const std::vector<CHudPicture> pieces = hud.FieldPictures(Still(board), false);
  // This is the draw order FieldPictures returns. The survival board has four pieces, where a big
  // normal board has six.
  EXPECT_EQ(PieceNames(pieces),
            (std::vector<std::string>{"part_05_med", "part_06_med", "part_01_med", "part_10_med"}));
  // Still, each piece is cut to its rectangle and drawn in place.
  const auto bottom = std::find_if(pieces.begin(), pieces.end(),
                                   [](const CHudPicture& p) { return p.mPath.ends_with("part_10_med"); });
  ASSERT_NE(bottom, pieces.end());
  EXPECT_EQ(bottom->mPath, "images/mainmenu/gui/game_field_med/part_10_med");
  // When still, the source rectangle and the drawing position agree: the piece covers rows 405 to
  // 599 of an 800 by 600 screen and is drawn at that same spot.
  EXPECT_EQ(bottom->mSource, (FieldRect{0, 405, 800, 195}));
  EXPECT_EQ(bottom->mX, 0.0f);
  EXPECT_EQ(bottom->mY, 405.0f);

  const std::vector<CHudText> texts = hud.Texts(Still(board));
  // A survival board shows no text 40 and no big centred number. The time takes the medium centred
  // slot at 170, 579.
  EXPECT_FALSE(FindText(texts, 40));
  EXPECT_FALSE(FindNumber(texts, CGameFont::Big, CHudAlign::Centre)) << "no level number";
  const auto time = FindNumber(texts, CGameFont::Medium, CHudAlign::Centre);
  ASSERT_TRUE(time);
  EXPECT_EQ(time->mText, L"0:00");
  EXPECT_EQ(time->mX, 170);
  EXPECT_EQ(time->mY, 579);
  EXPECT_TRUE(FindText(texts, 44) && FindText(texts, 42) && FindText(texts, 45));

  CHudValues later = Still(board);
  // 754.9 seconds becomes 12:34: 754 is 12 minutes and 34 seconds, and the fraction is dropped.
  later.mSurvivalTime = 754.9f;
  EXPECT_EQ(FindNumber(hud.Texts(later), CGameFont::Medium, CHudAlign::Centre)->mText, L"12:34");
}

TEST_F(HudTest, EachKindOfBoardDrawsItsPiecesInOrder) {
  struct Case {
    const char* mName;
    const char* mAttributes;
    std::vector<std::string> mPieces;
  } cases[] = {
      {"level_4.xml", "board_size=\"big\"",
       {"part_05_big", "part_06_big", "part_02_big", "part_01_big", "part_03_big", "part_04_big"}},
      {"level_4.xml", "board_size=\"small\"",
       {"part_05_small", "part_06_small", "part_02_small", "part_01_small", "part_03_small", "part_04_small"}},
      {"level_12.xml", "board_size=\"big\" boss_level=\"1\"",
       {"part_08_boss_big", "part_09_boss_big", "part_01_big", "part_07_big"}},
      {"level_12.xml", "board_size=\"small\" boss_level=\"1\"",
       {"part_08_boss_small", "part_09_boss_small", "part_01_small", "part_07_small"}},
  };
  // All cases share one assertion, so SCOPED_TRACE tags each failure with its level and
  // attributes.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mName) + " " + c.mAttributes);
    CGameBoard& board = BuildLevel(c.mName, c.mAttributes);
    EXPECT_EQ(PieceNames(board.GetHud().FieldPictures(Still(board), false)), c.mPieces);
  }
}

TEST_F(HudTest, ABossLevelShowsItsGoalAndLevelAwayFromTheSpellButtonsAndNoCounters) {
  for (const char* size : {"big", "medium", "small"}) {
    SCOPED_TRACE(size);
    CGameBoard& board = BuildBoss(size);
    const FieldGeometry& field = board.GetGeometry();
    const std::vector<CHudText> texts = board.GetHud().Texts(Still(board));
    // Text 43 is the boss goal. On every size its position must be the geometry's mBossGoal point.
    const auto goal = FindText(texts, 43);
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->mX, field.mHud.mBossGoal.mX);
    EXPECT_EQ(goal->mY, field.mHud.mBossGoal.mY);
    // Texts 42, 44 and 45 are hidden on a boss level, and no medium right-aligned number appears.
    for (int hidden : {42, 44, 45}) EXPECT_FALSE(FindText(texts, hidden)) << hidden;
    EXPECT_FALSE(FindNumber(texts, CGameFont::Medium, CHudAlign::Right)) << "no lives, coins or score";
    EXPECT_TRUE(FindText(texts, 40) && FindText(texts, 47) && FindText(texts, 48));

    // Neither the goal's line nor the health bar reaches into the row of spell buttons.
    const SpellButtonRow& row = field.mSpellButtons;
    const int rowLeft = row.mFirst.mX;
    const FieldPoint bar = field.mHud.mBossHealthBar;
    // Taken as how far the goal's line reaches to the right of its x position.
    constexpr int kGoalHalfWidth = 90;
    EXPECT_LT(bar.mX + BOSS_HEALTH_BAR_WIDTH, rowLeft);
    EXPECT_LT(goal->mX + kGoalHalfWidth, rowLeft);
  }
}

TEST_F(HudTest, TheBombColumnEmptiesAsTheBombsGo) {
  CGameBoard& board = BuildBoss("big");
  // Seven, from balls_in_boss_level in BuildBoss.
  ASSERT_EQ(board.GetBombDropsTotal(), 7);
  const CHud& hud = board.GetHud();

  // With every drop left, the liquid comes first, cut as its whole column (y 519, 77 high), and
  // the bottle top comes second.
  std::vector<CHudPicture> full = hud.BossBottle(Still(board), 0.0f);
  ASSERT_EQ(full.size(), 2u);
  EXPECT_EQ(full[0].mPath, "images/mainmenu/gui/boss_bottle_level");
  EXPECT_EQ(full[0].mSource, (FieldRect{702, 519, 83, 77}));
  EXPECT_EQ(full[0].mY, 519.0f);
  EXPECT_EQ(full[1].mPath, "images/mainmenu/gui/boss_bottle_top");
  EXPECT_EQ(full[1].mSource, (FieldRect{700, 478, 85, 118}));

  // With no drops left, only the top is returned.
  Access::SetBombDrops(board, 0);
  std::vector<CHudPicture> empty = hud.BossBottle(Still(board), 0.0f);
  ASSERT_EQ(empty.size(), 1u) << "no liquid";
  EXPECT_EQ(empty[0].mPath, "images/mainmenu/gui/boss_bottle_top");

  // Three of seven: the top sinks by four sevenths of the column; the small board moves it all.
  CGameBoard& small = BuildBoss("small");
  Access::SetBombDrops(small, 3);
  std::vector<CHudPicture> part = small.GetHud().BossBottle(Still(small), 10.0f);
  ASSERT_EQ(part.size(), 2u);
  // With three of seven left, the liquid keeps 3/7 of 77, about 33 rows. Its top sits (1 - 3/7) *
  // 77, about 44 rows, below 519, so near 563. The int casts truncate as the expected values are
  // computed here.
  const int top = int(519 + (1.0f - 3.0f / 7.0f) * 77);
  EXPECT_EQ(part[0].mSource, (FieldRect{702, top, 83, int(3.0f / 7.0f * 77)}));
  // On the small board both pictures are shifted by -40 in x and y, and the 10.0f passed to
  // BossBottle is added to y.
  EXPECT_FLOAT_EQ(part[0].mX, 702 - 40);
  EXPECT_FLOAT_EQ(part[0].mY, 519 + (1.0f - 3.0f / 7.0f) * 77 - 40 + 10);
  EXPECT_FLOAT_EQ(part[1].mY, 478 - 40 + 10);
}

TEST_F(HudTest, LivesBelowZeroShowAsZero) {
  CGameBoard& board = BuildLevel("level_4.xml", "board_size=\"big\"");
  // -1 lives shows as 0, the same as 0 does, and 2 shows as it is. The left-panel number stays at
  // 95, 150 in every case.
  for (auto [lives, shown] : {std::pair{-1, L"0"}, {0, L"0"}, {2, L"2"}}) {
    Access::SetLives(board, lives);
    const std::vector<CHudText> texts = board.GetHud().Texts(Still(board));
    const auto it = std::find_if(texts.begin(), texts.end(), [](const CHudText& t) {
      return t.mTextNumber == 0 && t.mPanel == CHudPanel::Left;
    });
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(it->mText, shown) << lives;
    EXPECT_EQ(it->mX, 95);
    EXPECT_EQ(it->mY, 150);
  }
}

TEST_F(HudTest, TheDisplayedScoreCountsUpAHundredPointsIn40Ticks) {
  CGameBoard& board = BuildLevel("level_4.xml", "board_size=\"big\"");
  Access::SetScore(board, 100);
  // After 39 of the 40 ticks the shown score is still below 100 and reads 97. The 40th tick
  // reaches 100, and ten more ticks keep it there.
  RunTicks(39);
  EXPECT_LT(board.GetDisplayedScore(), 100.0f);
  EXPECT_EQ(FindNumber(board.GetHud().Texts(Still(board)), CGameFont::Medium, CHudAlign::Right, CHudPanel::Bottom)->mText,
            L"97");
  RunTicks(1);
  EXPECT_EQ(board.GetDisplayedScore(), 100.0f);
  RunTicks(10);
  EXPECT_EQ(board.GetDisplayedScore(), 100.0f);
}

TEST_F(HudTest, TheSpellBookIsShutOnTheTutorialLevelOnly) {
  // On level_1 the book is disabled and the menu button stays enabled. On level_2 the book is
  // enabled.
  EXPECT_TRUE(BuildLevel("level_1.xml", "board_size=\"small\"").GetCornerButtons().GetBook().mDisabled);
  EXPECT_FALSE(BuildLevel("level_2.xml", "board_size=\"small\"").GetCornerButtons().GetBook().mDisabled);
  EXPECT_FALSE(BuildLevel("level_1.xml", "board_size=\"small\"").GetCornerButtons().GetMenu().mDisabled);
}

TEST_F(HudTest, TheShakeMovesEveryPieceTextAndCornerButton) {
  for (const char* size : {"big", "small"}) {
    SCOPED_TRACE(size);
    CGameBoard& board = BuildLevel("level_4.xml", std::string("board_size=\"") + size + "\"");
    // Running to play ends the sliding. A zero shake then gives the still baseline to compare
    // against.
    RunToPlay();
    Access::SetShake(board, {0.0f, 0.0f});
    const CHud& hud = board.GetHud();
    const CHudValues still = board.GetHudValues();
    ASSERT_FALSE(still.mSliding);
    // With a shake of (3, -2), every piece that is not the background moves by exactly that, and
    // its source rectangle stays the same.
    Access::SetShake(board, {3.0f, -2.0f});
    const CHudValues shaken = board.GetHudValues();

    const auto piecesBefore = hud.FieldPictures(still, false);
    const auto piecesAfter = hud.FieldPictures(shaken, false);
    ASSERT_EQ(piecesBefore.size(), piecesAfter.size());
    for (size_t i = 0; i < piecesBefore.size(); ++i) {
      // The background stays; the frame moves.
      const bool frame = piecesBefore[i].mPanel != CHudPanel::Background;
      EXPECT_EQ(piecesAfter[i].mX - piecesBefore[i].mX, frame ? 3.0f : 0.0f) << piecesBefore[i].mPath;
      EXPECT_EQ(piecesAfter[i].mY - piecesBefore[i].mY, frame ? -2.0f : 0.0f) << piecesBefore[i].mPath;
      EXPECT_EQ(piecesAfter[i].mSource, piecesBefore[i].mSource);
    }
    const auto textsBefore = hud.Texts(still);
    const auto textsAfter = hud.Texts(shaken);
    ASSERT_EQ(textsBefore.size(), textsAfter.size());
    // Every text moves by the full shake, unlike the background piece.
    for (size_t i = 0; i < textsBefore.size(); ++i) {
      EXPECT_EQ(textsAfter[i].mX - textsBefore[i].mX, 3);
      EXPECT_EQ(textsAfter[i].mY - textsBefore[i].mY, -2);
    }

    const FieldGeometry& field = board.GetGeometry();
    CCornerButtons& buttons = board.GetCornerButtons();
    // Place with a shake puts each corner button at its geometry point plus the shake.
    buttons.Place(field, 0.0f, {3.0f, -2.0f});
    EXPECT_EQ(buttons.GetMenu().mX, field.mMenuButton.mX + 3);
    EXPECT_EQ(buttons.GetMenu().mY, field.mMenuButton.mY - 2);
    EXPECT_EQ(buttons.GetBook().mX, field.mBookButton.mX + 3);
    EXPECT_EQ(buttons.GetBook().mY, field.mBookButton.mY - 2);
  }
}

// The corner buttons hang from the side panels: off screen in the intro,
// where the table puts them once the panels are in.
TEST_F(HudTest, TheCornerButtonsArriveWithTheSidePanels) {
  CGameBoard& board = BuildLevel("level_4.xml", "board_size=\"medium\"");
  // 250 ticks in, the board is still in its intro. The menu button sits at x 800 or beyond and the
  // book's right edge at 0 or further left, so both are off an 800-wide screen.
  RunTicks(250);
  ASSERT_EQ(board.GetState(), CBoardState::Intro);
  EXPECT_GE(board.GetCornerButtons().GetMenu().mX, 800);
  EXPECT_LE(board.GetCornerButtons().GetBook().mX + board.GetCornerButtons().GetBook().mWidth, 0);
  RunToPlay();
  // Clearing the shake and updating once places the buttons. Update can set a new shake, so the
  // expectations read it back: menu at 644, book at 63 and 5 on a medium board, each moved by the
  // shake and truncated to int.
  Access::SetShake(board, {});
  board.Update();
  const CMotionPoint shake = board.GetShake();
  EXPECT_EQ(board.GetCornerButtons().GetMenu().mX, int(644 + shake.mX));
  EXPECT_EQ(board.GetCornerButtons().GetBook().mX, int(63 + shake.mX));
  EXPECT_EQ(board.GetCornerButtons().GetBook().mY, int(5 + shake.mY));
}

// Sliding, every piece is drawn whole, moved only by its panel's offset.
TEST_F(HudTest, SlidingPiecesAndTextsMoveWithTheirPanels) {
  CGameBoard& board = BuildLevel("level_4.xml", "board_size=\"big\"");
  CHudValues values = board.GetHudValues();
  ASSERT_TRUE(values.mSliding);
  values.mShake = {3.0f, 3.0f};  // ignored while sliding
  // The side panels move outward by mSideOffset (left by -100, right by +100), the field moves by
  // mFieldOffset in y, and the bottom by mBottomOffset in y. The background does not move.
  values.mSideOffset = 100.0f;
  values.mFieldOffset = -200.0f;
  values.mBottomOffset = 50.0f;
  const CHud& hud = board.GetHud();
  const auto back = hud.FieldPictures(values, false);
  // With the flag set to true, FieldPictures returns pieces 03 and 04. With false, it returns the
  // other four.
  const auto front = hud.FieldPictures(values, true);
  EXPECT_EQ(PieceNames(back), (std::vector<std::string>{"part_05_big", "part_06_big", "part_02_big", "part_01_big"}));
  EXPECT_EQ(PieceNames(front), (std::vector<std::string>{"part_03_big", "part_04_big"}));
  for (const auto* list : {&back, &front}) {
    for (const CHudPicture& p : *list) {
      EXPECT_EQ(p.mSource.mWidth, 0) << p.mPath;
      const CMotionPoint expected = p.mPanel == CHudPanel::Left    ? CMotionPoint{-100.0f, 0.0f}
                                    : p.mPanel == CHudPanel::Right  ? CMotionPoint{100.0f, 0.0f}
                                    : p.mPanel == CHudPanel::Field  ? CMotionPoint{0.0f, -200.0f}
                                    : p.mPanel == CHudPanel::Bottom ? CMotionPoint{0.0f, 50.0f}
                                                                    : CMotionPoint{};
      EXPECT_EQ(p.mX, expected.mX) << p.mPath;
      EXPECT_EQ(p.mY, expected.mY) << p.mPath;
    }
  }
  const auto texts = hud.Texts(values);
  // Texts follow their panels too: 44 moves from 70 to -30, 45 from 733 to 833, and 42 from 540 to
  // 590.
  EXPECT_EQ(FindText(texts, 44)->mX, 70 - 100);
  EXPECT_EQ(FindText(texts, 45)->mX, 733 + 100);
  EXPECT_EQ(FindText(texts, 42)->mY, 540 + 50);
}

TEST_F(HudTest, TheLifeAndCoinAnimationsShowWhileTheyRun) {
  for (const char* sequence : {"images/effects/inc_life/inc_life_%.4i", "images/effects/dec_life/dec_life_%.4i",
                               "images/effects/inc_coin/inc_coin_%.4i"}) {
    // Adds fifty 4 by 4 frames for each of the three sequences before the board is built.
    for (int i = 1; i <= 50; ++i) mServices.AddImage(FormatFrame(sequence, i), 4, 4);
  }
  CGameBoard& rebuilt = BuildLevel("level_4.xml", "board_size=\"small\"");
  CHudValues values = Still(rebuilt);
  values.mLifeGainFrame = -15.0f;
  values.mLifeLossFrame = 50.0f;
  values.mCoinFrame = 30.0f;
  // Gain before its start (-15), loss at 50 and coin at 30 all show nothing.
  EXPECT_TRUE(rebuilt.GetHud().Animations(values).empty());
  values.mLifeGainFrame = 0.0f;
  values.mCoinFrame = 29.9f;
  // With gain at 0 and coin at 29.9, two animations show: gain at 64, 150 and coin at 648, 150.
  // Loss at 50 still shows nothing.
  const auto shown = rebuilt.GetHud().Animations(values);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].mX, 64.0f);
  EXPECT_EQ(shown[0].mY, 150.0f);
  EXPECT_EQ(shown[1].mX, 648.0f);
  EXPECT_EQ(shown[1].mY, 150.0f);
}

TEST_F(HudTest, TheVeilRisesWhileADialogIsUpAndFallsAfter) {
  CGameBoard& board = BuildLevel("level_4.xml", "board_size=\"big\"");
  // Marks a dialog as open in the fake services. After 100 ticks the dimming holds at 110.
  mServices.mOpenDialogs[8] = true;
  RunTicks(100);
  EXPECT_FLOAT_EQ(board.GetDimming(), 110.0f);
  mServices.mOpenDialogs.clear();
  RunTicks(10);
  // Once the dialog closes, the dimming falls by 23 over 10 ticks, and it reaches 0 within 100
  // more.
  EXPECT_NEAR(board.GetDimming(), 110.0f - 23.0f, 0.01f);
  RunTicks(100);
  EXPECT_EQ(board.GetDimming(), 0.0f);
}

// On every size each drop point has a tube over its middle.
TEST_F(HudTest, EveryBallLeavesFromTheMiddleOfATube) {
  for (const char* size : {"big", "medium", "small"}) {
    SCOPED_TRACE(size);
    CGameBoard& board = BuildLevel("level_4.xml", std::string("board_size=\"") + size + "\"");
    ASSERT_EQ(board.GetTubes().size(), board.GetDropPoints().size());
    for (size_t i = 0; i < board.GetTubes().size(); ++i) {
      // A tube's x plus half of TUBE_WIDTH is its middle, which must equal the x of the drop point
      // with the same index.
      EXPECT_FLOAT_EQ(board.GetTubes()[i].GetX() + TUBE_WIDTH / 2, board.GetDropPoints()[i].mX);
    }
  }
}

// The still field drawn from its composed layer on the display is to the
// pixel the field drawn piece by piece, frame after frame, as the shake
// moves the pieces, leaves them standing, moves them and lets them stand
// again elsewhere: a layer left showing an earlier place is the fault.
TEST(HudStillField, TheComposedFieldIsTheFieldDrawnPieceByPiece) {
  zorvik_test::FakeGameServices services;
  // CHud is built directly, without a board, from default level data and default values.
  CHud hud(services, CHudLevel{});
  CHudValues values;
  uint32_t seed = 1;
  for (const CHudPicture& picture : hud.FieldPictures(values, false)) {
    // Each piece gets its own 800 by 600 image filled from a linear congruential sequence, so any
    // shifted or stale pixel shows up as a difference.
    vantor::MemoryImage* image = services.AddImage(picture.mPath, 800, 600);
    uint32_t* bits = image->GetBits();
    // An opaque background; pieces of every opacity.
    const uint32_t solid = picture.mPanel == CHudPanel::Background ? 0xFF000000u : 0u;
    // Background pixels get 0xFF000000 ORed in. The other pieces keep whatever top byte the
    // sequence gives.
    for (int i = 0; i < 800 * 600; ++i) bits[i] = (seed = seed * 1664525u + 1013904223u) | solid;
    image->BitsChanged();
  }
  zorvik_test::SoftwareDisplay composed(800, 600), direct(800, 600);
  ASSERT_TRUE(composed.IsReady() && direct.IsReady());
  // Frames 0-1 and 7-8 stand at zero, frames 3-5 stand at one offset, and frames 2 and 6 differ
  // from both of their neighbours.
  const CMotionPoint shakes[] = {{0.0f, 0.0f}, {0.0f, 0.0f},  {3.4f, -2.2f}, {-1.7f, 4.9f}, {-1.7f, 4.9f},
                                 {-1.7f, 4.9f}, {0.5f, 0.5f}, {0.0f, 0.0f},  {0.0f, 0.0f}};
  for (size_t frame = 0; frame < std::size(shakes); ++frame) {
    values.mShake = shakes[frame];
    vantor::Graphics g(composed.GetScreen());
    hud.DrawStillField(&g, values);
    vantor::Graphics d(direct.GetScreen());
    hud.DrawPictures(&d, hud.FieldPictures(values, false));
    const uint32_t* want = direct.GetScreen()->GetBits();
    const uint32_t* got = composed.GetScreen()->GetBits();
    // The whole screen must match bit for bit on every frame.
    ASSERT_TRUE(std::equal(want, want + 800 * 600, got)) << "frame " << frame;
  }
}

}  // namespace
}  // namespace zorvik
