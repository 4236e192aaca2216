/*
 * Lays out the board's frame and heads-up display as lists of pictures and texts whose screen
 * positions already carry their offsets, and draws those lists. FieldPictures, Texts, Animations
 * and BossBottle each build a list from the fixed level facts and this frame's CHudValues, with
 * PanelOffset giving the shake or slide offset of each panel. DrawPictures and DrawTexts draw any
 * such list. DrawStillField keeps the last frame's field list, plus a composed layer and the list
 * it shows, and recomposes that layer only when the list has stopped changing and differs from it.
 * The side animations load in the constructor; the water tiles load on first use.
 */
#include "game/play/hud.h"

#include <algorithm>
#include <cstdio>

#include "engine/font/image_font.h"
#include "engine/graphics/dd_image.h"
#include "engine/graphics/dd_interface.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/memory_image.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {

// Only the level with this background name gets the animated water under it, and its still field
// is never composed into the layer, because the tiles change every frame.
constexpr const char* kWaterBackground = "background_03";
// A printf pattern filled with a frame number padded to four digits, from 0 to kWaterFrames - 1.
constexpr const char* kWaterTilePattern = "images/mainmenu/worldmap_menuparts/water_tile/water_tile_%.4i";
constexpr const char* kWaterGradient = "images/mainmenu/worldmap_menuparts/water_gradient";
constexpr const char* kBottleLiquid = "images/mainmenu/gui/boss_bottle_level";
constexpr const char* kBottleGlass = "images/mainmenu/gui/boss_bottle_top";

// Game texts of the panels.
constexpr int kTextLevel = 40;
constexpr int kTextScore = 42;
constexpr int kTextBossGoal = 43;
constexpr int kTextLives = 44;
constexpr int kTextCoins = 45;
constexpr int kTextBombs = 47;
constexpr int kTextBombsLeft = 48;

// Maps each frame piece to the panel it slides with: side pieces, boss or not, go to Left or
// Right, and every bottom piece goes to Bottom. A piece the switch does not list falls through to
// Background.
CHudPanel PanelOf(FramePiece piece) {
  switch (piece) {
    case FramePiece::LeftSide:
    case FramePiece::BossLeftSide:
      return CHudPanel::Left;
    case FramePiece::RightSide:
    case FramePiece::BossRightSide:
      return CHudPanel::Right;
    case FramePiece::Field:
      return CHudPanel::Field;
    case FramePiece::SpellBar:
    case FramePiece::BossBottom:
    case FramePiece::LevelCorner:
    case FramePiece::ScoreCorner:
    case FramePiece::SurvivalBottom:
      return CHudPanel::Bottom;
  }
  return CHudPanel::Background;
}

// The sliding picture draws these over the field's objects, in this order;
// the still one draws every piece underneath them.
constexpr FramePiece kSlidingFront[] = {FramePiece::LevelCorner, FramePiece::SurvivalBottom,
                                        FramePiece::ScoreCorner, FramePiece::BossBottom};

// True only for the four pieces listed in kSlidingFront.
bool IsSlidingFront(FramePiece piece) {
  return std::find(std::begin(kSlidingFront), std::end(kSlidingFront), piece) != std::end(kSlidingFront);
}

// Shown while the position lies within the sequence; the picture is its integer part.
vantor::Image* FrameAt(const CFrameSequence& frames, float position) {
  // Negative positions, such as the -1 default of the frame fields, show nothing, and so do
  // positions at or past the end. For example, 29.7 in a 30-frame sequence picks frame 29, while
  // 30.0 returns null.
  if (position < 0.0f || position >= float(frames.size())) return nullptr;
  return frames[size_t(position)];
}

}  // namespace

// Loads the three side-panel animations at once, from frame 1 of each pattern: up to 30 frames for
// a life gain, 50 for a life loss and 30 for a coin.
CHud::CHud(CGameServices& services, const CHudLevel& level) : mServices(services), mLevel(level) {
  mLifeGain = LoadFrameSequence(services, "images/effects/inc_life/inc_life_%.4i", 1, 30);
  mLifeLoss = LoadFrameSequence(services, "images/effects/dec_life/dec_life_%.4i", 1, 50);
  mCoinGain = LoadFrameSequence(services, "images/effects/inc_coin/inc_coin_%.4i", 1, 30);
}

CHud::~CHud() = default;

// Boss takes precedence over survival, so a level flagged as both counts as Boss.
FieldKind CHud::GetKind() const {
  if (mLevel.mBoss) return FieldKind::Boss;
  return mLevel.mSurvival ? FieldKind::Survival : FieldKind::Story;
}

// While still, every panel except the background moves by the shake. While sliding, the shake is
// ignored and each panel moves along its own axis. The side panels move outwards (Left by
// -mSideOffset, Right by +mSideOffset), and the field and bottom move vertically by their own
// offsets.
CMotionPoint CHud::PanelOffset(CHudPanel panel, const CHudValues& values) const {
  if (!values.mSliding) return panel == CHudPanel::Background ? CMotionPoint{} : values.mShake;
  switch (panel) {
    case CHudPanel::Background:
      return {};
    case CHudPanel::Left:
      return {-values.mSideOffset, 0.0f};
    case CHudPanel::Right:
      return {values.mSideOffset, 0.0f};
    case CHudPanel::Field:
      return {0.0f, values.mFieldOffset};
    case CHudPanel::Bottom:
      return {0.0f, values.mBottomOffset};
  }
  return {};
}

// Loads all 61 water frames the first time any tile is asked for; mWater is mutable so this const
// method can fill it. A frame out of range is clamped, so 70 gives frame 60 and -3 gives frame 0.
vantor::Image* CHud::WaterTile(int frame) const {
  if (mWater.empty()) mWater = LoadFrameSequence(mServices, kWaterTilePattern, 0, kWaterFrames - 1);
  return mWater[size_t(std::clamp(frame, 0, kWaterFrames - 1))];
}

std::vector<CHudPicture> CHud::FieldPictures(const CHudValues& values, bool front) const {
  std::vector<CHudPicture> pictures;
  const FieldGeometry& field = GetGeometry();
  // Backgrounds belong only to the back list; the front list holds frame pieces alone.
  if (!front) {
    if (mLevel.mBackground == kWaterBackground) {
      vantor::Image* tile = WaterTile(int(values.mWaterFrame));
      // Tiles cover the 800x600 screen in 100-pixel steps, 8 columns by 6 rows, all showing the
      // same frame. The gradient and the background picture are drawn over them.
      for (int y = 0; y < 600; y += kWaterTile) {
        for (int x = 0; x < 800; x += kWaterTile) pictures.push_back({"", tile, {}, float(x), float(y)});
      }
      pictures.push_back({kWaterGradient, mServices.GetImage(kWaterGradient), {}, 0.0f, 0.0f});
    }
    // Every level draws its own background picture, over the water where there is water.
    const std::string background = "images/mainmenu/menuparts/" + mLevel.mBackground;
    pictures.push_back({background, mServices.GetImage(background), {}, 0.0f, 0.0f});
  }
  for (int i = 0; i < FRAME_PIECE_COUNT; ++i) {
    const FramePiece piece = FramePiece(i);
    if (!FramePieceShown(piece, GetKind())) continue;
    // While sliding, a piece goes to the front list exactly when it is in kSlidingFront. While
    // still, every piece goes to the back list, so the front list gets no pieces.
    if (values.mSliding ? IsSlidingFront(piece) != front : front) continue;
    const std::string path = FramePiecePicture(field, piece);
    const CHudPanel panel = PanelOf(piece);
    const CMotionPoint offset = PanelOffset(panel, values);
    CHudPicture picture{path, mServices.GetImage(path), {}, offset.mX, offset.mY, panel};
    if (!values.mSliding) {
      // Still, only the piece's own rectangle: the rest of the picture is empty.
      picture.mSource = field.Piece(piece);
      // The position becomes the rectangle's own place plus the shake. For example, a piece at
      // (600, 20) with a shake of (3, -2) lands at (603, 18).
      picture.mX += float(picture.mSource.mX);
      picture.mY += float(picture.mSource.mY);
    }
    pictures.push_back(picture);
  }
  return pictures;
}

// Looks up the game text by number and appends it through AddNumber, then tags the new entry with
// that number. DrawHud relies on plain numbers keeping the tag 0 to find the lives figure.
void CHud::AddText(std::vector<CHudText>& texts, const CHudValues& values, int number, CGameFont font,
                   FieldPoint at, CHudAlign align, CHudPanel panel) const {
  AddNumber(texts, values, mServices.GetText(number), font, at, align, panel);
  texts.back().mTextNumber = number;
}

void CHud::AddNumber(std::vector<CHudText>& texts, const CHudValues& values, std::wstring text, CGameFont font,
                     FieldPoint at, CHudAlign align, CHudPanel panel) const {
  const CMotionPoint offset = PanelOffset(panel, values);
  // Offsets are truncated to int, so a slide of 2.7 pixels moves the text by 2. An mTextNumber of
  // 0 marks the entry as a number.
  texts.push_back({0, std::move(text), font, at.mX + int(offset.mX), at.mY + int(offset.mY), align, panel});
}

// Order matters here: DrawHud splits this list after the first Medium number of the left panel.
// The lives label and figure must therefore come before the score and coin texts.
std::vector<CHudText> CHud::Texts(const CHudValues& values) const {
  std::vector<CHudText> texts;
  const HudPlaces& hud = GetGeometry().mHud;
  const CHudAlign centre = CHudAlign::Centre;
  const CHudAlign right = CHudAlign::Right;
  if (mLevel.mBoss) {
    // The spell-button row stays free: the goal and the level go elsewhere.
    AddNumber(texts, values, std::to_wstring(mLevel.mLevelNumber), CGameFont::Big, hud.mBossLevelNumber, centre,
              CHudPanel::Left);
    AddText(texts, values, kTextLevel, CGameFont::Simple, hud.mBossLevelLabel, centre, CHudPanel::Left);
    AddText(texts, values, kTextBossGoal, CGameFont::Simple, hud.mBossGoal, centre, CHudPanel::Bottom);
    // The bottle's two labels are the fixed label points shifted by the bottle offset of this
    // board size, as BossBottle does for its pictures.
    const FieldPoint bottle = GetGeometry().mBossBottleOffset;
    auto moved = [bottle](FieldPoint p) { return FieldPoint{p.mX + bottle.mX, p.mY + bottle.mY}; };
    AddText(texts, values, kTextBombs, CGameFont::Small, moved(BOSS_BOTTLE_LABEL), CHudAlign::Left,
            CHudPanel::Bottom);
    AddText(texts, values, kTextBombsLeft, CGameFont::Small, moved(BOSS_BOTTLE_LABEL_2), CHudAlign::Left,
            CHudPanel::Bottom);
  } else {
    // Survival levels show no level number; their time is added after this branch.
    if (!mLevel.mSurvival) {
      AddNumber(texts, values, std::to_wstring(mLevel.mLevelNumber), CGameFont::Big, hud.mLevelNumber, centre,
                CHudPanel::Bottom);
      AddText(texts, values, kTextLevel, CGameFont::Simple, hud.mLevelLabel, centre, CHudPanel::Bottom);
    }
    AddText(texts, values, kTextLives, CGameFont::Simple, hud.mLivesLabel, centre, CHudPanel::Left);
    // The last-life sequence takes lives below 0; the panel never shows that.
    AddNumber(texts, values, std::to_wstring(std::max(0, values.mLives)), CGameFont::Medium, hud.mLives, right,
              CHudPanel::Left);
    // The displayed score is a float, and the cast truncates it, so 1234.9 shows as 1234.
    AddNumber(texts, values, std::to_wstring(int(values.mDisplayedScore)), CGameFont::Medium, hud.mScore, right,
              CHudPanel::Bottom);
    AddText(texts, values, kTextScore, CGameFont::Simple, hud.mScoreLabel, centre, CHudPanel::Bottom);
    AddText(texts, values, kTextCoins, CGameFont::Simple, hud.mCoinsLabel, centre, CHudPanel::Right);
    AddNumber(texts, values, std::to_wstring(values.mCoins), CGameFont::Medium, hud.mCoins, right,
              CHudPanel::Right);
  }
  if (mLevel.mSurvival) {
    // Survival time is clamped at 0 and shown as minutes and two-digit seconds. For example, 125.6
    // becomes 125 seconds, which shows as 2:05.
    const int seconds = std::max(0, int(values.mSurvivalTime));
    wchar_t time[32];
    std::swprintf(time, 32, L"%i:%.2i", seconds / 60, seconds % 60);
    AddNumber(texts, values, time, CGameFont::Medium, hud.mSurvivalTime, centre, CHudPanel::Bottom);
  }
  return texts;
}

// Boss levels show no animations. Each frame position picks its picture through FrameAt, so only
// the animations currently inside their sequence appear. Life gain and life loss share one place
// on the left panel and draw in that order.
std::vector<CHudPicture> CHud::Animations(const CHudValues& values) const {
  std::vector<CHudPicture> pictures;
  if (mLevel.mBoss) return pictures;
  const HudPlaces& hud = GetGeometry().mHud;
  auto add = [&](const CFrameSequence& frames, float position, FieldPoint at, CHudPanel panel) {
    vantor::Image* image = FrameAt(frames, position);
    if (image == nullptr) return;
    const CMotionPoint offset = PanelOffset(panel, values);
    pictures.push_back({"", image, {}, float(at.mX) + offset.mX, float(at.mY) + offset.mY, panel});
  };
  add(mLifeGain, values.mLifeGainFrame, hud.mLifeAnimation, CHudPanel::Left);
  add(mLifeLoss, values.mLifeLossFrame, hud.mLifeAnimation, CHudPanel::Left);
  add(mCoinGain, values.mCoinFrame, hud.mCoinAnimation, CHudPanel::Right);
  return pictures;
}

std::vector<CHudPicture> CHud::BossBottle(const CHudValues& values, float yOffset) const {
  std::vector<CHudPicture> pictures;
  if (!mLevel.mBoss) return pictures;
  const FieldPoint d = GetGeometry().mBossBottleOffset;
  // The shake applies only while still; the caller's yOffset adds to the bottle offset.
  const CMotionPoint shake = values.mSliding ? CMotionPoint{} : values.mShake;
  const float dx = float(d.mX) + shake.mX;
  const float dy = float(d.mY) + yOffset + shake.mY;
  // The fraction of bombs left, or 0 when no total is set; 3 of 12 left gives 0.25.
  const float full = values.mBombsTotal > 0 ? float(values.mBombsLeft) / float(values.mBombsTotal) : 0.0f;
  if (full > 0.0f) {
    // The liquid's top sinks as the bombs are used.
    const FieldRect& liquid = BOSS_BOTTLE_LIQUID;
    // Take a liquid rectangle 100 high at y 40 with full at 0.25. The top is 40 + 75 = 115, and 25
    // rows are cut from those same rows of the picture and placed at 115 plus the offsets.
    const float top = float(liquid.mY) + (1.0f - full) * float(liquid.mHeight);
    const FieldRect source{liquid.mX, int(top), liquid.mWidth, int(full * float(liquid.mHeight))};
    pictures.push_back({kBottleLiquid, mServices.GetImage(kBottleLiquid), source, float(liquid.mX) + dx,
                        top + dy, CHudPanel::Bottom});
  }
  // The glass is always drawn, even with no bombs left, and it comes after the liquid so it lies
  // over it.
  const FieldRect& glass = BOSS_BOTTLE_TOP;
  pictures.push_back({kBottleGlass, mServices.GetImage(kBottleGlass), glass, float(glass.mX) + dx,
                      float(glass.mY) + dy, CHudPanel::Bottom});
  return pictures;
}

// Skips null images. A source width of 0 or less draws the whole picture at its position.
// Otherwise a source with no height draws nothing, and any other source rectangle is cut out and
// drawn with its top-left at the position.
void CHud::DrawPictures(vantor::Graphics* g, const std::vector<CHudPicture>& pictures) const {
  for (const CHudPicture& picture : pictures) {
    if (picture.mImage == nullptr) continue;
    if (picture.mSource.mWidth <= 0) {
      g->DrawImageF(picture.mImage, picture.mX, picture.mY);
      continue;
    }
    if (picture.mSource.mHeight <= 0) continue;
    const FieldRect& s = picture.mSource;
    g->DrawImageF(picture.mImage, picture.mX, picture.mY, vantor::Rect(s.mX, s.mY, s.mWidth, s.mHeight));
  }
}

void CHud::DrawStillField(vantor::Graphics* g, const CHudValues& values) {
  const std::vector<CHudPicture> pictures = FieldPictures(values, false);
  // Pictures that moved since the last frame (the field shaking) will most
  // likely move again by the next one: composing them would cost more than
  // drawing them. Once they stand, wherever the last shake left them, they
  // are composed once.
  const bool moved = pictures != mLastFieldPictures;
  mLastFieldPictures = pictures;
  vantor::MemoryImage* layer = nullptr;
  // The water background and a sliding field are always drawn piece by piece. So is any frame
  // whose list differs from the last one: the first frame after a shake draws directly, and the
  // next one, if unchanged, composes.
  if (mLevel.mBackground != kWaterBackground && !values.mSliding && !moved) layer = StillFieldLayer(g);
  if (layer == nullptr) {
    DrawPictures(g, pictures);
    return;
  }
  // The layer is recomposed only when what it shows differs from the list. StillFieldLayer clears
  // mStillFieldPictures whenever it makes a new layer, which forces this step.
  if (pictures != mStillFieldPictures) {
    layer->ClearRect(layer->GetRect());
    vantor::Graphics onLayer(layer);
    DrawPictures(&onLayer, pictures);
    // Only a layer that is not a display image is told its pixels changed after drawing into it.
    if (dynamic_cast<vantor::DDImage*>(layer) == nullptr) layer->BitsChanged();
    mStillFieldPictures = pictures;
  }
  g->DrawImage(layer, 0, 0);
}

// On the display the layer is drawn by the display's renderer, so the
// composed field is to the pixel what that renderer draws piece by piece;
// elsewhere it is a picture in memory.
vantor::MemoryImage* CHud::StillFieldLayer(vantor::Graphics* g) {
  auto* screen = dynamic_cast<vantor::DDImage*>(g->mDestImage);
  const bool onDisplay = screen != nullptr && screen->IsRenderTarget();
  auto* held = dynamic_cast<vantor::DDImage*>(mStillField.get());
  // The held layer serves only when it matches the target. On a render-target display, it must be
  // a render-target display image of that same display; anywhere else, it must not be a display
  // image at all.
  const bool usable = mStillField != nullptr && (onDisplay ? held != nullptr && held->IsRenderTarget() &&
                                                                 held->GetDisplay() == screen->GetDisplay()
                                                           : held == nullptr);
  if (usable) return mStillField.get();
  // Made anew, or again after the display let its textures go.
  mStillFieldPictures.clear();
  if (onDisplay) {
    // The layer always covers the fixed 800x600 screen.
    mStillField = screen->GetDisplay()->CreateLayer(800, 600);
  } else {
    mStillField = std::make_unique<vantor::MemoryImage>();
    mStillField->Create(800, 600);
  }
  return mStillField.get();
}

// Draws every text in white and skips texts whose font is unavailable. Centre subtracts half the
// string width, so a string 50 pixels wide anchored at 400 starts at 375. Right makes the string
// end at the anchor.
void CHud::DrawTexts(vantor::Graphics* g, const std::vector<CHudText>& texts) const {
  g->SetColor(vantor::Color::White);
  for (const CHudText& text : texts) {
    vantor::ImageFont* font = mServices.GetFont(text.mFont);
    if (font == nullptr) continue;
    g->SetFont(font);
    const int width = font->StringWidth(text.mText);
    const int x = text.mAlign == CHudAlign::Centre ? text.mX - width / 2
                  : text.mAlign == CHudAlign::Right ? text.mX - width
                                                    : text.mX;
    g->DrawString(text.mText, x, text.mY);
  }
}

// Finds the first plain Medium number on the left panel, which in story and survival levels is the
// lives figure. Texts up to and including it draw first, then the animations, then the rest. With
// no such text, as in boss levels, all texts draw and then the animations, which are empty there.
void CHud::DrawHud(vantor::Graphics* g, const CHudValues& values) const {
  const std::vector<CHudText> texts = Texts(values);
  // The side animations go between the lives and the score.
  auto afterLives = std::find_if(texts.begin(), texts.end(), [](const CHudText& t) {
    return t.mTextNumber == 0 && t.mFont == CGameFont::Medium && t.mPanel == CHudPanel::Left;
  });
  if (afterLives == texts.end()) {
    DrawTexts(g, texts);
    DrawPictures(g, Animations(values));
    return;
  }
  ++afterLives;
  DrawTexts(g, {texts.begin(), afterLives});
  DrawPictures(g, Animations(values));
  DrawTexts(g, {afterLives, texts.end()});
}

// Opacity is an alpha on the 0 to 255 scale, capped at 255, and 0 or less draws nothing. The black
// fill over the 800x600 screen sits inside a PushState and PopState pair.
void CHud::DrawDimming(vantor::Graphics* g, float opacity) const {
  if (opacity <= 0.0f) return;
  g->PushState();
  g->SetColor(vantor::Color(0, 0, 0, std::min(255, int(opacity))));
  g->FillRect(0, 0, 800, 600);
  g->PopState();
}

}  // namespace zorvik
