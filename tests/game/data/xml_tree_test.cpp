/*
 * Checks the XML tree API from four sides: parsing text into a node tree, reading attributes and
 * children back by name or index, loading and saving files, and refusing malformed input. Trees
 * are compared through Describe, which turns names, attribute pairs and children into one string.
 * A saved tree must load back equal to the one written, including its eight-bit bytes. A save that
 * cannot be read back must leave the file's old contents in place.
 */
#include "game/data/xml_tree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/temp_dir.h"

namespace zorvik {
namespace {

// Name, attributes and children, recursively, as one string to compare trees by.
std::string Describe(const CXmlNode& node) {
  // Recurses depth first, so "<a x=\"1\"><b/></a>" gives "a(x=1;b())"; attribute order and child
  // order both show in the result.
  std::string text = node.GetName() + "(";
  for (int i = 0; i < node.GetAttributeCount(); ++i) {
    text += node.GetAttribute(i)->mName + "=" + node.GetAttribute(i)->mValue + ";";
  }
  for (int i = 0; i < node.GetChildCount(); ++i) text += Describe(*node.GetChild(i));
  return text + ")";
}

TEST(XmlTree, KeepsElementsAndAttributesInFileOrderAndDropsEverythingElse) {
  // The prolog, comments and text are dropped, single-quoted values are accepted, and the element
  // after the root closes is still kept.
  auto root = ParseXmlTree(
      "<?xml version=\"1.0\"?>\r\n<!-- about -->\n"
      "<level b=\"2\" a=\"1\">text<first x=\"1\"><deep/></first><!-- c --><second/></level>\n"
      "<extra y='3'/>");
  ASSERT_NE(root, nullptr);
  // The trailing <extra> ends up as the last child of <level>, not as a second root.
  EXPECT_EQ(Describe(*root), "level(b=2;a=1;first(x=1;deep())second()extra(y=3;))");
  EXPECT_EQ(root->GetChild(0)->GetParent(), root.get());
  EXPECT_EQ(root->GetParent(), nullptr);
}

TEST(XmlTree, LookupsAreExactAndBounded) {
  auto root = ParseXmlTree("<r key=\"1\" key2=\"2\" key=\"3\"><c n=\"a\"/><c n=\"b\"/></r>");
  // A repeated attribute name makes the file malformed for the parser.
  EXPECT_EQ(root, nullptr);

  // Key and key are different names, so this is not a repeat and parses.
  root = ParseXmlTree("<r Key=\"1\" key=\"2\"><c n=\"a\"/><c n=\"b\"/></r>");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->FindAttribute("key")->mValue, "2");
  EXPECT_EQ(root->FindAttribute("KEY"), nullptr);
  EXPECT_EQ(root->FindChild("c")->FindAttribute("n")->mValue, "a");
  EXPECT_EQ(root->FindChild("C"), nullptr);
  // Indices outside 0..count-1 return nullptr in both directions, for children and for attributes
  // alike.
  EXPECT_EQ(root->GetChild(-1), nullptr);
  EXPECT_EQ(root->GetChild(2), nullptr);
  EXPECT_EQ(root->GetAttribute(-1), nullptr);
  EXPECT_EQ(root->GetAttribute(2), nullptr);
}

TEST(XmlTree, TypedReadersKeepTheDefaultWhenTheAttributeIsMissing) {
  // i checks truncation, word checks non-numeric text, flag and off check the flag mapping, and s
  // checks an empty value.
  auto root = ParseXmlTree("<r i=\"12.7\" f=\"2.5\" flag=\"-1\" off=\"0\" s=\"\" word=\"abc\"/>");
  ASSERT_NE(root, nullptr);
  int i = 99, missingInt = 99, word = 99;
  float f = 0, missingFloat = 1.5f;
  bool flag = false, off = true, missingFlag = true;
  std::string s = "default", missingString = "default";
  // The return value reports only that the attribute exists: "word" returns true and still stores
  // 0.
  EXPECT_TRUE(root->ReadInt("i", i));
  EXPECT_FALSE(root->ReadInt("missing", missingInt));
  EXPECT_TRUE(root->ReadInt("word", word));
  EXPECT_TRUE(root->ReadFloat("f", f));
  EXPECT_FALSE(root->ReadFloat("missing", missingFloat));
  EXPECT_TRUE(root->ReadFlag("flag", flag));
  EXPECT_TRUE(root->ReadFlag("off", off));
  EXPECT_FALSE(root->ReadFlag("missing", missingFlag));
  EXPECT_TRUE(root->ReadString("s", s));
  EXPECT_FALSE(root->ReadString("missing", missingString));
  EXPECT_EQ(i, 12);
  EXPECT_EQ(missingInt, 99);
  EXPECT_EQ(word, 0);
  EXPECT_FLOAT_EQ(f, 2.5f);
  EXPECT_FLOAT_EQ(missingFloat, 1.5f);
  EXPECT_TRUE(flag);
  EXPECT_FALSE(off);
  EXPECT_TRUE(missingFlag);
  EXPECT_EQ(s, "");
  EXPECT_EQ(missingString, "default");
}

TEST(XmlTree, BadFilesGiveNoTree) {
  zorvik_test::TempDir dir;
  // Covers empty and blank text, a comment with no element, unclosed elements and values, plain
  // text, a mismatched end tag, and two stray bytes.
  const char* bad[] = {"",
                       "   \n",
                       "<!-- only a comment -->",
                       "<root a=\"1\"><child>",
                       "<root a=\"1",
                       "not xml at all",
                       "<root></wrong>",
                       "\xEF\xBB"};
  for (const char* text : bad) {
    EXPECT_EQ(LoadXmlTree(dir.Write("bad.xml", text)), nullptr) << '"' << text << '"';
  }
  // A path that does not exist also gives nullptr rather than an empty tree.
  EXPECT_EQ(LoadXmlTree(dir.Path("missing.xml")), nullptr);
}

TEST(XmlTree, SavedTreeLoadsBackTheSameWithItsEightBitBytes) {
  zorvik_test::TempDir dir;
  CXmlNode root("profiles");
  root.AddAttribute("current", "\xC8\xE2\xE0\xED");  // a windows-1251 name
  // Quotes, angle brackets, ampersands, reference-like text, a tab and a newline must all come
  // back literally, so the saver escapes whatever the loader would otherwise decode.
  root.AddAttribute("quotes", "a \"b\" 'c' <d> & &#x41; &#xZZ e\tf\ng");
  CXmlNode* player = root.AddChild("profile");
  player->AddAttribute("name", "\xC0\xE1\xE2 \xFF\x80");
  player->AddChild("level")->AddAttribute("number", "3");
  player->AddChild("level");
  root.AddChild("empty");

  std::string path = dir.Path("profiles.xml");
  ASSERT_TRUE(SaveXmlTree(path, root));
  auto loaded = LoadXmlTree(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(Describe(*loaded), Describe(root));

  // Binary mode keeps line endings untranslated, so getline sees the bytes exactly as written.
  std::ifstream file(path, std::ios::binary);
  std::string firstLine;
  std::getline(file, firstLine);
  EXPECT_EQ(firstLine, "<?xml version=\"1.0\" encoding=\"windows-1251\" standalone='no'?>");
}

TEST(XmlTree, TreeThatCannotBeReadBackLeavesTheOldFile) {
  zorvik_test::TempDir dir;
  std::string path = dir.Write("profiles.xml", "<old/>");
  CXmlNode root("profiles");
  // An element name containing a space cannot be parsed back, so SaveXmlTree reports failure.
  root.AddChild("bad name");
  EXPECT_FALSE(SaveXmlTree(path, root));
  auto loaded = LoadXmlTree(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetName(), "old");
}

}  // namespace
}  // namespace zorvik
