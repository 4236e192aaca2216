// A scrollable list of text lines with a line under the mouse and a selected
// line. Lists can be linked side by side into columns (mPrevColumn and
// mNextColumn) that share line count, colours, selection, scrolling and sort
// order, and a list can be tied to a scroll bar.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/ui/control_listeners.h"
#include "engine/widgets/widget.h"

namespace vantor {

class Font;
class Image;
class ScrollbarWidget;

class ListWidget : public Widget, public ScrollListener {
 public:
  enum ColorIndex {
    COLOR_BKG,
    COLOR_OUTLINE,
    COLOR_TEXT,
    COLOR_HILITE_TEXT,
    COLOR_SELECT,
    COLOR_SELECT_TEXT
  };

  int mId;
  Font* mFont;
  ListListener* mListener;
  std::vector<std::wstring> mLines;
  std::vector<Color> mLineColors;
  int mItemHeight;  // -1: the font's height
  double mPosition = 0.0;
  double mPageSize = 0.0;
  int mJustify = 0;  // 0 left, 1 centred, 2 right
  int mHiliteIdx = -1;
  int mSelectIdx = -1;
  bool mDrawOutline = true;
  bool mDrawSelectWhenHilited = false;
  Image* mSelectImage = nullptr;
  ScrollbarWidget* mScrollbar = nullptr;
  ListWidget* mPrevColumn = nullptr;
  ListWidget* mNextColumn = nullptr;
  bool mSortByNextColumn = false;
  int mNumericWidth = 0;

  // The font is the caller's and must outlive the list.
  ListWidget(int id, Font* font, ListListener* listener);

  virtual std::wstring GetSortKey(int index);
  virtual void Resort(bool ascending);
  virtual std::wstring GetStringAt(int index);
  virtual int AddLine(const std::wstring& text, bool alphabetical);
  virtual void SetLine(int index, const std::wstring& text);
  virtual int GetLineCount();
  // Ignores case.
  virtual int GetLineIndex(const std::wstring& text);
  virtual void SetLineColorByText(const std::wstring& text, const Color& color);
  virtual void SetLineColor(int index, const Color& color);
  virtual void RemoveLine(int index);
  virtual void RemoveAll();
  virtual int GetOptimalWidth();
  virtual int GetOptimalHeight();
  virtual void SetSelect(int index);

  // The line at a point, or -1.
  int GetLineAt(int y);
  int GetLineHeight();

  void SetBounds(int x, int y, int width, int height) override;
  using Widget::SetBounds;
  void Draw(Graphics* g) override;
  void MouseMove(int x, int y) override;
  void MouseLeave() override;
  using Widget::MouseDown;
  void MouseDown(int x, int y, int button, int clickCount) override;
  void MouseWheel(int delta) override;
  void OnDetached(WidgetManager* manager) override;
  void OnOrderChanged() override;

  // ScrollListener: the position of the tied scroll bar is the first visible line.
  void OnScrollPosition(int id, double position) override;

 private:
  // Every linked column from the first, this one included.
  std::vector<ListWidget*> Columns();
  void SetHilite(int index);
  void LinesChanged();
  void DrawLine(Graphics* g, int index, int y, int lineHeight);
};

}  // namespace vantor
