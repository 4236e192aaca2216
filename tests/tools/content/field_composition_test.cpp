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
#include "tests/tools/content/built_tree.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/png_encoder.h"
#include "tools/preview/pixel_image.h"

namespace zorvik_tools::testing {
namespace {

namespace fs = std::filesystem;
constexpr double kPi = std::numbers::pi;
constexpr double kX0 = 120;  // the field origin on the screen
constexpr double kY0 = -40;

struct Box {
  int x, y, w, h;
};

struct Piece {
  std::string name;  // "part_05" and so on, before the size suffix
  Box rect;
};

struct Text {
  std::string font;
  std::wstring text;
  double x, y;
  int align;  // 0 left, 1 centred, 2 right-aligned (ends at x)
};

// One field size as the game lays it out, in screen pixels.
struct FieldSize {
  std::string name;  // "big", "med", "small"
  std::string background;
  std::vector<Piece> allPieces;  // in drawing order
  Box openArea;  // well inside the walls and above the floor, left of nothing but the slot arrows
  int evenBricks, oddBricks, lines;
  double brickX, brickY;  // line 0, column 0
  double basketX, basketY;
  std::vector<std::pair<double, double>> slotIcons;  // top-left
  double arrowFlashX, arrowFlashY;                   // slot 1
  double buttonX, buttonY;
  int buttons;
  double bookX, bookY, menuX, menuY;
  double hudDx, sideDy, bottomDy;  // the texts, counted from the big field's places
};

enum class Level { Story, Survival, Boss };
const char* const kLevelNames[] = {"", "_survival", "_boss"};

std::vector<Piece> PiecesInOrder(const std::array<Box, 10>& r) {
  return {{"part_05", r[0]}, {"part_06", r[1]}, {"part_08_boss", r[2]}, {"part_09_boss", r[3]},
          {"part_02", r[4]}, {"part_01", r[5]}, {"part_07", r[6]},      {"part_03", r[7]},
          {"part_04", r[8]}, {"part_10", r[9]}};
}

std::vector<Piece> PiecesShown(const std::vector<Piece>& all, Level level) {
  const std::vector<std::string> names[] = {
      {"part_05", "part_06", "part_02", "part_01", "part_03", "part_04"},
      {"part_05", "part_06", "part_01", "part_10"},
      {"part_08_boss", "part_09_boss", "part_01", "part_07"}};
  std::vector<Piece> shown;
  for (const Piece& p : all) {
    if (std::ranges::find(names[int(level)], p.name) != names[int(level)].end()) shown.push_back(p);
  }
  return shown;
}

std::vector<Text> HudTexts(const FieldSize& size, Level level) {
  const double dx = size.hudDx, side = size.sideDy, bottom = size.bottomDy;
  if (level == Level::Boss) return {{"simplefont", L"Bomb the guardian!", 400, 555 + bottom, 1}};
  std::vector<Text> texts = {{"simplefont", L"Lives", 70 + dx, 112 + side, 1},
                             {"simplefont_med", L"5", 95 + dx, 150 + side, 2},
                             {"simplefont", L"Coins", 733 - dx, 112 + side, 1},
                             {"simplefont_med", L"17", 764 - dx, 150 + side, 2},
                             {"simplefont", L"Score", 743 - dx, 540 + bottom, 1},
                             {"simplefont_med", L"12450", 764 - dx, 580 + bottom, 2}};
  if (level == Level::Survival) {
    texts.push_back({"simplefont_med", L"2:35", 130 + dx, 579 + bottom, 1});
  } else {
    texts.push_back({"simplefont_big", L"12", 57 + dx, 576 + bottom, 1});
    texts.push_back({"simplefont", L"Level", 123 + dx, 577 + bottom, 1});
  }
  return texts;
}

std::vector<FieldSize> FieldSizes() {
  std::vector<FieldSize> sizes;
  FieldSize big;
  big.name = "big";
  big.background = "background_01";
  big.allPieces = PiecesInOrder({Box{0, 0, 140, 190},
                                 {655, 0, 145, 190},
                                 {0, 0, 140, 190},
                                 {655, 0, 145, 190},
                                 {0, 515, 800, 85},
                                 {75, 0, 645, 540},
                                 {0, 410, 800, 190},
                                 {0, 400, 225, 200},
                                 {565, 460, 235, 140},
                                 {0, 405, 800, 195}});
  big.openArea = {225, 10, 350, 500};
  big.evenBricks = 5, big.oddBricks = 4, big.lines = 9;
  big.brickX = kX0 + 120, big.brickY = kY0 + 120;
  big.basketX = kX0 + 120, big.basketY = kY0 + 480;
  big.slotIcons = {{kX0 + 24, kY0 + 163}, {kX0 + 24, kY0 + 323}, {kX0 + 497, kY0 + 243}};
  big.arrowFlashX = kX0 + 56, big.arrowFlashY = kY0 + 141;
  big.buttonX = 249, big.buttonY = 548, big.buttons = 6;
  big.bookX = 23, big.bookY = 5, big.menuX = 684, big.menuY = 4;
  big.hudDx = 0, big.sideDy = 0, big.bottomDy = 0;
  sizes.push_back(big);

  FieldSize med = big;
  med.name = "med";
  med.background = "background_05";
  med.allPieces = PiecesInOrder({Box{45, 0, 125, 195},
                                 {625, 0, 135, 195},
                                 {45, 0, 145, 195},
                                 {625, 0, 135, 195},
                                 {190, 515, 420, 85},
                                 {110, 0, 571, 540},
                                 {15, 405, 765, 195},
                                 {30, 405, 235, 195},
                                 {520, 475, 260, 125},
                                 {0, 405, 800, 195}});
  med.openArea = {265, 10, 270, 500};
  med.evenBricks = 4, med.oddBricks = 3, med.lines = 9;
  med.brickX = kX0 + 160;
  med.basketX = kX0 + 160;
  med.slotIcons = {{kX0 + 64, kY0 + 163}, {kX0 + 64, kY0 + 243}, {kX0 + 457, kY0 + 402}};
  med.arrowFlashX = kX0 + 96;
  med.buttonX = 275, med.buttons = 5;
  med.bookX = 63, med.menuX = 644;
  med.hudDx = 40;
  sizes.push_back(med);

  FieldSize small = med;
  small.name = "small";
  small.background = "background_06";
  small.allPieces = PiecesInOrder({Box{45, 35, 125, 195},
                                   {625, 25, 135, 205},
                                   {45, 35, 145, 195},
                                   {625, 25, 145, 205},
                                   {190, 480, 420, 100},
                                   {120, 20, 560, 485},
                                   {15, 365, 765, 210},
                                   {15, 365, 255, 215},
                                   {520, 430, 260, 150},
                                   {15, 370, 765, 210}});
  small.openArea = {265, 50, 270, 420};
  small.lines = 7;
  small.brickY = kY0 + 160;
  small.basketY = kY0 + 440;
  small.slotIcons = {{kX0 + 64, kY0 + 203}, {kX0 + 457, kY0 + 283}, {kX0 + 457, kY0 + 363}};
  small.arrowFlashY = kY0 + 181;
  small.buttonX = 302, small.buttonY = 507, small.buttons = 4;
  small.bookY = 45, small.menuY = 44;
  small.sideDy = 40, small.bottomDy = -40;
  sizes.push_back(small);
  return sizes;
}

std::string PiecePath(const FieldSize& size, const Piece& piece) {
  return "images/mainmenu/gui/game_field_" + size.name + "/" + piece.name + "_" + size.name;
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
  void Part(const std::string& path, const Box& r, double x, double y) {
    cairo_t* cr = mCanvas.Cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, r.w, r.h);
    cairo_clip(cr);
    At(path, x - r.x, y - r.y);
    cairo_restore(cr);
  }
  const vantor::RawImage* Size(const std::string& path) { return mPictures.Get(path); }
  vantor::RawImage Image() const { return mCanvas.ToImage(); }

 private:
  template <typename Place>
  void Draw(const std::string& path, Place place, bool additive) {
    const vantor::RawImage* image = mPictures.Get(path);
    if (image == nullptr) return;
    const paint::SurfacePtr surface = paint::SurfaceFromImage(*image);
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

void DrawBaskets(Screen& s, const FieldSize& size) {
  const char* colours[] = {"red", "yellow", "green", "blue"};
  const double fills[] = {0.35, 0.6, 1.0, 0.15};
  for (int i = 0; i < 4; ++i) {
    const std::string c = colours[i];
    const double x = size.basketX + 80 * i, y = size.basketY;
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

void DrawBricks(Screen& s, const FieldSize& size) {
  int n = 0;
  for (int line = 0; line < size.lines; ++line) {
    const bool even = line % 2 == 0;
    const int count = even ? size.evenBricks : size.oddBricks;
    for (int c = 0; c < count; ++c, ++n) {
      const double x = size.brickX + (even ? 0 : 40) + 80 * c;
      const double y = size.brickY + 40 * line;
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

void DrawBalls(Screen& s, const FieldSize& size) {
  const struct {
    const char* kind;
    double dx, dy, angle;
  } balls[] = {{"red", 0, 20, 0.4},      {"green", 80, 90, 1.3},   {"blue", 160, 170, 2.0},
               {"yellow", 40, 250, 0.9}, {"bonus", 120, 300, 0.3}, {"ice", 200, 60, 0.0},
               {"fog", -20, 330, 0.7},   {"key", 220, 220, 1.1},   {"red", 100, 400, 2.5},
               {"blue", 240, 340, 0.2}};
  const double left = size.brickX;
  for (const auto& b : balls) {
    const bool colour = std::string(b.kind) == "red" || std::string(b.kind) == "green" ||
                        std::string(b.kind) == "blue" || std::string(b.kind) == "yellow";
    const double x = left + b.dx, y = size.brickY - 30 + b.dy;
    s.Centred(std::string("images/balls/ball_") + b.kind, x, y, b.angle);
    if (std::string(b.kind) != "bonus")
      s.Centred(colour ? "images/balls/balls_top" : "images/balls/coin_top", x, y, 0, true);
  }
  const double bx = left + 180, by = size.brickY + 120;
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
    const double x = t.align == 1 ? t.x - width / 2.0 : t.align == 2 ? t.x - width : t.x;
    font->DrawString(&g, int(x), int(t.y), t.text, vantor::Color::White, clip);
  }
  raw = canvas.Raw();
}

// The bottle on the right of a boss level's bottom panel, its liquid 60 % full.
void DrawBossBottle(Screen& s, const FieldSize& size) {
  const double dx = -size.hudDx, dy = size.bottomDy, f = 0.6;
  const Box liquid{702, int(519 + (1 - f) * 77), 83, int(f * 77)};
  s.Part("images/mainmenu/gui/boss_bottle_level", liquid, 702 + dx, liquid.y + dy);
  s.Part("images/mainmenu/gui/boss_bottle_top", {700, 478, 85, 118}, 700 + dx, 478 + dy);
}

vantor::RawImage Compose(Pictures& pictures, const FieldSize& size, Level level) {
  Screen s(pictures);
  s.At("images/mainmenu/menuparts/" + size.background, 0, 0);
  for (const Piece& piece : PiecesShown(size.allPieces, level))
    s.Part(PiecePath(size, piece), piece.rect, piece.rect.x, piece.rect.y);
  if (level != Level::Boss) DrawBaskets(s, size);
  const char* icons[] = {"collect_red", "slowmo", "key"};
  for (size_t i = 0; i < size.slotIcons.size(); ++i)
    s.At(std::string("images/hud/buttons/") + icons[i], size.slotIcons[i].first, size.slotIcons[i].second);
  s.At("images/hud/arrows/arrow_over", size.arrowFlashX, size.arrowFlashY);
  for (int i = 0; i < 5; ++i) s.At("images/tube", 200 + 80 * i, kY0 + (i == 2 ? 2 : 0));
  DrawBricks(s, size);
  DrawBalls(s, size);
  const char* buttons[] = {"freeze", "collect_all_over", "ice_hammer"};
  for (int i = 0; i < 3; ++i)
    s.At(std::string("images/hud/buttons/") + buttons[i], size.buttonX + 53 * i, size.buttonY);
  s.At("images/mainmenu/gui/part_11_book", size.bookX, size.bookY);
  s.At("images/mainmenu/gui/part_10_menu_over", size.menuX, size.menuY);
  if (level == Level::Boss) DrawBossBottle(s, size);
  vantor::RawImage raw = s.Image();
  DrawTexts(raw, HudTexts(size, level));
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
  for (const FieldSize& size : FieldSizes()) {
    for (Level level : {Level::Story, Level::Survival, Level::Boss}) {
      const fs::path file = folder / ("field_" + size.name + kLevelNames[int(level)] + ".png");
      WritePng(file, Compose(mPictures, size, level));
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
  for (const FieldSize& size : FieldSizes()) {
    for (const Piece& piece : size.allPieces) {
      const vantor::RawImage* image = mPictures.Get(PiecePath(size, piece));
      ASSERT_NE(image, nullptr) << PiecePath(size, piece);
      ASSERT_EQ(image->mWidth, 800);
      ASSERT_EQ(image->mHeight, 600);
      int outside = 0, inside = 0;
      for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
          const bool in = x >= piece.rect.x && x < piece.rect.x + piece.rect.w && y >= piece.rect.y &&
                          y < piece.rect.y + piece.rect.h;
          const bool ink = (image->mBits[size_t(y) * 800 + size_t(x)] >> 24) != 0;
          (in ? inside : outside) += ink ? 1 : 0;
        }
      }
      EXPECT_EQ(outside, 0) << PiecePath(size, piece);
      EXPECT_GT(inside, piece.rect.w * piece.rect.h / 20) << PiecePath(size, piece) << " is nearly empty";
    }
  }
}

// Balls, bricks and baskets are drawn after the frame, but the background
// behind them must show: no piece may paint over the middle of the field.
TEST_F(FieldCompositionTest, NoPieceCoversThePlayingArea) {
  for (const FieldSize& size : FieldSizes()) {
    for (const Piece& piece : size.allPieces) {
      const vantor::RawImage* image = mPictures.Get(PiecePath(size, piece));
      ASSERT_NE(image, nullptr) << PiecePath(size, piece);
      const Box& a = size.openArea;
      int covered = 0;
      for (int y = a.y; y < a.y + a.h; ++y)
        for (int x = a.x; x < a.x + a.w; ++x)
          covered += (image->mBits[size_t(y) * 800 + size_t(x)] >> 24) > 40;
      EXPECT_EQ(covered, 0) << PiecePath(size, piece);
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
