/*
 * Exercises PakInterface, which serves reads from the archives added to it and falls back to the
 * disk for names no archive holds. A fixture gives each test a temporary folder and one interface.
 * Archives are built in memory by PakArchiveBuilder, encoded and written to that folder, then
 * added by path. Files are then read through OpenFile, ReadBytes and CloseFile, and searched
 * through FindFirst, FindNext and EndFind. The checks cover how names are spelled, seeking, text
 * reads, broken archives, and the process-wide instance that the free functions use.
 */
#include "engine/pak/pak_interface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "tests/support/pak_archive_builder.h"
#include "tests/support/temp_dir.h"

namespace vantor {
namespace {

using zorvik_test::PakArchiveBuilder;
using zorvik_test::TempDir;

// Returns a file's whole content, or "<missing>" when OpenFile gives null. The loop stops only
// when ReadBytes returns zero, so every chunk of the file is appended.
std::string ReadAll(PakInterface& pak, const std::string& name) {
  PakFile* file = pak.OpenFile(name.c_str(), "rb");
  if (file == nullptr) return "<missing>";
  std::string text;
  char buffer[7];  // small, so reads cross buffer ends
  size_t got;
  while ((got = pak.ReadBytes(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  pak.CloseFile(file);
  return text;
}

class PakInterfaceTest : public ::testing::Test {
 protected:
  // Encodes the built archive, writes it into the fixture's folder and returns the path that
  // dir.Write gives back, ready for AddArchive.
  std::string WriteArchive(const PakArchiveBuilder& builder, const char* name = "test.pak") {
    return dir.Write(name, builder.BuildEncoded());
  }

  // Members are destroyed in reverse order, so pak goes before dir.
  TempDir dir;
  PakInterface pak;
};

TEST_F(PakInterfaceTest, OneArchivedFileAnswersToEverySpellingOfItsName) {
  ASSERT_TRUE(pak.AddArchive(WriteArchive(PakArchiveBuilder().Add("images\\x.png", "picture bytes"))));
  // The entry is stored with a backslash. Lookups that differ in case, that use forward or doubled
  // slashes, or that step into a folder and back out all reach the same bytes.
  for (const char* name : {"Images/X.PNG", "images\\x.png", "images//x.png", "IMAGES\\sub\\..\\X.png"}) {
    EXPECT_EQ(ReadAll(pak, name), "picture bytes") << name;
  }
  // Any read mode opens the archived entry, in either case and with or without "t".
  for (const char* mode : {"r", "RB", "rt"}) {
    PakFile* file = pak.OpenFile("images/x.png", mode);
    ASSERT_NE(file, nullptr) << mode;
    pak.CloseFile(file);
  }
}

// Pages handed back are read from the file again: a file open across the
// release and one opened after it read what the archive holds.
TEST_F(PakInterfaceTest, ReleasedPagesAreReadAgainFromTheFile) {
  const std::string big(20000, 'x');
  ASSERT_TRUE(pak.AddArchive(WriteArchive(PakArchiveBuilder().Add("a.txt", "first").Add("big.bin", big))));
  EXPECT_EQ(ReadAll(pak, "big.bin"), big);
  PakFile* open = pak.OpenFile("a.txt", "rb");
  ASSERT_NE(open, nullptr);
  char head[3];
  ASSERT_EQ(pak.ReadBytes(head, 1, 3, open), 3u);
  // Pages are released while a.txt is open with "fir" already read. The next read must still give
  // the remaining two bytes, "st".
  pak.ReleasePages();
  char rest[3] = {};
  EXPECT_EQ(pak.ReadBytes(rest, 1, 3, open), 2u);
  EXPECT_EQ(std::string(head, 3) + std::string(rest, 2), "first");
  pak.CloseFile(open);
  // Reading the big file again through a newly opened handle checks that the released pages are
  // fetched again.
  EXPECT_EQ(ReadAll(pak, "big.bin"), big);
}

TEST_F(PakInterfaceTest, LaterArchiveReplacesAnEntryOfTheSameName) {
  ASSERT_TRUE(
      pak.AddArchive(WriteArchive(PakArchiveBuilder().Add("a.txt", "old").Add("b.txt", "kept"), "1.pak")));
  // "A.TXT" matches "a.txt" without regard to case, so the second archive replaces that entry.
  // b.txt is absent from the second archive and stays reachable from the first.
  ASSERT_TRUE(pak.AddArchive(WriteArchive(PakArchiveBuilder().Add("A.TXT", "new"), "2.pak")));
  EXPECT_EQ(ReadAll(pak, "a.txt"), "new");
  EXPECT_EQ(ReadAll(pak, "b.txt"), "kept");
}

TEST_F(PakInterfaceTest, WrongMagicOrVersionContributesNothingAndDiskFilesAreStillFound) {
  const struct {
    const char* what;
    PakArchiveBuilder builder;
  } cases[] = {
      {"magic", PakArchiveBuilder().Magic(0x12345678).Add("data.txt", "archived")},
      {"version", PakArchiveBuilder().Version(1).Add("data.txt", "archived")},
  };
  // The same name lies on the disk and is reached by its full path, showing that a refused archive
  // leaves disk lookups working.
  dir.Write("data.txt", "on disk");
  for (const auto& c : cases) {
    EXPECT_FALSE(pak.AddArchive(WriteArchive(c.builder))) << c.what;
    // A refused archive adds none of its entries, so the list stays empty after each case.
    EXPECT_TRUE(pak.ListArchivedFiles().empty()) << c.what;
    EXPECT_EQ(ReadAll(pak, dir.Path("data.txt")), "on disk") << c.what;
  }
  // A path to an archive that does not exist is refused as well.
  EXPECT_FALSE(pak.AddArchive(dir.Path("missing.pak")));
}

TEST_F(PakInterfaceTest, SeekClampsToTheFileAndEndThenTellGivesTheSize) {
  ASSERT_TRUE(pak.AddArchive(WriteArchive(PakArchiveBuilder().Add("f", "0123456789"))));
  PakFile* file = pak.OpenFile("f", "rb");
  ASSERT_NE(file, nullptr);
  const struct {
    long offset;
    int origin;
    long expected;
  } seeks[] = {
      {0, SEEK_END, 10},  {-3, SEEK_END, 7}, {2, SEEK_CUR, 9},   {5, SEEK_CUR, 10},
      {-20, SEEK_CUR, 0}, {4, SEEK_SET, 4},  {99, SEEK_SET, 10}, {-1, SEEK_SET, 0},
  };
  // Worked on the 10-byte file: from the end, 0 gives 10 and -3 gives 7. From 7, +2 gives 9 and +5
  // is clamped to 10. From the current position, -20 is clamped to 0. From the start, 99 is
  // clamped to 10 and -1 to 0. Every seek returns 0, even when it was clamped.
  for (const auto& s : seeks) {
    EXPECT_EQ(pak.SeekFile(file, s.offset, s.origin), 0);
    EXPECT_EQ(pak.TellFile(file), s.expected) << s.offset << " from " << s.origin;
  }
  // The last seek left the position at 0, so the file is not at its end; seeking to the end then
  // makes AtEnd true.
  EXPECT_FALSE(pak.AtEnd(file));
  pak.SeekFile(file, 0, SEEK_END);
  EXPECT_TRUE(pak.AtEnd(file));
  pak.CloseFile(file);
}

TEST_F(PakInterfaceTest, ReadStopsAtTheEndAndCountsWholeElements) {
  ASSERT_TRUE(pak.AddArchive(WriteArchive(PakArchiveBuilder().Add("f", "abcdefg"))));
  PakFile* file = pak.OpenFile("f", "rb");
  char buffer[16] = {};
  // Two elements of two bytes take "abcd". The next call asks for eight elements but only "efg"
  // remains, so it counts one whole element, while the buffer shows that all three bytes were
  // copied.
  EXPECT_EQ(pak.ReadBytes(buffer, 2, 2, file), 2u);
  EXPECT_EQ(pak.ReadBytes(buffer, 2, 8, file), 1u);  // three bytes left: one whole element
  EXPECT_EQ(std::string(buffer, 3), "efg");
  // At the end nothing more is read, and an element size of zero also gives zero.
  EXPECT_EQ(pak.ReadBytes(buffer, 1, 8, file), 0u);
  EXPECT_EQ(pak.ReadBytes(buffer, 0, 8, file), 0u);
  pak.CloseFile(file);
}

TEST_F(PakInterfaceTest, TextReadsDropCarriageReturns) {
  ASSERT_TRUE(pak.AddArchive(WriteArchive(PakArchiveBuilder().Add("t.txt", "first\r\nsecond line\r\nx"))));
  // In "rt" mode each "\r\n" reaches the caller as "\n".
  PakFile* file = pak.OpenFile("t.txt", "rt");
  char line[64];
  ASSERT_NE(pak.GetLine(line, sizeof line, file), nullptr);
  EXPECT_STREQ(line, "first\n");
  ASSERT_NE(pak.GetLine(line, 7, file), nullptr);  // room for six characters
  EXPECT_STREQ(line, "second");
  // The line that was cut off continues where the previous call stopped.
  ASSERT_NE(pak.GetLine(line, sizeof line, file), nullptr);
  EXPECT_STREQ(line, " line\n");
  // The last line ends without a newline, so "x" is followed directly by the end of the file.
  EXPECT_EQ(pak.GetChar(file), 'x');
  EXPECT_EQ(pak.UngetChar('?', file), '?');  // steps back; the character is not stored
  EXPECT_EQ(pak.GetChar(file), 'x');
  // Once "x" has been read again the file is exhausted: GetChar gives EOF and GetLine gives null.
  EXPECT_EQ(pak.GetChar(file), EOF);
  EXPECT_EQ(pak.GetLine(line, sizeof line, file), nullptr);
  pak.CloseFile(file);
}

TEST_F(PakInterfaceTest, DiskFilesReadTheSameTextAsArchivedOnes) {
  dir.Write("t.txt", "first\r\nsecond");
  // A disk file outside every archive, opened with "r". Its "\r\n" is reduced to "\n" as for an
  // archived file, and the last line, which has no newline, comes back as it stands.
  PakFile* file = pak.OpenFile(dir.Path("t.txt").c_str(), "r");
  ASSERT_NE(file, nullptr);
  char line[64];
  ASSERT_NE(pak.GetLine(line, sizeof line, file), nullptr);
  EXPECT_STREQ(line, "first\n");
  ASSERT_NE(pak.GetLine(line, sizeof line, file), nullptr);
  EXPECT_STREQ(line, "second");
  EXPECT_EQ(pak.GetLine(line, sizeof line, file), nullptr);
  pak.CloseFile(file);
}

TEST_F(PakInterfaceTest, WriteModesAndUnarchivedNamesGoToTheDisk) {
  // The archive holds an entry under the full disk path of out.txt, yet opening that path with
  // "wb" creates the real file on the disk.
  ASSERT_TRUE(pak.AddArchive(WriteArchive(PakArchiveBuilder().Add(dir.Path("out.txt"), "archived"))));
  PakFile* file = pak.OpenFile(dir.Path("out.txt").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  pak.CloseFile(file);
  EXPECT_TRUE(std::filesystem::exists(dir.Path("out.txt")));
  // A read of a name found neither in an archive nor on the disk gives null.
  EXPECT_EQ(pak.OpenFile(dir.Path("nowhere.txt").c_str(), "rb"), nullptr);
}

TEST_F(PakInterfaceTest, DiskNamesIgnoreCaseAndAcceptBackslashes) {
  // The file lies under mixed-case folders. Each spelling below differs from it in case, in
  // separators or in doubled slashes.
  dir.Write("Images/Sub/Tube.png", "disk picture");
  const std::string root = dir.Path("");
  for (const std::string& name :
       {root + "/images/sub/TUBE.PNG", root + "\\IMAGES\\sub\\tube.png", root + "//Images///Sub/Tube.png"}) {
    EXPECT_EQ(ReadAll(pak, name), "disk picture") << name;
  }
  // A write into a folder spelled in another case lands in the existing folder.
  PakFile* file = pak.OpenFile((root + "\\IMAGES\\new.txt").c_str(), "w");
  ASSERT_NE(file, nullptr);
  pak.CloseFile(file);
  // The new file lands in the existing Images folder and not in a separate IMAGES one.
  EXPECT_TRUE(std::filesystem::exists(dir.Path("Images/new.txt")));
}

TEST_F(PakInterfaceTest, ArchiveCanBeOpenedByItsOwnPath) {
  const std::string path = WriteArchive(PakArchiveBuilder().Add("a", "x"));
  ASSERT_TRUE(pak.AddArchive(path));
  // The archive file itself opens from the disk by the path it was added with. Seeking to its end
  // gives the size the file system reports.
  PakFile* file = pak.OpenFile(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  pak.SeekFile(file, 0, SEEK_END);
  EXPECT_EQ(pak.TellFile(file), static_cast<long>(std::filesystem::file_size(path)));
  pak.CloseFile(file);
  ASSERT_EQ(pak.ListArchivedFiles().size(), 1u);  // the archive is not one of its own files
}

// Archives whose directory does not fit the file: either refused whole, or
// every entry cut to the bytes really there. Run under the sanitizers, any
// read outside the mapping fails the suite.
TEST_F(PakInterfaceTest, MalformedDirectoriesAreRefusedOrClipped) {
  // Build gives the bytes unencoded so they can be altered below; each case is encoded with Encode
  // before it is written.
  const std::string good = PakArchiveBuilder().Add("a.txt", "hello").Add("b.txt", "world").Build();
  const size_t firstSizeField = 8 + 1 + 1 + 5;  // header, flags, length, "a.txt"
  // Worked: 15 + 4 + 8 + 1 = 28. That is the first size field, eight further bytes and the second
  // entry's flags byte, which brings the offset to the second entry's name length.
  const size_t secondNameLength = firstSizeField + 4 + 8 + 1;

  // Copies the archive with the first entry's size field replaced by the given value.
  auto withSize = [&](uint32_t size) {
    std::string bytes = good;
    std::memcpy(&bytes[firstSizeField], &size, 4);
    return bytes;
  };
  // Sets the second name's length and then cuts the file ten bytes past that byte, so the declared
  // name cannot fit.
  auto withNameLength = [&](uint8_t length) {
    std::string bytes = good;
    bytes[secondNameLength] = static_cast<char>(length);
    bytes.resize(secondNameLength + 10);  // the name runs past the end of the file
    return bytes;
  };
  auto cutAt = [&](size_t length) { return good.substr(0, length); };

  const struct {
    const char* what;
    std::string bytes;
    bool accepted;
    const char* a;
    const char* b;
  } cases[] = {
      {"intact", good, true, "hello", "world"},
      {"first size runs past the end", withSize(0xFFFFFFF0u), true, "helloworld", ""},
      {"first size a little too long", withSize(7), true, "hellowo", "rld"},
      {"data cut short", cutAt(good.size() - 3), true, "hello", "wo"},
      {"name length beyond the data", withNameLength(200), false, "", ""},
      {"directory without an end", cutAt(secondNameLength + 3), false, "", ""},
      {"header only", cutAt(8), false, "", ""},
      {"header cut short", cutAt(6), false, "", ""},
  };
  // Worked from the cases. With the first size at 7, a.txt takes "hellowo" and b.txt the remaining
  // "rld". With a huge size, a.txt is clipped to all ten data bytes and b.txt gets nothing.
  // Cutting off 3 bytes leaves b.txt "wo". Each case uses a fresh interface and folder, so nothing
  // carries over between cases.
  for (const auto& c : cases) {
    PakInterface local;
    TempDir scratch;
    scratch.Write("x.pak", PakArchiveBuilder::Encode(c.bytes));
    EXPECT_EQ(local.AddArchive(scratch.Path("x.pak")), c.accepted) << c.what;
    if (!c.accepted) {
      // A refused archive contributes none of its entries.
      EXPECT_TRUE(local.ListArchivedFiles().empty()) << c.what;
      continue;
    }
    EXPECT_EQ(ReadAll(local, "a.txt"), c.a) << c.what;
    EXPECT_EQ(ReadAll(local, "b.txt"), c.b) << c.what;
  }
}

// Collects the name and directory flag of every match in the order FindNext gives them; the list
// is empty when FindFirst finds nothing.
std::vector<std::pair<std::string, bool>> Search(PakInterface& pak, const std::string& pattern) {
  std::vector<std::pair<std::string, bool>> found;
  PakFindData data;
  PakFind* find = pak.FindFirst(pattern.c_str(), &data);
  if (find == nullptr) return found;
  do {
    found.emplace_back(data.mFileName, data.mIsDirectory);
  } while (pak.FindNext(find, &data));
  pak.EndFind(find);
  return found;
}

TEST_F(PakInterfaceTest, ArchiveSearchListsMatchesInNameOrderAndFlagsSubFolders) {
  ASSERT_TRUE(pak.AddArchive(WriteArchive(PakArchiveBuilder()
                                              .Add("images\\b.png", "1", 1234)
                                              .Add("images\\A.jpg", "22")
                                              .Add("images\\sub\\c.png", "333")
                                              .Add("imagesX\\d.png", "4")
                                              .Add("sounds\\e.ogg", "5"))));
  using Found = std::vector<std::pair<std::string, bool>>;
  // Matches come in name order without regard to case, so "A.jpg" is before "b.png". The entry in
  // sub is listed by its own name with the directory flag set. imagesX is not matched, because
  // "images" must end at a separator.
  EXPECT_EQ(Search(pak, "images\\*.*"), (Found{{"A.jpg", false}, {"b.png", false}, {"c.png", true}}));
  EXPECT_EQ(Search(pak, "images/*"), (Found{{"A.jpg", false}, {"b.png", false}, {"c.png", true}}));
  // Pattern and names are compared without case, so "*.PNG" matches both .png entries.
  EXPECT_EQ(Search(pak, "Images/*.PNG"), (Found{{"b.png", false}, {"c.png", true}}));
  EXPECT_EQ(Search(pak, "images/b.png"), (Found{{"b.png", false}}));

  PakFindData data;
  // The third argument given to Add for b.png comes back as both the write time and the creation
  // time, and the size is the entry's one byte.
  PakFind* find = pak.FindFirst("images/b*", &data);
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(data.mSize, 1u);
  EXPECT_EQ(data.mLastWriteTime, 1234u);
  EXPECT_EQ(data.mCreationTime, 1234u);
  pak.EndFind(find);
}

// A damaged or hostile archive may hold entries without a usable name. They
// are dropped (the entries after them keep their data), and every search,
// even one matching everything, comes to an end.
TEST_F(PakInterfaceTest, EntriesWithoutANameAreSkippedAndSearchesEnd) {
  // Collects at most a few more matches than the archive holds, so a search
  // that never ends shows as a failure instead of a hang.
  auto boundedSearch = [](PakInterface& local, const char* pattern) {
    std::vector<std::string> names;
    PakFindData data;
    PakFind* find = local.FindFirst(pattern, &data);
    if (find == nullptr) return names;
    do {
      names.push_back(data.mFileName);
    } while (names.size() < 10 && local.FindNext(find, &data));
    local.EndFind(find);
    return names;
  };
  // The same archive without the nameless entry gives what every search
  // should find (the archive's own record included).
  PakInterface reference;
  ASSERT_TRUE(reference.AddArchive(
      dir.Write("x.pak", PakArchiveBuilder().Add("a.txt", "first").Add("b.txt", "last").BuildEncoded())));
  // Every one of these names normalises to nothing: either it is empty, or its parent steps cancel
  // every folder before them.
  for (const char* nameless : {"", "x\\..", "a/b/../..", "X//.."}) {
    PakInterface local;
    TempDir scratch;
    scratch.Write("x.pak", PakArchiveBuilder()
                               .Add("a.txt", "first")
                               .Add(nameless, "hidden")
                               .Add("b.txt", "last")
                               .BuildEncoded());
    ASSERT_TRUE(local.AddArchive(scratch.Path("x.pak"))) << nameless;
    // Only a.txt and b.txt are listed. The nameless entry is dropped, and b.txt after it still
    // reads its own data.
    EXPECT_EQ(local.ListArchivedFiles().size(), 2u) << nameless;
    EXPECT_EQ(ReadAll(local, "b.txt"), "last") << nameless;
    // For every pattern, including the empty one, the search must end within the bound and must
    // equal the reference's result.
    for (const char* pattern : {"*", "*.*", ""}) {
      EXPECT_EQ(boundedSearch(local, pattern), boundedSearch(reference, pattern))
          << "\"" << pattern << "\" with an entry named \"" << nameless << "\"";
    }
  }
}

TEST_F(PakInterfaceTest, SearchWithoutArchivedMatchesGoesToTheDisk) {
  ASSERT_TRUE(pak.AddArchive(WriteArchive(PakArchiveBuilder().Add("images\\b.png", "1"))));
  dir.Write("Levels/level_1.xml", "<level/>");
  dir.Write("Levels/level_2.xml", "");
  dir.Write("Levels/notes.txt", "");
  dir.Write("Levels/Hard/level_1.xml", "");
  using Found = std::vector<std::pair<std::string, bool>>;
  const std::string root = dir.Path("");
  // No archived entry lies under levels, so the search goes to the disk. There, case in folder
  // names and patterns is ignored.
  EXPECT_EQ(Search(pak, root + "\\levels\\*.xml"), (Found{{"level_1.xml", false}, {"level_2.xml", false}}));
  EXPECT_EQ(Search(pak, root + "/levels/*.*"),
            (Found{{"Hard", true}, {"level_1.xml", false}, {"level_2.xml", false}, {"notes.txt", false}}));
  // No match on the disk gives an empty list.
  EXPECT_TRUE(Search(pak, root + "/levels/*.png").empty());

  PakFindData data;
  PakFind* find = pak.FindFirst((root + "/levels/level_1*").c_str(), &data);
  ASSERT_NE(find, nullptr);
  // The size is the disk file's length, 8 for "<level/>". The write time, converted to the pak
  // time format, lies after that of the Unix epoch.
  EXPECT_EQ(data.mSize, 8u);
  EXPECT_GT(data.mLastWriteTime, UnixToPakFileTime(0));
  pak.EndFind(find);
}

TEST(PakInstance, FirstInterfaceServesTheFreeFunctionsUntilItGoes) {
  TempDir dir;
  dir.Write("game.pak", PakArchiveBuilder().Add("packed.txt", "from the archive").BuildEncoded());
  std::vector<uint8_t> bytes;
  {
    PakInterface first;
    PakInterface second;
    // The first interface constructed becomes the instance; constructing the second does not
    // replace it.
    EXPECT_EQ(PakInterface::Instance(), &first);
    ASSERT_TRUE(first.AddArchive(dir.Path("game.pak")));
    // The free function reads through that instance, so the archived file is found despite the
    // different case.
    ASSERT_TRUE(PakReadWholeFile("PACKED.TXT", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "from the archive");

    PakFindData data;
    PakFind* find = PakFindFirst("packed*", &data);
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(data.mFileName, "packed.txt");
    EXPECT_FALSE(PakFindNext(find, &data));
    PakEndFind(find);
  }
  // Once both interfaces are gone no instance remains, and the free function no longer finds the
  // archived file.
  EXPECT_EQ(PakInterface::Instance(), nullptr);
  EXPECT_FALSE(PakReadWholeFile("packed.txt", bytes));
}

}  // namespace
}  // namespace vantor
