// The length of one logic tick: every play timer advances by TICK_SECONDS per
// update. Where the playing field sits on the board comes from the shared
// field geometry, so both can be included together.
#pragma once

#include "game/data/field_geometry.h"

namespace zorvik {

inline constexpr float TICK_SECONDS = 0.01f;

}  // namespace zorvik
