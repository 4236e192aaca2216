// Level files: the basics, the story level, then every survival stage the
// file holds, as a board reads them.
#include <string>

#include "game/data/level_desc.h"
#include "game/data/level_reader.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = zorvik_fuzz::WriteScratchFile("level_7.xml", zorvik_fuzz::AsText(data, size));
  {
    zorvik::CLevelDesc desc;
    zorvik::CCarriedLevelValues carried;
    zorvik::ReadLevelBasics(path, desc);
    zorvik::ReadLevelMain(path, 1, desc, carried);
  }
  zorvik::CLevelDesc desc;
  zorvik::CCarriedLevelValues carried;
  zorvik::ReadLevelBasics(path, desc);
  bool first = true;
  for (int stage = 0; stage < 200; ++stage, first = false) {
    if (!zorvik::ReadSurvivalStage(first, desc, carried).mFound) break;
  }
  return 0;
}
