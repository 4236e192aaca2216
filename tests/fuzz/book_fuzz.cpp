// The spell and award book ("data/book.xml"); the input's second part is the
// text table its pages name.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/book.h"
#include "game/data/game_texts.h"
#include "tests/fuzz/fake_image_cache.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> parts = zorvik_fuzz::SplitParts(zorvik_fuzz::AsText(data, size), 2);
  const std::string path = zorvik_fuzz::WriteScratchFile("book.xml", parts[0]);
  zorvik::CGameTexts texts;
  texts.Load(zorvik_fuzz::WriteScratchFile("gametexts.txt", parts[1]));
  zorvik_fuzz::MissingImageCache images;
  zorvik::CBook book;
  zorvik::LoadBook(book, texts, images, path);
  return 0;
}
