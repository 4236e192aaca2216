/*
 * Loads a sound by base name, trying in turn a decoded WAV copy in the cache folder on disk, a
 * ".wav" in the archive, an ".ogg" decoded by DecodeOggFile, and an ".au" from the archive. A
 * decoded ".ogg" or ".au" is written back to the cache through BuildSoundCacheFile. Whatever is
 * found becomes a shared immutable SampleBuffer.
 */
#include "engine/sound/sound_loader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/pak/pak_file.h"
#include "engine/sound/au_file.h"
#include "engine/sound/ogg_file.h"
#include "engine/sound/wav_file.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

// Absolute names ("/x", "\x", "C:...") have no place in the cache folder.
bool IsRelativeName(const std::string& name) {
  // Names of two characters or fewer are also rejected, so "a" is never cached.
  return name.size() > 2 && name[0] != '\\' && name[0] != '/' && name[1] != ':';
}

std::vector<uint8_t> ReadDiskFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty vector.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<DecodedSound> ReadArchived(const std::string& fileName,
                                         std::optional<DecodedSound> (*parse)(const std::vector<uint8_t>&)) {
  std::vector<uint8_t> bytes;
  // When the archive read fails, the parser is never called.
  if (!PakReadWholeFile(fileName, bytes)) return std::nullopt;
  return parse(bytes);
}

// Written beside the target and renamed over it, so a crash never leaves half a
// cache file; a failed write only costs the next start a decode.
void WriteCacheFile(const fs::path& path, const DecodedSound& sound, const std::string& sourceFileName) {
  const std::vector<uint8_t> bytes = BuildSoundCacheFile(sound, sourceFileName);
  fs::path temp = path;
  // The temporary file is the target name with ".tmp" appended, for example "x.wav.tmp".
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checking after close also catches write errors that only show when the stream is flushed.
    if (!out) {
      std::error_code ignored;
      fs::remove(temp, ignored);
      return;
    }
  }
  std::error_code error;
  fs::rename(temp, path, error);
  // When the rename fails, the temporary file is removed so that no stray ".tmp" stays behind.
  if (error) fs::remove(temp, error);
}

std::shared_ptr<const SampleBuffer> Share(const DecodedSound& sound) {
  return std::make_shared<const SampleBuffer>(ToSampleBuffer(sound));
}

}  // namespace

std::shared_ptr<const SampleBuffer> LoadSoundFile(const std::string& name, const std::string& cacheFolder) {
  std::optional<fs::path> cachePath;
  if (!cacheFolder.empty() && IsRelativeName(name)) {
    cachePath = fs::path(cacheFolder) / (name + ".wav");
    // A cache file that parses returns at once and skips the archive.
    if (auto cached = ParseWav(ReadDiskFile(*cachePath))) return Share(*cached);
    std::error_code ignored;
    // Creates the folders for names with subfolders. An error is ignored, and the later write then
    // just fails.
    fs::create_directories(cachePath->parent_path(), ignored);
  }

  // A WAV from the archive is not written to the cache.
  if (auto wav = ReadArchived(name + ".wav", &ParseWav)) return Share(*wav);

  std::string sourceFileName = name + ".ogg";
  std::optional<DecodedSound> decoded = DecodeOggFile(sourceFileName);
  if (!decoded) {
    sourceFileName = name + ".au";
    decoded = ReadArchived(sourceFileName, &ParseAu);
  }
  if (!decoded) return nullptr;
  // Records the file that produced the cache copy, either ".ogg" or ".au".
  if (cachePath) WriteCacheFile(*cachePath, *decoded, sourceFileName);
  return Share(*decoded);
}

}  // namespace vantor
