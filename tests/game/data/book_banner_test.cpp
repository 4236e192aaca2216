/*
 * Tests how the spell-and-award book and the win and start banner rows are loaded, using a fake
 * image cache in place of the real one. The book test checks that icons resolve to the cache's
 * picture or to null, and that header and text numbers resolve through CGameTexts. It also checks
 * that entries keep file order and that a damaged file yields no spells. The banner tests check
 * that the shared position comes from the start file and that named pictures are requested, win
 * row first. A missing or damaged file leaves empty rows at position 150.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/graphics/image.h"
#include "game/data/banner_rows.h"
#include "game/data/book.h"
#include "game/data/game_texts.h"
#include "game/data/image_cache.h"
#include "tests/support/temp_dir.h"

namespace zorvik {
namespace {

// Knows a fixed set of pictures and records every request.
class FakeImageCache final : public CImageCache {
 public:
  // Logs the path before the lookup, so a miss appears in mRequests too; the pointer returned
  // points into the std::map, whose nodes stay put as entries are added.
  vantor::Image* GetImage(const std::string& path) override {
    mRequests.push_back(path);
    auto found = mImages.find(path);
    return found == mImages.end() ? nullptr : &found->second;
  }
  std::map<std::string, vantor::Image> mImages;
  std::vector<std::string> mRequests;
};

TEST(Book, PagesResolveIconsAndTextsInFileOrder) {
  zorvik_test::TempDir dir;
  CGameTexts texts;
  texts.LoadFromText(L"10 Freeze\n11 Stops every ball\n20 Gold\n");
  FakeImageCache images;
  // operator[] default-constructs an Image under this key, which is enough for the cache to know
  // it; the test compares pointer identity, never content.
  images.mImages["images/book/freeze"];

  CBook book;
  LoadBook(book, texts, images,
           dir.Write("book.xml",
                     "<book><Spells><a icon=\"images/book/freeze\" header=\"10\" text=\"11\"/>"
                     "<b icon=\"images/book/missing\" text=\"99\"/></Spells>"
                     "<Awards><x header=\"20\"/></Awards></book>"));
  ASSERT_EQ(book.mSpells.size(), 2u);
  EXPECT_EQ(book.mSpells[0].mIcon, &images.mImages["images/book/freeze"]);
  EXPECT_EQ(book.mSpells[0].mHeader, L"Freeze");
  EXPECT_EQ(book.mSpells[0].mText, L"Stops every ball");
  // The second spell's icon path is unknown to the cache and its text number 99 is absent from the
  // texts, so both come back empty rather than failing the load.
  EXPECT_EQ(book.mSpells[1].mIcon, nullptr);
  EXPECT_EQ(book.mSpells[1].mText, L"");
  ASSERT_EQ(book.mAwards.size(), 1u);
  EXPECT_EQ(book.mAwards[0].mHeader, L"Gold");
  EXPECT_EQ(book.mAwards[0].mIcon, nullptr);

  CBook empty;
  // The unclosed document is rejected as a whole: not even the lone spell element is kept.
  LoadBook(empty, texts, images, dir.Write("bad.xml", "<book><Spells><a/>"));
  EXPECT_TRUE(empty.mSpells.empty());
}

TEST(BannerRows, StartFileSetsTheSharedPositionAndPicturesArePreloaded) {
  zorvik_test::TempDir dir;
  FakeImageCache images;
  CBannerRows rows;
  LoadBannerRows(
      rows, images,
      dir.Write("win.xml",
                "<row pos_y=\"90\"><i name=\"images/win/w\" width=\"120\"/><i width=\"5\"/></row>"),
      dir.Write("start.xml", "<row pos_y=\"210.5\"><i name=\"images/start/go\"/></row>"));
  // The win file's pos_y of 90 is ignored; only the start file sets the position both rows share.
  EXPECT_FLOAT_EQ(rows.mPosY, 210.5f);
  ASSERT_EQ(rows.mWinRow.size(), 2u);
  EXPECT_EQ(rows.mWinRow[0].mImageName, "images/win/w");
  EXPECT_FLOAT_EQ(rows.mWinRow[0].mWidth, 120.0f);
  EXPECT_EQ(rows.mWinRow[1].mImageName, "");
  EXPECT_FLOAT_EQ(rows.mWinRow[1].mWidth, 5.0f);
  ASSERT_EQ(rows.mStartRow.size(), 1u);
  EXPECT_FLOAT_EQ(rows.mStartRow[0].mWidth, 0.0f);
  // The second win item has no name and is not requested, so an empty name never reaches the
  // cache.
  EXPECT_EQ(images.mRequests, (std::vector<std::string>{"images/win/w", "images/start/go"}));
}

TEST(BannerRows, MissingFilesLeaveEmptyRowsAtTheDefaultPosition) {
  zorvik_test::TempDir dir;
  FakeImageCache images;
  CBannerRows rows;
  // The win file does not exist and the start file is cut off mid-tag; neither supplies a row, and
  // the position falls back to 150.
  LoadBannerRows(rows, images, dir.Path("none.xml"), dir.Write("start.xml", "<row pos_y=\"7\""));
  EXPECT_FLOAT_EQ(rows.mPosY, 150.0f);
  EXPECT_TRUE(rows.mWinRow.empty());
  EXPECT_TRUE(rows.mStartRow.empty());
}

}  // namespace
}  // namespace zorvik
