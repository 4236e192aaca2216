// Cursor kinds of the application (SetCursor, SetCursorImage).
#pragma once

namespace vantor {

enum CursorKind {
  CURSOR_POINTER = 0,
  CURSOR_HAND = 1,      // drawn cursor
  CURSOR_DRAGGING = 2,  // drawn cursor
  CURSOR_TEXT = 3,
  CURSOR_CIRCLE_SLASH = 4,
  CURSOR_SIZEALL = 5,
  CURSOR_SIZENESW = 6,
  CURSOR_SIZENS = 7,
  CURSOR_SIZENWSE = 8,
  CURSOR_SIZEWE = 9,
  CURSOR_WAIT = 10,
  CURSOR_NONE = 11,
  CURSOR_CUSTOM = 12,  // only the image set for it
  NUM_CURSORS = 13,
};

}  // namespace vantor
