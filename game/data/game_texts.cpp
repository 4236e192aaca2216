#include "game/data/game_texts.h"

#include <cstdint>
#include <vector>

#include "engine/pak/pak_file.h"
#include "engine/util/utf16.h"
#include "game/data/number_parse.h"

namespace zorvik {

namespace {

// Splits the decoded file into lines the way the table is written: blank lines
// vanish, a backslash before 'n' becomes a line break inside the text, a tab
// becomes four spaces, and CR LF counts as one line end.
class CTextLineReader final {
 public:
  explicit CTextLineReader(std::wstring_view text) : mText(text) {}

  // The next non-empty line, or an empty string at the end of the text.
  std::wstring NextLine() {
    std::wstring line;
    while (mPos < mText.size()) {
      wchar_t c = mText[mPos++];
      if (c == L'\r' && mPos < mText.size() && mText[mPos] == L'\n') continue;
      if (c == L'\n') {
        if (!line.empty()) return line;
      } else if (c == L'n' && !line.empty() && line.back() == L'\\') {
        line.back() = L'\n';
      } else if (c == L'\t') {
        line.append(4, L' ');
      } else {
        line.push_back(c);
      }
    }
    return line;
  }

 private:
  std::wstring_view mText;
  size_t mPos = 0;
};

// The number field is read as atoi would; characters outside ASCII can be
// neither digits nor signs, so they simply end the number.
int ParseTextNumber(std::wstring_view field) {
  std::string narrow;
  for (wchar_t c : field) narrow.push_back(c >= 0 && c < 0x80 ? static_cast<char>(c) : '\x7f');
  return ParseInt(narrow);
}

}  // namespace

void CGameTexts::Load(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!vantor::PakReadWholeFile(path, bytes)) return;
  LoadFromText(vantor::DecodeUtf16Le(bytes));
}

void CGameTexts::LoadFromText(std::wstring_view text) {
  CTextLineReader reader(text);
  for (;;) {
    std::wstring line = reader.NextLine();
    if (line.empty()) return;  // end of the file

    size_t separator = line.find(L' ');
    int number = ParseTextNumber(std::wstring_view(line).substr(0, separator));
    if (number == 0) continue;  // comments: letters, a leading space, or 0

    std::wstring entry = separator == std::wstring::npos ? std::wstring() : line.substr(separator + 1);
    bool stop = entry.empty();
    mTexts[number] = std::move(entry);
    if (stop) return;  // a numbered line with no text ends the table
  }
}

std::wstring CGameTexts::GetText(int number) const {
  auto found = mTexts.find(number);
  return found == mTexts.end() ? std::wstring() : found->second;
}

}  // namespace zorvik
