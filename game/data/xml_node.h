// The in-memory form of every XML file the game reads or writes: elements with
// their attributes in file order. Values are the file's bytes (windows-1251),
// never converted; element text is not kept because no file carries any.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

struct CXmlAttribute {
  std::string mName;
  std::string mValue;
};

class CXmlNode final {
 public:
  explicit CXmlNode(std::string name, CXmlNode* parent = nullptr);
  CXmlNode(const CXmlNode&) = delete;
  CXmlNode& operator=(const CXmlNode&) = delete;

  const std::string& GetName() const { return mName; }
  CXmlNode* GetParent() const { return mParent; }

  // First attribute or child of exactly that name (case-sensitive), or none.
  const CXmlAttribute* FindAttribute(std::string_view name) const;
  CXmlNode* FindChild(std::string_view name) const;

  int GetAttributeCount() const { return static_cast<int>(mAttributes.size()); }
  const CXmlAttribute* GetAttribute(int index) const;  // none when out of range
  int GetChildCount() const { return static_cast<int>(mChildren.size()); }
  CXmlNode* GetChild(int index) const;  // none when out of range

  CXmlNode* AddChild(std::string name);
  void AddAttribute(std::string name, std::string value);

  // Typed readers for the data files: when the attribute is present its parsed
  // value replaces `value` and the result is true; otherwise `value` keeps its
  // default. Numbers follow number_parse.h; a flag is an integer, non-zero true.
  bool ReadInt(std::string_view name, int& value) const;
  bool ReadFloat(std::string_view name, float& value) const;
  bool ReadFlag(std::string_view name, bool& value) const;
  bool ReadString(std::string_view name, std::string& value) const;

 private:
  std::string mName;
  CXmlNode* mParent;
  std::vector<CXmlAttribute> mAttributes;
  std::vector<std::unique_ptr<CXmlNode>> mChildren;
};

}  // namespace zorvik
