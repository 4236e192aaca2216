/*
 * Finds a font file for a family, weight and slant through fontconfig and opens it with SDL_ttf at
 * the requested pixel height. When fontconfig would substitute another family, it falls back to
 * the fallback family. SDL_ttf synthesises any style the file lacks. Width and rendering convert
 * the wide text to UTF-8 first. TtfFace owns its TTF_Font and closes it on destruction.
 */
#include "engine/platform/ttf_face.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <cstring>

#include "engine/util/utf8.h"

namespace vantor {

namespace {

// Asks fontconfig for the family; empty when its best match is another family
// (fontconfig always answers with something, often a metric look-alike).
FontFileMatch MatchFamily(const std::string& family, bool bold, bool italic) {
  FontFileMatch result;
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return result;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Applies the system's configured aliases and defaults to the pattern before FcFontMatch
  // compares fonts against it.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult status = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &status);
  FcPatternDestroy(pattern);
  if (match == nullptr) return result;

  bool familyMatches = false;
  FcChar8* name = nullptr;
  // A face can list several family names, such as localised ones, so every entry is compared,
  // ignoring case.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) familyMatches = true;
  FcChar8* file = nullptr;
  if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    result.mPath = reinterpret_cast<const char*>(file);
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    // Weights from demibold upward count as bold, so a semibold file is not given synthetic bold
    // on top.
    result.mIsBold = weight >= FC_WEIGHT_DEMIBOLD;
    result.mIsItalic = slant != FC_SLANT_ROMAN;
  }
  FcPatternDestroy(match);
  return result;
}

bool EnsureTtfInitialised() {
  // Initialises SDL_ttf lazily on the first Open; later calls see TTF_WasInit and do not
  // initialise it again.
  return TTF_WasInit() != 0 || TTF_Init() == 0;
}

}  // namespace

FontFileMatch FindFontFile(const std::string& family, bool bold, bool italic) {
  FontFileMatch match = MatchFamily(family, bold, italic);
  // The fallback can also come back empty, which Open turns into no face.
  if (match.mPath.empty()) match = MatchFamily(kFallbackFontFamily, bold, italic);
  return match;
}

std::unique_ptr<TtfFace> TtfFace::Open(const std::string& family, int pixelHeight, bool bold, bool italic,
                                       bool underline) {
  if (pixelHeight <= 0 || !EnsureTtfInitialised()) return nullptr;
  FontFileMatch file = FindFontFile(family, bold, italic);
  if (file.mPath.empty()) return nullptr;
  TTF_Font* font = TTF_OpenFont(file.mPath.c_str(), pixelHeight);
  if (font == nullptr) return nullptr;
  int style = TTF_STYLE_NORMAL;
  // Only styles the file lacks are synthesised: a request for bold on a file of demibold weight or
  // more adds no TTF_STYLE_BOLD.
  if (bold && !file.mIsBold) style |= TTF_STYLE_BOLD;
  if (italic && !file.mIsItalic) style |= TTF_STYLE_ITALIC;
  if (underline) style |= TTF_STYLE_UNDERLINE;
  TTF_SetFontStyle(font, style);
  return std::unique_ptr<TtfFace>(new TtfFace(font, file.mPath));
}

TtfFace::~TtfFace() {
  TTF_CloseFont(mFont);
}

int TtfFace::GetAscent() const {
  return TTF_FontAscent(mFont);
}

int TtfFace::GetHeight() const {
  return TTF_FontHeight(mFont);
}

int TtfFace::TextWidth(const std::wstring& text) const {
  if (text.empty()) return 0;
  int width = 0;
  int height = 0;
  // A measuring error reads as zero width, the same as empty text.
  if (TTF_SizeUTF8(mFont, EncodeUtf8(text).c_str(), &width, &height) != 0) return 0;
  return width;
}

RawImage TtfFace::Render(const std::wstring& text) const {
  RawImage image;
  if (text.empty()) return image;
  SDL_Surface* rendered =
      TTF_RenderUTF8_Blended(mFont, EncodeUtf8(text).c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return image;
  // Converting to ARGB8888 gives a fixed pixel layout, whatever format SDL_ttf returned.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (argb == nullptr) return image;
  image.mWidth = argb->w;
  image.mHeight = argb->h;
  image.mBits.resize(size_t(argb->w) * size_t(argb->h));
  SDL_LockSurface(argb);
  // Rows are copied one at a time because the surface pitch may be wider than the width times four
  // bytes.
  for (int row = 0; row < argb->h; ++row)
    std::memcpy(&image.mBits[size_t(row) * size_t(argb->w)],
                static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch,
                size_t(argb->w) * sizeof(uint32_t));
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return image;
}

}  // namespace vantor
