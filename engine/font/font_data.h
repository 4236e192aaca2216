// What a font descriptor describes: layers of glyphs cut from images, with
// advances, offsets, kerning and drawing orders. Parsed once and shared by
// every ImageFont made from it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/font/desc_parser.h"
#include "engine/graphics/color.h"
#include "engine/graphics/image.h"
#include "engine/util/rect.h"

namespace vantor {

// The services a font needs from its application: the glyph images and a way
// to show a descriptor error. Either may be empty (no images, silent errors).
struct FontResources {
  std::function<std::unique_ptr<Image>(const std::string& path)> mLoadImage;
  std::function<void(const std::string& message)> mShowError;
};

class CharData final {
 public:
  CharData() = default;
  CharData(const CharData& other);
  CharData& operator=(const CharData& other);

  // The offset added to this character's advance when next follows it.
  int GetKerningOffset(wchar_t next) const;
  void SetKerningOffset(wchar_t next, int offset);

  Rect mImageRect;
  Point mOffset;
  int mWidth = 0;
  int mOrder = 0;

 private:
  using KerningPage = std::array<int8_t, 256>;
  using KerningPages = std::array<std::unique_ptr<KerningPage>, 256>;
  std::unique_ptr<KerningPages> mKerningOffsets;  // most characters have none
};

class FontLayer final {
 public:
  FontLayer() = default;
  FontLayer(const FontLayer& other);
  FontLayer& operator=(const FontLayer&) = delete;

  // None for a character in a page no command has touched.
  const CharData* GetCharData(wchar_t c) const;
  // Creates the page on first use; none beyond the 16-bit range.
  CharData* SetCharData(wchar_t c);
  // Calls visit(code, data) for every character of every existing page.
  void ForEachChar(const std::function<void(wchar_t, const CharData&)>& visit) const;

  std::vector<std::wstring> mRequiredTags;
  std::vector<std::wstring> mExcludedTags;
  Color mColorMult = Color::White;
  Color mColorAdd = Color(0, 0, 0, 0);
  Image* mImage = nullptr;  // owned by the FontData's image map
  int mDrawMode = -1;       // -1: the Graphics' own mode
  Point mOffset;
  int mSpacing = 0;
  int mMinPointSize = -1;
  int mMaxPointSize = -1;
  int mPointSize = 0;
  int mAscent = 0;
  int mAscentPadding = 0;
  int mHeight = 0;
  int mDefaultHeight = 0;
  int mLineSpacingOffset = 0;
  int mBaseOrder = 0;

 private:
  using CharPage = std::array<CharData, 256>;
  std::array<std::unique_ptr<CharPage>, 256> mCharData;
};

class FontData final : public DescParserW {
 public:
  explicit FontData(FontResources resources);

  // Reads the descriptor; on an error shows the report and stays uninitialised.
  bool Load(const std::string& path);
  // The same from text, as if read from path (which locates the images).
  bool LoadFromText(const std::wstring& text, const std::string& path);

  wchar_t MapChar(wchar_t c) const { return c >= 0 && c < 256 ? wchar_t(mCharMap[size_t(c)]) : c; }
  FontLayer* FindLayer(const std::wstring& name) const;

  bool mInitialized = false;
  FontResources mResources;
  int mDefaultPointSize = 0;
  std::array<uint8_t, 256> mCharMap;
  std::vector<std::unique_ptr<FontLayer>> mFontLayerList;
  std::map<std::wstring, FontLayer*> mFontLayerMap;
  std::map<std::string, std::unique_ptr<Image>> mImageMap;
  std::string mSourceFile;
  std::string mFontErrorHeader;
  std::string mErrorReport;  // the message of the last failed load, as shown

 protected:
  bool HandleCommand(const ListDataElement& params) override;

 private:
  using Params = std::vector<std::unique_ptr<DataElement>>;

  void Start(const std::string& path);
  bool Finish(bool ok);
  bool GetLayer(const DataElement* source, FontLayer** layer);
  // One entry per list element: its character, or -1 when the entry is not
  // exactly one character long.
  bool GetCharList(const DataElement* source, std::vector<int>* chars);
  // A list of lists of arity integers each (rectangles, points).
  bool GetIntTuples(const DataElement* source, size_t arity, std::vector<std::vector<int>>* tuples);
  bool GetRects(const DataElement* source, std::vector<Rect>* rects);
  bool GetPoints(const DataElement* source, std::vector<Point>* points);
  bool GetColor(const DataElement* source, Color* color);
  // Calls apply for every valid pair of a character list and values; a type
  // error for a bad entry is reported after the others are applied.
  template <typename T, typename Apply>
  bool ApplyPerChar(const std::vector<int>& chars, const std::vector<T>& values, Apply apply);

  bool CmdCreateHorzSpanRectList(const Params& p);
  bool CmdSetDefaultPointSize(const Params& p);
  bool CmdSetCharMap(const Params& p);
  bool CmdCreateLayer(const Params& p);
  bool CmdCreateLayerFrom(const Params& p);
  bool CmdLayerTags(const Params& p, bool required);
  bool CmdLayerPointRange(const Params& p);
  bool CmdLayerSetImage(const Params& p);
  bool CmdLayerSetDrawMode(const Params& p);
  bool CmdLayerSetColor(const Params& p, bool multiply);
  bool CmdLayerSetInt(const Params& p, int FontLayer::*member);
  bool CmdLayerSetOffset(const Params& p);
  bool CmdLayerSetCharInts(const Params& p, int CharData::*member);
  bool CmdLayerSetImageMap(const Params& p);
  bool CmdLayerSetCharOffsets(const Params& p);
  bool CmdLayerSetKerningPairs(const Params& p);
};

}  // namespace vantor
