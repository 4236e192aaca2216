// A scratch folder for one test: fixtures are written into it as small files
// and the whole folder disappears with the object.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvik_test {

class TempDir final {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Full path of a file in the folder, as a string for the file functions.
  std::string Path(std::string_view name) const;
  // Writes the bytes as they stand (creating sub-folders) and returns Path(name).
  std::string Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path mRoot;
};

}  // namespace zorvik_test
