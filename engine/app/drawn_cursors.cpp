/*
 * Builds the two drawn cursors as 32 strings of 32 characters each. Each one places a short piece
 * of art starting at a given row and pads it with spaces on the right and in the rows it leaves
 * unused. The hand art starts on its hot-spot row. The dragging art starts three rows above its
 * hot-spot row, so that hot spot falls inside the drawn palm.
 */
#include "engine/app/drawn_cursors.h"

namespace vantor {

namespace {

// Needs top plus the number of art lines to stay within DRAWN_CURSOR_SIZE, since rows is indexed
// directly. resize pads a short line with spaces and cuts a line longer than 32 characters down to
// 32.
std::vector<std::string> Padded(int top, std::initializer_list<const char*> art) {
  std::vector<std::string> rows(DRAWN_CURSOR_SIZE, std::string(DRAWN_CURSOR_SIZE, ' '));
  int y = top;
  for (const char* line : art) {
    std::string row(line);
    row.resize(DRAWN_CURSOR_SIZE, ' ');
    rows[size_t(y++)] = row;
  }
  return rows;
}

}  // namespace

std::vector<std::string> GetHandCursorRows() {
  // 17 art lines starting at row 4 fill rows 4 to 20. Column 11 of the first line is an 'X', so
  // the hot spot (11, 4) sits on the tip of the finger outline.
  return Padded(HAND_CURSOR_HOT_Y, {
                                       "          XX",
                                       "         X..X",
                                       "         X..X",
                                       "         X..X",
                                       "         X..XXX",
                                       "         X..X..XXX",
                                       "         X..X..X..XX",
                                       "      XX X..X..X..X.X",
                                       "     X..XX..........X",
                                       "     X...X..........X",
                                       "      X.............X",
                                       "       X............X",
                                       "       X...........X",
                                       "        X..........X",
                                       "        X.........X",
                                       "         X........X",
                                       "         XXXXXXXXXX",
                                   });
}

std::vector<std::string> GetDraggingCursorRows() {
  // Starts at row 10 - 3 = 7, so the 11 lines fill rows 7 to 17. The hot-spot row 10 is the fourth
  // art line, whose column 15 is a white '.' inside the outline.
  return Padded(DRAGGING_CURSOR_HOT_Y - 3, {
                                               "           XX XX XX",
                                               "          X..X..X..XX",
                                               "          X........X.X",
                                               "        XXX..........X",
                                               "       X.X...........X",
                                               "       X.............X",
                                               "        X............X",
                                               "         X..........X",
                                               "         X.........X",
                                               "          X........X",
                                               "          XXXXXXXXXX",
                                           });
}

}  // namespace vantor
