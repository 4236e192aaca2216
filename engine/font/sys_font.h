// A font of the operating system, as the standard widgets use: metrics from
// the face, text rendered anti-aliased and drawn through Graphics as an image.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/font.h"

namespace vantor {

class MemoryImage;
class TtfFace;

class SysFont : public Font {
 public:
  // The pixel height is pointSize x 96 / 72. An unknown face name falls back
  // to the system's default face; a font that cannot be opened at all
  // measures 0 and draws nothing.
  SysFont(const std::string& faceName, int pointSize, bool bold = false, bool italic = false,
          bool underline = false);
  // The same for a display of verticalDpi dots per inch.
  SysFont(int verticalDpi, const std::string& faceName, int pointSize, bool bold = false, bool italic = false,
          bool underline = false);
  SysFont(const SysFont& other);
  SysFont& operator=(const SysFont&) = delete;
  ~SysFont() override;

  int StringWidth(const std::wstring& text) override;
  // System text has no kerning table of ours: the width of the character alone.
  int CharWidthKern(wchar_t c, wchar_t previous) override;
  void DrawString(Graphics* g, int x, int y, const std::wstring& text, const Color& color,
                  const Rect& clip) override;
  std::unique_ptr<Font> Duplicate() override;

  bool IsOpen() const { return mFace != nullptr; }

  std::string mFaceName;
  int mPointSize;
  int mPixelHeight;
  bool mBold;
  bool mItalic;
  bool mUnderline;
  bool mDrawShadow = false;    // the text first in black one pixel right and down
  bool mSimulateBold = false;  // drawn twice, one pixel apart

 private:
  void OpenFace();
  // The rendered text, kept while the same string is drawn again.
  MemoryImage* TextImage(const std::wstring& text);

  std::unique_ptr<TtfFace> mFace;
  std::wstring mCachedText;
  std::unique_ptr<MemoryImage> mCachedImage;
};

}  // namespace vantor
