/*
 * Holds the element tree and answers lookups on it. Each node owns its children through unique_ptr
 * and keeps a plain pointer back to its parent. Every lookup is a linear scan that returns the
 * first exact-name match. All four typed readers go through FindAttribute, so a missing attribute
 * returns false and leaves the caller's value untouched.
 */
#include "game/data/xml_node.h"

#include "game/data/number_parse.h"

namespace zorvik {

CXmlNode::CXmlNode(std::string name, CXmlNode* parent) : mName(std::move(name)), mParent(parent) {}

const CXmlAttribute* CXmlNode::FindAttribute(std::string_view name) const {
  for (const CXmlAttribute& attribute : mAttributes) {
    if (attribute.mName == name) return &attribute;
  }
  return nullptr;
}

CXmlNode* CXmlNode::FindChild(std::string_view name) const {
  for (const auto& child : mChildren) {
    if (child->mName == name) return child.get();
  }
  return nullptr;
}

const CXmlAttribute* CXmlNode::GetAttribute(int index) const {
  // Checks against the signed count, so a negative index or one at or past the end gives null
  // rather than reading outside the vector.
  if (index < 0 || index >= GetAttributeCount()) return nullptr;
  return &mAttributes[static_cast<size_t>(index)];
}

CXmlNode* CXmlNode::GetChild(int index) const {
  if (index < 0 || index >= GetChildCount()) return nullptr;
  return mChildren[static_cast<size_t>(index)].get();
}

CXmlNode* CXmlNode::AddChild(std::string name) {
  // The returned pointer stays valid when the vector later grows, because only the unique_ptr
  // moves, not the node it owns.
  mChildren.push_back(std::make_unique<CXmlNode>(std::move(name), this));
  return mChildren.back().get();
}

void CXmlNode::AddAttribute(std::string name, std::string value) {
  mAttributes.push_back({std::move(name), std::move(value)});
}

bool CXmlNode::ReadInt(std::string_view name, int& value) const {
  const CXmlAttribute* attribute = FindAttribute(name);
  if (attribute == nullptr) return false;
  value = ParseInt(attribute->mValue);
  return true;
}

bool CXmlNode::ReadFloat(std::string_view name, float& value) const {
  const CXmlAttribute* attribute = FindAttribute(name);
  if (attribute == nullptr) return false;
  value = ParseFloat(attribute->mValue);
  return true;
}

bool CXmlNode::ReadFlag(std::string_view name, bool& value) const {
  const CXmlAttribute* attribute = FindAttribute(name);
  if (attribute == nullptr) return false;
  // Any non-zero parse counts as set, so "2" reads as true just like "1", and "0" reads as false.
  value = ParseInt(attribute->mValue) != 0;
  return true;
}

bool CXmlNode::ReadString(std::string_view name, std::string& value) const {
  const CXmlAttribute* attribute = FindAttribute(name);
  if (attribute == nullptr) return false;
  value = attribute->mValue;
  return true;
}

}  // namespace zorvik
