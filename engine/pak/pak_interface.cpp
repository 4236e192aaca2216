/*
 * Implements the archive side of the pak layer. AddArchive maps an archive, decodes its header and
 * directory with DirectoryReader, and files each entry in mRecords under its normalised name, with
 * data pointers into the mapping. An open handle points at one of those records and keeps only a
 * position; bytes are decoded with PAK_KEY_BYTE as they are read. Handles without a record are
 * passed to the Disk functions. A search walks mRecords in key order from the pattern's prefix,
 * remembers the last key it reported, and falls back to a disk search when nothing archived
 * matches.
 */
#include "engine/pak/pak_interface.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/pak/pak_disk.h"
#include "engine/pak/pak_format.h"
#include "engine/pak/pak_name.h"
#include "engine/platform/mapped_file.h"

namespace vantor {

namespace {

// A plain process-wide pointer: every part of the program links the same
// engine, so no shared-memory cell is needed to find the instance.
std::atomic<PakInterface*> gPakInterface{nullptr};

// Accepts "r" or "R" alone, or followed by exactly one of b, B, t or T. So "rb" passes, while
// "r+", "rb+" or "w" fail and always go to the disk.
bool IsArchiveReadMode(std::string_view mode) {
  if (mode.empty() || (mode[0] != 'r' && mode[0] != 'R')) return false;
  if (mode.size() == 1) return true;
  const char kind = mode[1];
  return mode.size() == 2 && (kind == 'b' || kind == 'B' || kind == 't' || kind == 'T');
}

// Reads decoded bytes from the mapped archive without ever leaving it.
class DirectoryReader final {
 public:
  DirectoryReader(const uint8_t* data, size_t size) : mData(data), mSize(size) {}

  size_t Position() const { return mPosition; }

  // Compares count with the bytes left rather than adding it to mPosition, so a huge count cannot
  // overflow. mPosition never passes mSize, so the subtraction cannot wrap. On failure nothing is
  // consumed.
  bool Read(void* out, size_t count) {
    if (count > mSize - mPosition) return false;
    auto* bytes = static_cast<uint8_t*>(out);
    for (size_t i = 0; i < count; ++i) bytes[i] = mData[mPosition + i] ^ PAK_KEY_BYTE;
    mPosition += count;
    return true;
  }

  template <typename T>
  bool ReadLittleEndian(T& value) {
    uint8_t bytes[sizeof(T)];
    if (!Read(bytes, sizeof bytes)) return false;
    value = 0;
    // Assembles the value from the last byte down, so the bytes 01 02 03 04 give 0x04030201.
    for (size_t i = sizeof(T); i-- > 0;) value = static_cast<T>((value << 8) | bytes[i]);
    return true;
  }

 private:
  const uint8_t* mData;
  size_t mSize;
  size_t mPosition = 0;
};

// Reads the header and directory. Entries get their data start relative to
// the archive; nothing when the header is wrong or the directory has no end.
std::optional<std::vector<PakRecord>> ReadDirectory(const uint8_t* data, size_t size) {
  DirectoryReader reader(data, size);
  uint32_t magic = 0;
  uint32_t version = 0;
  if (!reader.ReadLittleEndian(magic) || magic != PAK_MAGIC) return std::nullopt;
  if (!reader.ReadLittleEndian(version) || version != PAK_VERSION) return std::nullopt;

  struct Entry {
    std::string name;
    uint64_t offset;
    uint32_t size;
    uint64_t time;
  };
  std::vector<Entry> entries;
  uint64_t runningOffset = 0;
  // Entries are read until one has PAK_FLAG_END set; running off the mapping before that rejects
  // the whole archive.
  for (;;) {
    uint8_t flags = 0;
    if (!reader.Read(&flags, 1)) return std::nullopt;
    if (flags & PAK_FLAG_END) break;
    uint8_t nameLength = 0;
    Entry entry;
    if (!reader.Read(&nameLength, 1)) return std::nullopt;
    // The one-byte length limits a name to 255 characters.
    entry.name.resize(nameLength);
    if (!reader.Read(entry.name.data(), nameLength) || !reader.ReadLittleEndian(entry.size) ||
        !reader.ReadLittleEndian(entry.time)) {
      return std::nullopt;
    }
    // Offsets are the running sum of earlier sizes, counted from the end of the directory: sizes
    // 10 and 20 give offsets 0 and 10.
    entry.offset = runningOffset;
    runningOffset += entry.size;
    entries.push_back(std::move(entry));
  }

  // The end of the directory is known only now, so absolute starts are computed in this second
  // pass.
  const size_t dataStart = reader.Position();
  std::vector<PakRecord> records;
  records.reserve(entries.size());
  for (Entry& entry : entries) {
    // Clip to the bytes really there, so that no read leaves the mapping.
    const uint64_t start = std::min<uint64_t>(dataStart + entry.offset, size);
    PakRecord record;
    record.mStoredName = std::move(entry.name);
    record.mData = data + start;
    // Example: a directory ending at 100, offset 50 and size 30 in a 160-byte archive give start
    // 150 and size 10. An entry that starts past the end gets size 0 at the end of the mapping.
    record.mSize = static_cast<size_t>(std::min<uint64_t>(entry.size, size - start));
    record.mFileTime = entry.time;
    records.push_back(std::move(record));
  }
  return records;
}

// Gives the name a search reports: "images\\a.png" gives "a.png", and a name without separators is
// returned whole.
std::string_view LastComponent(std::string_view name) {
  const size_t split = name.find_last_of("/\\");
  return split == std::string_view::npos ? name : name.substr(split + 1);
}

}  // namespace

// The exchange succeeds only while the slot is still null, so only the first instance registers.
PakInterface::PakInterface() {
  PakInterface* none = nullptr;
  gPakInterface.compare_exchange_strong(none, this);
}

// Clears the slot only if it still holds this instance, so destroying an unregistered instance
// leaves the registered one in place.
PakInterface::~PakInterface() {
  PakInterface* self = this;
  gPakInterface.compare_exchange_strong(self, nullptr);
}

PakInterface* PakInterface::Instance() {
  return gPakInterface.load();
}

bool PakInterface::AddArchive(const std::string& path) {
  // A failed map or directory returns before anything is filed, so the archive then contributes
  // nothing.
  std::unique_ptr<MappedFile> archive = MappedFile::Open(path);
  if (!archive) return false;
  std::optional<std::vector<PakRecord>> records = ReadDirectory(archive->Data(), archive->Size());
  if (!records) return false;

  // The archive itself can be opened by its path too.
  PakRecord self;
  self.mStoredName = path;
  self.mData = archive->Data();
  self.mSize = archive->Size();
  self.mIsArchive = true;
  // This record is filed before the entries, so an entry whose normalised name equals the
  // archive's path replaces it.
  mRecords[NormalisePakName(path)] = std::move(self);
  for (PakRecord& record : *records) {
    std::string key = NormalisePakName(record.mStoredName);
    // A name that is empty or cancels itself out ("x\..") names no file: no
    // open can reach it, and it would match every search pattern.
    if (key.empty()) continue;
    // Assignment replaces any record already filed under the key, so the later archive wins.
    mRecords[std::move(key)] = std::move(record);
  }
  // The mapping is kept for the interface's lifetime because every record's mData points into it.
  mArchives.push_back(std::move(archive));
  return true;
}

void PakInterface::ReleasePages() const {
  for (const std::unique_ptr<MappedFile>& archive : mArchives) archive->ReleasePages();
}

std::vector<PakEntryInfo> PakInterface::ListArchivedFiles() const {
  std::vector<PakEntryInfo> list;
  for (const auto& [key, record] : mRecords) {
    // mRecords is keyed by normalised name, so the list comes out in that order, not in
    // stored-name order.
    if (!record.mIsArchive) list.push_back({record.mStoredName, record.mSize, record.mFileTime});
  }
  return list;
}

PakFile* PakInterface::OpenFile(const char* name, const char* mode) {
  // Only read modes consult the archives. The lookup uses the normalised spelling, so case and
  // separator style in name do not matter.
  if (IsArchiveReadMode(mode)) {
    auto found = mRecords.find(NormalisePakName(name));
    if (found != mRecords.end()) {
      // The new handle starts at position 0 with no disk FILE. It points at the map's own record,
      // whose address stays fixed as other keys are inserted.
      auto* file = new PakFile;
      file->mRecord = &found->second;
      return file;
    }
  }
  return DiskOpen(name, mode);
}

int PakInterface::CloseFile(PakFile* file) {
  // A null handle gives EOF without touching anything.
  if (file == nullptr) return EOF;
  if (file->mRecord == nullptr) return DiskClose(file);
  delete file;
  return 0;
}

int PakInterface::SeekFile(PakFile* file, long offset, int origin) {
  if (file->mRecord == nullptr) return DiskSeek(file, offset, origin);
  const auto size = static_cast<int64_t>(file->mRecord->mSize);
  // Any origin other than SEEK_CUR or SEEK_END counts from 0.
  int64_t base = 0;
  if (origin == SEEK_CUR) base = static_cast<int64_t>(file->mPosition);
  if (origin == SEEK_END) base = size;
  // Example: with size 100 and position 90, SEEK_CUR +20 gives 100, and SEEK_SET -5 gives 0.
  file->mPosition = static_cast<size_t>(std::clamp<int64_t>(base + offset, 0, size));
  return 0;
}

long PakInterface::TellFile(PakFile* file) {
  if (file->mRecord == nullptr) return DiskTell(file);
  return static_cast<long>(file->mPosition);
}

size_t PakInterface::ReadBytes(void* buffer, size_t elementSize, size_t count, PakFile* file) {
  if (file->mRecord == nullptr) return DiskRead(buffer, elementSize, count, file);
  // Zero sizes return here, before the division below.
  if (elementSize == 0 || count == 0) return 0;
  const size_t size = file->mRecord->mSize;
  const size_t left = file->mPosition < size ? size - file->mPosition : 0;
  // left / elementSize is the number of whole elements remaining, so when count fits, elementSize
  // * count is at most left and cannot overflow. Otherwise all remaining bytes are copied, a
  // trailing partial element included. Example: size 10, elementSize 4 and count 3 copy 10 bytes,
  // move the position to 10 and return 2.
  const size_t wanted = count > left / elementSize ? left : elementSize * count;
  const uint8_t* source = file->mRecord->mData + file->mPosition;
  auto* target = static_cast<uint8_t*>(buffer);
  for (size_t i = 0; i < wanted; ++i) target[i] = source[i] ^ PAK_KEY_BYTE;
  file->mPosition += wanted;
  return wanted / elementSize;
}

int PakInterface::GetChar(PakFile* file) {
  if (file->mRecord == nullptr) return DiskGetc(file);
  while (file->mPosition < file->mRecord->mSize) {
    // The decoded byte is returned as a value from 0 to 255, so a stored 0xFF cannot be mistaken
    // for EOF.
    const uint8_t c = file->mRecord->mData[file->mPosition++] ^ PAK_KEY_BYTE;
    if (c != '\r') return c;
  }
  return EOF;
}

int PakInterface::UngetChar(int character, PakFile* file) {
  if (file->mRecord == nullptr) return DiskUngetc(character, file);
  // At position 0 nothing moves, but the character is still returned. Stepping back lands on the
  // byte GetChar just returned, because any skipped carriage returns come before it.
  if (file->mPosition > 0) --file->mPosition;
  return character;
}

wchar_t* PakInterface::GetLineWide(wchar_t* buffer, int length, PakFile* file) {
  return buffer;
}

char* PakInterface::GetLine(char* buffer, int length, PakFile* file) {
  if (file->mRecord == nullptr) return DiskGets(buffer, length, file);
  // The end is checked before reading, so a call at the end returns nullptr rather than an empty
  // line. Otherwise length 1 yields an empty string.
  if (length <= 0 || AtEnd(file)) return nullptr;
  int used = 0;
  // Stops at length - 1 so that the terminator at buffer[used] always fits.
  while (used < length - 1) {
    const int c = GetChar(file);
    if (c == EOF) break;
    buffer[used++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[used] = '\0';
  return buffer;
}

bool PakInterface::AtEnd(PakFile* file) {
  if (file->mRecord == nullptr) return DiskEof(file);
  return file->mPosition >= file->mRecord->mSize;
}

PakFind* PakInterface::FindFirst(const char* pattern, PakFindData* data) {
  const std::string normalised = NormalisePakName(pattern);
  auto find = std::make_unique<PakFind>();
  // Only the first "*" splits. "images\\*.png" normalises to "IMAGES\\*.PNG", giving prefix
  // "IMAGES\\" and suffix ".PNG"; any later "*" stays literal in the suffix.
  const size_t star = normalised.find('*');
  find->mPrefix = normalised.substr(0, star);
  find->mSuffix = star == std::string::npos ? "" : normalised.substr(star + 1);
  find->mExact = star == std::string::npos;  // a name without "*" matches itself only
  // When nothing archived matches, the unique_ptr frees this search and the disk search is
  // returned instead, using the original pattern.
  if (NextArchiveMatch(find.get(), data)) return find.release();
  return DiskFindFirst(pattern, data);
}

bool PakInterface::FindNext(PakFind* find, PakFindData* data) {
  // A disk search stays on the disk; an archive search never falls back once it has started.
  if (find->mOnDisk) return DiskFindNext(find, data);
  return NextArchiveMatch(find, data);
}

void PakInterface::EndFind(PakFind* find) {
  delete find;
}

bool PakInterface::NextArchiveMatch(PakFind* find, PakFindData* data) const {
  const std::string& prefix = find->mPrefix;
  const std::string& suffix = find->mSuffix;
  // The first call starts at the first key not below the prefix. Later calls start strictly after
  // the last key reported, so no key is reported twice.
  auto it = find->mLastKey ? mRecords.upper_bound(*find->mLastKey) : mRecords.lower_bound(prefix);
  // Keys that share the prefix sit together in the sorted map, so the first key without it ends
  // the search.
  for (; it != mRecords.end() && it->first.starts_with(prefix); ++it) {
    const std::string& key = it->first;
    // The length check keeps prefix and suffix from overlapping: prefix "A" and suffix "A" do not
    // match key "A". A pattern ending in "*" has an empty suffix and matches everything under the
    // prefix.
    const bool matches = find->mExact
                             ? key == prefix
                             : suffix.empty() || suffix == ".*" ||
                                   (key.size() >= prefix.size() + suffix.size() && key.ends_with(suffix));
    if (!matches) continue;
    const PakRecord& record = it->second;
    data->mFileName = std::string(LastComponent(record.mStoredName));
    data->mSize = record.mSize;
    data->mCreationTime = data->mLastAccessTime = data->mLastWriteTime = record.mFileTime;
    // A separator after the prefix means the key lies in a sub-folder. Prefix "IMAGES\\" with key
    // "IMAGES\\UI\\X.PNG" is flagged as a directory, while mFileName still holds the stored name's
    // last component.
    data->mIsDirectory = key.find('\\', prefix.size()) != std::string::npos;
    data->mIsHidden = false;
    // Remembered so that the next call resumes strictly after this key.
    find->mLastKey = key;
    return true;
  }
  return false;
}

}  // namespace vantor
