// A font drawn from glyph images described by a font descriptor, at any point
// size and scale, restricted to the layers its tags select.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/font/font_data.h"
#include "engine/graphics/font.h"

namespace vantor {

// One layer selected by Prepare, with its glyphs at the font's size.
class ActiveFontLayer final {
 public:
  ActiveFontLayer() = default;
  ActiveFontLayer(const ActiveFontLayer&) = delete;
  ActiveFontLayer& operator=(const ActiveFontLayer&) = delete;
  ActiveFontLayer(ActiveFontLayer&&) = default;
  ActiveFontLayer& operator=(ActiveFontLayer&&) = default;

  // The source rectangle of c within mScaledImage; empty without data.
  Rect GetScaledCharRect(wchar_t c) const;
  void SetScaledCharRect(wchar_t c, const Rect& rect);

  FontLayer* mBaseFontLayer = nullptr;
  Image* mScaledImage = nullptr;  // the layer image itself unless mOwnsImage
  bool mOwnsImage = false;
  double mScale = 1.0;  // the layer's size factor

 private:
  using RectPage = std::array<Rect, 256>;
  std::array<std::unique_ptr<RectPage>, 256> mScaledCharImageRects;
  std::unique_ptr<Image> mOwnedImage;

  friend class ImageFont;
};

class ImageFont : public Font {
 public:
  // Reads the descriptor at path. A font whose descriptor failed measures
  // every string as 0 and draws nothing.
  ImageFont(FontResources resources, const std::string& path);
  ImageFont(const ImageFont& other);
  ImageFont& operator=(const ImageFont&) = delete;
  ~ImageFont() override;

  // The metrics follow the point size, scale and tags of the moment.
  int GetAscent() override;
  int GetAscentPadding() override;
  int GetDescent() override;
  int GetHeight() override;
  int GetLineSpacingOffset() override;
  int GetLineSpacing() override;
  int StringWidth(const std::wstring& text) override;
  int CharWidthKern(wchar_t c, wchar_t previous) override;
  void DrawString(Graphics* g, int x, int y, const std::wstring& text, const Color& color,
                  const Rect& clip) override;
  void DrawString(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                  const Rect& clip) override;
  std::unique_ptr<Font> Duplicate() override;

  virtual void Prepare();
  // outRects receives each glyph's place, outWidth the pen's travel; both may be none.
  virtual void DrawStringEx(Graphics* g, int x, int y, const std::wstring& text, const Color& color,
                            const Rect& clip, std::vector<Rect>* outRects, int* outWidth);
  virtual void DrawStringEx(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                            const Rect& clip, std::vector<Rect>* outRects, int* outWidth);
  virtual void SetPointSize(int pointSize);
  virtual int GetPointSize() { return mPointSize; }
  virtual void SetScale(double scale);
  virtual int GetDefaultPointSize();
  virtual bool AddTag(const std::wstring& tag);
  virtual bool RemoveTag(const std::wstring& tag);
  virtual bool HasTag(const std::wstring& tag);
  virtual std::wstring GetDefine(const std::wstring& name);
  virtual void EnsurePrepared();

  bool IsInitialized() const { return mFontData->mInitialized; }
  // The glyph records one draw call can hold; later glyphs are dropped.
  static constexpr int kGlyphPoolSize = 4096;

  std::shared_ptr<FontData> mFontData;
  int mPointSize = 0;
  std::vector<std::wstring> mTags;
  double mScale = 1.0;
  std::vector<ActiveFontLayer> mActiveLayers;
  bool mActiveListValid = false;
  bool mWhitenScaledImages = false;

 private:
  bool LayerSelected(const FontLayer& layer) const;
  void ScaleLayer(ActiveFontLayer* active);
  void DrawGlyphs(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                  const Rect& clip, std::vector<Rect>* outRects, int* outWidth);
};

}  // namespace vantor
