// The game's shipped data files as they stand in the source tree
// (content/data/...), found through ZORVIK_SOURCE_DIR, for the tests that
// check the data itself rather than the code that reads it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/xml_node.h"

namespace zorvik_test {

// Full path of a file under content/, e.g. ContentPath("data/book.xml").
std::string ContentPath(std::string_view relative);

// The file's bytes, or an empty string when it cannot be read.
std::string ReadContentFile(std::string_view relative);

// The parsed XML file, or none when it is missing or malformed.
std::unique_ptr<zorvik::CXmlNode> LoadContentXml(std::string_view relative);

}  // namespace zorvik_test
