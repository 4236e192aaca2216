/*
 * Writes a session record as text and reads one back. Writing puts the header first, then level,
 * difficulty, seed and player, each input as a line for its kind, the hashes numbered from 1, and
 * the end line. Reading needs the header exactly on the first line, then takes the other lines by
 * their first word in any order and skips empty ones. Any unknown word or unreadable field stops
 * the read with the path and line number, and a record that names no level is refused.
 */
#include "tools/sim/sim_record.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/sim/sim_options.h"

namespace zorvik_sim {

namespace {
constexpr const char* kHeader = "zorvik-sim record 1";
}

bool WriteSimRecord(const CSimRecord& record, const std::string& path, std::string& error) {
  std::ofstream out(path, std::ios::binary);
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  out << kHeader << "\n";
  out << "level " << record.mLevel << "\n";
  out << "difficulty " << DifficultyName(record.mDifficulty) << "\n";
  out << "seed " << record.mSeed << "\n";
  out << "player " << record.mPlayer << "\n";
  for (const CSimInput& input : record.mInputs) {
    switch (input.mKind) {
      case CSimInputKind::Click:
        out << "click " << input.mTick << " " << input.mX << " " << input.mY << " " << input.mValue << "\n";
        break;
      case CSimInputKind::Key:
        out << "key " << input.mTick << " " << input.mValue << "\n";
        break;
      case CSimInputKind::Button:
        out << "button " << input.mTick << " " << input.mValue << "\n";
        break;
    }
  }
  char line[64];
  for (size_t i = 0; i < record.mHashes.size(); ++i) {
    // The number written is the index plus one, so the hash at index 0 goes out as "hash 1",
    // zero-padded to sixteen hex digits.
    std::snprintf(line, sizeof line, "hash %zu %016" PRIx64 "\n", i + 1, record.mHashes[i]);
    out << line;
  }
  out << "end " << record.mEndTick << " " << record.mOutcome << "\n";
  // Flushing first makes a failed buffered write show in the stream's state before success is
  // reported.
  out.flush();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

std::optional<CSimRecord> ReadSimRecord(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  CSimRecord record;
  std::string line;
  if (!std::getline(in, line) || line != kHeader) {
    error = path + " is not a zorvik-sim record";
    return std::nullopt;
  }
  int lineNumber = 1;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    bool ok = true;
    if (word == "level") {
      ok = bool(words >> record.mLevel);
    } else if (word == "difficulty") {
      std::string name;
      // The name is stored even when DifficultyFromName gives a value below zero, but the line
      // then fails and the whole read is refused.
      ok = bool(words >> name) && (record.mDifficulty = DifficultyFromName(name)) >= 0;
    } else if (word == "seed") {
      ok = bool(words >> record.mSeed);
    } else if (word == "player") {
      ok = bool(words >> record.mPlayer);
    } else if (word == "click") {
      CSimInput input;
      input.mKind = CSimInputKind::Click;
      ok = bool(words >> input.mTick >> input.mX >> input.mY >> input.mValue);
      record.mInputs.push_back(input);
    } else if (word == "key" || word == "button") {
      CSimInput input;
      input.mKind = word == "key" ? CSimInputKind::Key : CSimInputKind::Button;
      ok = bool(words >> input.mTick >> input.mValue);
      record.mInputs.push_back(input);
    } else if (word == "hash") {
      size_t tick = 0;
      std::string hex;
      char* end = nullptr;
      // Hashes must come in order without gaps or repeats: after two hash lines the next must read
      // "hash 3".
      ok = bool(words >> tick >> hex) && tick == record.mHashes.size() + 1;
      const uint64_t hash = ok ? std::strtoull(hex.c_str(), &end, 16) : 0;
      // The whole word must be hex; in "12zz" parsing stops at the first 'z', so the line fails.
      ok = ok && end != hex.c_str() && *end == '\0';
      if (ok) record.mHashes.push_back(hash);
    } else if (word == "end") {
      ok = bool(words >> record.mEndTick >> record.mOutcome);
    } else {
      ok = false;
    }
    if (!ok) {
      error = path + ":" + std::to_string(lineNumber) + ": cannot read \"" + line + "\"";
      return std::nullopt;
    }
  }
  // Missing difficulty, seed or player lines leave the defaults, such as difficulty 1 and seed 1;
  // only the level is required.
  if (record.mLevel.empty()) {
    error = path + " names no level";
    return std::nullopt;
  }
  return record;
}

}  // namespace zorvik_sim
