/*
 * Keeps typed settings in a text file by re-reading it whole on every call: Load parses it into a
 * list of sections, Find looks a value up by sub-key and name without regard to ASCII case, and
 * Save writes the list back through WriteFileAtomically. The first section always holds the values
 * above any header. Reads hand back a copy. Writes and deletes load the file, change one value and
 * save the whole list, so nothing is cached between calls.
 */
#include "engine/platform/settings_store.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/platform/atomic_file.h"

namespace vantor {

namespace {

enum class ValueType { Integer, String };

// One stored value. Integers are kept as normalised decimal text, so a file's "+007" reads back,
// and is saved again, as "7".
struct Value {
  std::string mName;
  ValueType mType = ValueType::Integer;
  std::string mText;  // the integer in decimal, or the string
};

struct Section {
  std::string mPath;  // empty for the top of the key
  std::vector<Value> mValues;
};

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

// "a\b\Name" -> ("a\b", "Name"); a lone "Name" has an empty path.
void SplitName(const std::string& full, std::string& path, std::string& name) {
  size_t slash = full.rfind('\\');
  path = slash == std::string::npos ? std::string() : full.substr(0, slash);
  name = slash == std::string::npos ? full : full.substr(slash + 1);
}

// Only backslash, newline and carriage return are escaped, the characters that would split a line
// or be mistaken for an escape; Unescape reverses exactly these.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

bool Unescape(const std::string& text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A trailing lone backslash or an unknown escape fails the whole line, which Load then skips.
    if (++i == text.size()) return false;
    char c = text[i];
    if (c == '\\')
      out += '\\';
    else if (c == 'n')
      out += '\n';
    else if (c == 'r')
      out += '\r';
    else
      return false;
  }
  return true;
}

bool ParseInteger(const std::string& text, int32_t& out) {
  if (text.empty()) return false;
  // errno is cleared first because strtoll only sets it on overflow. With the end and range
  // checks, "12x", "" and "2147483648" are refused, while "-2147483648" passes.
  errno = 0;
  char* end = nullptr;
  long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return false;
  out = int32_t(value);
  return true;
}

// Lines that do not parse are skipped: a damaged file loses only what is damaged.
std::vector<Section> Load(const std::filesystem::path& file) {
  // Section 0 is the unnamed top and exists even for a missing file, so sections.back() below
  // always has a target.
  std::vector<Section> sections(1);
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (in && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      sections.push_back(Section{line.substr(1, line.size() - 2), {}});
      continue;
    }
    size_t equals = line.find('=');
    // The type ends at the first colon after the first equals sign, so names cannot hold '=' but
    // string bodies may hold both; "Vol=dword:5" gives name "Vol", type "dword" and body "5".
    size_t colon = equals == std::string::npos ? std::string::npos : line.find(':', equals);
    if (equals == 0 || colon == std::string::npos) continue;
    Value value;
    value.mName = line.substr(0, equals);
    std::string type = line.substr(equals + 1, colon - equals - 1);
    std::string body = line.substr(colon + 1);
    int32_t number = 0;
    // A line with an unknown type or a body that fails to parse is dropped rather than kept, so
    // the next Save removes it from the file.
    if (type == "dword" && ParseInteger(body, number)) {
      value.mType = ValueType::Integer;
      value.mText = std::to_string(number);
    } else if (type == "sz" && Unescape(body, value.mText)) {
      value.mType = ValueType::String;
    } else {
      continue;
    }
    sections.back().mValues.push_back(std::move(value));
  }
  return sections;
}

bool Save(const std::filesystem::path& file, const std::vector<Section>& sections) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ostringstream text;
  // Only the first section is the file's unnamed top; a later "[]" names the
  // top again and must be written, or its values would join the section above.
  for (const Section& section : sections) {
    // Sections left without values are not written, for example after DeleteValue removed their
    // last one, so their header disappears from the file.
    if (section.mValues.empty()) continue;
    if (&section != &sections.front()) text << '[' << section.mPath << "]\n";
    for (const Value& value : section.mValues)
      text << value.mName << (value.mType == ValueType::Integer ? "=dword:" : "=sz:") << Escape(value.mText)
           << '\n';
  }
  return WriteFileAtomically(file.string(), text.str());
}

Value* Find(std::vector<Section>& sections, const std::string& path, const std::string& name) {
  // The first match across all sections wins, so a name under a repeated header reads from its
  // earliest occurrence.
  std::string lowerPath = Lower(path), lowerName = Lower(name);
  for (Section& section : sections) {
    if (Lower(section.mPath) != lowerPath) continue;
    for (Value& value : section.mValues)
      if (Lower(value.mName) == lowerName) return &value;
  }
  return nullptr;
}

bool ValidName(const std::string& path, const std::string& name) {
  // Refuses characters that would make a line a header, split the name from its type, or end the
  // line early, in both path and name.
  auto clean = [](const std::string& s) { return s.find_first_of("=[]\n\r") == std::string::npos; };
  return !name.empty() && clean(name) && clean(path);
}

bool Write(const std::filesystem::path& file, const std::string& fullName, ValueType type,
           const std::string& text) {
  std::string path, name;
  SplitName(fullName, path, name);
  if (!ValidName(path, name)) return false;
  std::vector<Section> sections = Load(file);
  // An existing value keeps its place and takes the new type, so an integer can be replaced by a
  // string under the same name.
  if (Value* existing = Find(sections, path, name)) {
    existing->mType = type;
    existing->mText = text;
  } else {
    Section* target = nullptr;
    // With no existing value, the new one is added to the last section with that path. Otherwise a
    // new section is appended, keeping the path's case as given.
    for (Section& section : sections)
      if (Lower(section.mPath) == Lower(path)) target = &section;
    if (target == nullptr) target = &sections.emplace_back(Section{path, {}});
    target->mValues.push_back(Value{name, type, text});
  }
  return Save(file, sections);
}

const Value* Read(const std::filesystem::path& file, const std::string& fullName, ValueType type,
                  std::vector<Section>& storage) {
  std::string path, name;
  SplitName(fullName, path, name);
  storage = Load(file);
  const Value* value = Find(storage, path, name);
  // A value of the other type reads as absent. storage keeps the loaded sections alive, because
  // the returned pointer points into them.
  return value != nullptr && value->mType == type ? value : nullptr;
}

}  // namespace

bool SettingsStore::ReadInteger(const std::string& name, int32_t& out) const {
  std::vector<Section> sections;
  const Value* value = Read(mFile, name, ValueType::Integer, sections);
  return value != nullptr && ParseInteger(value->mText, out);
}

bool SettingsStore::ReadString(const std::string& name, std::string& out) const {
  std::vector<Section> sections;
  const Value* value = Read(mFile, name, ValueType::String, sections);
  if (value == nullptr) return false;
  out = value->mText;
  return true;
}

bool SettingsStore::WriteInteger(const std::string& name, int32_t value) {
  return Write(mFile, name, ValueType::Integer, std::to_string(value));
}

bool SettingsStore::WriteString(const std::string& name, const std::string& value) {
  return Write(mFile, name, ValueType::String, value);
}

bool SettingsStore::DeleteValue(const std::string& name) {
  std::string path, valueName;
  SplitName(name, path, valueName);
  // Only the first matching value is erased, and only then is the file saved; an absent name
  // leaves the file untouched and returns false.
  std::vector<Section> sections = Load(mFile);
  std::string lowerPath = Lower(path), lowerName = Lower(valueName);
  for (Section& section : sections) {
    if (Lower(section.mPath) != lowerPath) continue;
    auto& values = section.mValues;
    for (auto it = values.begin(); it != values.end(); ++it) {
      if (Lower(it->mName) == lowerName) {
        values.erase(it);
        return Save(mFile, sections);
      }
    }
  }
  return false;
}

void SettingsStore::ClearInterruptedWrites() const {
  RemoveInterruptedWrites(mFile.string());
}

}  // namespace vantor
