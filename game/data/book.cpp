/*
 * Builds the spell and award pages of the book from an XML tree. Each child of the Spells and
 * Awards nodes becomes one entry, its icon taken from the image cache and its text and header
 * looked up by number in the game texts.
 */
#include "game/data/book.h"

#include "game/data/game_texts.h"
#include "game/data/image_cache.h"
#include "game/data/xml_tree.h"

namespace zorvik {

namespace {

CBookEntry ReadPage(const CXmlNode& page, const CGameTexts& texts, CImageCache& images) {
  CBookEntry entry;
  std::string icon;
  // An absent attribute leaves that field null or empty.
  if (page.ReadString("icon", icon)) entry.mIcon = images.GetImage(icon);
  int number = 0;
  if (page.ReadInt("text", number)) entry.mText = texts.GetText(number);
  if (page.ReadInt("header", number)) entry.mHeader = texts.GetText(number);
  return entry;
}

void ReadPages(const CXmlNode* list, std::vector<CBookEntry>& pages, const CGameTexts& texts,
               CImageCache& images) {
  if (list == nullptr) return;
  for (int i = 0; i < list->GetChildCount(); ++i)
    pages.push_back(ReadPage(*list->GetChild(i), texts, images));
}

}  // namespace

void LoadBook(CBook& book, const CGameTexts& texts, CImageCache& images, const std::string& path) {
  std::unique_ptr<CXmlNode> root = LoadXmlTree(path);
  if (root == nullptr) return;
  ReadPages(root->FindChild("Spells"), book.mSpells, texts, images);
  ReadPages(root->FindChild("Awards"), book.mAwards, texts, images);
}

}  // namespace zorvik
