// The painted world map agrees with the map points of the settings: every
// level's point lies on the painted trail, inside the picture and not hidden
// by the frame drawn over the map.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/graphics/image_loader.h"
#include "engine/pak/pak_interface.h"
#include "game/data/game_settings.h"
#include "tests/tools/content/built_tree.h"

namespace zorvik_tools::testing {
namespace {

constexpr uint32_t kTrailSand = 0xE8C98A;  // the trail's colour in the map generator
const std::string kDir = "images/mainmenu/worldmap_menuparts/";

uint32_t PixelAt(const vantor::RawImage& image, int x, int y) {
  return image.mBits[size_t(y) * size_t(image.mWidth) + size_t(x)];
}

bool IsTrail(uint32_t argb) {
  if ((argb >> 24) != 0xFF) return false;
  for (int shift : {16, 8, 0}) {
    const int have = int((argb >> shift) & 0xFF), want = int((kTrailSand >> shift) & 0xFF);
    if (std::abs(have - want) > 16) return false;
  }
  return true;
}

class WorldMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mPak.AddArchive((RuntimeDir() / "main.pak").string()));
    zorvik::LoadGameSettings(mSettings, (SourceDir() / "content" / "data" / "gameSettings.xml").string());
    ASSERT_EQ(mSettings.mMapSettings.size(), 35u);
  }

  vantor::PakInterface mPak;
  zorvik::CGameSettings mSettings;
};

TEST_F(WorldMapTest, EveryPointLiesOnThePaintedTrail) {
  const std::optional<vantor::RawImage> map = vantor::LoadImage(kDir + "world_map_top", false);
  ASSERT_TRUE(map.has_value());
  ASSERT_EQ(map->mWidth, 800);
  ASSERT_EQ(map->mHeight, 600);
  for (const zorvik::CMapSetting& point : mSettings.mMapSettings) {
    const int x = int(point.mX), y = int(point.mY);
    ASSERT_TRUE(x >= 0 && x < 800 && y >= 0 && y < 600) << point.mLevelFile;
    // The point and its neighbours: the trail is wider than a rounding error.
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        EXPECT_TRUE(IsTrail(PixelAt(*map, x + dx, y + dy)))
            << point.mLevelFile << " at (" << x + dx << ", " << y + dy << ") has 0x" << std::hex
            << PixelAt(*map, x + dx, y + dy);
      }
    }
  }
}

TEST_F(WorldMapTest, TheFrameLeavesEveryPointInView) {
  const std::optional<vantor::RawImage> frame = vantor::LoadImage(kDir + "worldmap_menu", false);
  ASSERT_TRUE(frame.has_value());
  for (const zorvik::CMapSetting& point : mSettings.mMapSettings) {
    // The whole marker (about 30 pixels round) shows through the frame.
    for (int d : {-15, 0, 15}) {
      EXPECT_EQ(PixelAt(*frame, int(point.mX) + d, int(point.mY)) >> 24, 0u) << point.mLevelFile;
      EXPECT_EQ(PixelAt(*frame, int(point.mX), int(point.mY) + d) >> 24, 0u) << point.mLevelFile;
    }
  }
}

}  // namespace
}  // namespace zorvik_tools::testing
