// Font descriptors: the command language and every font command, with glyph
// pictures that exist only as sizes.
#include <memory>
#include <string>

#include "engine/font/font_data.h"
#include "engine/graphics/image.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = zorvik_fuzz::WriteScratchFile("fonts/font.txt", zorvik_fuzz::AsText(data, size));
  vantor::FontResources resources;
  resources.mLoadImage = [](const std::string& imagePath) -> std::unique_ptr<vantor::Image> {
    auto image = std::make_unique<vantor::Image>();
    image->mWidth = 64 + int(imagePath.size() % 7) * 16;
    image->mHeight = 16;
    return image;
  };
  resources.mShowError = [](const std::string&) {};
  vantor::FontData font(std::move(resources));
  font.Load(path);
  return 0;
}
