#include "tests/support/content_data.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/app/xml_tree.h"

namespace zorvik_test {

std::string ContentPath(std::string_view relative) {
  const char* root = std::getenv("ZORVIK_SOURCE_DIR");
  return std::string(root != nullptr ? root : ".") + "/content/" + std::string(relative);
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
