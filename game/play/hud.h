// The field's frame and the heads-up display around it: the background (with
// the animated water under the water level's), the frame pieces of the board
// size and level kind, the texts and numbers of the side and bottom panels,
// the side-panel animations and the boss's bomb bottle.
//
// What is drawn is first laid out as a list of pictures and texts with their
// final screen positions (shake and slide offsets applied), then drawn. The
// board draws the lists in its layer order; tests read them; and the board
// compares the still layer's list between frames to know when its cached
// copy of the frame is still good.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/field_geometry.h"
#include "game/data/frame_sequence.h"
#include "game/data/level_desc.h"
#include "game/effects/motion_helpers.h"

namespace vantor {
class Graphics;
class Image;
class MemoryImage;
}  // namespace vantor

namespace zorvik {

class CGameServices;
enum class CGameFont;

// Which panel a piece or text belongs to: it slides with that panel.
enum class CHudPanel { Background, Left, Right, Field, Bottom };

struct CHudPicture {
  std::string mPath;   // without extension; empty for the water tiles drawn by frame
  vantor::Image* mImage = nullptr;
  FieldRect mSource;   // the part of the picture drawn; width 0 for all of it
  float mX = 0.0f;     // screen position of the source's top-left
  float mY = 0.0f;
  CHudPanel mPanel = CHudPanel::Background;

  bool operator==(const CHudPicture&) const = default;
};

enum class CHudAlign { Left, Centre, Right };

struct CHudText {
  int mTextNumber = 0;  // the game text shown, or 0 for a number
  std::wstring mText;
  CGameFont mFont;
  int mX = 0;  // the anchor the alignment is measured from; y is the baseline
  int mY = 0;
  CHudAlign mAlign = CHudAlign::Centre;
  CHudPanel mPanel = CHudPanel::Bottom;

  bool operator==(const CHudText&) const = default;
};

// What the board shows this frame.
struct CHudValues {
  int mLives = 0;
  int mCoins = 0;
  float mDisplayedScore = 0.0f;
  float mSurvivalTime = 0.0f;
  float mLifeGainFrame = -1.0f;  // frame positions; shown while within the sequence
  float mLifeLossFrame = -1.0f;
  float mCoinFrame = -1.0f;
  int mBombsLeft = 0;
  int mBombsTotal = 0;
  float mWaterFrame = 0.0f;
  CMotionPoint mShake;  // moves everything while the field stands still
  bool mSliding = false;
  float mFieldOffset = 0.0f;   // vertical
  float mBottomOffset = 0.0f;  // vertical
  float mSideOffset = 0.0f;    // horizontal, outwards
};

// The level facts the layout depends on, fixed for a board's life.
struct CHudLevel {
  BoardSize mSize = BOARD_SIZE_BIG;
  bool mSurvival = false;
  bool mBoss = false;
  int mLevelNumber = 0;
  std::string mBackground = "background_01";
};

class CHud final {
 public:
  static constexpr int kWaterFrames = 61;
  static constexpr int kWaterTile = 100;

  CHud(CGameServices& services, const CHudLevel& level);
  ~CHud();
  CHud(const CHud&) = delete;
  CHud& operator=(const CHud&) = delete;

  const FieldGeometry& GetGeometry() const { return FieldGeometryOf(mLevel.mSize); }
  FieldKind GetKind() const;

  // The background and the frame pieces, in drawing order. Still, each piece
  // is its rectangle moved by the shake; sliding, the whole picture moved by
  // its panel's offset. `front` picks the bottom pieces that the sliding
  // picture draws over the field's objects (none while still).
  std::vector<CHudPicture> FieldPictures(const CHudValues& values, bool front) const;
  // The texts and numbers shown, with the offsets applied.
  std::vector<CHudText> Texts(const CHudValues& values) const;
  // The life and coin animation pictures showing now.
  std::vector<CHudPicture> Animations(const CHudValues& values) const;
  // The bomb bottle of a boss level: the liquid cut at the bombs left, the
  // glass over it. Its two labels come with the texts.
  std::vector<CHudPicture> BossBottle(const CHudValues& values, float yOffset) const;

  void DrawPictures(vantor::Graphics* g, const std::vector<CHudPicture>& pictures) const;
  // The still field (background and frame pieces) as one picture, composed
  // again only when something in it has changed: a frame in play then costs
  // one copy for all of it. Drawn piece by piece in a frame where the pieces
  // moved (the field shaking) and over the animated water, which change
  // every frame.
  void DrawStillField(vantor::Graphics* g, const CHudValues& values);
  void DrawTexts(vantor::Graphics* g, const std::vector<CHudText>& texts) const;
  // The texts and the side animations of the still picture.
  void DrawHud(vantor::Graphics* g, const CHudValues& values) const;
  // The black veil over everything while a dialog is up.
  void DrawDimming(vantor::Graphics* g, float opacity) const;

 private:
  CMotionPoint PanelOffset(CHudPanel panel, const CHudValues& values) const;
  void AddText(std::vector<CHudText>& texts, const CHudValues& values, int number, CGameFont font,
               FieldPoint at, CHudAlign align, CHudPanel panel) const;
  void AddNumber(std::vector<CHudText>& texts, const CHudValues& values, std::wstring text, CGameFont font,
                 FieldPoint at, CHudAlign align, CHudPanel panel) const;
  vantor::Image* WaterTile(int frame) const;
  // The picture the still field is composed in, made when first needed.
  vantor::MemoryImage* StillFieldLayer(vantor::Graphics* g);

  CGameServices& mServices;
  CHudLevel mLevel;
  CFrameSequence mLifeGain;
  CFrameSequence mLifeLoss;
  CFrameSequence mCoinGain;
  mutable CFrameSequence mWater;  // loaded on the first frame that shows it
  std::unique_ptr<vantor::MemoryImage> mStillField;
  std::vector<CHudPicture> mStillFieldPictures;  // what it shows
  std::vector<CHudPicture> mLastFieldPictures;   // the still field of the last frame
};

}  // namespace zorvik
