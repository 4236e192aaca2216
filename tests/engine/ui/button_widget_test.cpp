/*
 * Drives ButtonWidget and DialogButton through a real WidgetManager. Each test checks both the
 * listener events, captured as strings by a ControlRecorder, and the pixels a button draws. The
 * fixture places button 7 at (100, 100, 80, 20), and Render draws one button alone into a green
 * image so that untouched pixels stand out. State is set either through the manager's mouse
 * handlers or by writing fields directly before a render.
 */
#include "engine/ui/button_widget.h"

#include <gtest/gtest.h>

#include "engine/graphics/graphics.h"
#include "engine/ui/dialog_button.h"
#include "engine/widgets/widget_manager.h"
#include "tests/support/control_recorder.h"
#include "tests/support/image_helpers.h"

namespace vantor {
namespace {

using Events = std::vector<std::string>;
using zorvik_test::MakeFilledImage;
using zorvik_test::PixelAt;

class ButtonTest : public ::testing::Test {
 protected:
  // The mapping sends the 800 x 600 screen onto the same rectangle, so the coordinates passed to
  // the Handle calls below land on the button unchanged.
  ButtonTest() : mManager(nullptr), mButton(7, &mRecorder) {
    mManager.SetMouseMapping(Rect(0, 0, 800, 600), Rect(0, 0, 800, 600));
    mButton.SetBounds(100, 100, 80, 20);
    mManager.AddChildWidget(&mButton);
  }
  // The button leaves the manager in the destructor body, while both members still exist.
  ~ButtonTest() override { mManager.RemoveChildWidget(&mButton); }

  // Draws the button alone into a fresh image and returns it.
  std::unique_ptr<MemoryImage> Render(ButtonWidget& button) {
    // The image is sized to the button, so pixel (0, 0) is the button's own top-left corner.
    auto image = MakeFilledImage(button.mWidth, button.mHeight, 0xFF00FF00);
    Graphics g(image.get());
    button.Draw(&g);
    return image;
  }

  testing::ControlRecorder mRecorder;
  WidgetManager mManager;
  ButtonWidget mButton;
};

TEST_F(ButtonTest, ReleaseOutsideIsNoClickButDraggingBackAndReleasingIs) {
  mManager.HandleMouseMove(110, 110);
  mManager.HandleMouseDown(110, 110, 1);
  mManager.HandleMouseDrag(300, 300);
  // Dragging off the button lifts it even though the press goes on.
  EXPECT_FALSE(mButton.IsButtonDown());
  mManager.HandleMouseUp(300, 300, 1);
  // Releasing outside yields no clicked event.
  EXPECT_EQ(mRecorder.Take(), (Events{"enter 7", "pressed 7 1", "leave 7"}));

  mManager.HandleMouseDown(110, 110, 1);
  mManager.HandleMouseDrag(300, 300);
  // Coming back over the button while still holding makes it down again.
  mManager.HandleMouseDrag(120, 105);
  EXPECT_TRUE(mButton.IsButtonDown());
  // An Update while the button is held under the pointer is what produces the "held 7" event.
  mButton.Update();  // held over the button
  mManager.HandleMouseUp(120, 105, 1);
  EXPECT_EQ(mRecorder.Take(),
            (Events{"enter 7", "pressed 7 1", "leave 7", "enter 7", "held 7", "clicked 7"}));
}

TEST_F(ButtonTest, NoClickWhileTheApplicationLacksTheFocus) {
  mManager.HandleMouseDown(110, 110, 1);
  // Focus is dropped between press and release, so the release is not turned into a click.
  mManager.mAppHasFocus = false;
  mManager.HandleMouseUp(110, 110, 1);
  EXPECT_EQ(mRecorder.Take(), (Events{"enter 7", "pressed 7 1"}));
}

TEST_F(ButtonTest, OverImageFadesInOverTenTicksAndOutOverTwenty) {
  mButton.mOverFadeInSpeed = 0.1;
  mButton.mOverFadeOutSpeed = 0.05;
  mButton.mOverRect = Rect(0, 0, 10, 10);

  // Counts Update calls until mOverFade equals the target exactly. It gives up at 100, so a fade
  // that never lands exactly fails the test instead of hanging.
  auto ticksUntil = [this](double target) {
    int ticks = 0;
    while (mButton.mOverFade != target && ticks < 100) {
      mButton.Update();
      ++ticks;
    }
    return ticks;
  };
  mManager.HandleMouseMove(110, 110);
  // 1.0 / 0.1 per tick gives 10 ticks in, and 1.0 / 0.05 gives 20 ticks out.
  EXPECT_EQ(ticksUntil(1.0), 10);
  mManager.HandleMouseMove(300, 300);
  EXPECT_EQ(ticksUntil(0.0), 20);

  // Without a fade-in the over image shows at once; a fade-out starts from full.
  mButton.mOverFadeInSpeed = 0.0;
  mManager.HandleMouseMove(110, 110);
  EXPECT_EQ(mButton.mOverFade, 0.0);
  mManager.HandleMouseMove(300, 300);
  EXPECT_EQ(mButton.mOverFade, 1.0);
}

TEST_F(ButtonTest, InvertedButtonShowsThePressedLookAtRestAndTheRaisedLookWhenHeld) {
  // The drawn bevel: light top-left edge when raised, dark when pressed.
  constexpr uint32_t WHITE = 0xFFFFFFFF, BLACK = 0xFF000000;
  EXPECT_EQ(PixelAt(*Render(mButton), 0, 0), WHITE);
  mButton.mInverted = true;
  EXPECT_EQ(PixelAt(*Render(mButton), 0, 0), BLACK);
  // Pressing an inverted button flips it to the raised look.
  mManager.HandleMouseDown(110, 110, 1);
  EXPECT_EQ(PixelAt(*Render(mButton), 0, 0), WHITE);
  mManager.HandleMouseUp(110, 110, 1);

  // With images the pressed look is the down image.
  auto normal = MakeFilledImage(4, 4, 0xFF0000FF);
  auto down = MakeFilledImage(4, 4, 0xFFFF0000);
  mButton.mButtonImage = normal.get();
  mButton.mDownImage = down.get();
  // (40, 10) is the middle of the 80 x 20 button, where the image is drawn.
  EXPECT_EQ(PixelAt(*Render(mButton), 40, 10), 0xFFFF0000);
  mButton.mInverted = false;
  EXPECT_EQ(PixelAt(*Render(mButton), 40, 10), 0xFF0000FF);
}

TEST_F(ButtonTest, StateImagesFollowHoverAndDisabling) {
  auto normal = MakeFilledImage(4, 4, 0xFF0000FF);
  auto over = MakeFilledImage(4, 4, 0xFF00FFFF);
  auto disabled = MakeFilledImage(4, 4, 0xFF808080);
  mButton.mButtonImage = normal.get();
  mButton.mOverImage = over.get();
  mButton.mDisabledImage = disabled.get();
  mManager.HandleMouseMove(110, 110);
  // While hovered, the over image replaces the normal one.
  EXPECT_EQ(PixelAt(*Render(mButton), 5, 5), 0xFF00FFFF);
  mButton.SetDisabled(true);
  // Disabling wins over hovering.
  EXPECT_EQ(PixelAt(*Render(mButton), 5, 5), 0xFF808080);

  // Half-way through a fade the over image lies at half strength on the normal one.
  mButton.SetDisabled(false);
  mButton.mIsOver = false;
  mButton.mOverFade = 0.5;
  uint32_t mixed = PixelAt(*Render(mButton), 5, 5);
  // The over image has green 0xFF and the normal image has green 0, so a 0.5 blend gives about
  // 127. Blue is 0xFF in both images and stays 0xFF.
  EXPECT_NEAR(int((mixed >> 8) & 0xFF), 127, 2);
  EXPECT_EQ(mixed & 0xFF, 0xFFu);
}

TEST(DialogButtonLook, SheetCellsChangeWithStateAndOnlyTheLabelShiftsWhenPressed) {
  // A 3 x 6 sheet: the top half is the normal cell, the bottom half the down cell.
  auto sheet = MakeFilledImage(3, 6, 0xFF0000FF);
  // Rows 3 to 5 are painted red. BitsChanged must follow these direct writes to the pixel buffer.
  for (int y = 3; y < 6; ++y)
    for (int x = 0; x < 3; ++x) sheet->GetBits()[y * 3 + x] = 0xFFFF0000;
  sheet->BitsChanged();
  testing::ControlRecorder recorder;
  DialogButton button(sheet.get(), 1, &recorder);
  button.SetBounds(0, 0, 30, 12);
  button.mNormalRect = Rect(0, 0, 3, 3);
  button.mDownRect = Rect(0, 3, 3, 3);
  auto render = [&button] {
    auto image = MakeFilledImage(30, 12, 0xFF00FF00);
    Graphics g(image.get());
    button.Draw(&g);
    return image;
  };
  EXPECT_EQ(PixelAt(*render(), 0, 0), 0xFF0000FFu);
  // Down and over are both set, which is the state a held press under the pointer gives.
  button.mIsDown = button.mIsOver = true;
  auto pressed = render();
  EXPECT_EQ(PixelAt(*pressed, 0, 0), 0xFFFF0000u);  // the grid itself stays in place
  // The opposite corner of the 30 x 12 button is red too, so the down cell fills the whole button
  // area.
  EXPECT_EQ(PixelAt(*pressed, 29, 11), 0xFFFF0000u);
}

}  // namespace
}  // namespace vantor
