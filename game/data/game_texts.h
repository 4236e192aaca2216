// The numbered user-visible texts of "data/gametexts.txt": one
// "<number> <text>" per line, UTF-16LE. Every wording the player sees is
// looked up here by number.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zorvik {

inline constexpr const char* kGameTextsFile = "data/gametexts.txt";

class CGameTexts final {
 public:
  // Adds the file's texts to the table; a file that cannot be read adds
  // nothing. Reading stops at the first numbered line with no text.
  void Load(const std::string& path = kGameTextsFile);
  void LoadFromText(std::wstring_view text);

  // The text of that number, or an empty string when no line defines it.
  std::wstring GetText(int number) const;

 private:
  std::map<int, std::wstring> mTexts;
};

}  // namespace zorvik
