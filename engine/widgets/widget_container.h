// A rectangle with ordered children: geometry, z-order, dirty marking and the
// update and drawing recursion shared by every widget and the widget manager.
#pragma once

#include <list>

#include "engine/util/rect.h"
#include "engine/widgets/widget_flags.h"

namespace vantor {

class Graphics;
class Widget;
class WidgetManager;

class WidgetContainer {
 public:
  using ChildList = std::list<Widget*>;

  // Sorted by mZOrder ascending; later entries are drawn later (on top) and hit-tested first.
  ChildList mChildren;
  WidgetManager* mWidgetManager = nullptr;
  WidgetContainer* mParent = nullptr;
  // The child being visited by UpdateTree, and whether it was removed meanwhile.
  ChildList::iterator mIterPos;
  bool mIterInvalidated = false;
  int mLastManagerTick = 0;
  int mUpdateCount = 0;
  bool mDirty = false;
  int mX = 0;
  int mY = 0;
  int mWidth = 0;
  int mHeight = 0;
  bool mHasAlpha = false;
  bool mClip = true;
  FlagsMod mFlagsMod;
  int mPriority = 0;
  int mZOrder = 0;

  WidgetContainer() = default;
  WidgetContainer(const WidgetContainer&) = delete;
  WidgetContainer& operator=(const WidgetContainer&) = delete;
  virtual ~WidgetContainer();

  virtual Rect GetBounds() const { return Rect(mX, mY, mWidth, mHeight); }
  virtual bool Overlaps(WidgetContainer* other) const { return GetBounds().Intersects(other->GetBounds()); }
  virtual void AddChildWidget(Widget* widget);
  virtual void RemoveChildWidget(Widget* widget);
  virtual bool HasChildWidget(Widget* widget) const;
  virtual void ForgetWidget(Widget* widget) {}
  virtual void RemoveAllChildren(bool deleteThem = false, bool recursive = false);
  virtual void SetFocus(Widget* widget) {}
  // Depth-first in list order over this subtree: a is met before b.
  virtual bool IsBelow(Widget* a, Widget* b);
  virtual void MarkAllDirty();
  virtual void BringToFront(Widget* widget);
  virtual void SendToBack(Widget* widget);
  virtual void PlaceBehind(Widget* widget, Widget* reference);
  virtual void PlaceInFront(Widget* widget, Widget* reference);
  virtual Point GetAbsolutePos() const;
  virtual void MarkChildDirty(Widget* child);
  virtual void MarkDirty();
  virtual void MarkChildExposed(Widget* child);
  virtual void MarkExposed();
  virtual void OnAttached(WidgetManager* manager);
  virtual void OnDetached(WidgetManager* manager);
  virtual void Update() { mUpdateCount++; }
  virtual void UpdateTree(ModalFlags* flags);
  virtual void UpdateSmooth(float fraction) {}
  virtual void UpdateSmoothTree(ModalFlags* flags, float fraction);
  virtual void Draw(Graphics* g) {}
  virtual void DrawTree(ModalFlags* flags, Graphics* g);
  virtual void SystemColorsChangedTree();
  virtual void SystemColorsChanged() {}

 protected:
  // Inserts by z-order, starting the search at the wanted position.
  void InsertWidgetHelper(ChildList::iterator wanted, Widget* widget);
  // Unlinks a child, keeping the update walk on the entry that follows it.
  void UnlinkChild(ChildList::iterator position);
  void MarkAllDirtyBelow();
  // Root of the dirty marking: the top of a tree (the manager when attached).
  bool IsRoot() const { return mParent == nullptr; }

 private:
  template <typename Visit>
  void WalkChildren(ModalFlags* flags, Visit visit);
  bool mWalking = false;
};

}  // namespace vantor
