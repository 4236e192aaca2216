// The two UTF-16 text files of the profile store: "profiles.names" (the
// current name, then one name per profile) and "best_results.dat" (the three
// survival tables). Both are little-endian without byte-order mark, one line
// per record ending in U+000A.
#pragma once

#include <string>
#include <vector>

#include "game/data/profile.h"

namespace zorvik {

// Splits the file's code units into lines: empty lines vanish, "\n" written
// as backslash and n becomes a line feed, a tab becomes four spaces.
std::vector<std::wstring> ReadUtf16Lines(const std::string& bytes);
// Each line followed by U+000A; characters outside the BMP as surrogate pairs.
std::string WriteUtf16Lines(const std::vector<std::wstring>& lines);

// An empty name would be an empty line, which the reader drops, shifting every
// later name onto the wrong profile; it is written as this placeholder.
std::wstring EncodeNameLine(const std::wstring& name);
std::wstring DecodeNameLine(const std::wstring& line);

// The survival tables in file order (big, medium, small). Rows the file
// holds too few of are padded to 10 "empty" rows by the caller.
struct CSurvivalTables {
  std::vector<CSurvivalResult> mBig, mMedium, mSmall;
};
std::string FormatBestResults(const CSurvivalTables& tables);
CSurvivalTables ParseBestResults(const std::string& bytes);

// Names in the hall of fame are kept in the XML file as the decimal value of
// each UTF-16 code unit followed by a space.
std::string EncodeCodeUnits(const std::wstring& name);
std::wstring DecodeCodeUnits(const std::string& text);

}  // namespace zorvik
