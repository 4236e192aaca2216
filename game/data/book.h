// The pages of the spell and award book from "data/book.xml": an icon and two
// numbered texts each, resolved once at start-up.
#pragma once

#include <string>
#include <vector>

namespace vantor {
class Image;
}

namespace zorvik {

class CGameTexts;
class CImageCache;

inline constexpr const char* kBookFile = "data/book.xml";

struct CBookEntry {
  vantor::Image* mIcon = nullptr;  // owned by the image cache; none when absent or unloadable
  std::wstring mText;
  std::wstring mHeader;
};

struct CBook {
  std::vector<CBookEntry> mSpells;  // in file order
  std::vector<CBookEntry> mAwards;
};

// Appends the pages of the "Spells" and "Awards" children; a file that cannot
// be read adds nothing. Icons are loaded into the cache now.
void LoadBook(CBook& book, const CGameTexts& texts, CImageCache& images, const std::string& path = kBookFile);

}  // namespace zorvik
