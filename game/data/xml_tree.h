// Reading and writing whole XML files as CXmlNode trees. Files are read through
// the engine's file functions (so they may live in the pak archive) and parsed
// as 8-bit text; every value keeps its windows-1251 bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/xml_node.h"

namespace zorvik {

// The root of a new tree, or none when the file cannot be read, is not
// well-formed XML or holds no element. Top-level elements after the first
// become children of the root; text, comments and declarations are dropped.
std::unique_ptr<CXmlNode> LoadXmlTree(const std::string& path);
std::unique_ptr<CXmlNode> ParseXmlTree(std::string_view text);

// Writes the tree under a windows-1251 declaration, replacing the file in one
// step so that a crash never leaves half a file. A tree that would not read
// back (an element or attribute name XML cannot hold) is not written.
bool SaveXmlTree(const std::string& path, const CXmlNode& root);

// The text SaveXmlTree writes, for callers that place the file themselves;
// empty when the tree would not read back.
std::string FormatXmlTree(const CXmlNode& root);

}  // namespace zorvik
