/*
 * Keeps each container's children sorted by z-order and drives the recursion for update, smooth
 * update, drawing and system colour changes. MarkDirty and MarkExposed climb to the root. There,
 * MarkChildDirty and MarkChildExposed spread the dirty flag to overlapping siblings: above for a
 * dirty child, and also below for an exposed one. The update walks keep their position in
 * mIterPos, so a child removed during its own update does not break the walk. ModalFlags passed
 * down switch from the under set to the over set once a walk reaches the manager's modal base.
 */
#include "engine/widgets/widget_container.h"

#include <algorithm>
#include <iterator>

#include "engine/graphics/graphics.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_manager.h"

namespace vantor {

WidgetContainer::~WidgetContainer() {
  // Children outlive a container that does not own them: cut their link to it.
  for (Widget* child : mChildren) child->mParent = nullptr;
}

void WidgetContainer::InsertWidgetHelper(ChildList::iterator wanted, Widget* widget) {
  // First steps forward past lower z, then back past higher z, so the list stays sorted. Among
  // equal z, the wanted position holds: inserting z 0 at the end of [0, 0, 1] steps back past the
  // 1 and gives [0, 0, new, 1].
  ChildList::iterator position = wanted;
  while (position != mChildren.end() && (*position)->mZOrder < widget->mZOrder) ++position;
  while (position != mChildren.begin() && (*std::prev(position))->mZOrder > widget->mZOrder) --position;
  mChildren.insert(position, widget);
}

void WidgetContainer::UnlinkChild(ChildList::iterator position) {
  // If the walk is standing on this entry, erase gives the next one, and the flag stops the walk
  // from stepping past it.
  if (mWalking && position == mIterPos) {
    mIterPos = mChildren.erase(position);
    mIterInvalidated = true;
  } else {
    mChildren.erase(position);
  }
}

void WidgetContainer::AddChildWidget(Widget* widget) {
  // A null widget or one already present is ignored, so a child is never listed twice.
  if (widget == nullptr || HasChildWidget(widget)) return;
  InsertWidgetHelper(mChildren.end(), widget);
  // Manager and parent are set before OnAttached runs.
  widget->mWidgetManager = mWidgetManager;
  widget->mParent = this;
  if (mWidgetManager != nullptr) {
    widget->OnAttached(mWidgetManager);
    // Exposure rather than dirtiness, so the area is repainted together with what lies around it.
    widget->MarkExposed();
    mWidgetManager->RefreshMouseOver();
  }
  MarkDirty();
}

void WidgetContainer::RemoveChildWidget(Widget* widget) {
  auto position = std::find(mChildren.begin(), mChildren.end(), widget);
  if (position == mChildren.end()) return;
  // Only a widget that is in a managed tree gets the manager's bookkeeping and the detach
  // callback.
  if (WidgetManager* manager = widget->mWidgetManager) {
    manager->ForgetDetachedWidget(widget);
    widget->OnDetached(manager);
    // This runs while mParent is still set, so the exposure reaches this container and the vacated
    // area is repainted.
    widget->MarkChildExposed(widget);
    widget->mWidgetManager = nullptr;
  }
  widget->mParent = nullptr;
  // The list may have moved under the callbacks above: look the child up again.
  position = std::find(mChildren.begin(), mChildren.end(), widget);
  if (position != mChildren.end()) UnlinkChild(position);
}

bool WidgetContainer::HasChildWidget(Widget* widget) const {
  return std::find(mChildren.begin(), mChildren.end(), widget) != mChildren.end();
}

void WidgetContainer::RemoveAllChildren(bool deleteThem, bool recursive) {
  // The front is taken again each time because RemoveChildWidget erases it from the list.
  while (!mChildren.empty()) {
    Widget* child = mChildren.front();
    RemoveChildWidget(child);
    // Recursion comes before delete, so the grandchildren are detached while the child still
    // exists.
    if (recursive) child->RemoveAllChildren(deleteThem, true);
    if (deleteThem) delete child;
  }
}

namespace {

// Walks a subtree in list order; returns true once a or b was met, with
// `result` telling whether a came first.
bool FindFirstOf(const WidgetContainer* container, const Widget* a, const Widget* b, bool& result) {
  for (const Widget* child : container->mChildren) {
    if (child == a || child == b) {
      result = child == a;
      return true;
    }
    if (FindFirstOf(child, a, b, result)) return true;
  }
  return false;
}

}  // namespace

bool WidgetContainer::IsBelow(Widget* a, Widget* b) {
  if (a == b) return false;  // the modal widget itself is never below itself
  bool result = false;
  // False when neither widget is found.
  return FindFirstOf(this, a, b, result) && result;
}

void WidgetContainer::MarkAllDirtyBelow() {
  for (Widget* child : mChildren) {
    child->mDirty = true;
    // Sets the flag directly, without the overlap spreading MarkChildDirty does.
    child->MarkAllDirtyBelow();
  }
}

void WidgetContainer::MarkAllDirty() {
  MarkDirty();
  MarkAllDirtyBelow();
}

void WidgetContainer::BringToFront(Widget* widget) {
  auto position = std::find(mChildren.begin(), mChildren.end(), widget);
  if (position == mChildren.end()) return;
  UnlinkChild(position);
  // Starting from the end puts it after everything of equal or lower z, but still below higher z.
  InsertWidgetHelper(mChildren.end(), widget);
  widget->MarkDirty();
  widget->OnOrderChanged();
}

void WidgetContainer::SendToBack(Widget* widget) {
  auto position = std::find(mChildren.begin(), mChildren.end(), widget);
  if (position == mChildren.end()) return;
  UnlinkChild(position);
  InsertWidgetHelper(mChildren.begin(), widget);
  // Exposure, because widgets now above it may show parts of it and parts of what lies below.
  widget->MarkExposed();
}

void WidgetContainer::PlaceBehind(Widget* widget, Widget* reference) {
  // Both must be children and distinct.
  if (widget == reference || !HasChildWidget(widget) || !HasChildWidget(reference)) return;
  UnlinkChild(std::find(mChildren.begin(), mChildren.end(), widget));
  // The search starts at the reference, so the widget goes just before it unless z-order forbids
  // that.
  InsertWidgetHelper(std::find(mChildren.begin(), mChildren.end(), reference), widget);
  widget->MarkExposed();
}

void WidgetContainer::PlaceInFront(Widget* widget, Widget* reference) {
  if (widget == reference || !HasChildWidget(widget) || !HasChildWidget(reference)) return;
  UnlinkChild(std::find(mChildren.begin(), mChildren.end(), widget));
  InsertWidgetHelper(std::next(std::find(mChildren.begin(), mChildren.end(), reference)), widget);
  widget->MarkDirty();
}

Point WidgetContainer::GetAbsolutePos() const {
  Point position(mX, mY);
  // Adds the offsets of every ancestor, the root's included.
  for (const WidgetContainer* parent = mParent; parent != nullptr; parent = parent->mParent) {
    position.mX += parent->mX;
    position.mY += parent->mY;
  }
  return position;
}

void WidgetContainer::MarkDirty() {
  // A container with a parent was added through AddChildWidget, so it is a Widget.
  if (mParent != nullptr)
    mParent->MarkChildDirty(static_cast<Widget*>(this));
  else
    mDirty = true;
}

void WidgetContainer::MarkChildDirty(Widget* child) {
  // An already-dirty child stops the call here, which also ends the spreading over siblings.
  if (child->mDirty) return;
  MarkDirty();
  child->mDirty = true;
  // Below the root, only the flag and the upward marking are done.
  if (!IsRoot()) return;
  // A child with alpha shows what is behind it, so it is handled as an exposure.
  if (child->mHasAlpha) {
    MarkChildExposed(child);
    return;
  }
  // Whatever is drawn above the child and overlaps it has to be drawn again over it.
  auto position = std::find(mChildren.begin(), mChildren.end(), child);
  if (position == mChildren.end()) return;
  for (++position; position != mChildren.end(); ++position) {
    Widget* above = *position;
    if (above->mVisible && above->Overlaps(child)) MarkChildDirty(above);
  }
}

void WidgetContainer::MarkExposed() {
  if (mParent != nullptr)
    mParent->MarkChildExposed(static_cast<Widget*>(this));
  else
    mDirty = true;
}

void WidgetContainer::MarkChildExposed(Widget* child) {
  MarkExposed();
  child->mDirty = true;
  if (!IsRoot()) return;
  auto position = std::find(mChildren.begin(), mChildren.end(), child);
  if (position == mChildren.end()) return;

  // Clipped to the root's own rectangle; an empty area is never counted as covered.
  Rect area = child->GetBounds().Intersection(Rect(0, 0, mWidth, mHeight));
  // Repaint what lies below, down to the first opaque widget that covers the whole area.
  for (auto below = std::make_reverse_iterator(position); below != mChildren.rend(); ++below) {
    Widget* widget = *below;
    if (!widget->mVisible) continue;
    // Covering needs both corners of the area inside and no transparent parts or alpha: for area
    // (10, 10, 50, 20), the corners are (10, 10) and (59, 29).
    bool covers = !area.IsEmpty() && !widget->mHasTransparentParts && !widget->mHasAlpha &&
                  widget->Contains(area.mX, area.mY) &&
                  widget->Contains(area.mX + area.mWidth - 1, area.mY + area.mHeight - 1);
    if (covers) {
      MarkChildDirty(widget);
      break;
    }
    // A sibling that only partly overlaps is dirtied, and the search goes on further down.
    if (widget->Overlaps(child)) MarkChildDirty(widget);
  }
  // The loop starts at the child itself, which returns at once because it was marked dirty just
  // above.
  for (; position != mChildren.end(); ++position) {
    Widget* above = *position;
    if (above->mVisible && above->Overlaps(child)) MarkChildDirty(above);
  }
}

void WidgetContainer::OnAttached(WidgetManager* manager) {
  for (Widget* child : mChildren) {
    // The manager is set before each child's OnAttached, which carries it on to the grandchildren.
    child->mWidgetManager = manager;
    child->OnAttached(manager);
  }
  MarkDirty();
}

void WidgetContainer::OnDetached(WidgetManager* manager) {
  for (Widget* child : mChildren) {
    manager->ForgetDetachedWidget(child);
    child->OnDetached(manager);
    child->mWidgetManager = nullptr;
  }
  if (manager->mPopupWidget == this) manager->mPopupWidget = nullptr;
}

template <typename Visit>
void WidgetContainer::WalkChildren(ModalFlags* flags, Visit visit) {
  // Robust against children being removed or re-ordered by their own update.
  bool wasWalking = mWalking;
  ChildList::iterator savedPos = mIterPos;
  mWalking = true;
  mIterPos = mChildren.begin();
  while (mIterPos != mChildren.end()) {
    Widget* child = *mIterPos;
    // From the modal base on, this child, the later siblings and their subtrees get the over
    // flags.
    if (mWidgetManager != nullptr && child == mWidgetManager->mModalBase) flags->mIsOver = true;
    mIterInvalidated = false;
    visit(child);
    // After a removal, mIterPos already points at the next entry.
    if (!mIterInvalidated) ++mIterPos;
  }
  mIterInvalidated = false;
  mWalking = wasWalking;
  mIterPos = savedPos;
}

void WidgetContainer::UpdateTree(ModalFlags* flags) {
  AutoModalFlags scope(flags, mFlagsMod);
  if (flags->GetFlags() & WIDGETFLAG_MARK_DIRTY) MarkDirty();
  // A detached container still takes the mark-dirty flag but neither updates nor walks its
  // children.
  if (mWidgetManager == nullptr) return;
  // Update runs at most once per manager tick, even if this container is reached twice in one
  // tick.
  if ((flags->GetFlags() & WIDGETFLAG_UPDATE) && mLastManagerTick != mWidgetManager->mUpdateCount) {
    mLastManagerTick = mWidgetManager->mUpdateCount;
    Update();
  }
  WalkChildren(flags, [flags](Widget* child) { child->UpdateTree(flags); });
}

void WidgetContainer::UpdateSmoothTree(ModalFlags* flags, float fraction) {
  AutoModalFlags scope(flags, mFlagsMod);
  if (mWidgetManager == nullptr) return;
  if (flags->GetFlags() & WIDGETFLAG_UPDATE) UpdateSmooth(fraction);
  WalkChildren(flags, [flags, fraction](Widget* child) { child->UpdateSmoothTree(flags, fraction); });
}

void WidgetContainer::DrawTree(ModalFlags* flags, Graphics* g) {
  // If this container's priority is above the manager's minimum on-top priority, the manager
  // flushes the queued on-top drawing with that priority first.
  if (mWidgetManager != nullptr && mPriority > mWidgetManager->mMinOnTopPriority)
    mWidgetManager->FlushOnTopDrawing(mPriority);
  AutoModalFlags scope(flags, mFlagsMod);
  // The clip uses local coordinates, since g is already moved to this container's origin.
  if (mClip && (flags->GetFlags() & WIDGETFLAG_CLIP)) g->ClipRect(0, 0, mWidth, mHeight);
  if (mChildren.empty()) {
    if (flags->GetFlags() & WIDGETFLAG_DRAW) Draw(g);
    return;
  }
  if (flags->GetFlags() & WIDGETFLAG_DRAW) {
    // Push and pop keep Draw's changes to the context away from the children.
    g->PushState();
    Draw(g);
    g->PopState();
  }
  for (Widget* child : mChildren) {
    if (mWidgetManager != nullptr && child == mWidgetManager->mModalBase) flags->mIsOver = true;
    if (!child->mVisible) continue;
    // Each child draws in its own coordinates on a copy moved to its origin.
    Graphics childGraphics(*g);
    childGraphics.Translate(child->mX, child->mY);
    child->DrawTree(flags, &childGraphics);
    // Only drawn children are cleared; hidden ones keep their dirty flag.
    child->mDirty = false;
  }
}

void WidgetContainer::SystemColorsChangedTree() {
  SystemColorsChanged();
  // Each container hears of the change before its children.
  for (Widget* child : mChildren) child->SystemColorsChangedTree();
}

}  // namespace vantor
