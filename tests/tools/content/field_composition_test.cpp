// Lays out the playing field from the built pictures the way the game draws
// it, for each of the three field sizes: background, frame pieces, baskets,
// slot icons, tubes, bricks with a padlock, balls, spell buttons, corner
// buttons and the HUD texts. The pictures go to the build folder for people
// to look at; the checks catch what breaks the layout without looking:
// a missing picture, a frame piece drawing outside its rectangle or over the
// playing area, frames of one sequence of different sizes.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image_loader.h"
#include "engine/pak/pak_interface.h"
#include "game/data/field_geometry.h"
#include "tests/tools/content/built_tree.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/png_encoder.h"
#include "tools/preview/pixel_image.h"

namespace zorvik_tools::testing {
namespace {

namespace fs = std::filesystem;
using zorvik::FieldGeometry;
using zorvik::FieldKind;
using zorvik::FieldPoint;
using zorvik::FieldRect;
using zorvik::FramePiece;
constexpr double kPi = std::numbers::pi;

struct Text {
  std::string font;
  std::wstring text;
  FieldPoint at;
  int align;  // 0 left, 1 centred, 2 right-aligned (ends at x)
};

// One field size as the scene shows it: the game's geometry of that size and
// the test's own choice of background and filled slots.
struct Scene {
  const FieldGeometry& field;
  std::string background;
  std::array<int, 3> filledSlots;  // indexes into the slots, for three spell icons
};

std::vector<Scene> Scenes() {
  return {{zorvik::FieldGeometryOf(0), "background_01", {0, 2, 5}},
          {zorvik::FieldGeometryOf(1), "background_05", {0, 1, 7}},
          {zorvik::FieldGeometryOf(2), "background_06", {0, 4, 5}}};
}

const char* const kKindNames[] = {"", "_survival", "_boss"};

std::vector<FramePiece> AllPieces() {
  std::vector<FramePiece> pieces;
  for (int i = 0; i < zorvik::FRAME_PIECE_COUNT; ++i) pieces.push_back(FramePiece(i));
  return pieces;
}

std::vector<Text> HudTexts(const FieldGeometry& field, FieldKind kind) {
  const zorvik::HudPlaces& hud = field.mHud;
  if (kind == FieldKind::Boss) {
    return {{"simplefont", L"Bomb the boss!", hud.mBossGoal, 1},
            {"simplefont", L"Level", hud.mBossLevelLabel, 1},
            {"simplefont_big", L"12", hud.mBossLevelNumber, 1}};
  }
  std::vector<Text> texts = {
      {"simplefont", L"Lives", hud.mLivesLabel, 1}, {"simplefont_med", L"5", hud.mLives, 2},
      {"simplefont", L"Coins", hud.mCoinsLabel, 1}, {"simplefont_med", L"17", hud.mCoins, 2},
      {"simplefont", L"Score", hud.mScoreLabel, 1}, {"simplefont_med", L"12450", hud.mScore, 2},
  };
  if (kind == FieldKind::Survival) {
    texts.push_back({"simplefont_med", L"2:35", hud.mSurvivalTime, 1});
  } else {
    texts.push_back({"simplefont_big", L"12", hud.mLevelNumber, 1});
    texts.push_back({"simplefont", L"Level", hud.mLevelLabel, 1});
  }
  return texts;
}

// Well inside the walls and above the floor: only the balls, bricks and
// baskets may cover it, never a frame piece.
FieldRect OpenArea(const FieldGeometry& field) {
  const FieldPoint top = field.mLeftWall.front();
  const int floor = field.mLeftWall.back().mY;
  const int left = top.mX + 25;
  const int right = zorvik::MirroredAcrossField(top).mX - 25;
  return {left, top.mY + 10, right - left, floor - 10 - (top.mY + 10)};
}

std::string FramePath(const std::string& sequence, int number) {
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, "_%.4d", number);
  const std::string folder = sequence.substr(sequence.rfind('/') + 1);
  return sequence + "/" + folder + suffix;
}

// ---------------------------------------------------------------- pictures

class Pictures {
 public:
  // Loads once; a missing picture is remembered and reported by the test.
  const vantor::RawImage* Get(const std::string& path) {
    auto found = mCache.find(path);
    if (found == mCache.end()) found = mCache.emplace(path, vantor::LoadImage(path, false)).first;
    if (!found->second) {
      mMissing.push_back(path);
      return nullptr;
    }
    return &*found->second;
  }
  const std::vector<std::string>& Missing() const { return mMissing; }

 private:
  std::map<std::string, std::optional<vantor::RawImage>> mCache;
  std::vector<std::string> mMissing;
};

// Draws like the game's image calls: top-left or centred, rotated about the
// centre, additive, with a clip rectangle.
class Screen {
 public:
  explicit Screen(Pictures& pictures) : mPictures(pictures), mCanvas(800, 600) {}

  void At(const std::string& path, double x, double y, bool additive = false) {
    Draw(
        path,
        [x, y](cairo_t*, int, int) {
          return std::pair{x, y};
        },
        additive);
  }
  void Centred(const std::string& path, double cx, double cy, double angle = 0, bool additive = false) {
    Draw(
        path,
        [cx, cy, angle](cairo_t* cr, int w, int h) {
          cairo_translate(cr, cx, cy);
          cairo_rotate(cr, angle);
          return std::pair{-w / 2.0, -h / 2.0};
        },
        additive);
  }
  // Only the rows below `top`: the liquid and bubbles of a basket.
  void BottomPart(const std::string& path, double x, double y, double top, bool additive = false) {
    cairo_t* cr = mCanvas.Cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, top, 800, 600);
    cairo_clip(cr);
    At(path, x, y, additive);
    cairo_restore(cr);
  }
  // The rectangle `r` of a picture, drawn with its top-left at (x, y).
  void Part(const std::string& path, const FieldRect& r, double x, double y) {
    cairo_t* cr = mCanvas.Cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, r.mWidth, r.mHeight);
    cairo_clip(cr);
    At(path, x - r.mX, y - r.mY);
    cairo_restore(cr);
  }
  const vantor::RawImage* Size(const std::string& path) { return mPictures.Get(path); }
  vantor::RawImage Image() const { return mCanvas.ToImage(); }

 private:
  template <typename Place>
  void Draw(const std::string& path, Place place, bool additive) {
    const vantor::RawImage* image = mPictures.Get(path);
    if (image == nullptr) return;
    const SurfacePtr surface = paint::SurfaceFromImage(*image);
    cairo_t* cr = mCanvas.Cr();
    cairo_save(cr);
    const auto [x, y] = place(cr, image->mWidth, image->mHeight);
    if (additive) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source_surface(cr, surface.get(), x, y);
    cairo_paint(cr);
    cairo_restore(cr);
  }

  Pictures& mPictures;
  paint::Canvas mCanvas;
};

class FieldCompositionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sPak = std::make_unique<vantor::PakInterface>();
    ASSERT_TRUE(sPak->AddArchive((RuntimeDir() / "main.pak").string()));
  }
  static void TearDownTestSuite() { sPak.reset(); }

  static std::unique_ptr<vantor::PakInterface> sPak;
  Pictures mPictures;
};

std::unique_ptr<vantor::PakInterface> FieldCompositionTest::sPak;

// ---------------------------------------------------------------- composing

void DrawBaskets(Screen& s, const FieldGeometry& field) {
  const char* colours[] = {"red", "yellow", "green", "blue"};
  const double fills[] = {0.35, 0.6, 1.0, 0.15};
  for (int i = 0; i < 4; ++i) {
    const std::string c = colours[i];
    const double x = field.mBaskets.mLeft + zorvik::BASKET_WIDTH * i, y = field.mBaskets.mTop;
    const std::string base = "images/baskets/basket_" + c;
    s.At(FramePath(base + "_collect", i == 1 ? 5 : 1), x, y);
    const vantor::RawImage* liquid = s.Size(FramePath(base + "_level_collect", 1));
    if (liquid == nullptr) continue;
    const double h = liquid->mHeight;
    const double top = y + 23 + h - h * fills[i];
    s.BottomPart(FramePath(base + "_level_collect", i == 1 ? 5 : 1), x, y + 23, top);
    s.BottomPart(FramePath("images/baskets/basket_bubbles", 7 + 5 * i), x, y + 23, top, true);
    s.At(FramePath(base + "_glass_collect", i == 1 ? 5 : 1), x, y);
    if (fills[i] >= 1.0) s.At(FramePath("images/baskets/basket_complete", 12), x, y, true);
  }
}

void DrawBricks(Screen& s, const zorvik::BrickGrid& bricks) {
  int n = 0;
  for (int line = 0; line < bricks.mLines; ++line) {
    const bool even = line % 2 == 0;
    const int count = even ? bricks.mEvenLineBricks : bricks.mOddLineBricks;
    for (int c = 0; c < count; ++c, ++n) {
      const double x =
          bricks.mFirst.mX + (even ? 0 : zorvik::BRICK_ODD_LINE_SHIFT) + zorvik::BRICK_COLUMN_SPACING * c;
      const double y = bricks.mFirst.mY + zorvik::BRICK_LINE_SPACING * line;
      if (line == 3 && c == 1) {
        s.Centred("images/hud/locks/lock", x, y);
        continue;
      }
      const double angle = (n * 7 + line) % 3 == 0 ? kPi / 4 : -kPi / 4;
      s.Centred("images/brick", x, y, -angle);
      if (line == 4 && c == 2) s.Centred("images/brick", x, y, -angle, true);  // under the mouse
    }
  }
}

void DrawBalls(Screen& s, const zorvik::BrickGrid& bricks) {
  const struct {
    const char* kind;
    double dx, dy, angle;
  } balls[] = {{"red", 0, 20, 0.4},      {"green", 80, 90, 1.3},   {"blue", 160, 170, 2.0},
               {"yellow", 40, 250, 0.9}, {"bonus", 120, 300, 0.3}, {"ice", 200, 60, 0.0},
               {"fog", -20, 330, 0.7},   {"key", 220, 220, 1.1},   {"red", 100, 400, 2.5},
               {"blue", 240, 340, 0.2}};
  const double left = bricks.mFirst.mX, top = bricks.mFirst.mY;
  for (const auto& b : balls) {
    const bool colour = std::string(b.kind) == "red" || std::string(b.kind) == "green" ||
                        std::string(b.kind) == "blue" || std::string(b.kind) == "yellow";
    const double x = left + b.dx, y = top - 30 + b.dy;
    s.Centred(std::string("images/balls/ball_") + b.kind, x, y, b.angle);
    if (std::string(b.kind) != "bonus")
      s.Centred(colour ? "images/balls/balls_top" : "images/balls/coin_top", x, y, 0, true);
  }
  const double bx = left + 180, by = top + 120;
  s.Centred(FramePath("images/balls/ball_bomb", 3), bx, by, 0.5);
  s.Centred("images/balls/coin_top", bx, by, 0, true);
}

void DrawTexts(vantor::RawImage& raw, const std::vector<Text>& texts) {
  PixelImage canvas(std::move(raw));
  vantor::Graphics g(&canvas);
  const vantor::Rect clip(0, 0, 800, 600);
  std::map<std::string, std::unique_ptr<vantor::ImageFont>> fonts;
  for (const Text& t : texts) {
    auto& font = fonts[t.font];
    if (!font) {
      vantor::FontResources resources;
      resources.mLoadImage = PixelImage::Load;
      resources.mShowError = [](const std::string& message) { ADD_FAILURE() << message; };
      font = std::make_unique<vantor::ImageFont>(resources,
                                                 (RuntimeDir() / "fonts" / (t.font + ".txt")).string());
    }
    const int width = font->StringWidth(t.text);
    const double x = t.align == 1 ? t.at.mX - width / 2.0 : t.align == 2 ? t.at.mX - width : t.at.mX;
    font->DrawString(&g, int(x), t.at.mY, t.text, vantor::Color::White, clip);
  }
  raw = canvas.Raw();
}

// The bottle on the right of a boss level's bottom panel, its liquid 60 % full.
void DrawBossBottle(Screen& s, const FieldGeometry& field) {
  const FieldPoint offset = field.mBossBottleOffset;
  const FieldRect full = zorvik::BOSS_BOTTLE_LIQUID;
  const double f = 0.6;
  const FieldRect liquid{full.mX, int(full.mY + (1 - f) * full.mHeight), full.mWidth, int(f * full.mHeight)};
  s.Part("images/mainmenu/gui/boss_bottle_level", liquid, liquid.mX + offset.mX, liquid.mY + offset.mY);
  const FieldRect top = zorvik::BOSS_BOTTLE_TOP;
  s.Part("images/mainmenu/gui/boss_bottle_top", top, top.mX + offset.mX, top.mY + offset.mY);
}

vantor::RawImage Compose(Pictures& pictures, const Scene& scene, FieldKind kind) {
  const FieldGeometry& field = scene.field;
  Screen s(pictures);
  s.At("images/mainmenu/menuparts/" + scene.background, 0, 0);
  for (FramePiece piece : AllPieces()) {
    if (!zorvik::FramePieceShown(piece, kind)) continue;
    const FieldRect& r = field.Piece(piece);
    s.Part(zorvik::FramePiecePicture(field, piece), r, r.mX, r.mY);
  }
  if (kind != FieldKind::Boss) DrawBaskets(s, field);
  const char* icons[] = {"collect_red", "slowmo", "key"};
  for (size_t i = 0; i < scene.filledSlots.size(); ++i) {
    const FieldPoint at = field.mSlots[size_t(scene.filledSlots[i])].mIcon;
    s.At(std::string("images/hud/buttons/") + icons[i], at.mX, at.mY);
  }
  const FieldPoint flash = field.mSlots[0].mArrowFlash;
  s.At("images/hud/arrows/arrow_over", flash.mX, flash.mY);
  for (int i = 0; i < field.mDrops.mCount; ++i) {
    const double bob = i == 2 ? 2 : 0;  // one tube has just dropped a ball
    const FieldPoint tube = zorvik::TubeOver(field.mDrops, i);
    s.At("images/tube", tube.mX, tube.mY + bob);
  }
  DrawBricks(s, field.mBricks);
  DrawBalls(s, field.mBricks);
  const char* buttons[] = {"freeze", "collect_all_over", "ice_hammer"};
  const FieldPoint firstButton = field.mSpellButtons.mFirst;
  for (int i = 0; i < 3; ++i) {
    s.At(std::string("images/hud/buttons/") + buttons[i], firstButton.mX + zorvik::SPELL_BUTTON_SPACING * i,
         firstButton.mY);
  }
  s.At("images/mainmenu/gui/part_11_book", field.mBookButton.mX, field.mBookButton.mY);
  s.At("images/mainmenu/gui/part_10_menu_over", field.mMenuButton.mX, field.mMenuButton.mY);
  if (kind == FieldKind::Boss) {
    DrawBossBottle(s, field);
    const FieldPoint bar = field.mHud.mBossHealthBar;
    s.Part("images/mainmenu/gui/boss_health", {0, 0, zorvik::BOSS_HEALTH_BAR_WIDTH * 3 / 5, 16}, bar.mX, bar.mY);
  }
  vantor::RawImage raw = s.Image();
  DrawTexts(raw, HudTexts(field, kind));
  return raw;
}

void WritePng(const fs::path& path, const vantor::RawImage& image) {
  fs::create_directories(path.parent_path());
  const std::vector<uint8_t> png = EncodePng(image);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// ---------------------------------------------------------------- tests

TEST_F(FieldCompositionTest, ComposesEachFieldSizeFromTheBuiltPictures) {
  const fs::path folder = RuntimeDir().parent_path() / "field-composition";
  for (const Scene& scene : Scenes()) {
    for (FieldKind kind : {FieldKind::Story, FieldKind::Survival, FieldKind::Boss}) {
      const std::string name = std::string("field_") + scene.field.mPictureSuffix + kKindNames[int(kind)];
      const fs::path file = folder / (name + ".png");
      WritePng(file, Compose(mPictures, scene, kind));
      std::cout << "field composition: " << file.string() << "\n";
    }
  }
  std::string missing;
  for (const std::string& path : mPictures.Missing()) missing += "\n  " + path;
  EXPECT_TRUE(mPictures.Missing().empty()) << "pictures not in main.pak:" << missing;
}

// The game draws only the piece's rectangle while the field stands still but
// the whole picture while it slides: anything outside would appear then.
TEST_F(FieldCompositionTest, FramePiecesAreScreenSizedAndEmptyOutsideTheirRectangles) {
  for (const Scene& scene : Scenes()) {
    for (FramePiece piece : AllPieces()) {
      const std::string path = zorvik::FramePiecePicture(scene.field, piece);
      const FieldRect& r = scene.field.Piece(piece);
      const vantor::RawImage* image = mPictures.Get(path);
      ASSERT_NE(image, nullptr) << path;
      ASSERT_EQ(image->mWidth, 800);
      ASSERT_EQ(image->mHeight, 600);
      int outside = 0, inside = 0;
      for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
          const bool in = x >= r.mX && x < r.mX + r.mWidth && y >= r.mY && y < r.mY + r.mHeight;
          const bool ink = (image->mBits[size_t(y) * 800 + size_t(x)] >> 24) != 0;
          (in ? inside : outside) += ink ? 1 : 0;
        }
      }
      EXPECT_EQ(outside, 0) << path;
      EXPECT_GT(inside, r.mWidth * r.mHeight / 20) << path << " is nearly empty";
    }
  }
}

// Balls, bricks and baskets are drawn after the frame, but the background
// behind them must show: no piece may paint over the middle of the field.
TEST_F(FieldCompositionTest, NoPieceCoversThePlayingArea) {
  for (const Scene& scene : Scenes()) {
    const FieldRect a = OpenArea(scene.field);
    for (FramePiece piece : AllPieces()) {
      const std::string path = zorvik::FramePiecePicture(scene.field, piece);
      const vantor::RawImage* image = mPictures.Get(path);
      ASSERT_NE(image, nullptr) << path;
      int covered = 0;
      for (int y = a.mY; y < a.mY + a.mHeight; ++y)
        for (int x = a.mX; x < a.mX + a.mWidth; ++x)
          covered += (image->mBits[size_t(y) * 800 + size_t(x)] >> 24) > 40;
      EXPECT_EQ(covered, 0) << path;
    }
  }
}

// Each sequence plays through one picture slot: a frame of another size would jump.
TEST_F(FieldCompositionTest, FramesOfASequenceShareOneSize) {
  const struct {
    std::string sequence;
    int first, last;
  } sequences[] = {
      {"images/balls/ball_bomb", 1, 10},
      {"images/balls/ball_health", 1, 10},
      {"images/baskets/basket_bubbles", 1, 30},
      {"images/baskets/basket_complete", 1, 50},
      {"images/baskets/basket_red_collect", 1, 20},
      {"images/baskets/basket_green_level_collect", 1, 20},
      {"images/baskets/basket_blue_glass_collect", 1, 20},
  };
  for (const auto& s : sequences) {
    const vantor::RawImage* first = mPictures.Get(FramePath(s.sequence, s.first));
    ASSERT_NE(first, nullptr) << s.sequence;
    for (int i = s.first + 1; i <= s.last; ++i) {
      const vantor::RawImage* frame = mPictures.Get(FramePath(s.sequence, i));
      ASSERT_NE(frame, nullptr) << FramePath(s.sequence, i);
      EXPECT_EQ(frame->mWidth, first->mWidth) << FramePath(s.sequence, i);
      EXPECT_EQ(frame->mHeight, first->mHeight) << FramePath(s.sequence, i);
    }
  }
}

// Sizes the game builds its layout or physics from.
TEST_F(FieldCompositionTest, PicturesHaveTheSizesTheLayoutNeeds) {
  auto size = [this](const std::string& path) {
    const vantor::RawImage* image = mPictures.Get(path);
    return image == nullptr ? std::pair{0, 0} : std::pair{image->mWidth, image->mHeight};
  };
  // The brick is its collision box: 45 wide by default, and thin enough that
  // 24-pixel balls pass between neighbours 40 pixels apart on the diagonal.
  EXPECT_EQ(size("images/brick").first, 45);
  EXPECT_LE(size("images/brick").second, 14);
  // Spell buttons sit 53 pixels apart; the slot icons centre 20 pixels in.
  const auto button = size("images/hud/buttons/collect_red");
  EXPECT_LE(button.first, 53);
  EXPECT_NEAR(button.first / 2.0, 20, 2);
  for (const char* spell : {"collect_all", "slowmo", "freeze", "key", "ice_hammer", "revert_time"})
    EXPECT_EQ(size(std::string("images/hud/buttons/") + spell + "_over"), button) << spell;
  for (const char* colour : {"red", "green", "blue", "yellow"})
    EXPECT_EQ(size(FramePath(std::string("images/baskets/basket_") + colour + "_collect", 1)).first, 80)
        << colour;
  EXPECT_EQ(size("images/tube").first, 80);
  // The arrow flash is mirrored for the right slots: only this width lands on their arrows.
  EXPECT_EQ(size("images/hud/arrows/arrow_over").first, 46);
  for (const char* name :
       {"background_01", "background_02", "background_03", "background_05", "background_06"})
    EXPECT_EQ(size(std::string("images/mainmenu/menuparts/") + name), (std::pair{800, 600})) << name;
  // The water level's animated water is drawn underneath: its background must let it through.
  if (const vantor::RawImage* water = mPictures.Get("images/mainmenu/menuparts/background_03")) {
    EXPECT_EQ(water->mBits[size_t(300) * 800 + 400] >> 24, 0u);
  }
}

}  // namespace
}  // namespace zorvik_tools::testing
