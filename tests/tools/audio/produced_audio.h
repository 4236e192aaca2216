// What the audio tool says it makes, one entry per file, for the tests that
// check those files. Needs ZORVIK_AUDIO_TOOL, which only tools_tests defines.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik_test {

struct Produced {
  std::string kind;  // "effect", "loop" or "music"
  std::string path;
};

inline std::vector<Produced> ListProduced() {
  std::vector<Produced> produced;
  FILE* pipe = ::popen((std::string("'") + ZORVIK_AUDIO_TOOL + "' --list").c_str(), "r");
  if (pipe == nullptr) return produced;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::istringstream fields(line);
    Produced p;
    if (fields >> p.kind >> p.path) produced.push_back(p);
  }
  ::pclose(pipe);
  return produced;
}

}  // namespace zorvik_test
