// Text layout helpers that need no destination image.
#pragma once

#include <string>

namespace vantor {

class Font;

// The height DrawWrappedText would use for text in the font at this width;
// lineSpacing -1 is the font's own.
int MeasureWrappedText(Font* font, int width, const std::wstring& text, int lineSpacing = -1);

}  // namespace vantor
