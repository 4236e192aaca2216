// The numbered text table ("data/gametexts.txt", UTF-16).
#include <string>

#include "game/data/game_texts.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Load reads from a path, so the bytes go to a scratch file first.
  const std::string path = zorvik_fuzz::WriteScratchFile("gametexts.txt", zorvik_fuzz::AsText(data, size));
  zorvik::CGameTexts texts;
  texts.Load(path);
  // Negative, zero, small and huge numbers ask for texts the input may never define.
  for (int number : {-1, 0, 1, 2, 100, 1000, 1 << 30}) texts.GetText(number);
  return 0;
}
