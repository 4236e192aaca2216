// widget-gallery [FRAMES]: opens the 800 x 600 window and shows a dialog with
// every standard widget in its states (drawn and image buttons, check boxes, a
// slider, a list with its scroll bar, an edit box with a selection), dressed in
// pictures drawn here, then ends after FRAMES frames (default 300).
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/vantor_app_base.h"
#include "engine/font/sys_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "engine/ui/button_widget.h"
#include "engine/ui/checkbox.h"
#include "engine/ui/control_listeners.h"
#include "engine/ui/dialog.h"
#include "engine/ui/edit_widget.h"
#include "engine/ui/list_widget.h"
#include "engine/ui/scrollbar_widget.h"
#include "engine/ui/slider.h"
#include "engine/widgets/widget_manager.h"

namespace {

using namespace vantor;

// Packs the channels as 0xAARRGGBB; Argb(255, 20, 30, 60) gives 0xFF141E3C.
uint32_t Argb(int a, int r, int g, int b) {
  return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// The callback is called once per pixel in row order, x running fastest; BitsChanged follows the
// direct writes to the bits.
std::unique_ptr<MemoryImage> Paint(int width, int height, const std::function<uint32_t(int, int)>& pixel) {
  auto image = std::make_unique<MemoryImage>();
  image->Create(width, height);
  uint32_t* bits = image->GetBits();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bits[y * width + x] = pixel(x, y);
  image->BitsChanged();
  return image;
}

// A rounded box with a border, for stretching or nine-grid drawing.
std::unique_ptr<MemoryImage> PaintBox(int width, int height, int radius, int border, uint32_t edge,
                                      uint32_t top, uint32_t bottom) {
  return Paint(width, height, [=](int x, int y) {
    // Distance from the pixel to the inner rectangle the corner circles are centred on, zero along
    // the straight parts; for width 48 and radius 12, x = 0 gives 12, x = 20 gives 0, x = 47 gives
    // 12.
    int dx = std::max({radius - x, x - (width - 1 - radius), 0});
    int dy = std::max({radius - y, y - (height - 1 - radius), 0});
    int distance2 = dx * dx + dy * dy;
    // Pixels beyond the corner circle are left fully transparent.
    if (distance2 > radius * radius) return 0u;
    // Edge pixels lie within border of an outer side or in the corner ring; with radius 12 and
    // border 3 that ring is distance2 above 81 and at most 144.
    bool onEdge = x < border || y < border || x >= width - border || y >= height - border ||
                  distance2 > (radius - border) * (radius - border);
    if (onEdge) return edge;
    // Vertical blend from the top colour to the bottom one.
    auto mix = [&](int shift) {
      int a = int(top >> shift & 0xFF), b = int(bottom >> shift & 0xFF);
      // Linear blend per channel; dividing by height - 1 makes the last row exactly the bottom
      // colour, and every caller here passes a height above 1, which the division needs.
      return uint32_t(a + (b - a) * y / (height - 1)) << shift;
    };
    // The interior is always opaque, whatever alpha the two colours carry.
    return 0xFF000000u | mix(16) | mix(8) | mix(0);
  });
}

// A line of text, or a framed field behind an edit box.
class Caption final : public Widget {
 public:
  Caption(Font* font, std::wstring text, Color color)
      : mFont(font), mText(std::move(text)), mTextColor(color) {}
  // When set, the widget draws a white framed field instead of its text.
  bool mField = false;

  void Draw(Graphics* g) override {
    if (mField) {
      g->SetColor(Color(255, 255, 255));
      g->FillRect(0, 0, mWidth, mHeight);
      g->SetColor(Color(90, 110, 160));
      g->DrawRect(0, 0, mWidth - 1, mHeight - 1);
      return;
    }
    g->SetFont(mFont);
    g->SetColor(mTextColor);
    // The baseline sits one ascent down, so the text starts at the widget's top.
    g->DrawString(mText, 0, mFont->GetAscent());
  }

 private:
  Font* mFont;
  std::wstring mText;
  Color mTextColor;
};

// The screen behind the dialog.
class Backdrop final : public Widget {
 public:
  void Draw(Graphics* g) override {
    for (int y = 0; y < mHeight; y += 4) {
      // Bands of 4 rows darken to lighten downwards; at y = 300 of 600, shade is 60 and the colour
      // is (30, 60, 100).
      int shade = 30 + 60 * y / mHeight;
      g->SetColor(Color(shade / 2, shade, shade + 40));
      g->FillRect(0, y, mWidth, 4);
    }
  }
};

class GalleryApp final : public VantorAppBase,
                         public CheckboxListener,
                         public SliderListener,
                         public ListListener,
                         public EditListener {
 public:
  // Settings that Init reads are set here, before main calls Init.
  explicit GalleryApp(int frames) : mFrameLimit(frames) {
    mProductName = "ZorvikWidgetGallery";
    mTitle = L"Zorvik widget gallery";
    mWidth = 800;
    mHeight = 600;
    mOnlyOneInstance = false;
    mAutoStartLoadingThread = false;
    mNoSoundNeeded = true;
  }

  ~GalleryApp() override {
    // The widgets go before the application that draws them.
    CloseDialog(DIALOG_ID, true, false);
    GetWidgetManager()->RemoveAllChildren();
  }

  void Build() {
    mFont = std::make_unique<SysFont>("Arial Unicode MS", 10);
    // The panel and button-box pictures must exist before the dialog below is made from them.
    PaintPictures();
    WidgetManager* manager = GetWidgetManager();
    mBackdrop.SetBounds(0, 0, 800, 600);
    manager->AddChildWidget(&mBackdrop);

    mDialog = std::make_unique<Dialog>(mPanel.get(), mButtonBox.get(), DIALOG_ID, true, L"Widget gallery",
                                       L"Every standard control of the engine, in its states.", L"",
                                       Dialog::BUTTONS_OK_CANCEL);
    mDialog->mContentInsets = Insets{24, 20, 24, 20};
    // Centred in the 800 x 600 window: (800 - 620) / 2 = 90 and (600 - 520) / 2 = 40.
    mDialog->SetBounds(90, 40, 620, 520);
    RegisterDialog(mDialog.get());

    AddCaption(24, 96, L"Drawn buttons: normal, pressed look (inverted), hovered label, no frame");
    AddButton(24, 116, L"Normal");
    auto& inverted = AddButton(154, 116, L"Inverted");
    inverted.mInverted = true;
    auto& over = AddButton(284, 116, L"Hovered");
    over.SetColor(ButtonWidget::COLOR_LABEL_HILITE, Color(0, 0, 200));
    // The hover state is set directly, so it shows without a mouse.
    over.mIsOver = true;
    auto& frameless = AddButton(414, 116, L"No frame");
    frameless.mNoFrame = true;
    frameless.SetColor(ButtonWidget::COLOR_LABEL, Color(230, 235, 255));

    AddCaption(24, 156, L"Image buttons: normal, over, down, disabled, half-way fade");
    const wchar_t* labels[] = {L"Normal", L"Over", L"Down", L"Disabled", L"Fading"};
    for (int i = 0; i < 5; ++i) {
      // Spaced 112 apart at width 104, leaving gaps of 8; the fifth button spans x 472 to 576.
      auto& button = AddButton(24 + i * 112, 176, labels[i]);
      button.mButtonImage = mNormal.get();
      button.mOverImage = mOver.get();
      button.mDownImage = mDown.get();
      button.mDisabledImage = mDisabled.get();
      button.SetColors(Color(255, 255, 255), Color(255, 255, 160));
      if (i == 1) button.mIsOver = true;
      if (i == 2) button.mIsOver = button.mIsDown = true;
      if (i == 3) button.SetDisabled(true);
      if (i == 4) button.mOverFade = 0.5;
    }

    AddCaption(24, 220, L"Check boxes");
    for (int i = 0; i < 2; ++i) {
      // Ids 20 and 21 here, 22 for the pictured box; only the second plain box starts checked.
      auto box = std::make_unique<Checkbox>(nullptr, nullptr, 20 + i, this);
      box->SetBounds(24 + i * 30, 240, 18, 18);
      box->SetChecked(i == 1, false);
      Attach(std::move(box));
    }
    auto pictured = std::make_unique<Checkbox>(mUnchecked.get(), mChecked.get(), 22, this);
    pictured->SetBounds(84, 240, 18, 18);
    pictured->SetChecked(true, false);
    Attach(std::move(pictured));

    AddCaption(300, 220, L"Slider at 35%");
    auto slider = std::make_unique<Slider>(mTrack.get(), mThumb.get(), 30, this);
    slider->SetBounds(300, 238, 260, 22);
    slider->SetValue(0.35);
    Attach(std::move(slider));

    AddCaption(24, 278, L"List and scroll bar");
    auto list = std::make_unique<ListWidget>(40, mFont.get(), this);
    // The list and its bar refer to each other: the bar is made with the list, and the list's
    // mScrollbar points back at the bar.
    auto bar = std::make_unique<ScrollbarWidget>(41, list.get());
    list->mScrollbar = bar.get();
    list->mItemHeight = 18;
    list->SetColor(ListWidget::COLOR_OUTLINE, Color(90, 110, 160));
    for (const wchar_t* name : {L"Marble", L"Copper", L"Amber", L"Jade", L"Onyx", L"Pearl", L"Coral",
                                L"Ivory", L"Slate", L"Quartz"})
      list->AddLine(name, true);
    list->SetBounds(24, 298, 220, 116);
    bar->ResizeScrollbar(244, 298, 16, 116);
    // The bar's range is the list's line count, ten here.
    bar->SetMaxValue(list->GetLineCount());
    bar->SetPageSize(list->mPageSize);
    bar->SetValue(2);
    list->SetSelect(3);
    list->mHiliteIdx = 5;
    // Both fields are attached before the list, bar and edit box they sit behind, with the same
    // bounds as the list and the edit box.
    AddField(24, 298, 220, 116);
    AddField(300, 298, 260, 26);
    Attach(std::move(list));
    Attach(std::move(bar));

    AddCaption(300, 278, L"Edit box with a selection");
    auto edit = std::make_unique<EditWidget>(50, this);
    edit->SetBounds(300, 298, 260, 26);
    edit->SetText(L"Zorvik_player", true);
    // The anchor at 7 falls between "Zorvik_" and "player".
    edit->mSelectAnchor = 7;
    // The pointer is taken before Attach moves the unique_ptr away.
    EditWidget* editPtr = edit.get();
    Attach(std::move(edit));
    manager->SetFocus(editPtr);
  }

  bool DrawFrame() override {
    bool drawn = VantorAppBase::DrawFrame();
    // Each drawn frame is counted; once the count reaches the limit, Shutdown is asked for.
    if (++mFrames >= mFrameLimit) Shutdown();
    return drawn;
  }

 private:
  static constexpr int DIALOG_ID = 1;

  // Drawn buttons: a helper that also sets both label colours at once.
  class GalleryButton final : public ButtonWidget {
   public:
    using ButtonWidget::ButtonWidget;
    void SetColors(const Color& label, const Color& hilite) {
      SetColor(COLOR_LABEL, label);
      SetColor(COLOR_LABEL_HILITE, hilite);
    }
  };

  GalleryButton& AddButton(int x, int y, const wchar_t* label) {
    // The id is the number of widgets attached so far; the first button gets 1 because one caption
    // precedes it.
    auto button = std::make_unique<GalleryButton>(int(mWidgets.size()), this);
    button->mLabel = label;
    button->SetBounds(x, y, 104, 26);
    // The reference stays valid after the move because the object stays where it is, owned by
    // mWidgets.
    GalleryButton& result = *button;
    Attach(std::move(button));
    return result;
  }

  // The list and the edit box paint no background of their own.
  void AddField(int x, int y, int width, int height) {
    auto field = std::make_unique<Caption>(mFont.get(), L"", Color::Black);
    field->mField = true;
    field->SetBounds(x, y, width, height);
    Attach(std::move(field));
  }

  void AddCaption(int x, int y, const wchar_t* text) {
    auto caption = std::make_unique<Caption>(mFont.get(), text, Color(230, 235, 255));
    caption->SetBounds(x, y, 560, 18);
    Attach(std::move(caption));
  }

  void Attach(std::unique_ptr<Widget> widget) {
    // The dialog gets a plain pointer, while mWidgets keeps ownership until the application is
    // destroyed.
    mDialog->AddChildWidget(widget.get());
    mWidgets.push_back(std::move(widget));
  }

  void PaintPictures() {
    // Top and bottom colours are equal, so the dialog panel has no gradient.
    mPanel = PaintBox(48, 48, 12, 3, Argb(255, 190, 205, 255), Argb(255, 36, 46, 88), Argb(255, 36, 46, 88));
    mButtonBox =
        PaintBox(24, 24, 6, 1, Argb(255, 20, 30, 60), Argb(255, 110, 150, 230), Argb(255, 40, 70, 150));
    mNormal = PaintBox(104, 26, 8, 1, Argb(255, 20, 30, 60), Argb(255, 90, 130, 210), Argb(255, 40, 60, 140));
    mOver =
        PaintBox(104, 26, 8, 1, Argb(255, 255, 230, 140), Argb(255, 140, 180, 255), Argb(255, 70, 100, 200));
    mDown = PaintBox(104, 26, 8, 1, Argb(255, 20, 30, 60), Argb(255, 30, 45, 110), Argb(255, 70, 100, 190));
    mDisabled =
        PaintBox(104, 26, 8, 1, Argb(255, 80, 80, 80), Argb(255, 150, 150, 150), Argb(255, 110, 110, 110));
    mUnchecked =
        PaintBox(18, 18, 4, 2, Argb(255, 190, 205, 255), Argb(255, 30, 40, 80), Argb(255, 30, 40, 80));
    mChecked = Paint(18, 18, [this](int x, int y) {
      // Built from mUnchecked's pixels, so mUnchecked must be painted first; the tick runs down
      // from (4, 8) to (8, 12), then up to (13, 7).
      uint32_t base = mUnchecked->GetBits()[y * 18 + x];
      bool tick = (x >= 4 && x <= 8 && y == x + 4) || (x >= 8 && x <= 13 && y == 20 - x);
      return tick ? Argb(255, 120, 255, 120) : base;
    });
    // Three cels of the track: a rounded left end, the middle, a rounded right end.
    mTrack = Paint(24, 8, [](int x, int y) {
      // cx clamps x into 7..16 so the two ends are half circles and the middle is straight; each
      // of the three cels is 8 pixels wide.
      int cx = x < 8 ? 7 : x >= 16 ? 16 : x;
      int dx = x - cx, dy = 2 * y - 7;
      // In doubled units this is a circle of radius 3.5 pixels around row 3.5; at x = 4, dx = -3,
      // so rows 2 to 5 are filled.
      return dx * dx * 4 + dy * dy <= 49 ? Argb(255, 20, 26, 50) : 0u;
    });
    mThumb = PaintBox(14, 14, 5, 1, Argb(255, 20, 30, 60), Argb(255, 250, 220, 120), Argb(255, 200, 140, 40));
  }

  int mFrameLimit;
  int mFrames = 0;
  std::unique_ptr<SysFont> mFont;
  std::unique_ptr<MemoryImage> mPanel, mButtonBox, mNormal, mOver, mDown, mDisabled, mUnchecked, mChecked,
      mTrack, mThumb;
  Backdrop mBackdrop;
  std::unique_ptr<Dialog> mDialog;
  std::vector<std::unique_ptr<Widget>> mWidgets;
};

}  // namespace

int main(int argc, char** argv) {
  // A non-numeric argument gives 0 from atoi and is raised to 1; with no argument the limit is
  // 300.
  int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
  GalleryApp app(frames);
  // Only the program name is passed on, so the application sees no further arguments.
  app.SetCommandLine(1, argv);
  app.Init();
  // A failed Init ends with status 1 before Build, which relies on the initialised application.
  if (app.mShutdown) return 1;
  app.Build();
  app.Start();
  return 0;
}
