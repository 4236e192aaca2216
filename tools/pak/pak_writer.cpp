/*
 * Packs a folder in two passes. CollectEntries walks the folder for regular files, checks that
 * each name and size fits the format, and sorts the entries by stored name. WriteArchive then
 * sends everything through EncodingWriter, which XORs every byte with the key: first the magic and
 * version, then one directory record per entry, then the end flag, then each file's contents in
 * the same order. Because the directory states each size before any content is written, the copy
 * must match those sizes exactly. WritePakArchive writes to "<archive>.part" and renames it into
 * place only on success.
 */
#include "tools/pak/pak_writer.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/pak/pak_format.h"

namespace zorvik_tools {

namespace fs = std::filesystem;

namespace {

// size is recorded while collecting, written into the directory, and checked again while the
// contents are copied.
struct Entry {
  std::string storedName;
  fs::path path;
  uint32_t size = 0;
};

// Every byte leaves through here, so the key is applied in one place.
class EncodingWriter final {
 public:
  // trunc makes sure that a .part file left over from an earlier run is overwritten and does not
  // keep stale bytes past the new end.
  explicit EncodingWriter(const fs::path& path) : mOut(path, std::ios::binary | std::ios::trunc) {}

  bool Ok() const { return static_cast<bool>(mOut); }

  void Bytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    // The buffer is reused across calls, so it only grows to the largest write, which is the 64
    // KiB content chunk.
    mBuffer.resize(size);
    for (size_t i = 0; i < size; ++i) mBuffer[i] = static_cast<char>(bytes[i] ^ vantor::PAK_KEY_BYTE);
    mOut.write(mBuffer.data(), static_cast<std::streamsize>(size));
  }

  template <typename T>
  void LittleEndian(T value) {
    uint8_t bytes[sizeof(T)];
    // The lowest byte goes first, so the uint32 0x01020304 is written as 04 03 02 01 before
    // encoding.
    for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    Bytes(bytes, sizeof bytes);
  }

  bool Close() {
    mOut.close();
    // Closing flushes the stream, so a write that fails late is reported here rather than lost.
    return !mOut.fail();
  }

 private:
  std::ofstream mOut;
  std::vector<char> mBuffer;
};

// generic_string uses '/' separators on every platform, and these are then swapped, so "img/a.png"
// is stored as "img\a.png".
std::string StoredName(const fs::path& relative) {
  std::string name = relative.generic_string();
  std::replace(name.begin(), name.end(), '/', '\\');
  return name;
}

bool CollectEntries(const fs::path& folder, const fs::path& archive, std::vector<Entry>& entries,
                    std::string& error) {
  std::error_code code;
  // weakly_canonical also works on an archive path that does not exist yet, which lets the archive
  // be matched against files found in the folder.
  const fs::path archiveFull = fs::weakly_canonical(archive, code);
  fs::recursive_directory_iterator it(folder, code);
  if (code) {
    error = "cannot read folder " + folder.string() + ": " + code.message();
    return false;
  }
  // increment takes an error code instead of throwing. A failure ends the loop and is reported
  // after it.
  for (; it != fs::recursive_directory_iterator(); it.increment(code)) {
    if (code) break;
    if (!it->is_regular_file()) continue;
    if (fs::weakly_canonical(it->path(), code) == archiveFull) continue;
    Entry entry;
    entry.path = it->path();
    entry.storedName = StoredName(fs::relative(it->path(), folder));
    const uintmax_t size = it->file_size();
    // The name length is written as a single byte, so longer names are refused before anything is
    // written.
    if (entry.storedName.size() > vantor::PAK_MAX_NAME_LENGTH) {
      error = "name longer than 255 bytes: " + entry.storedName;
      return false;
    }
    // The size field in the directory is 32 bits wide.
    if (size > UINT32_MAX) {
      error = "file of 4 GiB or more: " + entry.storedName;
      return false;
    }
    entry.size = static_cast<uint32_t>(size);
    entries.push_back(std::move(entry));
  }
  if (code) {
    error = "cannot read folder " + folder.string() + ": " + code.message();
    return false;
  }
  // Sorting by plain std::string comparison orders names by byte value, so "B" comes before "a".
  // This makes the order independent of the order in which the directory is iterated.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.storedName < b.storedName; });
  return true;
}

bool WriteArchive(const std::vector<Entry>& entries, const fs::path& target, uint64_t fileTime,
                  std::string& error) {
  EncodingWriter out(target);
  if (!out.Ok()) {
    error = "cannot write " + target.string();
    return false;
  }
  out.LittleEndian(vantor::PAK_MAGIC);
  out.LittleEndian(vantor::PAK_VERSION);
  for (const Entry& entry : entries) {
    // Each directory record starts with a zero flag byte, and PAK_FLAG_END after the last record
    // closes the directory.
    out.LittleEndian(uint8_t{0});
    out.LittleEndian(static_cast<uint8_t>(entry.storedName.size()));
    out.Bytes(entry.storedName.data(), entry.storedName.size());
    out.LittleEndian(entry.size);
    out.LittleEndian(fileTime);
  }
  out.LittleEndian(vantor::PAK_FLAG_END);

  std::vector<char> chunk(1 << 16);
  for (const Entry& entry : entries) {
    std::ifstream in(entry.path, std::ios::binary);
    uint64_t copied = 0;
    // Each read asks for at most the bytes still owed to this entry. The loop stops early when the
    // file runs short and the stream fails.
    while (in && copied < entry.size) {
      in.read(chunk.data(),
              static_cast<std::streamsize>(std::min<uint64_t>(chunk.size(), entry.size - copied)));
      // gcount may be below the amount requested, so only the bytes actually read are written. The
      // peek check below then catches a file that has grown.
      out.Bytes(chunk.data(), static_cast<size_t>(in.gcount()));
      copied += static_cast<uint64_t>(in.gcount());
    }
    // The directory already promised this size: a file that changed under us
    // would leave every later entry misplaced.
    if (copied != entry.size || in.peek() != std::ifstream::traits_type::eof()) {
      error = "file changed while packing: " + entry.path.string();
      return false;
    }
  }
  if (!out.Close()) {
    error = "cannot write " + target.string();
    return false;
  }
  return true;
}

}  // namespace

// result starts out with ok false, so every early return carries only the error text set by the
// step that failed.
PakWriteResult WritePakArchive(const fs::path& folder, const fs::path& archive, uint64_t fileTime) {
  PakWriteResult result;
  std::vector<Entry> entries;
  if (!CollectEntries(folder, archive, entries, result.error)) return result;

  // The temporary file sits in the same directory as the archive, so the rename moves it within
  // one folder and replaces any existing archive.
  fs::path temporary = archive;
  temporary += ".part";
  std::error_code code;
  if (!WriteArchive(entries, temporary, fileTime, result.error)) {
    // Removal errors are ignored here, because the error being reported is the write error.
    fs::remove(temporary, code);
    return result;
  }
  fs::rename(temporary, archive, code);
  if (code) {
    result.error = "cannot rename to " + archive.string() + ": " + code.message();
    fs::remove(temporary, code);
    return result;
  }
  result.ok = true;
  result.files = entries.size();
  return result;
}

}  // namespace zorvik_tools
