/*
 * Builds name-sorted lists of pictures, either by walking a folder tree on disk or by filtering an
 * archive's stored names under a folder prefix, with IsPictureName as the shared extension test
 * for both. Each entry pairs a "/"-separated name relative to the folder, used for sorting and as
 * the label, with the path handed to the image loader.
 */
#include "tools/preview/picture_source.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/pak/pak_name.h"

namespace zorvik_tools {

namespace fs = std::filesystem;

bool IsPictureName(const std::string& name) {
  // The extension is the text after the last dot, lowercased, so "Tree.PNG" counts and a name with
  // no dot never does.
  const size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) return false;
  std::string extension = name.substr(dot + 1);
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return extension == "png" || extension == "jpg" || extension == "jpeg" || extension == "tga" ||
         extension == "gif";
}

std::vector<PictureEntry> ListLoosePictures(const std::string& folder) {
  std::vector<PictureEntry> pictures;
  // Walks every subfolder; the iterator throws a filesystem error when the folder cannot be
  // opened, which main reports.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || !IsPictureName(entry.path().filename().string())) continue;
    pictures.push_back({fs::relative(entry.path(), folder).generic_string(), entry.path().string()});
  }
  std::ranges::sort(pictures, {}, &PictureEntry::name);
  return pictures;
}

std::vector<PictureEntry> ListArchivedPictures(const std::vector<std::string>& storedNames,
                                               const std::string& folder) {
  std::string prefix = folder == "." ? std::string() : vantor::NormalisePakName(folder);
  // The trailing backslash makes the prefix match whole folder names only, so a sibling folder
  // whose name merely starts with the same letters is not listed.
  if (!prefix.empty() && !prefix.ends_with('\\')) prefix += '\\';
  std::vector<PictureEntry> pictures;
  for (const std::string& stored : storedNames) {
    const std::string key = vantor::NormalisePakName(stored);
    if (!key.starts_with(prefix) || !IsPictureName(stored)) continue;
    // The label is cut from the stored name as it is, with backslashes turned into "/" so archived
    // and loose names read alike.
    std::string name = stored.substr(std::min(prefix.size(), stored.size()));
    std::ranges::replace(name, '\\', '/');
    pictures.push_back({name, stored});
  }
  std::ranges::sort(pictures, {}, &PictureEntry::name);
  return pictures;
}

}  // namespace zorvik_tools
