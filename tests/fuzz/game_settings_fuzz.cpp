// The game's tunables ("data/gameSettings.xml") with its map markers.
#include <string>

#include "game/data/game_settings.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = zorvik_fuzz::WriteScratchFile("gameSettings.xml", zorvik_fuzz::AsText(data, size));
  zorvik::CGameSettings settings;
  zorvik::LoadGameSettings(settings, path);
  // Each map marker's level file name also goes through LevelNumberFromFileName, so names read
  // from the input reach that parser too.
  for (const zorvik::CMapSetting& marker : settings.mMapSettings) zorvik::LevelNumberFromFileName(marker.mLevelFile);
  return 0;
}
