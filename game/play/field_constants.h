// Where the playing field sits on the 800 x 600 board, and the length of one
// logic tick: every play timer advances by TICK_SECONDS per update.
#pragma once

namespace zorvik {

inline constexpr int FIELD_ORIGIN_X = 120;
inline constexpr int FIELD_ORIGIN_Y = -40;

inline constexpr float TICK_SECONDS = 0.01f;

}  // namespace zorvik
