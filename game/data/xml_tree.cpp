#include "game/data/xml_tree.h"

#include <tinyxml.h>

#include <cstdint>
#include <vector>

#include "engine/pak/pak_file.h"
#include "engine/platform/atomic_file.h"

namespace zorvik {

namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"windows-1251\" standalone='no'?>\n";

// TinyXML's own file loader turns CR LF and lone CR into LF before parsing;
// parsing from memory does not, so the same is done here.
std::string NormaliseLineEnds(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      result.push_back(text[i]);
    } else {
      result.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
  }
  return result;
}

// Attributes in file order, then the child elements; text and comments are
// not part of the tree.
void CopyElement(const TiXmlElement& element, CXmlNode& node) {
  for (const TiXmlAttribute* a = element.FirstAttribute(); a != nullptr; a = a->Next()) {
    node.AddAttribute(a->Name(), a->Value());
  }
  for (const TiXmlElement* child = element.FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    CopyElement(*child, *node.AddChild(child->Value()));
  }
}

void BuildElement(const CXmlNode& node, TiXmlNode& parent) {
  TiXmlElement* element = parent.LinkEndChild(new TiXmlElement(node.GetName()))->ToElement();
  for (int i = 0; i < node.GetAttributeCount(); ++i) {
    const CXmlAttribute* attribute = node.GetAttribute(i);
    element->SetAttribute(attribute->mName, attribute->mValue);
  }
  for (int i = 0; i < node.GetChildCount(); ++i) BuildElement(*node.GetChild(i), *element);
}

}  // namespace

std::unique_ptr<CXmlNode> ParseXmlTree(std::string_view text) {
  TiXmlDocument document;
  document.Parse(NormaliseLineEnds(text).c_str(), nullptr, TIXML_ENCODING_LEGACY);
  if (document.Error()) return nullptr;

  const TiXmlElement* first = document.FirstChildElement();
  if (first == nullptr) return nullptr;
  auto root = std::make_unique<CXmlNode>(first->Value());
  CopyElement(*first, *root);
  for (const TiXmlElement* later = first->NextSiblingElement(); later != nullptr;
       later = later->NextSiblingElement()) {
    CopyElement(*later, *root->AddChild(later->Value()));
  }
  return root;
}

std::unique_ptr<CXmlNode> LoadXmlTree(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!vantor::PakReadWholeFile(path, bytes)) return nullptr;
  return ParseXmlTree(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string FormatXmlTree(const CXmlNode& root) {
  TiXmlDocument document;
  BuildElement(root, document);
  TiXmlPrinter printer;
  document.Accept(&printer);
  std::string text = kDeclaration + printer.Str();

  // Replacing a good file with one that cannot be read back would lose it.
  if (ParseXmlTree(text) == nullptr) return {};
  return text;
}

bool SaveXmlTree(const std::string& path, const CXmlNode& root) {
  std::string text = FormatXmlTree(root);
  return !text.empty() && vantor::WriteFileAtomically(path, text);
}

}  // namespace zorvik
