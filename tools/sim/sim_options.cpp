/*
 * Turns zorvik-sim's argument list into CSimOptions. Every "--" option except --describe takes the
 * next argument as its value and checks it by kind. Arguments without "--" collect as the level.
 * Checks across options run only after the whole list is read, so options may appear in any order
 * and a repeated option keeps its last value. Problems come back as a message in `error` rather
 * than as exceptions, and the caller prints the message with kSimUsage.
 */
#include "tools/sim/sim_options.h"

#include <cerrno>
#include <cstdlib>

namespace zorvik_sim {

const char* const kSimUsage =
    "usage: zorvik-sim [options] LEVEL\n"
    "  LEVEL                 a level file as the game names it, e.g. data/levels/level_5.xml\n"
    "  --difficulty D        easy, normal (default) or hard\n"
    "  --seed N              seed of the game's random generator (default 1)\n"
    "  --player P            none (default), auto, weak or strong\n"
    "  --record FILE         write the session (inputs and state hashes by tick)\n"
    "  --replay FILE         play a recorded session again and compare its hashes\n"
    "  --hash-every N        print \"tick N hash H\" every N ticks\n"
    "  --max-seconds S       game seconds before giving up (default 3600)\n"
    "  --frames DIR          write PNG frames drawn with the software renderer\n"
    "  --frame-every N       ticks between frames (default 100)\n"
    "  --data DIR            the game folder holding data/ and main.pak (default: this build's)\n"
    "  --user-folder DIR     settings and saves go here (default: a fresh temporary folder)\n"
    "  --describe            print the field as the player first sees it (bricks and where\n"
    "                        each leads, baskets, bonus slots, spell buttons) as JSON, and stop\n";

// Any number other than 0 or 2 prints as "normal", so only the three valid codes survive a trip
// through DifficultyFromName and back.
const char* DifficultyName(int difficulty) {
  switch (difficulty) {
    case 0:
      return "easy";
    case 2:
      return "hard";
    default:
      return "normal";
  }
}

int DifficultyFromName(const std::string& name) {
  if (name == "easy") return 0;
  if (name == "normal") return 1;
  if (name == "hard") return 2;
  return -1;
}

namespace {

// The whole text must be consumed: "12x" fails on the trailing character. A range error fails
// through errno. Writing the bound check as !(low <= value <= high) also rejects NaN, because
// every comparison with NaN is false. strtod itself accepts leading spaces and forms such as
// "1e3", so "--seed 1e3" gives 1000.
bool ParseNumber(const std::string& text, double low, double high, double& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (errno != 0 || end == text.c_str() || *end != '\0' || !(value >= low && value <= high)) return false;
  out = value;
  return true;
}

}  // namespace

std::optional<CSimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
  CSimOptions options;
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Anything without a leading "--" is positional, including "-h"; main answers "-h" and
    // "--help" before parsing.
    if (arg.rfind("--", 0) != 0) {
      positional.push_back(arg);
      continue;
    }
    if (arg == "--describe") {
      options.mDescribe = true;
      continue;
    }
    // An option that is the last argument has no value, so it is rejected here instead of reading
    // past the end.
    if (i + 1 >= args.size()) {
      error = "option " + arg + " needs a value";
      return std::nullopt;
    }
    // The value is taken even if it starts with "--": "--record --seed" records to a file named
    // "--seed".
    const std::string& value = args[++i];
    double number = 0.0;
    if (arg == "--difficulty") {
      options.mDifficulty = DifficultyFromName(value);
      if (options.mDifficulty < 0) {
        error = "unknown difficulty \"" + value + "\" (easy, normal or hard)";
        return std::nullopt;
      }
    } else if (arg == "--seed") {
      // Checking the range first keeps the conversion to uint32_t defined. The round trip then
      // rejects fractions: 2.5 becomes 2, which is not equal to 2.5.
      if (!ParseNumber(value, 0, 4294967295.0, number) || number != double(uint32_t(number))) {
        error = "--seed takes a whole number from 0 to 4294967295";
        return std::nullopt;
      }
      options.mSeed = uint32_t(number);
    } else if (arg == "--player") {
      if (value != "none" && value != "auto" && value != "weak" && value != "strong") {
        error = "unknown player \"" + value + "\" (none, auto, weak or strong)";
        return std::nullopt;
      }
      options.mPlayer = value;
    } else if (arg == "--record") {
      options.mRecordFile = value;
    } else if (arg == "--replay") {
      options.mReplayFile = value;
    } else if (arg == "--hash-every") {
      if (!ParseNumber(value, 1, 1e9, number)) {
        error = "--hash-every takes a positive number of ticks";
        return std::nullopt;
      }
      // int() truncates, so "--hash-every 2.7" means every 2 ticks; the upper bound of 1e9 keeps
      // the value within int.
      options.mHashEvery = int(number);
    } else if (arg == "--max-seconds") {
      if (!ParseNumber(value, 0.01, 1e7, number)) {
        error = "--max-seconds takes a positive number of seconds";
        return std::nullopt;
      }
      options.mMaxSeconds = number;
    } else if (arg == "--frames") {
      options.mFramesFolder = value;
    } else if (arg == "--frame-every") {
      if (!ParseNumber(value, 1, 1e9, number)) {
        error = "--frame-every takes a positive number of ticks";
        return std::nullopt;
      }
      options.mFrameEvery = int(number);
    } else if (arg == "--data") {
      options.mDataFolder = value;
    } else if (arg == "--user-folder") {
      options.mUserFolder = value;
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  // Only one level may be given; with none, the replay file must supply it.
  if (positional.size() > 1) {
    error = "more than one level given";
    return std::nullopt;
  }
  if (!positional.empty()) options.mLevel = positional.front();
  // A replay names its own level.
  if (options.mLevel.empty() && options.mReplayFile.empty()) {
    error = "no level given";
    return std::nullopt;
  }
  // One session either writes a recording or checks one, never both.
  if (!options.mRecordFile.empty() && !options.mReplayFile.empty()) {
    error = "--record and --replay cannot be used together";
    return std::nullopt;
  }
  return options;
}

}  // namespace zorvik_sim
