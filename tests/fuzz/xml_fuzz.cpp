// The XML tree every data file and the profile store go through. Beyond not
// failing, a tree the writer formats must read back to the same text: the
// profile store saves through it, and a save that does not read back is a
// lost save.
#include <cstdlib>
#include <memory>
#include <string>

#include "game/data/xml_node.h"
#include "game/data/xml_tree.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<zorvik::CXmlNode> root = zorvik::ParseXmlTree(zorvik_fuzz::AsText(data, size));
  if (!root) return 0;
  const std::string text = zorvik::FormatXmlTree(*root);
  if (text.empty()) return 0;
  std::unique_ptr<zorvik::CXmlNode> again = zorvik::ParseXmlTree(text);
  if (!again || zorvik::FormatXmlTree(*again) != text) std::abort();
  return 0;
}
