/*
 * Tests Slider dragging, track clicks, values set from code and drawing, then Checkbox toggling,
 * reporting and drawing without images. Slider 3 sits at (100, 100, 100, 10) with a 30 x 10 track
 * image and a 20 x 10 thumb, so the value range 0..1 maps onto 80 pixels of thumb travel. The
 * recorder logs a "slider id value" string each time the slider reports.
 */
#include <gtest/gtest.h>

#include "engine/graphics/graphics.h"
#include "engine/ui/checkbox.h"
#include "engine/ui/slider.h"
#include "engine/widgets/widget_manager.h"
#include "tests/support/control_recorder.h"
#include "tests/support/image_helpers.h"

namespace vantor {
namespace {

using Events = std::vector<std::string>;
using zorvik_test::MakeFilledImage;
using zorvik_test::PixelAt;

class SliderTest : public ::testing::Test {
 protected:
  // A 100-pixel track with a 20-pixel thumb: the thumb travels 80 pixels.
  SliderTest()
      : mManager(nullptr),
        mTrack(MakeFilledImage(30, 10, 0xFF404040)),
        mThumb(MakeFilledImage(20, 10, 0xFFFFFFFF)),
        mSlider(mTrack.get(), mThumb.get(), 3, &mRecorder) {
    mManager.SetMouseMapping(Rect(0, 0, 800, 600), Rect(0, 0, 800, 600));
    mSlider.SetBounds(100, 100, 100, 10);
    mManager.AddChildWidget(&mSlider);
  }
  ~SliderTest() override { mManager.RemoveChildWidget(&mSlider); }

  testing::ControlRecorder mRecorder;
  WidgetManager mManager;
  std::unique_ptr<MemoryImage> mTrack, mThumb;
  Slider mSlider;
};

TEST_F(SliderTest, DraggingTheThumbPastEitherEndClampsAndReportsOnlyChanges) {
  // At value 0 the thumb covers x 100 to 119.
  mManager.HandleMouseDown(105, 105, 1);  // grabbed 5 pixels into the thumb
  EXPECT_TRUE(mSlider.mDragging);
  mManager.HandleMouseDrag(145, 105);
  // The thumb's left edge follows the pointer less the 5-pixel grab: 145 - 5 - 100 = 40 of 80
  // pixels, which is 0.5.
  EXPECT_DOUBLE_EQ(mSlider.mValue, 0.5);
  mManager.HandleMouseDrag(700, 105);
  mManager.HandleMouseDrag(710, 105);  // still 1: nothing new to tell
  EXPECT_DOUBLE_EQ(mSlider.mValue, 1.0);
  mManager.HandleMouseDrag(-50, 105);
  EXPECT_DOUBLE_EQ(mSlider.mValue, 0.0);
  mManager.HandleMouseUp(-50, 105, 1);
  EXPECT_FALSE(mSlider.mDragging);
  // The release reports the current value once more, hence the final repeated 0.
  EXPECT_EQ(mRecorder.Take(), (Events{"slider 3 0.5", "slider 3 1", "slider 3 0", "slider 3 0"}));
}

TEST_F(SliderTest, ClickOnTheTrackJumpsSilentlyAndReportsOnRelease) {
  mManager.HandleMouseDown(175, 105, 1);
  EXPECT_FALSE(mSlider.mDragging);
  // The value jumps on the press, but no event is sent until the release.
  EXPECT_DOUBLE_EQ(mSlider.mValue, 0.75);
  EXPECT_TRUE(mRecorder.mEvents.empty());
  mManager.HandleMouseUp(175, 105, 1);
  EXPECT_EQ(mRecorder.Take(), Events{"slider 3 0.75"});

  mSlider.SetValue(7.0);  // from code: clamped, and never reported
  EXPECT_DOUBLE_EQ(mSlider.mValue, 1.0);
  EXPECT_TRUE(mRecorder.mEvents.empty());
}

TEST_F(SliderTest, ThumbSitsAtItsShareOfTheTravel) {
  mSlider.SetValue(0.5);
  auto image = MakeFilledImage(100, 10, 0xFF00FF00);
  Graphics g(image.get());
  mSlider.Draw(&g);
  // At 0.5 the thumb's left edge sits at 0.5 x 80 = 40, and its 20-pixel width covers 40 to 59.
  EXPECT_EQ(PixelAt(*image, 39, 5), 0xFF404040u);
  EXPECT_EQ(PixelAt(*image, 40, 5), 0xFFFFFFFFu);
  EXPECT_EQ(PixelAt(*image, 59, 5), 0xFFFFFFFFu);
  EXPECT_EQ(PixelAt(*image, 60, 5), 0xFF404040u);
}

TEST(CheckboxInput, ClickTogglesAndTellsWhileSetCheckedTellsOnlyWhenAsked) {
  testing::ControlRecorder recorder;
  Checkbox box(nullptr, nullptr, 4, &recorder);
  box.SetBounds(0, 0, 12, 12);
  // Each MouseDown toggles the box and reports it, first as checked (1), then as unchecked (0).
  box.MouseDown(3, 3, 1);
  box.MouseDown(3, 3, 1);
  box.SetChecked(true, false);
  EXPECT_TRUE(box.IsChecked());
  // The second argument decides reporting: the call above was silent, and this one reports 0.
  box.SetChecked(false, true);
  EXPECT_EQ(recorder.Take(), (Events{"checkbox 4 1", "checkbox 4 0", "checkbox 4 0"}));

  // Drawn without images: outline, background and, when checked, a cross.
  box.SetChecked(true, false);
  auto image = MakeFilledImage(12, 12, 0xFF00FF00);
  Graphics g(image.get());
  box.Draw(&g);
  EXPECT_EQ(PixelAt(*image, 0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(PixelAt(*image, 5, 5), 0xFFFFFF00u);
  EXPECT_EQ(PixelAt(*image, 8, 2), 0xFF505050u);
}

}  // namespace
}  // namespace vantor
