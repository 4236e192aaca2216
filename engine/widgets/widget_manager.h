// The root of the widget tree and the dispatcher of input: it decides which
// widget gets each mouse and keyboard event, tracks focus, hover and capture,
// keeps a stack of modal widgets, repaints the dirty parts of the screen and
// runs the deferred on-top drawing pass.
#pragma once

#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/graphics/graphics.h"
#include "engine/widgets/widget_container.h"

namespace vantor {

class Image;
class WidgetApp;

class WidgetManager final : public WidgetContainer {
 public:
  struct ModalEntry {
    Widget* mWidget = nullptr;
    Widget* mPreviousBase = nullptr;
    Widget* mPreviousFocus = nullptr;
    FlagsMod mPreviousFlagsMod;
  };

  static constexpr int KEY_TABLE_SIZE = 255;

  WidgetApp* mApp;
  Image* mScreenImage = nullptr;
  Graphics* mCurrentGraphics = nullptr;
  std::vector<std::pair<Widget*, int>> mOnTopQueue;
  int mMinOnTopPriority = INT_MAX;
  bool mAppHasFocus = true;
  Widget* mFocusWidget = nullptr;
  Widget* mCaptureWidget = nullptr;
  Widget* mOverWidget = nullptr;
  Widget* mModalBase = nullptr;
  Widget* mPopupWidget = nullptr;
  Widget* mCtrlTabTarget = nullptr;
  int mFlags =
      WIDGETFLAG_UPDATE | WIDGETFLAG_DRAW | WIDGETFLAG_CLIP | WIDGETFLAG_ALLOW_MOUSE | WIDGETFLAG_ALLOW_FOCUS;
  FlagsMod mUnfocusedFlagsMod;
  FlagsMod mUnderModalFlagsMod;
  FlagsMod mDefaultUnderModalFlagsMod{0, WIDGETFLAG_ALLOW_MOUSE | WIDGETFLAG_ALLOW_FOCUS};
  std::vector<ModalEntry> mModalStack;
  Rect mMouseSourceRect;
  Rect mMouseDestRect;
  bool mMouseInside = false;
  int mLastMouseX = 0;
  int mLastMouseY = 0;
  int mHeldButtons = 0;      // 1 left, 2 right, 4 middle
  int mPhysicalButtons = 0;  // the same, as the device reports them
  int mLastButtonId = 0;     // 1 left, -1 right, 2 middle
  bool mKeyDown[KEY_TABLE_SIZE] = {};
  // The manager's own update count is its tick counter.
  int mLastInputTick = 0;

  explicit WidgetManager(WidgetApp* app);
  ~WidgetManager() override;

  void ForgetWidget(Widget* widget) override;
  void SetFocus(Widget* widget) override;
  // The tick counter moves only in UpdateWidgets.
  void Update() override {}

  // Forgets a widget that leaves the tree, including the modal stack's memory of it.
  void ForgetDetachedWidget(Widget* widget);

  // One tick; returns whether anything is waiting to be repainted.
  bool UpdateWidgets();
  void UpdateWidgetsSmooth(float fraction);
  // Repaints the dirty root children; true when anything was drawn.
  bool PaintScreen();

  void HandleMouseMove(int x, int y);
  void HandleMouseDown(int x, int y, int signedClicks);
  void HandleMouseUp(int x, int y, int signedClicks);
  void HandleMouseDrag(int x, int y);
  void HandleMouseExit();
  void HandleMouseWheel(int delta);
  void HandleKeyChar(char16_t c);
  void HandleKeyDown(int key);
  void HandleKeyUp(int key);
  void HandleAppFocusGained();
  void HandleAppFocusLost();
  void ReleaseMouseButtons();
  // Window position to widget position through the mouse mapping.
  Point MapMouseToScreen(int x, int y) const;
  void SetMouseMapping(const Rect& dest, const Rect& source);
  void RefreshMouseOver();

  Widget* FindWidgetAt(int x, int y, int* localX = nullptr, int* localY = nullptr);
  Widget* FindAnyWidgetAt(int x, int y, int* localX = nullptr, int* localY = nullptr);
  void PushModal(Widget* widget);
  void PushModal(Widget* widget, const FlagsMod& underModalFlagsMod);
  void PopModal(Widget* widget);
  void SetModalBase(Widget* widget, const FlagsMod& underModalFlagsMod);
  void DeferOnTopDrawing(Widget* widget, int priority);
  void FlushOnTopDrawing(int maxPriority);
  void DismissPopupWidget();

  // The base flags in effect now (with the unfocused modification while the app lacks focus).
  int GetEffectiveFlags() const;

 private:
  ModalFlags MakeModalFlags() const;
  Widget* FindWidgetAtHelper(WidgetContainer* container, int x, int y, int flags, int* localX, int* localY);
  // Stores the position, then updates the hover state and sends MouseMove.
  void MouseMoveTo(int x, int y);
  void EnterWidget(Widget* widget);
  void LeaveWidget(Widget* widget);
  // Mouse-ups for every held button to a widget that loses the capture.
  void SendMouseUps(Widget* widget, int heldButtons);
  void PrepareGraphics(Graphics& g) const;
  bool IsBelowInTree(Widget* a, Widget* b) { return a != nullptr && b != nullptr && IsBelow(a, b); }
};

}  // namespace vantor
