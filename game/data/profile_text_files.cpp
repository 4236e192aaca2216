/*
 * Converts between in-memory wide strings and the text forms of the save files. Lines are
 * little-endian UTF-16 separated by line feeds: ReadUtf16Lines reads them and WriteUtf16Lines
 * writes them, splitting characters above 0xFFFF into surrogate pairs on the way out and joining
 * them on the way in. best_results.dat holds one row per line as table, name, score and seconds,
 * and hall-of-fame names in the XML are lists of decimal code units, so both formats share the
 * same code-unit conversion.
 */
#include "game/data/profile_text_files.h"

#include <cwchar>
#include <utility>

namespace zorvik {

namespace {

// An empty name would make an empty line, which ReadUtf16Lines drops, shifting every later name by
// one; it is written as this one-character line instead.
constexpr wchar_t kEmptyNamePlaceholder = L'\0';

std::vector<char16_t> ToCodeUnits(const std::wstring& text) {
  std::vector<char16_t> units;
  for (wchar_t c : text) {
    auto code = static_cast<uint32_t>(c);
    // Characters beyond the basic plane become a surrogate pair, so 0x1F600 gives 0xD83D 0xDE00;
    // every other value is written as one unit.
    if (code >= 0x10000 && code <= 0x10FFFF) {
      code -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
  }
  return units;
}

// Joins surrogate pairs; a lone surrogate is kept as it stands so that the
// next save writes the same unit back.
std::wstring FromCodeUnits(const std::vector<char16_t>& units) {
  std::wstring text;
  for (size_t i = 0; i < units.size(); ++i) {
    char16_t unit = units[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      text.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00)));
      ++i;
    } else {
      text.push_back(static_cast<wchar_t>(unit));
    }
  }
  return text;
}

int ToInt(const std::wstring& token) {
  // Reads the leading decimal digits and ignores the rest; a token with none reads 0.
  return static_cast<int>(std::wcstol(token.c_str(), nullptr, 10));
}

// Runs of non-space characters as (start, end) positions.
std::vector<std::pair<size_t, size_t>> TokenSpans(const std::wstring& line) {
  std::vector<std::pair<size_t, size_t>> spans;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == L' ') ++i;
    size_t start = i;
    while (i < line.size() && line[i] != L' ') ++i;
    if (i > start) spans.emplace_back(start, i);
  }
  return spans;
}

void AppendRows(std::wstring& out, const wchar_t* table, const std::vector<CSurvivalResult>& rows) {
  for (const CSurvivalResult& row : rows) {
    out += table;
    out += L' ';
    out += row.mName.empty() ? L"empty" : row.mName;
    out += L' ' + std::to_wstring(row.mScore) + L' ' + std::to_wstring(row.mSeconds) + L" \n";
  }
}

}  // namespace

std::vector<std::wstring> ReadUtf16Lines(const std::string& bytes) {
  std::vector<char16_t> units;
  // Bytes are paired little-endian; an odd last byte is dropped.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units.push_back(
        static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8)));
  }
  std::vector<std::wstring> lines;
  std::vector<char16_t> line;
  for (size_t i = 0; i < units.size(); ++i) {
    char16_t unit = units[i];
    // Empty lines are skipped, so blank lines never become entries.
    if (unit == u'\n') {
      if (!line.empty()) lines.push_back(FromCodeUnits(line));
      line.clear();
    } else if (unit == u'\\' && i + 1 < units.size() && units[i + 1] == u'n') {
      line.push_back(u'\n');
      ++i;
    } else if (unit == u'\t') {
      // A tab widens to four spaces, which also makes it a token separator for TokenSpans.
      line.insert(line.end(), 4, u' ');
    } else {
      line.push_back(unit);
    }
  }
  if (!line.empty()) lines.push_back(FromCodeUnits(line));
  return lines;
}

std::string WriteUtf16Lines(const std::vector<std::wstring>& lines) {
  std::string bytes;
  for (const std::wstring& line : lines) {
    std::vector<char16_t> units = ToCodeUnits(line);
    // Every line, the last one included, ends in a line feed.
    units.push_back(u'\n');
    for (char16_t unit : units) {
      bytes.push_back(static_cast<char>(unit & 0xFF));
      bytes.push_back(static_cast<char>(unit >> 8));
    }
  }
  return bytes;
}

std::wstring EncodeNameLine(const std::wstring& name) {
  return name.empty() ? std::wstring(1, kEmptyNamePlaceholder) : name;
}

std::wstring DecodeNameLine(const std::wstring& line) {
  return line == std::wstring(1, kEmptyNamePlaceholder) ? std::wstring() : line;
}

std::string FormatBestResults(const CSurvivalTables& tables) {
  std::wstring text;
  AppendRows(text, L"big", tables.mBig);
  AppendRows(text, L"medium", tables.mMedium);
  AppendRows(text, L"small", tables.mSmall);
  // Every row already ends in a line feed; split without adding another.
  std::string bytes = WriteUtf16Lines({text});
  // Drops the two bytes of the line feed WriteUtf16Lines appended; with no rows the result is
  // empty.
  bytes.resize(bytes.size() - 2);
  return bytes;
}

CSurvivalTables ParseBestResults(const std::string& bytes) {
  CSurvivalTables tables;
  for (const std::wstring& line : ReadUtf16Lines(bytes)) {
    auto spans = TokenSpans(line);
    // Rows with fewer than four tokens are skipped, and a row whose table is none of the three is
    // dropped below.
    if (spans.size() < 4) continue;
    // The name sits between the table and the two numbers; taking it whole
    // keeps a name that holds spaces instead of dropping its row.
    const size_t n = spans.size();
    CSurvivalResult row;
    // For "big Red Fox 120 45 " the tokens are big, Red, Fox, 120 and 45, so the name is "Red
    // Fox", the score 120 and the seconds 45.
    row.mName = line.substr(spans[1].first, spans[n - 3].second - spans[1].first);
    row.mScore = ToInt(line.substr(spans[n - 2].first, spans[n - 2].second - spans[n - 2].first));
    row.mSeconds = ToInt(line.substr(spans[n - 1].first, spans[n - 1].second - spans[n - 1].first));
    std::wstring table = line.substr(spans[0].first, spans[0].second - spans[0].first);
    if (table == L"big") {
      tables.mBig.push_back(row);
    } else if (table == L"medium") {
      tables.mMedium.push_back(row);
    } else if (table == L"small") {
      tables.mSmall.push_back(row);
    }
  }
  return tables;
}

std::string EncodeCodeUnits(const std::wstring& name) {
  std::string text;
  // Each unit is written in decimal followed by a space, so "Zo" gives "90 111 ".
  for (char16_t unit : ToCodeUnits(name)) text += std::to_string(static_cast<int>(unit)) + " ";
  return text;
}

std::wstring DecodeCodeUnits(const std::string& text) {
  std::vector<char16_t> units;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    // Tokens are split on spaces only; atoi reads a token without digits as 0, and the value is
    // cut to 16 bits.
    if (i > start) units.push_back(static_cast<char16_t>(std::atoi(text.substr(start, i - start).c_str())));
  }
  return FromCodeUnits(units);
}

}  // namespace zorvik
