// Helpers for font tests: descriptors written to a scratch folder, glyph images
// that exist only as sizes, and a destination image that records its blits.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/font/font_data.h"
#include "engine/graphics/image.h"

namespace vantor::testing {

// Writes bytes to a file of this test's scratch folder and returns its path.
inline std::string WriteScratchFile(const std::string& name, const std::string& bytes) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "font_tests" /
                                 (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::create_directories(folder);
  std::filesystem::path path = folder / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

// Serves every requested glyph image as a blank image of one size, except
// paths containing "missing"; remembers what was asked and what was shown.
struct FakeFontHost {
  int mImageWidth = 64;
  int mImageHeight = 16;
  std::vector<std::string> mLoadedPaths;
  std::vector<std::string> mErrors;

  FontResources Resources() {
    FontResources resources;
    resources.mLoadImage = [this](const std::string& path) -> std::unique_ptr<Image> {
      mLoadedPaths.push_back(path);
      if (path.find("missing") != std::string::npos) return nullptr;
      auto image = std::make_unique<Image>();
      image->mWidth = mImageWidth;
      image->mHeight = mImageHeight;
      image->mFilePath = path;
      return image;
    };
    resources.mShowError = [this](const std::string& message) { mErrors.push_back(message); };
    return resources;
  }
};

struct BltCall {
  const Image* mSource;
  int mX;
  int mY;
  Rect mSrcRect;
  Color mColor;
  int mDrawMode;
};

class RecordingImage final : public Image {
 public:
  RecordingImage(int width, int height) {
    mWidth = width;
    mHeight = height;
  }
  void Blt(Image* source, int x, int y, const Rect& srcRect, const Color& color, int drawMode) override {
    mCalls.push_back(BltCall{source, x, y, srcRect, color, drawMode});
  }
  // Glyphs arrive here at whole-pixel positions; what lies outside the clip is not drawn.
  void BltF(Image* source, float x, float y, const Rect& srcRect, const Rect& clip, const Color& color,
            int drawMode) override {
    if (Rect(int(x), int(y), srcRect.mWidth, srcRect.mHeight).Intersects(clip))
      mCalls.push_back(BltCall{source, int(x), int(y), srcRect, color, drawMode});
  }
  std::vector<BltCall> mCalls;
};

}  // namespace vantor::testing
