/*
 * Tests the parts of screen switching that need no window: which board CreateScreen builds for a
 * file name, when ApplyStoryCheck swaps the map for the opening story, how MakeGrey turns pixels
 * grey, how CMusicChannels drives a music interface, and how the shared CScreenFade steps its
 * alpha. The music test records every call as a line of text, so the whole order of loads and
 * fades is compared at once. One update of the fade is one tick; the fade test counts ticks to
 * reach each end.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/sound/music_interface.h"
#include "game/app/grey_image.h"
#include "game/app/music_channels.h"
#include "game/app/screen_factory.h"
#include "game/effects/screen_fade.h"
#include "game/meta/hall_of_fame_board.h"
#include "game/meta/load_screen.h"
#include "game/meta/map_board.h"
#include "game/meta/menu_board.h"
#include "game/meta/story_board.h"
#include "game/play/game_board.h"
#include "tests/support/fake_game_services.h"

namespace zorvik {
namespace {

// The name is matched by substring anywhere in the path, in a fixed order, so "old_mainmenu.xml"
// is still the menu.
TEST(ScreenFactoryTest, TheFirstMatchingSubstringDecidesTheScreen) {
  struct Case {
    const char* mFile;
    const std::type_info& mType;
  };
  // The last case holds both "mainmenu.xml" and "map.xml"; getting the menu shows the menu is
  // tested before the map.
  const Case cases[] = {
      {"data/mainmenu.xml", typeid(CMenuBoard)},
      {"elsewhere/old_mainmenu.xml", typeid(CMenuBoard)},
      {"data/map.xml", typeid(CMapBoard)},
      {"data/start_story.xml", typeid(CStoryBoard)},
      {"data/end_story.xml", typeid(CEndStoryBoard)},
      {"data/loadscreen.xml", typeid(CLoadScreen)},
      {"data/hall_of_fame.xml", typeid(CHallOfFameBoard)},
      {"data/levels/level_12.xml", typeid(CGameBoard)},
      {"data/levels/survival_small.xml", typeid(CGameBoard)},
      {"mainmenu.xml/map.xml", typeid(CMenuBoard)},
  };
  zorvik_test::FakeGameServices services;
  for (const Case& c : cases) {
    // The factory needs game services; FakeGameServices supplies them without a running
    // application.
    auto screen = CreateScreen(c.mFile, services);
    ASSERT_NE(screen, nullptr);
    // typeid of the dereferenced pointer gives the board's dynamic type, so a base class here
    // would fail.
    EXPECT_EQ(typeid(*screen), c.mType) << c.mFile;
    // The board keeps the exact name it was made from.
    EXPECT_EQ(screen->GetFileName(), c.mFile);
  }
}

// The first argument is the screen asked for, the second the player's current level file; only the
// map with level one is sent to the story.
TEST(ScreenFactoryTest, StoryCheckOnlyRedirectsTheMapForAPlayerOnLevelOne) {
  EXPECT_EQ(ApplyStoryCheck("data/map.xml", "data/levels/level_1.xml"), "data/start_story.xml");
  EXPECT_EQ(ApplyStoryCheck("data/map.xml", "data/levels/level_2.xml"), "data/map.xml");
  EXPECT_EQ(ApplyStoryCheck("data/mainmenu.xml", "data/levels/level_1.xml"), "data/mainmenu.xml");
}

TEST(GreyImageTest, LuminanceIsTruncatedAndAlphaKept) {
  // White and black must come back unchanged; each single-channel pixel shows one weight; the
  // varied top bytes, zero among them, show alpha is never touched.
  uint32_t pixels[] = {0xFFFFFFFFu, 0x80000000u, 0x7F6432C8u, 0x00FF0000u, 0xFF00FF00u, 0x120000FFu};
  // Converts in place, over exactly the count given.
  MakeGrey(pixels, std::size(pixels));
  EXPECT_EQ(pixels[0], 0xFFFFFFFFu);
  EXPECT_EQ(pixels[1], 0x80000000u);
  EXPECT_EQ(pixels[2], 0x7F515151u);  // (30*100 + 59*50 + 11*200) / 100 = 81
  EXPECT_EQ(pixels[3], 0x004C4C4Cu);  // 76.5 -> 76
  EXPECT_EQ(pixels[4], 0xFF969696u);  // 150.45 -> 150
  EXPECT_EQ(pixels[5], 0x121C1C1Cu);  // 28.05 -> 28
}

// Logs each call as text; std::to_string prints doubles with six decimals, hence "0.002000".
class RecordingMusic final : public vantor::MusicInterface {
 public:
  bool LoadMusic(int songId, const std::string& fileName) override {
    mLog.push_back("load " + std::to_string(songId) + " " + fileName);
    return true;
  }
  void FadeIn(int songId, int offset, double speed, bool noLoop) override {
    mLog.push_back("in " + std::to_string(songId) + " " + std::to_string(offset) + " " +
                   std::to_string(speed) + (noLoop ? " once" : " loop"));
  }
  void FadeOut(int songId, bool stopSong, double speed) override {
    mLog.push_back("out " + std::to_string(songId) + (stopSong ? " stop " : " keep ") +
                   std::to_string(speed));
  }
  std::vector<std::string> mLog;
};

TEST(MusicChannelsTest, EachChannelCrossFadesAndLeavesTheSameSongPlaying) {
  RecordingMusic music;
  CMusicChannels channels(&music);
  // Loading shows forward slashes turned into backslashes.
  channels.PlayMain("music/menu.ogg");
  // Asking for the song already on the main channel logs nothing.
  channels.PlayMain("music/menu.ogg");
  channels.PlaySecond("music/boss.ogg");
  channels.PlayMain("music/map.ogg");
  channels.PlayMain("music/menu.ogg");
  channels.StopSecond();
  // A second stop with nothing on the second channel logs nothing.
  channels.StopSecond();
  // The boss song already has number 1, so only a fade-in follows, no load.
  channels.PlaySecond("music/boss.ogg");

  // Trace: menu loads as 0 and fades in; boss loads as 1; map loads as 2, then 0 fades out and 2
  // in; menu again reuses 0 without a load; the stop fades 1 out; boss fades 1 in again. Each
  // fade-out is twice as fast as a fade-in.
  EXPECT_EQ(music.mLog, (std::vector<std::string>{
                            "load 0 music\\menu.ogg",
                            "in 0 0 0.002000 loop",
                            "load 1 music\\boss.ogg",
                            "in 1 0 0.002000 loop",
                            "load 2 music\\map.ogg",
                            "out 0 stop 0.004000",
                            "in 2 0 0.002000 loop",
                            "out 2 stop 0.004000",
                            "in 0 0 0.002000 loop",
                            "out 1 stop 0.004000",
                            "in 1 0 0.002000 loop",
                        }));
  EXPECT_EQ(channels.GetMainSong(), 0);
  EXPECT_EQ(channels.GetSecondSong(), 1);
}

TEST(ScreenFadeTest, FadesInByTwoAndOutByFourThenRests) {
  // One shared instance, so its state carries over to any later use in the same process.
  CScreenFade& fade = CScreenFade::Get();
  fade.StartFadeIn();
  int ticks = 0;
  // The 1000 cap ends the loop even if the fade never rests, and the tick count then fails the
  // check.
  while (!fade.IsIdle() && ticks < 1000) {
    fade.Update();
    ++ticks;
  }
  // Alpha falls from 255 by 2 a tick: 127 ticks reach 1, the 128th stops at 0.
  EXPECT_EQ(ticks, 128);
  EXPECT_EQ(fade.GetAlpha(), 0.0f);
  fade.StartFadeOut();
  for (ticks = 0; !fade.IsIdle() && ticks < 1000; ++ticks) fade.Update();
  // Rising by 4 a tick from 0, the 64th tick passes 255 and stops there.
  EXPECT_EQ(ticks, 64);
  EXPECT_EQ(fade.GetAlpha(), 255.0f);
}

}  // namespace
}  // namespace zorvik
