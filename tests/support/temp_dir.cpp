/*
 * Makes a randomly named folder under the system temp folder. The folder is removed with
 * everything in it when the object is destroyed.
 */
#include "tests/support/temp_dir.h"

#include <fstream>
#include <random>

namespace zorvik_test {

TempDir::TempDir() {
  std::random_device random;
  auto base = std::filesystem::temp_directory_path();
  // create_directory returns false when the name already exists, so a clash draws another random
  // number.
  do {
    mRoot = base / ("zorvik_test_" + std::to_string(random()));
  } while (!std::filesystem::create_directory(mRoot));
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(mRoot, ignored);
}

std::string TempDir::Path(std::string_view name) const {
  return (mRoot / name).string();
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
  std::filesystem::path path = mRoot / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

}  // namespace zorvik_test
