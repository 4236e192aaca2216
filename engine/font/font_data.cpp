/*
 * Runs the commands of a font descriptor to build named layers. Each layer holds per-character
 * glyph rectangles, offsets, widths, orders and kerning; the font also keeps a byte-to-byte
 * character map and images loaded through the supplied resources. HandleCommand looks the command
 * name up in a table and calls a Cmd method, which converts its parameters with the DataTo and Get
 * helpers and writes into the layer named by the first parameter. Layers are owned by
 * mFontLayerList and found by upper-cased name through mFontLayerMap; images are owned by
 * mImageMap and shared by pointer. Load and LoadFromText go through Start, the parser and Finish.
 */
#include "engine/font/font_data.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "engine/util/utf8.h"

namespace vantor {

// ---------------------------------------------------------------------------
// Character and layer data

CharData::CharData(const CharData& other) {
  *this = other;
}

// Deep copy: kerning pages are duplicated, not shared, so editing a copied layer's kerning leaves
// the source untouched. Self-assignment returns at once, because the reset would otherwise free
// the pages before they are copied.
CharData& CharData::operator=(const CharData& other) {
  if (this == &other) return *this;
  mImageRect = other.mImageRect;
  mOffset = other.mOffset;
  mWidth = other.mWidth;
  mOrder = other.mOrder;
  mKerningOffsets.reset();
  if (other.mKerningOffsets != nullptr) {
    mKerningOffsets = std::make_unique<KerningPages>();
    for (size_t page = 0; page < 256; ++page)
      if (const auto& source = (*other.mKerningOffsets)[page])
        (*mKerningOffsets)[page] = std::make_unique<KerningPage>(*source);
  }
  return *this;
}

// A character splits into a page (its high byte) and a slot (its low byte): 'A' (0x41) is page 0,
// slot 0x41. Characters outside 0..0xFFFF, a missing table and a missing page all read as 0.
int CharData::GetKerningOffset(wchar_t next) const {
  if (mKerningOffsets == nullptr || next < 0 || next > 0xFFFF) return 0;
  const auto& page = (*mKerningOffsets)[size_t(next) >> 8];
  return page == nullptr ? 0 : (*page)[size_t(next) & 0xFF];
}

void CharData::SetKerningOffset(wchar_t next, int offset) {
  if (next < 0 || next > 0xFFFF) return;
  if (mKerningOffsets == nullptr) mKerningOffsets = std::make_unique<KerningPages>();
  auto& page = (*mKerningOffsets)[size_t(next) >> 8];
  // KerningPage{} starts every slot at zero, so pairs never set read as no kerning.
  if (page == nullptr) page = std::make_unique<KerningPage>(KerningPage{});
  (*page)[size_t(next) & 0xFF] = int8_t(offset);
}

// mImage is copied as a pointer, so both layers draw from the same image that FontData owns.
FontLayer::FontLayer(const FontLayer& other)
    : mRequiredTags(other.mRequiredTags),
      mExcludedTags(other.mExcludedTags),
      mColorMult(other.mColorMult),
      mColorAdd(other.mColorAdd),
      mImage(other.mImage),
      mDrawMode(other.mDrawMode),
      mOffset(other.mOffset),
      mSpacing(other.mSpacing),
      mMinPointSize(other.mMinPointSize),
      mMaxPointSize(other.mMaxPointSize),
      mPointSize(other.mPointSize),
      mAscent(other.mAscent),
      mAscentPadding(other.mAscentPadding),
      mHeight(other.mHeight),
      mDefaultHeight(other.mDefaultHeight),
      mLineSpacingOffset(other.mLineSpacingOffset),
      mBaseOrder(other.mBaseOrder) {
  // Each allocated character page is copied by value, which runs CharData's deep copy of kerning;
  // missing pages stay missing.
  for (size_t page = 0; page < 256; ++page)
    if (other.mCharData[page] != nullptr)
      mCharData[page] = std::make_unique<CharPage>(*other.mCharData[page]);
}

const CharData* FontLayer::GetCharData(wchar_t c) const {
  if (c < 0 || c > 0xFFFF) return nullptr;
  const auto& page = mCharData[size_t(c) >> 8];
  // Any character on an allocated page has an entry, whether or not a command set it.
  return page == nullptr ? nullptr : &(*page)[size_t(c) & 0xFF];
}

CharData* FontLayer::SetCharData(wchar_t c) {
  if (c < 0 || c > 0xFFFF) return nullptr;
  auto& page = mCharData[size_t(c) >> 8];
  // Setting one character allocates its whole page of 256 entries.
  if (page == nullptr) page = std::make_unique<CharPage>();
  return &(*page)[size_t(c) & 0xFF];
}

// Visits all 256 entries of every allocated page in ascending order, including entries no command
// set.
void FontLayer::ForEachChar(const std::function<void(wchar_t, const CharData&)>& visit) const {
  for (size_t page = 0; page < 256; ++page) {
    if (mCharData[page] == nullptr) continue;
    for (size_t i = 0; i < 256; ++i) visit(wchar_t((page << 8) | i), (*mCharData[page])[i]);
  }
}

// ---------------------------------------------------------------------------
// Loading and the error report

namespace {

// At most maxChars characters, as UTF-8.
std::string Narrow(const std::wstring& text, size_t maxChars) {
  return EncodeUtf8(std::wstring_view(text).substr(0, maxChars));
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

FontData::FontData(FontResources resources) : mResources(std::move(resources)) {
  // Starts as the identity map, each index mapped to itself, until SETCHARMAP changes entries.
  std::iota(mCharMap.begin(), mCharMap.end(), 0);
}

void FontData::Start(const std::string& path) {
  mSourceFile = path;
  mFontErrorHeader = "Font Descriptor Error in " + path + "\r\n";
  mErrorReport.clear();
}

bool FontData::Load(const std::string& path) {
  Start(path);
  return Finish(LoadDescriptor(path));
}

bool FontData::LoadFromText(const std::wstring& text, const std::string& path) {
  Start(path);
  return Finish(LoadDescriptorText(text));
}

bool FontData::Finish(bool ok) {
  mInitialized = ok;
  if (ok) return true;
  // A half-read descriptor must not draw: drop whatever it built.
  mFontLayerList.clear();
  mFontLayerMap.clear();
  mErrorReport = mFontErrorHeader + Narrow(mError, 255);
  if (!mCurrentLine.empty()) {
    char line[32];
    std::snprintf(line, sizeof(line), "%d:\r\n\r\n", mCurrentLineNum);
    mErrorReport += " on Line " + std::string(line) + Narrow(mCurrentLine, 255);
  }
  // The report is kept in mErrorReport either way and is shown only when the resources supply a
  // callback.
  if (mResources.mShowError) mResources.mShowError(mErrorReport);
  return false;
}

FontLayer* FontData::FindLayer(const std::wstring& name) const {
  auto found = mFontLayerMap.find(ToUpper(name));
  return found == mFontLayerMap.end() ? nullptr : found->second;
}

// ---------------------------------------------------------------------------
// Parameter conversions

bool FontData::GetLayer(const DataElement* source, FontLayer** layer) {
  std::wstring name;
  if (!DataToString(source, &name)) return false;
  *layer = FindLayer(name);
  // Fails with an error when no layer has that name in any case.
  return *layer != nullptr || Error(L"Undefined Layer");
}

// Each element must name exactly one character once definitions and quotes are resolved, as in
// 'A'. Anything else is stored as -1 instead of failing, so the command can apply the valid
// entries first and report the error afterwards.
bool FontData::GetCharList(const DataElement* source, std::vector<int>* chars) {
  ListDataElement list;
  if (!DataToList(source, &list)) return false;
  chars->clear();
  for (const auto& element : list.mElementVector) {
    std::wstring text;
    bool single = !element->mIsList && DataToString(element.get(), &text) && text.size() == 1;
    chars->push_back(single ? int(text[0]) : -1);
  }
  return true;
}

// Each element must itself be a list of exactly arity integers, such as (0, 0, 8, 12) for arity 4.
// The first wrong element stops the parse.
bool FontData::GetIntTuples(const DataElement* source, size_t arity, std::vector<std::vector<int>>* tuples) {
  ListDataElement list;
  if (!DataToList(source, &list)) return false;
  tuples->clear();
  for (const auto& element : list.mElementVector) {
    std::vector<int> tuple;
    if (!DataToIntVector(element.get(), &tuple)) return false;
    if (tuple.size() != arity) return Error(L"Invalid Paramater Type");
    tuples->push_back(std::move(tuple));
  }
  return true;
}

bool FontData::GetRects(const DataElement* source, std::vector<Rect>* rects) {
  std::vector<std::vector<int>> tuples;
  if (!GetIntTuples(source, 4, &tuples)) return false;
  rects->clear();
  for (const auto& v : tuples) rects->push_back(Rect(v[0], v[1], v[2], v[3]));
  return true;
}

bool FontData::GetPoints(const DataElement* source, std::vector<Point>* points) {
  std::vector<std::vector<int>> tuples;
  if (!GetIntTuples(source, 2, &tuples)) return false;
  points->clear();
  for (const auto& v : tuples) points->push_back(Point(v[0], v[1]));
  return true;
}

// Takes four factors scaled so that 1.0 is 255, clamped to -16..16 first. For example, 0.5 gives
// 127 after truncation and 100 gives 4080.
bool FontData::GetColor(const DataElement* source, Color* color) {
  std::vector<double> v;
  if (!DataToDoubleVector(source, &v)) return false;
  if (v.size() != 4) return Error(L"Invalid Paramater Type");
  // Far out-of-range factors would overflow the conversion; clamp them first.
  auto channel = [](double value) { return int(std::clamp(value, -16.0, 16.0) * 255); };
  *color = Color(channel(v[0]), channel(v[1]), channel(v[2]), channel(v[3]));
  return true;
}

template <typename T, typename Apply>
bool FontData::ApplyPerChar(const std::vector<int>& chars, const std::vector<T>& values, Apply apply) {
  // Values are matched to characters by position, so both lists must have the same length.
  if (chars.size() != values.size()) return Error(L"List Size Mismatch");
  bool allValid = true;
  for (size_t i = 0; i < chars.size(); ++i) {
    // A -1 from GetCharList is skipped and the rest are still applied; the error comes after all
    // are done.
    if (chars[i] < 0) {
      allValid = false;
      continue;
    }
    // A false from apply stops at once and keeps the entries already applied.
    if (!apply(wchar_t(chars[i]), values[i])) return false;
  }
  return allValid || Error(L"Invalid Paramater Type");
}

// ---------------------------------------------------------------------------
// Commands

bool FontData::HandleCommand(const ListDataElement& params) {
  using Handler = std::function<bool(FontData*, const Params&)>;
  struct Command {
    const wchar_t* name;
    size_t paramCount;  // including the command name
    Handler handler;
  };
  // Built on the first call. paramCount counts the command name, so "LAYERSETIMAGE layer file" is
  // 3. Several entries share one method through a lambda that binds a flag or a member pointer.
  static const Command kCommands[] = {
      {L"CREATEHORZSPANRECTLIST", 4, &FontData::CmdCreateHorzSpanRectList},
      {L"SETDEFAULTPOINTSIZE", 2, &FontData::CmdSetDefaultPointSize},
      {L"SETCHARMAP", 3, &FontData::CmdSetCharMap},
      {L"CREATELAYER", 2, &FontData::CmdCreateLayer},
      {L"CREATELAYERFROM", 3, &FontData::CmdCreateLayerFrom},
      {L"LAYERREQUIRETAGS", 3, [](FontData* f, const Params& p) { return f->CmdLayerTags(p, true); }},
      {L"LAYEREXCLUDETAGS", 3, [](FontData* f, const Params& p) { return f->CmdLayerTags(p, false); }},
      {L"LAYERPOINTRANGE", 4, &FontData::CmdLayerPointRange},
      {L"LAYERSETPOINTSIZE", 3,
       [](FontData* f, const Params& p) { return f->CmdLayerSetInt(p, &FontLayer::mPointSize); }},
      {L"LAYERSETIMAGE", 3, &FontData::CmdLayerSetImage},
      {L"LAYERSETDRAWMODE", 3, &FontData::CmdLayerSetDrawMode},
      {L"LAYERSETCOLORMULT", 3, [](FontData* f, const Params& p) { return f->CmdLayerSetColor(p, true); }},
      {L"LAYERSETCOLORADD", 3, [](FontData* f, const Params& p) { return f->CmdLayerSetColor(p, false); }},
      {L"LAYERSETASCENT", 3,
       [](FontData* f, const Params& p) { return f->CmdLayerSetInt(p, &FontLayer::mAscent); }},
      {L"LAYERSETASCENTPADDING", 3,
       [](FontData* f, const Params& p) { return f->CmdLayerSetInt(p, &FontLayer::mAscentPadding); }},
      {L"LAYERSETLINESPACINGOFFSET", 3,
       [](FontData* f, const Params& p) { return f->CmdLayerSetInt(p, &FontLayer::mLineSpacingOffset); }},
      {L"LAYERSETOFFSET", 3, &FontData::CmdLayerSetOffset},
      {L"LAYERSETCHARWIDTHS", 4,
       [](FontData* f, const Params& p) { return f->CmdLayerSetCharInts(p, &CharData::mWidth); }},
      {L"LAYERSETSPACING", 3,
       [](FontData* f, const Params& p) { return f->CmdLayerSetInt(p, &FontLayer::mSpacing); }},
      {L"LAYERSETIMAGEMAP", 4, &FontData::CmdLayerSetImageMap},
      {L"LAYERSETCHAROFFSETS", 4, &FontData::CmdLayerSetCharOffsets},
      {L"LAYERSETKERNINGPAIRS", 4, &FontData::CmdLayerSetKerningPairs},
      {L"LAYERSETBASEORDER", 3,
       [](FontData* f, const Params& p) { return f->CmdLayerSetInt(p, &FontLayer::mBaseOrder); }},
      {L"LAYERSETCHARORDERS", 4,
       [](FontData* f, const Params& p) { return f->CmdLayerSetCharInts(p, &CharData::mOrder); }},
  };

  const Params& p = params.mElementVector;
  // RunCommand has already rejected a list in first position, so p[0] is a single token. Matching
  // ignores case because the table names are upper-case.
  std::wstring name = ToUpper(static_cast<const SingleDataElementW*>(p[0].get())->mString);
  for (const Command& command : kCommands) {
    if (name != command.name) continue;
    // The count is checked before the handler runs, so every handler can index p up to paramCount
    // - 1 without checks.
    if (p.size() != command.paramCount) return Error(L"Invalid Number of Parameters");
    return command.handler(this, p);
  }
  return Error(L"Unknown Command");
}

// Defines a name as a row of rectangles laid side by side. Starting from the given x, each width
// yields one rectangle with the start's y and height and moves x right by that width. Example:
// (10, 20, 0, 16) with widths (5, 7) defines ((10, 20, 5, 16), (15, 20, 7, 16)). The third value
// of the start rectangle is not read.
bool FontData::CmdCreateHorzSpanRectList(const Params& p) {
  if (p[1]->mIsList) return Error(L"Invalid Paramater Type");
  const std::wstring& name = static_cast<const SingleDataElementW*>(p[1].get())->mString;
  // The name must not be a literal, the same rule DEFINE keeps.
  if (IsImmediate(name)) return Error(L"Invalid Paramater Type");
  std::vector<int> rect;
  std::vector<int> widths;
  if (!DataToIntVector(p[2].get(), &rect) || !DataToIntVector(p[3].get(), &widths)) return false;
  if (rect.size() != 4) return Error(L"Invalid Paramater Type");

  auto list = std::make_unique<ListDataElement>();
  // x runs in 64 bits, so a long row of widths cannot wrap the sum.
  int64_t x = rect[0];
  for (int width : widths) {
    auto item = std::make_unique<ListDataElement>();
    for (int64_t value : {x, int64_t(rect[1]), int64_t(width), int64_t(rect[3])})
      item->mElementVector.push_back(std::make_unique<SingleDataElementW>(std::to_wstring(value)));
    list->mElementVector.push_back(std::move(item));
    x += width;
  }
  // Stored straight into the definitions, bypassing CopyValue and its budget.
  mDefineMap[ToUpper(name)] = std::move(list);
  return true;
}

bool FontData::CmdSetDefaultPointSize(const Params& p) {
  return DataToInt(p[1].get(), &mDefaultPointSize);
}

bool FontData::CmdSetCharMap(const Params& p) {
  std::vector<int> from;
  std::vector<int> to;
  if (!GetCharList(p[1].get(), &from) || !GetCharList(p[2].get(), &to)) return false;
  if (from.size() != to.size()) return Error(L"List Size Mismatch");
  bool allValid = true;
  for (size_t i = 0; i < from.size(); ++i) {
    // Only the low byte of each character is used, so 0x141 maps at index 0x41. A later pair for
    // the same byte overwrites an earlier one.
    if (from[i] < 0 || to[i] < 0) {
      allValid = false;
      continue;
    }
    mCharMap[size_t(from[i] & 0xFF)] = uint8_t(to[i] & 0xFF);
  }
  return allValid || Error(L"Invalid Paramater Type");
}

bool FontData::CmdCreateLayer(const Params& p) {
  std::wstring name;
  if (!DataToString(p[1].get(), &name)) return false;
  std::wstring key = ToUpper(name);
  // Names are unique regardless of case, and a repeat is an error rather than a replacement.
  if (mFontLayerMap.count(key) != 0) return Error(L"Layer Already Exists");
  // The map holds a raw pointer that stays valid when the vector grows, because the unique_ptr
  // keeps the layer in place.
  mFontLayerList.push_back(std::make_unique<FontLayer>());
  mFontLayerMap[key] = mFontLayerList.back().get();
  return true;
}

bool FontData::CmdCreateLayerFrom(const Params& p) {
  std::wstring name;
  FontLayer* source = nullptr;
  if (!DataToString(p[1].get(), &name) || !GetLayer(p[2].get(), &source)) return false;
  std::wstring key = ToUpper(name);
  if (mFontLayerMap.count(key) != 0) return Error(L"Layer Already Exists");
  // The new layer copies the source as it is now; later changes to either layer do not reach the
  // other.
  mFontLayerList.push_back(std::make_unique<FontLayer>(*source));
  mFontLayerMap[key] = mFontLayerList.back().get();
  return true;
}

bool FontData::CmdLayerTags(const Params& p, bool required) {
  FontLayer* layer = nullptr;
  std::vector<std::wstring> tags;
  if (!GetLayer(p[1].get(), &layer) || !DataToStringVector(p[2].get(), &tags)) return false;
  auto& list = required ? layer->mRequiredTags : layer->mExcludedTags;
  // Tags are upper-cased and appended, so repeated commands add to the list.
  for (const auto& tag : tags) list.push_back(ToUpper(tag));
  return true;
}

bool FontData::CmdLayerPointRange(const Params& p) {
  FontLayer* layer = nullptr;
  int minSize = 0;
  int maxSize = 0;
  if (!GetLayer(p[1].get(), &layer) || !DataToInt(p[2].get(), &minSize) || !DataToInt(p[3].get(), &maxSize))
    return false;
  layer->mMinPointSize = minSize;
  layer->mMaxPointSize = maxSize;
  return true;
}

bool FontData::CmdLayerSetImage(const Params& p) {
  FontLayer* layer = nullptr;
  std::wstring fileName;
  if (!GetLayer(p[1].get(), &layer) || !DataToString(p[2].get(), &fileName)) return false;
  // The image file is looked up next to the descriptor: with descriptor fonts/a.txt and name
  // a.png, the path is fonts/a.png.
  std::string path = FolderOf(mSourceFile) + Narrow(fileName, fileName.size());
  // Images are cached by full path, so layers naming the same file share one image. A failed load
  // is not cached.
  auto found = mImageMap.find(path);
  if (found == mImageMap.end()) {
    std::unique_ptr<Image> image = mResources.mLoadImage ? mResources.mLoadImage(path) : nullptr;
    if (image == nullptr) return Error(L"Failed to Load Image");
    found = mImageMap.emplace(path, std::move(image)).first;
  }
  layer->mImage = found->second.get();
  return true;
}

bool FontData::CmdLayerSetDrawMode(const Params& p) {
  FontLayer* layer = nullptr;
  int mode = 0;
  if (!GetLayer(p[1].get(), &layer) || !DataToInt(p[2].get(), &mode)) return false;
  if (mode != DRAWMODE_NORMAL && mode != DRAWMODE_ADDITIVE) return Error(L"Invalid Paramater Type");
  layer->mDrawMode = mode;
  return true;
}

bool FontData::CmdLayerSetColor(const Params& p, bool multiply) {
  FontLayer* layer = nullptr;
  Color color;
  if (!GetLayer(p[1].get(), &layer) || !GetColor(p[2].get(), &color)) return false;
  (multiply ? layer->mColorMult : layer->mColorAdd) = color;
  return true;
}

// member selects which int field of FontLayer receives the value, so one method serves several
// commands.
bool FontData::CmdLayerSetInt(const Params& p, int FontLayer::*member) {
  FontLayer* layer = nullptr;
  int value = 0;
  if (!GetLayer(p[1].get(), &layer) || !DataToInt(p[2].get(), &value)) return false;
  layer->*member = value;
  return true;
}

bool FontData::CmdLayerSetOffset(const Params& p) {
  FontLayer* layer = nullptr;
  std::vector<int> point;
  if (!GetLayer(p[1].get(), &layer) || !DataToIntVector(p[2].get(), &point)) return false;
  if (point.size() != 2) return Error(L"Invalid Paramater Type");
  layer->mOffset = Point(point[0], point[1]);
  return true;
}

bool FontData::CmdLayerSetCharInts(const Params& p, int CharData::*member) {
  FontLayer* layer = nullptr;
  std::vector<int> chars;
  std::vector<int> values;
  if (!GetLayer(p[1].get(), &layer) || !GetCharList(p[2].get(), &chars) ||
      !DataToIntVector(p[3].get(), &values))
    return false;
  return ApplyPerChar(chars, values, [&](wchar_t c, int value) {
    // SetCharData returns null for characters above 0xFFFF, which are skipped without error.
    if (CharData* data = layer->SetCharData(c)) data->*member = value;
    return true;
  });
}

bool FontData::CmdLayerSetImageMap(const Params& p) {
  FontLayer* layer = nullptr;
  std::vector<int> chars;
  std::vector<Rect> rects;
  if (!GetLayer(p[1].get(), &layer) || !GetCharList(p[2].get(), &chars) || !GetRects(p[3].get(), &rects))
    return false;
  // The image must come from an earlier LAYERSETIMAGE, because the rectangles are checked against
  // its size.
  if (layer->mImage == nullptr) return Error(L"Layer image not set");
  const Image& image = *layer->mImage;
  bool ok = ApplyPerChar(chars, rects, [&](wchar_t c, const Rect& rect) {
    // 64-bit sums: a rectangle near the int limits must not wrap into bounds.
    if (rect.mX < 0 || rect.mY < 0 || rect.mWidth < 0 || rect.mHeight < 0 ||
        int64_t(rect.mX) + rect.mWidth > image.mWidth || int64_t(rect.mY) + rect.mHeight > image.mHeight)
      return Error(L"Image rectangle out of bounds");
    if (CharData* data = layer->SetCharData(c)) data->mImageRect = rect;
    return true;
  });
  // Recomputed over every entry of the layer even when a rectangle failed: the greatest rectangle
  // height plus vertical offset, so a glyph 16 high at offset y 2 gives 18. Offsets set after this
  // command count only at the next image map.
  int defaultHeight = 0;
  layer->ForEachChar([&](wchar_t, const CharData& data) {
    defaultHeight = std::max(defaultHeight, data.mImageRect.mHeight + data.mOffset.mY);
  });
  layer->mDefaultHeight = defaultHeight;
  return ok;
}

bool FontData::CmdLayerSetCharOffsets(const Params& p) {
  FontLayer* layer = nullptr;
  std::vector<int> chars;
  std::vector<Point> offsets;
  if (!GetLayer(p[1].get(), &layer) || !GetCharList(p[2].get(), &chars) || !GetPoints(p[3].get(), &offsets))
    return false;
  return ApplyPerChar(chars, offsets, [&](wchar_t c, const Point& offset) {
    if (CharData* data = layer->SetCharData(c)) data->mOffset = offset;
    return true;
  });
}

// Every pair is applied, including pairs whose first character has no glyph
// yet: the kerning is there when a later command gives it one.
bool FontData::CmdLayerSetKerningPairs(const Params& p) {
  FontLayer* layer = nullptr;
  std::vector<std::wstring> pairs;
  std::vector<int> offsets;
  if (!GetLayer(p[1].get(), &layer) || !DataToStringVector(p[2].get(), &pairs) ||
      !DataToIntVector(p[3].get(), &offsets))
    return false;
  if (pairs.size() != offsets.size()) return Error(L"List Size Mismatch");
  for (size_t i = 0; i < pairs.size(); ++i) {
    // Each pair must be exactly two characters after unquoting, like 'AV'. The first bad pair
    // stops the command and keeps the earlier pairs.
    if (pairs[i].size() != 2) return Error(L"Invalid Paramater Type");
    // The offset is stored on the first character, keyed by the second character that follows it.
    if (CharData* data = layer->SetCharData(pairs[i][0])) data->SetKerningOffset(pairs[i][1], offsets[i]);
  }
  return true;
}

}  // namespace vantor
