/*
 * Routes mouse and keyboard events to widgets and repaints the screen. Hover, capture, focus,
 * modal base and popup are kept as pointers that ForgetWidget and ForgetDetachedWidget clear, each
 * with its leave, mouse-up or focus-lost callback. A mouse-down captures the widget hit, moves
 * while buttons are held become drags to it, and the last matching mouse-up releases it. PushModal
 * saves the previous base, focus and under-modal modification, and PopModal restores them.
 * PaintScreen draws the dirty root children, and widgets queue on-top drawing during the pass that
 * is flushed at its end in ascending priority.
 */
#include "engine/widgets/widget_manager.h"

#include <algorithm>
#include <mutex>

#include "engine/graphics/dd_image.h"
#include "engine/graphics/dd_interface.h"
#include "engine/platform/virtual_keys.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_app.h"

namespace vantor {

namespace {

// 3 maps to the middle bit 4, any negative count to the right bit 2, anything else to the left bit
// 1; for example -2 gives 2 and 2 gives 1.
int ButtonBit(int signedClicks) {
  return signedClicks == 3 ? 4 : signedClicks < 0 ? 2 : 1;
}

}  // namespace

// The root belongs to its own manager like every child does, which SetFocus checks.
WidgetManager::WidgetManager(WidgetApp* app) : mApp(app) {
  mWidgetManager = this;
}

WidgetManager::~WidgetManager() {
  RemoveAllChildren(false, false);
}

int WidgetManager::GetEffectiveFlags() const {
  return mAppHasFocus ? mFlags : GetModFlags(mFlags, mUnfocusedFlagsMod);
}

ModalFlags WidgetManager::MakeModalFlags() const {
  ModalFlags flags;
  flags.mOverFlags = GetEffectiveFlags();
  flags.mUnderFlags = GetModFlags(flags.mOverFlags, mUnderModalFlagsMod);
  // With no modal base everything is over; otherwise PaintScreen turns this on when it reaches the
  // base among the root children.
  flags.mIsOver = mModalBase == nullptr;
  return flags;
}

void WidgetManager::ForgetWidget(Widget* widget) {
  // Each role is cleared before its callback runs, so a callback that reaches back into the
  // manager no longer finds the widget.
  if (widget == nullptr) return;
  if (mOverWidget == widget) {
    mOverWidget = nullptr;
    LeaveWidget(widget);
  }
  if (mCaptureWidget == widget) {
    mCaptureWidget = nullptr;
    // The buttons are copied before zeroing so SendMouseUps knows which ups to send.
    int held = mHeldButtons;
    mHeldButtons = 0;
    SendMouseUps(widget, held);
  }
  if (mFocusWidget == widget) {
    mFocusWidget = nullptr;
    widget->OnFocusLost();
  }
  if (mModalBase == widget) mModalBase = nullptr;
}

void WidgetManager::ForgetDetachedWidget(Widget* widget) {
  ForgetWidget(widget);
  // The widget may be deleted once detached: nothing may lead back to it.
  for (ModalEntry& entry : mModalStack) {
    if (entry.mPreviousBase == widget) entry.mPreviousBase = nullptr;
    if (entry.mPreviousFocus == widget) entry.mPreviousFocus = nullptr;
  }
  if (mCtrlTabTarget == widget) mCtrlTabTarget = nullptr;
  if (mPopupWidget == widget) mPopupWidget = nullptr;
}

void WidgetManager::SetFocus(Widget* widget) {
  if (widget == mFocusWidget) return;
  Widget* old = mFocusWidget;
  // Cleared before OnFocusLost, so a focus change made inside that callback is not overwritten by
  // the old value.
  mFocusWidget = nullptr;
  if (old != nullptr) old->OnFocusLost();
  // A widget of another manager, or null, leaves no widget focused.
  if (widget != nullptr && widget->mWidgetManager == this) {
    mFocusWidget = widget;
    // While the app lacks focus, the gain is delivered later by HandleAppFocusGained.
    if (mAppHasFocus) widget->OnFocusGained();
  }
}

bool WidgetManager::UpdateWidgets() {
  ModalFlags flags = MakeModalFlags();
  // mUpdateCount is the tick counter that the input handlers copy into mLastInputTick.
  mUpdateCount++;
  UpdateTree(&flags);
  return mDirty;
}

void WidgetManager::UpdateWidgetsSmooth(float fraction) {
  ModalFlags flags = MakeModalFlags();
  UpdateSmoothTree(&flags, fraction);
}

void WidgetManager::PrepareGraphics(Graphics& g) const {
  bool is3D = mApp != nullptr && mApp->Is3DAccelerated();
  g.SetFastStretch(!is3D);
  g.SetLinearBlend(is3D);
}

bool WidgetManager::PaintScreen() {
  ModalFlags flags = MakeModalFlags();
  // Counted before drawing; with none dirty no child is drawn, and the flush below finds the queue
  // just cleared.
  int dirtyCount =
      int(std::count_if(mChildren.begin(), mChildren.end(), [](Widget* w) { return w->mDirty; }));
  mOnTopQueue.clear();
  mMinOnTopPriority = INT_MAX;
  Graphics screen(mScreenImage);
  mCurrentGraphics = &screen;

  // Stays empty unless the screen is a DDImage with a display; once taken, the display lock is
  // held through the flush and FinishDrawing.
  std::unique_lock<std::recursive_mutex> lock;
  if (auto* display = dynamic_cast<DDImage*>(mScreenImage);
      display != nullptr && display->GetDisplay() != nullptr)
    lock = std::unique_lock<std::recursive_mutex>(display->GetDisplay()->GetLock());

  bool drewSomething = false;
  if (dirtyCount > 0) {
    Graphics translated(screen);
    translated.Translate(-mMouseDestRect.mX, -mMouseDestRect.mY);
    for (Widget* child : mChildren) {
      // Children before the modal base draw with mIsOver false; the base and those after it draw
      // with it true.
      if (child == mModalBase) flags.mIsOver = true;
      if (!child->mDirty || !child->mVisible) continue;
      Graphics g(translated);
      PrepareGraphics(g);
      g.Translate(child->mX, child->mY);
      child->DrawTree(&flags, &g);
      drewSomething = true;
      // Only drawn children are cleared; a hidden dirty child stays dirty.
      child->mDirty = false;
    }
  }
  // INT_MAX flushes every queued entry.
  FlushOnTopDrawing(INT_MAX);
  mCurrentGraphics = nullptr;
  // The pass leaves the back buffer whole, for whoever presents or reads it.
  if (auto* display = dynamic_cast<DDImage*>(mScreenImage)) display->FinishDrawing();
  if (drewSomething) mDirty = false;
  return drewSomething;
}

void WidgetManager::DeferOnTopDrawing(Widget* widget, int priority) {
  mOnTopQueue.emplace_back(widget, priority);
  // The running minimum tells FlushOnTopDrawing which priority to draw next.
  mMinOnTopPriority = std::min(mMinOnTopPriority, priority);
}

void WidgetManager::FlushOnTopDrawing(int maxPriority) {
  // Each round draws every entry of the lowest priority in queue order: (A,5),(B,2),(C,5) draws B,
  // then A and C. With maxPriority 5, after B the next minimum 5 is not below 5, so A and C wait.
  // Without current graphics nothing is drawn and the queue stays.
  while (!mOnTopQueue.empty() && mCurrentGraphics != nullptr) {
    int priority = mMinOnTopPriority;
    std::vector<Widget*> batch;
    for (auto it = mOnTopQueue.begin(); it != mOnTopQueue.end();) {
      if (it->second == priority) {
        batch.push_back(it->first);
        it = mOnTopQueue.erase(it);
      } else {
        ++it;
      }
    }
    mMinOnTopPriority = INT_MAX;
    for (const auto& entry : mOnTopQueue) mMinOnTopPriority = std::min(mMinOnTopPriority, entry.second);
    for (Widget* widget : batch) {
      Graphics g(*mCurrentGraphics);
      // The same origin offset that PaintScreen applies to the root children.
      g.Translate(-mMouseDestRect.mX, -mMouseDestRect.mY);
      g.Translate(widget->mX, widget->mY);
      PrepareGraphics(g);
      widget->DrawOnTop(&g, priority);
    }
    if (mMinOnTopPriority >= maxPriority) break;
  }
  if (mOnTopQueue.empty()) mMinOnTopPriority = INT_MAX;
}

Widget* WidgetManager::FindWidgetAtHelper(WidgetContainer* container, int x, int y, int flags, int* localX,
                                          int* localY) {
  int containerFlags = GetModFlags(flags, container->mFlagsMod);
  bool belowModal = false;
  // Reverse order scans the top-most child first.
  for (auto it = container->mChildren.rbegin(); it != container->mChildren.rend(); ++it) {
    Widget* child = *it;
    int childFlags = GetModFlags(containerFlags, child->mFlagsMod);
    // Children scanned after the modal base lie beneath it and take the under-modal modification;
    // the base itself does not.
    if (belowModal) childFlags = GetModFlags(childFlags, mUnderModalFlagsMod);
    if (child == mModalBase) belowModal = true;
    if (!(childFlags & WIDGETFLAG_ALLOW_MOUSE) || !child->mVisible) continue;
    // Descendants are tried before the child itself, so the innermost widget wins; coordinates
    // become local to the child.
    if (Widget* inner = FindWidgetAtHelper(child, x - child->mX, y - child->mY, childFlags, localX, localY))
      return inner;
    if (child->mMouseVisible && child->GetMouseRect().Contains(x, y) &&
        child->HitTestPoint(x - child->mX, y - child->mY)) {
      if (localX != nullptr) *localX = x - child->mX;
      if (localY != nullptr) *localY = y - child->mY;
      return child;
    }
  }
  return nullptr;
}

Widget* WidgetManager::FindAnyWidgetAt(int x, int y, int* localX, int* localY) {
  // The root's own modification is part of the flags handed to its children.
  return FindWidgetAtHelper(this, x, y, GetEffectiveFlags(), localX, localY);
}

Widget* WidgetManager::FindWidgetAt(int x, int y, int* localX, int* localY) {
  Widget* widget = FindAnyWidgetAt(x, y, localX, localY);
  // A disabled widget blocks the point instead of letting it pass to widgets underneath.
  return widget != nullptr && widget->mDisabled ? nullptr : widget;
}

void WidgetManager::EnterWidget(Widget* widget) {
  widget->mIsOver = true;
  widget->MouseEnter();
  if (widget->mHandCursor) widget->ShowHandCursor(true);
}

void WidgetManager::LeaveWidget(Widget* widget) {
  widget->mIsOver = false;
  widget->MouseLeave();
  if (widget->mHandCursor) widget->ShowHandCursor(false);
}

void WidgetManager::MouseMoveTo(int x, int y) {
  bool moved = x != mLastMouseX || y != mLastMouseY;
  mLastMouseX = x;
  mLastMouseY = y;
  int localX = 0, localY = 0;
  Widget* widget = FindWidgetAt(x, y, &localX, &localY);
  // Same widget and same position sends nothing.
  if (widget == mOverWidget && !moved) return;
  if (widget != mOverWidget) {
    Widget* old = mOverWidget;
    mOverWidget = widget;
    if (old != nullptr) LeaveWidget(old);
    // A leave callback may change mOverWidget; the enter is then skipped.
    if (widget != nullptr && mOverWidget == widget) EnterWidget(widget);
  }
  if (mOverWidget != nullptr) mOverWidget->MouseMove(localX, localY);
}

void WidgetManager::HandleMouseMove(int x, int y) {
  mLastInputTick = mUpdateCount;
  // Moves with any button held are drags.
  if (mHeldButtons != 0) {
    HandleMouseDrag(x, y);
    return;
  }
  mMouseInside = true;
  MouseMoveTo(x, y);
}

void WidgetManager::HandleMouseDrag(int x, int y) {
  mLastInputTick = mUpdateCount;
  mMouseInside = true;
  mLastMouseX = x;
  mLastMouseY = y;
  // During a drag only the capture widget may count as hovered.
  if (mOverWidget != nullptr && mOverWidget != mCaptureWidget) {
    Widget* old = mOverWidget;
    mOverWidget = nullptr;
    LeaveWidget(old);
  }
  if (mCaptureWidget != nullptr) {
    // Drag coordinates are relative to the capture widget and may be negative or beyond its size.
    Point origin = mCaptureWidget->GetAbsolutePos();
    mCaptureWidget->MouseDrag(x - origin.mX, y - origin.mY);
  }
  Widget* under = FindWidgetAt(x, y);
  // The capture widget is entered again when the pointer returns over it.
  if (under != nullptr && under == mCaptureWidget) {
    if (mOverWidget == nullptr) {
      mOverWidget = under;
      EnterWidget(under);
    }
  } else if (mOverWidget != nullptr) {
    Widget* old = mOverWidget;
    mOverWidget = nullptr;
    LeaveWidget(old);
  }
}

void WidgetManager::HandleMouseExit() {
  mLastInputTick = mUpdateCount;
  mMouseInside = false;
  if (mOverWidget != nullptr) {
    Widget* old = mOverWidget;
    mOverWidget = nullptr;
    LeaveWidget(old);
  }
}

void WidgetManager::RefreshMouseOver() {
  // While buttons are held the hover may be dropped but never gained.
  if (mHeldButtons != 0) {
    if (mOverWidget != nullptr && FindWidgetAt(mLastMouseX, mLastMouseY) != mOverWidget) {
      Widget* old = mOverWidget;
      mOverWidget = nullptr;
      LeaveWidget(old);
    }
    return;
  }
  if (mMouseInside) MouseMoveTo(mLastMouseX, mLastMouseY);
}

void WidgetManager::DismissPopupWidget() {
  Widget* popup = mPopupWidget;
  // Cleared first, so RemoveChildWidget's forgetting does not find the popup again.
  mPopupWidget = nullptr;
  if (popup != nullptr && popup->mParent != nullptr) popup->mParent->RemoveChildWidget(popup);
}

void WidgetManager::HandleMouseDown(int x, int y, int signedClicks) {
  mLastInputTick = mUpdateCount;
  int bit = ButtonBit(signedClicks);
  mPhysicalButtons |= bit;
  // Hover is brought up to date before the press is delivered.
  MouseMoveTo(x, y);
  // A press outside the popup's absolute rectangle closes it before the target is chosen, so the
  // press reaches whatever lies beneath.
  if (mPopupWidget != nullptr) {
    Point origin = mPopupWidget->GetAbsolutePos();
    if (!Rect(origin.mX, origin.mY, mPopupWidget->mWidth, mPopupWidget->mHeight).Contains(x, y))
      DismissPopupWidget();
  }
  // While another button is held the new press also goes to the capture widget.
  Widget* target = mCaptureWidget != nullptr ? mCaptureWidget : FindWidgetAt(x, y);
  mHeldButtons |= bit;
  mLastButtonId = signedClicks == 3 ? 2 : signedClicks < 0 ? -1 : 1;
  // Set even when null; the held bit is then cleared by HandleMouseUp's else branch.
  mCaptureWidget = target;
  if (target == nullptr) return;
  // Focus moves before MouseDown, so the widget already has focus when handling it.
  if (target->AcceptsFocus()) SetFocus(target);
  target->mIsDown = true;
  Point origin = target->GetAbsolutePos();
  target->MouseDown(x - origin.mX, y - origin.mY, signedClicks);
}

void WidgetManager::HandleMouseUp(int x, int y, int signedClicks) {
  mLastInputTick = mUpdateCount;
  int bit = ButtonBit(signedClicks);
  mPhysicalButtons &= ~bit;
  // Only a button recorded as held delivers an up; the capture stays until the last one is
  // released, so left down, right down, left up keeps it.
  if (mCaptureWidget != nullptr && (mHeldButtons & bit) != 0) {
    mHeldButtons &= ~bit;
    Widget* widget = mCaptureWidget;
    if (mHeldButtons == 0) mCaptureWidget = nullptr;
    widget->mIsDown = false;
    Point origin = widget->GetAbsolutePos();
    widget->MouseUp(x - origin.mX, y - origin.mY, signedClicks);
  } else {
    mHeldButtons &= ~bit;
  }
  // Hover is re-evaluated once the capture may have ended.
  MouseMoveTo(x, y);
}

void WidgetManager::SendMouseUps(Widget* widget, int heldButtons) {
  // Each bit paired with the signedClicks that ButtonBit maps to it, so the ups look like real
  // releases.
  static constexpr int kButtons[][2] = {{1, 1}, {2, -1}, {4, 3}};
  for (const auto& [bit, clicks] : kButtons) {
    if ((heldButtons & bit) == 0) continue;
    widget->mIsDown = false;
    Point origin = widget->GetAbsolutePos();
    widget->MouseUp(mLastMouseX - origin.mX, mLastMouseY - origin.mY, clicks);
  }
}

void WidgetManager::ReleaseMouseButtons() {
  Widget* widget = mCaptureWidget;
  int held = mHeldButtons;
  mHeldButtons = 0;
  // Cleared before the callbacks, so a callback sees no capture.
  mCaptureWidget = nullptr;
  if (widget != nullptr) SendMouseUps(widget, held);
}

void WidgetManager::HandleMouseWheel(int delta) {
  mLastInputTick = mUpdateCount;
  if (mFocusWidget != nullptr) mFocusWidget->MouseWheel(delta);
}

void WidgetManager::HandleKeyChar(char16_t c) {
  mLastInputTick = mUpdateCount;
  // Ctrl+Tab goes only to mCtrlTabTarget and is dropped when it is null.
  if (c == VK_TAB && mKeyDown[VK_CONTROL]) {
    if (mCtrlTabTarget != nullptr) mCtrlTabTarget->KeyChar(c);
    return;
  }
  if (mFocusWidget != nullptr) mFocusWidget->KeyChar(c);
}

void WidgetManager::HandleKeyDown(int key) {
  mLastInputTick = mUpdateCount;
  // Keys outside the table are still forwarded, just not tracked.
  if (key >= 0 && key < KEY_TABLE_SIZE) mKeyDown[key] = true;
  if (mFocusWidget != nullptr) mFocusWidget->KeyDown(key);
}

void WidgetManager::HandleKeyUp(int key) {
  mLastInputTick = mUpdateCount;
  if (key >= 0 && key < KEY_TABLE_SIZE) mKeyDown[key] = false;
  // Tab released with Control held is swallowed, matching HandleKeyChar.
  if (key == VK_TAB && mKeyDown[VK_CONTROL]) return;
  if (mFocusWidget != nullptr) mFocusWidget->KeyUp(key);
}

void WidgetManager::HandleAppFocusGained() {
  mAppHasFocus = true;
  if (mFocusWidget != nullptr) mFocusWidget->OnFocusGained();
}

void WidgetManager::HandleAppFocusLost() {
  mPhysicalButtons = 0;
  // The key-ups are sent while mAppHasFocus is still true, so the focused widget receives them;
  // mHeldButtons is left as it is.
  for (int key = 0; key < KEY_TABLE_SIZE; ++key)
    if (mKeyDown[key]) HandleKeyUp(key);
  mAppHasFocus = false;
  if (mFocusWidget != nullptr) mFocusWidget->OnFocusLost();
}

Point WidgetManager::MapMouseToScreen(int x, int y) const {
  // A source with no area leaves the position unchanged. Otherwise source (0,0,1600,1200) to dest
  // (0,0,800,600) maps (400,300) to (200,150), truncating.
  if (mMouseSourceRect.mWidth <= 0 || mMouseSourceRect.mHeight <= 0) return Point(x, y);
  return Point(
      (x - mMouseSourceRect.mX) * mMouseDestRect.mWidth / mMouseSourceRect.mWidth + mMouseDestRect.mX,
      (y - mMouseSourceRect.mY) * mMouseDestRect.mHeight / mMouseSourceRect.mHeight + mMouseDestRect.mY);
}

void WidgetManager::SetMouseMapping(const Rect& dest, const Rect& source) {
  mMouseDestRect = dest;
  mMouseSourceRect = source;
  mX = 0;
  mY = 0;
  // The root spans dest plus the same margin on both sides: dest (80,0,640,480) gives 800 by 480.
  mWidth = dest.mWidth + 2 * dest.mX;
  mHeight = dest.mHeight + 2 * dest.mY;
}

void WidgetManager::SetModalBase(Widget* widget, const FlagsMod& underModalFlagsMod) {
  mModalBase = widget;
  mUnderModalFlagsMod = underModalFlagsMod;
  // Only when the modification takes away mouse permission are hover and capture of widgets that
  // IsBelowInTree puts below the new base dropped, with leave and mouse-up callbacks.
  if (underModalFlagsMod.mRemoveFlags & WIDGETFLAG_ALLOW_MOUSE) {
    if (IsBelowInTree(mOverWidget, widget)) {
      Widget* old = mOverWidget;
      mOverWidget = nullptr;
      LeaveWidget(old);
    }
    if (IsBelowInTree(mCaptureWidget, widget)) {
      Widget* old = mCaptureWidget;
      int held = mHeldButtons;
      mCaptureWidget = nullptr;
      mHeldButtons = 0;
      SendMouseUps(old, held);
    }
  }
  if ((underModalFlagsMod.mRemoveFlags & WIDGETFLAG_ALLOW_FOCUS) && IsBelowInTree(mFocusWidget, widget)) {
    Widget* old = mFocusWidget;
    mFocusWidget = nullptr;
    old->OnFocusLost();
  }
}

void WidgetManager::PushModal(Widget* widget) {
  PushModal(widget, mDefaultUnderModalFlagsMod);
}

void WidgetManager::PushModal(Widget* widget, const FlagsMod& underModalFlagsMod) {
  // The current base, focus and modification are saved so PopModal can restore them.
  mModalStack.push_back(ModalEntry{widget, mModalBase, mFocusWidget, mUnderModalFlagsMod});
  SetModalBase(widget, underModalFlagsMod);
}

void WidgetManager::PopModal(Widget* widget) {
  // Only the top-most modal widget can be popped; any other call is ignored.
  if (mModalStack.empty() || mModalStack.back().mWidget != widget) return;
  // Popping goes on while the restored base is null, including entries whose base
  // ForgetDetachedWidget cleared, and stops at the first entry that restores a live base.
  while (!mModalStack.empty()) {
    ModalEntry entry = mModalStack.back();
    mModalStack.pop_back();
    SetModalBase(entry.mPreviousBase, entry.mPreviousFlagsMod);
    // Saved focus comes back only when nothing holds focus now.
    if (mFocusWidget == nullptr && entry.mPreviousFocus != nullptr) {
      mFocusWidget = entry.mPreviousFocus;
      mFocusWidget->OnFocusGained();
    }
    if (entry.mPreviousBase != nullptr) break;
  }
}

}  // namespace vantor
