// Effects advance once per update tick of 10 ms, by a fixed step: there is no
// frame-time multiplier anywhere in the game.
#pragma once

namespace zorvik {

inline constexpr float kEffectTickSeconds = 0.01f;

}  // namespace zorvik
