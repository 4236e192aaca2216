// Where the content tests find the built game tree and the project's sources.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zorvik_tools::testing {

inline std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

inline std::filesystem::path RuntimeDir() {
  return FromEnvironment("ZORVIK_RUNTIME_DIR");
}
inline std::filesystem::path SourceDir() {
  return FromEnvironment("ZORVIK_SOURCE_DIR");
}

}  // namespace zorvik_tools::testing
