// The banner picture rows: the input's first part is "data/win_images.xml",
// its second "data/start_images.xml".
#include <string>
#include <string_view>
#include <vector>

#include "game/data/banner_rows.h"
#include "tests/fuzz/fake_image_cache.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // SplitParts always returns exactly two parts, empty when the separator is missing, so parts[1]
  // is always valid.
  const std::vector<std::string_view> parts = zorvik_fuzz::SplitParts(zorvik_fuzz::AsText(data, size), 2);
  // The loader reads only from paths, so each part is written out as a scratch file first.
  const std::string win = zorvik_fuzz::WriteScratchFile("win_images.xml", parts[0]);
  const std::string start = zorvik_fuzz::WriteScratchFile("start_images.xml", parts[1]);
  // Every image lookup misses, so the rows load without any pictures.
  zorvik_fuzz::MissingImageCache images;
  zorvik::CBannerRows rows;
  zorvik::LoadBannerRows(rows, images, win, start);
  return 0;
}
