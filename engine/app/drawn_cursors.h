// The two cursors the application draws itself: the hand over clickable
// things and the closed hand while dragging. 'X' black, '.' white, else clear.
#pragma once

#include <string>
#include <vector>

namespace vantor {

inline constexpr int DRAWN_CURSOR_SIZE = 32;
inline constexpr int HAND_CURSOR_HOT_X = 11;
inline constexpr int HAND_CURSOR_HOT_Y = 4;
inline constexpr int DRAGGING_CURSOR_HOT_X = 15;
inline constexpr int DRAGGING_CURSOR_HOT_Y = 10;

// 32 rows of 32 characters each.
std::vector<std::string> GetHandCursorRows();
std::vector<std::string> GetDraggingCursorRows();

}  // namespace vantor
