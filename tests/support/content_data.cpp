#include "tests/support/content_data.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/data/xml_tree.h"

namespace zorvik_test {

// The test runner is meant to hand every test ZORVIK_SOURCE_DIR; the tests'
// own data folder, compiled in, finds the same tree when it does not.
std::string ContentPath(std::string_view relative) {
  const char* root = std::getenv("ZORVIK_SOURCE_DIR");
  std::filesystem::path base = root != nullptr ? std::filesystem::path(root)
                                               : std::filesystem::path(ZORVIK_TEST_DATA_DIR) / ".." / "..";
  // The game's file layer takes plain paths, without "..".
  return (base / "content" / relative).lexically_normal().string();
}

std::string ReadContentFile(std::string_view relative) {
  std::ifstream file(ContentPath(relative), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::unique_ptr<zorvik::CXmlNode> LoadContentXml(std::string_view relative) {
  return zorvik::LoadXmlTree(ContentPath(relative));
}

}  // namespace zorvik_test
