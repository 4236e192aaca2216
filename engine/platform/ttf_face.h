// A TrueType face found by family name through fontconfig and rendered with
// SDL_ttf: the system fonts of the engine's standard widgets.
#pragma once

#include <memory>
#include <string>

#include "engine/util/raw_image.h"

typedef struct _TTF_Font TTF_Font;

namespace vantor {

// The face every unknown family name falls back to.
inline constexpr const char* kFallbackFontFamily = "DejaVu Sans";

class TtfFace final {
 public:
  // pixelHeight is the em height in pixels. None when no font file can be
  // found or opened.
  static std::unique_ptr<TtfFace> Open(const std::string& family, int pixelHeight, bool bold, bool italic,
                                       bool underline);
  ~TtfFace();
  TtfFace(const TtfFace&) = delete;
  TtfFace& operator=(const TtfFace&) = delete;

  int GetAscent() const;
  int GetHeight() const;
  int TextWidth(const std::wstring& text) const;
  // The text in opaque white with its coverage as alpha; empty for text
  // that draws nothing.
  RawImage Render(const std::wstring& text) const;

  const std::string& GetFilePath() const { return mFilePath; }

 private:
  TtfFace(TTF_Font* font, std::string filePath) : mFont(font), mFilePath(std::move(filePath)) {}

  TTF_Font* mFont;
  std::string mFilePath;
};

// The file of the family's face in that weight and slant, by fontconfig; a
// family fontconfig does not know yields the fallback family's file. Whether
// the file really is bold or italic is reported so the caller can synthesise.
struct FontFileMatch {
  std::string mPath;
  bool mIsBold = false;
  bool mIsItalic = false;
};
FontFileMatch FindFontFile(const std::string& family, bool bold, bool italic);

}  // namespace vantor
