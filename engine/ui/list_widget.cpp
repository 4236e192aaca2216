/*
 * Implements a list of text lines with selection, hover highlight, smooth scrolling through an
 * attached scrollbar, and columns. Columns are list widgets chained by mPrevColumn and mNextColumn
 * into one table. Adding, removing, recolouring, selecting, sorting and highlighting walk
 * Columns() and apply to each list, so row i means the same row everywhere, while SetLine changes
 * only this column. Scroll positions flow down the chain through OnScrollPosition, and Draw and
 * GetLineAt both place rows at MARGIN + (index - mPosition) * line height.
 */
#include "engine/ui/list_widget.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/graphics/font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/ui/scrollbar_widget.h"
#include "engine/widgets/cursor_kinds.h"
#include "engine/widgets/widget_app.h"

namespace vantor {

namespace {

constexpr int DEFAULT_COLORS[][3] = {{255, 255, 255}, {255, 255, 255}, {0, 0, 0},
                                     {0, 192, 0},     {0, 0, 128},     {255, 255, 255}};
// Space between the outline and the lines.
constexpr int MARGIN = 4;
constexpr int WHEEL_STEP = 5;

// Case folding for the Latin and Cyrillic letters the game's names use.
wchar_t FoldCase(wchar_t c) {
  // Each listed range maps to lowercase by a fixed offset; all other characters compare unchanged.
  if (c >= L'A' && c <= L'Z') return wchar_t(c + 32);
  if (c >= 0x0410 && c <= 0x042F) return wchar_t(c + 32);
  if (c >= 0x0400 && c <= 0x040F) return wchar_t(c + 80);
  return c;
}

// Orders by folded characters, and a string that is a prefix of the other sorts first; for
// example, "Ann" sorts before "anna".
int CompareIgnoringCase(const std::wstring& a, const std::wstring& b) {
  size_t count = std::min(a.size(), b.size());
  for (size_t i = 0; i < count; ++i) {
    wchar_t ca = FoldCase(a[i]), cb = FoldCase(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace

ListWidget::ListWidget(int id, Font* font, ListListener* listener)
    : mId(id), mFont(font), mListener(listener), mItemHeight(font != nullptr ? font->GetHeight() : 0) {
  SetColorsRGB(DEFAULT_COLORS, 6);
}

// Walks back to the first column of the chain, then collects every column in order, this one
// included; a lone list yields just itself.
std::vector<ListWidget*> ListWidget::Columns() {
  ListWidget* first = this;
  while (first->mPrevColumn != nullptr) first = first->mPrevColumn;
  std::vector<ListWidget*> columns;
  for (ListWidget* column = first; column != nullptr; column = column->mNextColumn) columns.push_back(column);
  return columns;
}

int ListWidget::GetLineHeight() {
  if (mItemHeight != -1) return mItemHeight;
  return mFont != nullptr ? mFont->GetHeight() : 0;
}

std::wstring ListWidget::GetSortKey(int index) {
  std::wstring key = GetStringAt(index);
  // Zero-pads to mNumericWidth so numbers sort by value; for example, width 3 turns "7" into
  // "007", which sorts before "012".
  if (int(key.size()) < mNumericWidth) key.insert(0, size_t(mNumericWidth) - key.size(), L'0');
  if (mNextColumn == nullptr) return key;
  std::wstring next = mNextColumn->GetSortKey(index);
  // Keys of the following columns are appended after this column's key, or placed before it when
  // mSortByNextColumn is set. Columns before this one never take part.
  return mSortByNextColumn ? next + key : key + next;
}

void ListWidget::Resort(bool ascending) {
  std::vector<std::wstring> keys;
  for (int i = 0; i < int(mLines.size()); ++i) keys.push_back(GetSortKey(i));
  std::vector<size_t> order(mLines.size());
  std::iota(order.begin(), order.end(), size_t(0));
  // Sorts indices with a stable sort so equal keys keep their order, then applies the same
  // permutation to every column.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });
  for (ListWidget* column : Columns()) {
    // A column whose line count differs is left unsorted.
    if (column->mLines.size() != order.size()) continue;
    std::vector<std::wstring> lines;
    std::vector<Color> colors;
    for (size_t from : order) {
      lines.push_back(column->mLines[from]);
      colors.push_back(column->mLineColors[from]);
    }
    column->mLines.swap(lines);
    column->mLineColors.swap(colors);
    column->MarkDirty();
  }
}

std::wstring ListWidget::GetStringAt(int index) {
  return index >= 0 && index < int(mLines.size()) ? mLines[size_t(index)] : std::wstring();
}

int ListWidget::AddLine(const std::wstring& text, bool alphabetical) {
  int index = int(mLines.size());
  // Inserts before the first line that compares greater, ignoring case, so a name equal to an
  // existing one goes after it; for example, "bob" into ["Al", "Carl"] lands at 1.
  if (alphabetical) {
    for (int i = 0; i < int(mLines.size()); ++i) {
      if (CompareIgnoringCase(text, mLines[size_t(i)]) < 0) {
        index = i;
        break;
      }
    }
  }
  for (ListWidget* column : Columns()) {
    // Columns that fell out of step get their line at their end rather than past it.
    size_t at = std::min(size_t(index), column->mLines.size());
    // Other columns get a "-" placeholder so each keeps a row for the new line; every new row
    // starts in its column's text colour.
    column->mLines.insert(column->mLines.begin() + std::ptrdiff_t(at), column == this ? text : L"-");
    column->mLineColors.insert(column->mLineColors.begin() + std::ptrdiff_t(at),
                               column->GetColor(COLOR_TEXT));
    column->LinesChanged();
  }
  return index;
}

void ListWidget::SetLine(int index, const std::wstring& text) {
  // Changes only this column's text; out-of-range indices are ignored.
  if (index < 0 || index >= int(mLines.size())) return;
  mLines[size_t(index)] = text;
  MarkDirty();
}

int ListWidget::GetLineCount() {
  return int(mLines.size());
}

int ListWidget::GetLineIndex(const std::wstring& text) {
  // Matching ignores case and the first match wins.
  for (int i = 0; i < int(mLines.size()); ++i)
    if (CompareIgnoringCase(text, mLines[size_t(i)]) == 0) return i;
  return -1;
}

void ListWidget::SetLineColorByText(const std::wstring& text, const Color& color) {
  // An unknown text gives -1, which SetLineColor ignores.
  SetLineColor(GetLineIndex(text), color);
}

void ListWidget::SetLineColor(int index, const Color& color) {
  for (ListWidget* column : Columns()) {
    if (index < 0 || index >= int(column->mLineColors.size())) continue;
    column->mLineColors[size_t(index)] = color;
    column->MarkDirty();
  }
}

void ListWidget::RemoveLine(int index) {
  for (ListWidget* column : Columns()) {
    if (index < 0 || index >= int(column->mLines.size())) continue;
    column->mLines.erase(column->mLines.begin() + index);
    column->mLineColors.erase(column->mLineColors.begin() + index);
    // Marks beyond the end would point at nothing.
    if (column->mSelectIdx >= int(column->mLines.size())) column->mSelectIdx = -1;
    if (column->mHiliteIdx >= int(column->mLines.size())) column->mHiliteIdx = -1;
    column->LinesChanged();
  }
}

void ListWidget::RemoveAll() {
  for (ListWidget* column : Columns()) {
    column->mLines.clear();
    column->mLineColors.clear();
    column->mHiliteIdx = -1;
    column->mSelectIdx = -1;
    column->LinesChanged();
  }
}

void ListWidget::LinesChanged() {
  // The scrollbar range follows the line count.
  if (mScrollbar != nullptr) mScrollbar->SetMaxValue(double(mLines.size()));
  MarkDirty();
}

int ListWidget::GetOptimalWidth() {
  int widest = 0;
  if (mFont != nullptr)
    for (const std::wstring& line : mLines) widest = std::max(widest, mFont->StringWidth(line));
  return widest + 16;
}

int ListWidget::GetOptimalHeight() {
  return GetLineHeight() * int(mLines.size()) + 8;
}

void ListWidget::SetSelect(int index) {
  for (ListWidget* column : Columns()) {
    column->mSelectIdx = index;
    column->MarkDirty();
  }
}

void ListWidget::SetBounds(int x, int y, int width, int height) {
  Widget::SetBounds(x, y, width, height);
  int lineHeight = GetLineHeight();
  // Number of whole lines between the margins, at least 1; for example, height 108 and line height
  // 20 give (108 - 8) / 20 = 5.
  mPageSize = lineHeight > 0 && height > lineHeight + 2 * MARGIN ? (height - 2 * MARGIN) / lineHeight : 1;
  if (mScrollbar != nullptr) mScrollbar->SetPageSize(mPageSize);
}

void ListWidget::DrawLine(Graphics* g, int index, int y, int lineHeight) {
  // A hovered line also gets the selection bar when mDrawSelectWhenHilited is set.
  bool selected = index == mSelectIdx || (mDrawSelectWhenHilited && index == mHiliteIdx);
  if (selected) {
    Graphics bar(*g);
    // The bar is clipped to the area inside the top and bottom margins, so partly scrolled lines
    // do not paint over them.
    bar.ClipRect(0, MARGIN, mWidth, mHeight - 2 * MARGIN);
    if (mSelectImage != nullptr) {
      bar.DrawImage(mSelectImage, 0, y);
    } else {
      bar.SetColor(GetColor(COLOR_SELECT));
      bar.FillRect(0, y, mWidth, lineHeight);
    }
  }
  if (mFont == nullptr) return;
  const std::wstring& text = mLines[size_t(index)];
  int width = mFont->StringWidth(text);
  // mJustify 1 centres, 2 right-aligns inside the margin, and any other value left-aligns.
  int x = mJustify == 1 ? (mWidth - width) / 2 : mJustify == 2 ? mWidth - width - MARGIN : MARGIN;
  // An explicit line height centres the text in its line.
  int baseline = y + mFont->GetAscent();
  if (mItemHeight != -1) baseline += (lineHeight - mFont->GetHeight()) / 2;
  Graphics textG(*g);
  textG.ClipRect(MARGIN, MARGIN, mWidth - 2 * MARGIN, mHeight - 2 * MARGIN);
  textG.SetFont(mFont);
  // Text colour priority is hover, then selection, then the line's own colour.
  textG.SetColor(index == mHiliteIdx   ? GetColor(COLOR_HILITE_TEXT)
                 : index == mSelectIdx ? GetColor(COLOR_SELECT_TEXT)
                                       : mLineColors[size_t(index)]);
  textG.DrawString(text, x, baseline);
}

void ListWidget::Draw(Graphics* g) {
  int lineHeight = GetLineHeight();
  if (lineHeight > 0 && !mLines.empty()) {
    int first = std::max(0, int(mPosition));
    int last = std::min(int(mLines.size()) - 1, int(mPosition) + int(mPageSize) + 1);
    for (int i = first; i <= last; ++i)
      DrawLine(g, i, int((i - mPosition) * lineHeight) + MARGIN, lineHeight);
  }
  if (mDrawOutline) {
    g->SetColor(GetColor(COLOR_OUTLINE));
    g->DrawRect(0, 0, mWidth - 1, mHeight - 1);
  }
}

int ListWidget::GetLineAt(int y) {
  int lineHeight = GetLineHeight();
  if (lineHeight <= 0 || y < MARGIN) return -1;
  int index = int(std::floor(double(y - MARGIN) / lineHeight + mPosition));
  return index >= 0 && index < int(mLines.size()) ? index : -1;
}

void ListWidget::SetHilite(int index) {
  int old = mHiliteIdx;
  // The listener hears only real changes, with the old and new index.
  if (index == old) return;
  for (ListWidget* column : Columns()) {
    column->mHiliteIdx = index;
    column->MarkDirty();
  }
  if (mListener != nullptr) mListener->OnListHiliteChanged(mId, old, index);
}

void ListWidget::MouseMove(int x, int y) {
  SetHilite(GetLineAt(y));
}

void ListWidget::MouseLeave() {
  // Clears the highlight in every column without notifying the listener, and restores the pointer
  // cursor.
  for (ListWidget* column : Columns()) {
    column->mHiliteIdx = -1;
    column->MarkDirty();
  }
  SetAppCursor(*this, CURSOR_POINTER);
}

void ListWidget::MouseDown(int x, int y, int button, int clickCount) {
  int line = GetLineAt(y);
  if (line != -1 && mListener != nullptr) mListener->OnListClicked(mId, line, clickCount);
}

void ListWidget::MouseWheel(int delta) {
  if (mScrollbar == nullptr || delta == 0) return;
  // Each wheel event moves 5 lines whatever its size; a positive delta scrolls up.
  mScrollbar->SetValue(mScrollbar->mValue + (delta > 0 ? -WHEEL_STEP : WHEEL_STEP));
}

void ListWidget::OnScrollPosition(int id, double position) {
  mPosition = position;
  // Passes the position down the chain so later columns scroll with this one.
  if (mNextColumn != nullptr) mNextColumn->OnScrollPosition(id, position);
  MarkDirty();
}

void ListWidget::OnDetached(WidgetManager* manager) {
  Widget::OnDetached(manager);
  // The listener is told after the base class has handled the detach.
  if (mListener != nullptr) mListener->OnListClosed(mId);
}

void ListWidget::OnOrderChanged() {
  if (mParent == nullptr) return;
  // Keeps the next column and the scrollbar in front of this list whenever its place in the
  // parent's order changes.
  if (mNextColumn != nullptr) mParent->PlaceInFront(mNextColumn, this);
  if (mScrollbar != nullptr) mParent->PlaceInFront(mScrollbar, this);
}

}  // namespace vantor
