// Translation of SDL key codes and typed text into the engine's key codes and
// UTF-16 units.
#pragma once

#include <SDL.h>

#include <string>

namespace vantor {

// 0 when the key has no code of its own in the engine's numbering.
int SdlKeyToVirtualKey(SDL_Keycode key);

// UTF-8 text to UTF-16 units; malformed bytes become U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);

}  // namespace vantor
