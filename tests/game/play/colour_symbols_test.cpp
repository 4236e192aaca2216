// Colour-blind play: each ball colour's own shape, over its balls, its basket
// and its collect spell, and only while the option is on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "game/effects/colour_symbol.h"
#include "game/play/ball.h"
#include "game/play/basket.h"
#include "game/play/physics.h"
#include "game/play/spell_button.h"
#include "game/play/spell_kinds.h"
#include "tests/game/play/fake_play_host.h"
#include "tests/support/image_helpers.h"

namespace zorvik {
namespace {

using zorvik_test::PixelAt;

constexpr uint32_t kBallColour = 0xFF808080u;

// Four colours each map to a small and a large picture, and "collect_" plus the colour maps back
// to that colour. Every other name gets "" from both lookups, including the empty name, the
// capitalised "Red" and "all", so the match is exact and case-sensitive.
TEST(ColourSymbols, EachBallColourHasAShapeOfItsOwnAndNothingElseHasOne) {
  // One ball colour with the small (ball) and large picture paths it must resolve to.
  struct Case {
    const char* mColour;
    const char* mSmall;
    const char* mLarge;
  };
  const Case cases[] = {
      {"red", "images/balls/symbol_triangle", "images/balls/symbol_triangle_large"},
      {"green", "images/balls/symbol_square", "images/balls/symbol_square_large"},
      {"blue", "images/balls/symbol_circle", "images/balls/symbol_circle_large"},
      {"yellow", "images/balls/symbol_star", "images/balls/symbol_star_large"},
  };
  // Small paths are gathered in a set, so a size of 4 shows that no two colours share a shape.
  std::set<std::string> shapes;
  for (const Case& c : cases) {
    EXPECT_EQ(ColourSymbolPicture(c.mColour, CSymbolSize::Ball), c.mSmall) << c.mColour;
    EXPECT_EQ(ColourSymbolPicture(c.mColour, CSymbolSize::Large), c.mLarge) << c.mColour;
    EXPECT_EQ(SpellColour(std::string("collect_") + c.mColour), c.mColour);
    shapes.insert(c.mSmall);
  }
  EXPECT_EQ(shapes.size(), 4u);
  for (const char* other : {"bonus", "ice", "fog", "key", "bomb", "health", "", "Red", "all"}) {
    EXPECT_EQ(ColourSymbolPicture(other, CSymbolSize::Ball), "") << other;
    EXPECT_EQ(SpellColour(std::string("collect_") + other), "") << other;
  }
  // SpellColour resolves only the "collect_<colour>" form. A bare colour such as "red" gives "",
  // and so does "collect_" with nothing after it.
  for (const char* spell : {"freeze", "key", "hammer", "red", "collect_"})
    EXPECT_EQ(SpellColour(spell), "") << spell;
}

// Every symbol picture of a different solid colour, so that a pixel tells
// which one was drawn.
class ColourSymbolDrawTest : public ::testing::Test {
 protected:
  // Symbol colours start at 0xFF000010 and step by 0x10 in loop order: red Ball 0xFF000010, red
  // Large 0xFF000020, green Ball 0xFF000030, and so on up to yellow Large 0xFF000080. No two
  // collide, and none equals kBallColour.
  ColourSymbolDrawTest() {
    ConfigureBoardWorld(mWorld, 0.4f);
    uint32_t colour = 0xFF000010u;
    for (const char* ball : {"red", "green", "blue", "yellow"}) {
      for (CSymbolSize size : {CSymbolSize::Ball, CSymbolSize::Large}) {
        // Symbols are 8x8 while balls are 24x24, so a centred symbol covers only the middle of its
        // ball.
        Services().AddImage(ColourSymbolPicture(ball, size), 8, 8, colour);
        // Keyed by picture path, so SymbolColour finds a colour through the same
        // ColourSymbolPicture call the drawing code is expected to make.
        mSymbolColours[ColourSymbolPicture(ball, size)] = colour;
        colour += 0x10;
      }
      Services().AddImage(std::string("images/balls/ball_") + ball, 24, 24, kBallColour);
    }
    // The coin needs a picture of its own, since the loop above loads only the four colour balls.
    Services().AddImage("images/balls/ball_bonus", 24, 24, kBallColour);
    mCanvas.Create(200, 200);
  }
  zorvik_test::FakeGameServices& Services() { return mHost.mServices; }
  // operator[] inserts and returns 0 for a picture the constructor never added, and 0 cannot match
  // any colour drawn here.
  uint32_t SymbolColour(const std::string& colour, CSymbolSize size) {
    return mSymbolColours[ColourSymbolPicture(colour, size)];
  }

  zorvik_test::FakePlayHost mHost;
  Physics mWorld;
  std::map<std::string, uint32_t> mSymbolColours;
  vantor::MemoryImage mCanvas;
};

// At the centre, only the ball colour shows with the option off, and the Ball-size symbol shows
// with it on. The probe at x 106 is inside the 24-px ball (88..111) but outside an 8-px symbol
// centred on 100 (96..103), so the symbol is drawn at its own size, not stretched.
TEST_F(ColourSymbolDrawTest, BallsOnTheFieldAndInFlightCarryTheirColoursSymbolWhenAskedFor) {
  for (const char* colour : {"red", "green", "blue", "yellow"}) {
    CBall ball(mHost, mWorld, 100.0f, 100.0f, colour);
    // A fresh canvas for each colour keeps the previous colour's symbol from satisfying the
    // checks.
    mCanvas.Create(200, 200);
    vantor::Graphics g(&mCanvas);
    Services().ShowColourSymbols(false);
    ball.Draw(&g, 0.0f);
    EXPECT_EQ(PixelAt(mCanvas, 100, 100), kBallColour) << colour;
    Services().ShowColourSymbols(true);
    ball.Draw(&g, 0.0f);
    EXPECT_EQ(PixelAt(mCanvas, 100, 100), SymbolColour(colour, CSymbolSize::Ball)) << colour;
    EXPECT_EQ(PixelAt(mCanvas, 100 + 6, 100), kBallColour) << colour << ": centred, in its own size";
    // The option is still on here, so the ball in flight must also carry its small symbol.
    ball.FlyTo(colour, 1.0f);
    // Clearing before DrawFlying means the centre pixel can only come from the flying draw.
    mCanvas.Create(200, 200);
    ball.DrawFlying(&g, 0.0f);
    EXPECT_EQ(PixelAt(mCanvas, 100, 100), SymbolColour(colour, CSymbolSize::Ball)) << colour;
  }
  Services().ShowColourSymbols(true);
  // "bonus" has no symbol picture, so even with the option on, only the ball picture reaches the
  // canvas.
  CBall coin(mHost, mWorld, 100.0f, 100.0f, "bonus");
  mCanvas.Create(200, 200);
  vantor::Graphics g(&mCanvas);
  coin.Draw(&g, 0.0f);
  EXPECT_EQ(PixelAt(mCanvas, 100, 100), kBallColour) << "a coin has no colour to tell";
}

// The basket drawn at (10, 20) shows the large green symbol at offset (40, 49). The collect_blue
// button shows the large blue symbol at (32, 32), while its corner (10, 10) keeps the button
// image's colour.
TEST_F(ColourSymbolDrawTest, BasketsAndCollectSpellButtonsCarryTheLargeSymbol) {
  Services().ShowColourSymbols(true);
  vantor::Graphics g(&mCanvas);
  CBasket basket("green", Services());
  basket.DrawStill(&g, 10.0f, 20.0f);
  EXPECT_EQ(PixelAt(mCanvas, 10 + 40, 20 + 49), SymbolColour("green", CSymbolSize::Large));

  CSpellButton button(2, nullptr, Services());
  // The button image is filled with kBallColour, so any pixel left uncovered by a symbol reads as
  // kBallColour.
  button.mButtonImage = Services().AddImage("images/hud/buttons/collect_blue", 42, 42, kBallColour);
  button.SetBounds(0, 0, 42, 42);
  button.SetSpell("collect_blue");
  // Clears the basket drawing before the button is drawn over the same area.
  mCanvas.Create(200, 200);
  button.Draw(&g);
  EXPECT_EQ(PixelAt(mCanvas, 32, 32), SymbolColour("blue", CSymbolSize::Large));
  EXPECT_EQ(PixelAt(mCanvas, 10, 10), kBallColour);
  Services().ShowColourSymbols(false);
  // No new canvas is needed, because the 42x42 button image redraws over (32, 32) and replaces the
  // old symbol pixel.
  button.Draw(&g);
  EXPECT_EQ(PixelAt(mCanvas, 32, 32), kBallColour);
  Services().ShowColourSymbols(true);
  // "freeze" is not a collect spell, so SpellColour gives "" and no symbol is drawn even with the
  // option on.
  button.SetSpell("freeze");
  button.Draw(&g);
  EXPECT_EQ(PixelAt(mCanvas, 32, 32), kBallColour);
}

}  // namespace
}  // namespace zorvik
