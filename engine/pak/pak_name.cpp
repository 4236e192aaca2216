/*
 * Builds the normalised key. The name is split at either separator, a ".." after a separator pops
 * the previous component, and letters are upper-cased. The parts are then rejoined with "\\",
 * keeping one leading and one trailing separator.
 */
#include "engine/pak/pak_name.h"

#include <vector>

namespace vantor {

namespace {

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

char ToUpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string NormalisePakName(std::string_view name) {
  const bool leadingSeparator = !name.empty() && IsSeparator(name.front());
  const bool trailingSeparator = name.size() > 1 && IsSeparator(name.back());

  std::vector<std::string> parts;
  size_t pos = 0;
  // afterSeparator is never reset, so only a ".." at the very start of a relative name escapes
  // popping: "..\\x" gives "..\\X", while "x\\.." gives an empty name.
  bool afterSeparator = leadingSeparator;
  while (pos < name.size()) {
    if (IsSeparator(name[pos])) {
      afterSeparator = true;
      ++pos;
      continue;
    }
    size_t end = pos;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    std::string part(name.substr(pos, end - pos));
    // A ".." with nothing before it to pop, or following a kept "..", is kept as a component.
    if (part == ".." && afterSeparator && !parts.empty() && parts.back() != "..") {
      parts.pop_back();
    } else {
      for (char& c : part) c = ToUpperAscii(c);
      parts.push_back(std::move(part));
    }
    pos = end;
  }

  std::string out;
  if (leadingSeparator) out += '\\';
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += '\\';
    out += parts[i];
  }
  if (trailingSeparator && !parts.empty()) out += '\\';
  return out;
}

}  // namespace vantor
