// The files the game cannot start without: the tunables, the text table, the
// book, the first level, the main font and a picture that only the archive
// holds (so a missing "main.pak" is noticed). The application checks them
// at start-up and names the first one missing.
#pragma once

#include <string>
#include <vector>

namespace zorvik {

inline std::vector<std::string> RequiredDataFiles() {
  return {"data/gameSettings.xml", "data/gametexts.txt", "data/book.xml", "data/levels/level_1.xml",
          "fonts/simplefont.txt", "images/tube.png"};
}

}  // namespace zorvik
