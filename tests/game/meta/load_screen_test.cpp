#include "game/meta/load_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "engine/ui/button_widget.h"
#include "engine/widgets/widget_manager.h"
#include "game/effects/screen_fade.h"
#include "tests/support/fake_game_services.h"

namespace zorvik {
namespace {

using zorvik_test::FakeGameServices;

class LoadScreenTest : public ::testing::Test {
 protected:
  LoadScreenTest() : mManager(nullptr) {
    mServices.AddImage("images/mainmenu/loading_screen/loading_bar_progress", 400, 20);
    mServices.AddImage("images/mainmenu/loading_screen/loading_bar_button", 120, 40);
    mScreen = std::make_unique<CLoadScreen>("data/loadscreen.xml", mServices);
    mManager.AddChildWidget(mScreen.get());
    mScreen->SetBounds(0, 0, 800, 600);
  }
  ~LoadScreenTest() override { mManager.RemoveChildWidget(mScreen.get()); }

  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) mScreen->Update();
  }
  // Ticks until the condition holds; the number of ticks, or -1 when it never does.
  template <typename Condition>
  int TicksUntil(Condition done, int limit = 5000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return i;
      Tick();
    }
    return -1;
  }
  int CountSoundFiles(const std::string& path) const {
    return int(std::count(mServices.mSoundFiles.begin(), mServices.mSoundFiles.end(), path));
  }

  FakeGameServices mServices;
  vantor::WidgetManager mManager;
  std::unique_ptr<CLoadScreen> mScreen;
};

// Each logo fades in from black (170 ticks), stays 1.5 s and fades out; the
// loading screen then comes out of the dark and waits for the loading.
TEST_F(LoadScreenTest, ThreeLogosComeAndGoThenTheScreenWaitsForTheLoading) {
  EXPECT_EQ(mScreen->GetLogo(), 0);
  EXPECT_EQ(mScreen->GetDarkness(), 255.0f);
  for (int logo = 1; logo <= CLoadScreen::kLogoCount; ++logo) {
    const int ticks = TicksUntil([&] { return mScreen->GetLogo() == logo; });
    EXPECT_GE(ticks, 480) << logo;
    EXPECT_LE(ticks, 495) << logo;
  }
  Tick(200);
  EXPECT_EQ(mScreen->GetDarkness(), 0.0f);
  EXPECT_EQ(mScreen->GetFlash(), CLoadScreen::Flash::Waiting);
  EXPECT_FALSE(mScreen->GetContinueButton()->mVisible);
}

// Once loaded: the bar flashes (with its sound, once), the button grows in
// over 30 frames and shows with the menu music; its click fades to the menu.
TEST_F(LoadScreenTest, AfterLoadingTheBarFlashesTheButtonComesAndItsClickLeadsToTheMenu) {
  mScreen->OnLoadingFinished();
  ASSERT_GE(TicksUntil([&] { return mScreen->GetFlash() == CLoadScreen::Flash::Falling; }), 0);
  EXPECT_EQ(mScreen->GetFlashAlpha(), 255.0f);
  EXPECT_EQ(CountSoundFiles("sounds/interface/048_loading_bar_complete"), 1);
  const int falling = TicksUntil([&] { return mScreen->GetFlash() == CLoadScreen::Flash::Done; });
  EXPECT_EQ(falling, 37);  // 255 / 7, rounded up
  mScreen->OnButtonClicked(CLoadScreen::kContinueButton);  // not shown yet: nothing can reach it
  const int growing = TicksUntil([&] { return mScreen->GetContinueButton()->mVisible; });
  EXPECT_GE(growing, 100);
  EXPECT_LE(growing, 103);
  EXPECT_EQ(mServices.mMusic, "music/menu_theme.ogg");
  EXPECT_TRUE(mServices.mScreens.empty());

  mScreen->OnButtonClicked(CLoadScreen::kContinueButton);
  mScreen->OnButtonClicked(CLoadScreen::kContinueButton);
  EXPECT_EQ(CountSoundFiles("sounds/interface/011_stone_button_click"), 1);
  ASSERT_GE(TicksUntil([&] { return !mServices.mScreens.empty(); }), 0);
  EXPECT_EQ(mServices.mScreens, std::vector<std::string>{"data/levels/mainmenu.xml"});
  Tick(10);
  EXPECT_EQ(mServices.mScreens.size(), 1u);
}

// Under a logo that hides the whole screen the bar filling beneath asks for
// no frame (the loading has the processor to itself); under one that lets
// the screen show through, and once the logos are gone, it does.
TEST_F(LoadScreenTest, TheBarFillingAsksForFramesOnlyWhereItCanBeSeen) {
  const struct {
    uint32_t logoPixel;
    bool seen;
  } cases[] = {{0xFF203040u, false}, {0x80203040u, true}};
  for (const auto& c : cases) {
    mServices.AddImage("images/logo/logo_1", 800, 600, c.logoPixel);
    CLoadScreen screen("data/loadscreen.xml", mServices);
    mManager.AddChildWidget(&screen);
    screen.SetBounds(0, 0, 800, 600);
    mServices.mPreloadProgress = 0.0;
    while (screen.GetDarkness() > 0.0f) screen.Update();
    vantor::MemoryImage canvas;
    canvas.Create(800, 600);
    vantor::Graphics g(&canvas);
    screen.Draw(&g);
    screen.mDirty = false;
    screen.Update();
    EXPECT_FALSE(screen.mDirty) << std::hex << c.logoPixel;  // nothing moved
    mServices.mPreloadProgress = 0.5;
    screen.Update();
    EXPECT_EQ(screen.mDirty, c.seen) << std::hex << c.logoPixel;
    mManager.RemoveChildWidget(&screen);
  }
}

TEST_F(LoadScreenTest, TheBarFillsWithThePicturesPreloaded) {
  const struct {
    double progress;
    int width;
  } cases[] = {{0.0, 0}, {0.25, 100}, {0.999, 399}, {1.0, 400}, {1.5, 400}};
  for (const auto& c : cases) {
    mServices.mPreloadProgress = c.progress;
    EXPECT_EQ(mScreen->GetProgressWidth(), c.width) << c.progress;
  }
}

}  // namespace
}  // namespace zorvik
