/*
 * Reads and writes RIFF WAVE files through little-endian byte helpers. ParseWav walks the chunks
 * after the RIFF header: it keeps the format fields, fails on a stale "dep " chunk and takes the
 * "xor " byte. It returns at the first "data" chunk with the bytes unscrambled, so the other
 * chunks count only when they come before it. BuildSoundCacheFile writes fmt, dep, xor and data in
 * that order, so its output is read back with its scramble byte and source check.
 */
#include "engine/sound/wav_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace vantor {
namespace {

// Reads little-endian values within [begin, end) of a borrowed vector; the reads do no bounds
// checks, so callers test Has first.
class ByteReader {
 public:
  ByteReader(const std::vector<uint8_t>& bytes, size_t begin, size_t end)
      : mBytes(bytes), mPos(begin), mEnd(end) {}

  bool Has(size_t count) const { return mEnd - mPos >= count; }
  size_t Pos() const { return mPos; }
  uint32_t U8() { return mBytes[mPos++]; }
  uint32_t U16() {
    uint32_t v = mBytes[mPos] | (mBytes[mPos + 1] << 8);
    mPos += 2;
    return v;
  }
  uint32_t U32() {
    uint32_t v = U16();
    return v | (U16() << 16);
  }
  uint64_t U64() {
    uint64_t v = U32();
    return v | (static_cast<uint64_t>(U32()) << 32);
  }
  bool Tag(const char* tag) {
    const bool match = std::memcmp(&mBytes[mPos], tag, 4) == 0;
    mPos += 4;
    return match;
  }

 private:
  const std::vector<uint8_t>& mBytes;
  size_t mPos;
  size_t mEnd;
};

class ByteWriter {
 public:
  void Tag(const char* tag) { mBytes.insert(mBytes.end(), tag, tag + 4); }
  void U8(uint32_t v) { mBytes.push_back(static_cast<uint8_t>(v)); }
  void U16(uint32_t v) {
    U8(v & 0xff);
    U8(v >> 8);
  }
  void U32(uint32_t v) {
    U16(v & 0xffff);
    U16(v >> 16);
  }
  void U64(uint64_t v) {
    U32(static_cast<uint32_t>(v));
    U32(static_cast<uint32_t>(v >> 32));
  }
  std::vector<uint8_t>& Bytes() { return mBytes; }

 private:
  std::vector<uint8_t> mBytes;
};

// A cached copy is only as good as the file it was decoded from.
bool DependencyIsCurrent(ByteReader body, size_t size) {
  // The body is a 16-bit name length, the name bytes, then a 64-bit modification time; the reader
  // came by value, so its position is a private copy.
  if (!body.Has(2)) return false;
  const size_t length = body.U16();
  // The declared size and the bytes present must both cover all three fields, e.g. a 5-character
  // name needs 15.
  if (size < 2 + length + 8 || !body.Has(length + 8)) return false;
  std::string name;
  for (size_t i = 0; i < length; ++i) {
    const char c = static_cast<char>(body.U8());
    // Only the first 255 characters are kept, but every name byte is consumed so the time is read
    // from the right place.
    if (i < 255) name.push_back(c);
  }
  // SourceFileTime gives 0 for a file not on disk, so such a file matches a stored time of 0.
  return body.U64() == SourceFileTime(name);
}

}  // namespace

std::optional<DecodedSound> ParseWav(const std::vector<uint8_t>& file) {
  ByteReader header(file, 0, file.size());
  if (!header.Has(12) || !header.Tag("RIFF")) return std::nullopt;
  header.U32();
  if (!header.Tag("WAVE")) return std::nullopt;

  DecodedSound sound;
  // Zero until an "xor " chunk is read, which leaves plain WAV samples unchanged.
  uint8_t scramble = 0;
  size_t pos = header.Pos();
  while (file.size() - pos >= 8) {
    ByteReader chunk(file, pos, file.size());
    char id[5] = {};
    // Copied into a terminated buffer for strcmp; Tag with the same bytes only skips them.
    std::memcpy(id, &file[pos], 4);
    chunk.Tag(id);
    const size_t size = chunk.U32();
    const size_t body = chunk.Pos();
    // Declared sizes are not trusted beyond the end of the file.
    const size_t available = file.size() - body;
    ByteReader reader(file, body, body + std::min(size, available));
    if (std::strcmp(id, "fmt ") == 0) {
      if (size < 16 || !reader.Has(16)) return std::nullopt;
      // Only format tag 1, integer PCM, is taken; the byte rate and block align fields are
      // skipped.
      if (reader.U16() != 1) return std::nullopt;
      sound.channels = static_cast<int>(reader.U16());
      sound.rate = static_cast<int>(reader.U32());
      reader.U32();
      reader.U16();
      sound.bits = static_cast<int>(reader.U16());
    } else if (std::strcmp(id, "dep ") == 0) {
      if (!DependencyIsCurrent(reader, size)) return std::nullopt;
    } else if (std::strcmp(id, "xor ") == 0) {
      if (size < 1 || !reader.Has(1)) return std::nullopt;
      scramble = static_cast<uint8_t>(reader.U8());
    } else if (std::strcmp(id, "data") == 0) {
      if (size > available || !IsPlayableFormat(sound.channels, sound.rate, sound.bits)) return std::nullopt;
      // Whole frames only: 1003 bytes of 4-byte frames keep 1000.
      const size_t whole = size - size % static_cast<size_t>(sound.BlockAlign());
      if (whole == 0) return std::nullopt;
      sound.bytes.assign(file.begin() + static_cast<long>(body),
                         file.begin() + static_cast<long>(body + whole));
      for (uint8_t& b : sound.bytes) b ^= scramble;
      return sound;
    }
    // A non-data chunk running past the file's end stops the walk, so the result is null.
    if (size > available) break;
    pos = body + size;
  }
  return std::nullopt;
}

std::vector<uint8_t> BuildSoundCacheFile(const DecodedSound& sound, const std::string& sourceFileName) {
  // Cut to 65535 characters so the length fits the 16-bit field.
  const std::string name = sourceFileName.substr(0, 0xffff);
  ByteWriter out;
  out.Tag("RIFF");
  out.U32(0);  // patched below
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.U32(16);
  out.U16(1);
  out.U16(static_cast<uint32_t>(sound.channels));
  out.U32(static_cast<uint32_t>(sound.rate));
  out.U32(static_cast<uint32_t>(sound.rate * sound.BlockAlign()));
  out.U16(static_cast<uint32_t>(sound.BlockAlign()));
  out.U16(static_cast<uint32_t>(sound.bits));
  out.Tag("dep ");
  // Chunk size: 2 length bytes, the name, then 8 time bytes.
  out.U32(static_cast<uint32_t>(name.size() + 10));
  out.U16(static_cast<uint32_t>(name.size()));
  for (char c : name) out.U8(static_cast<uint8_t>(c));
  out.U64(SourceFileTime(sourceFileName));
  out.Tag("xor ");
  out.U32(1);
  out.U8(SOUND_CACHE_SCRAMBLE);
  out.Tag("data");
  out.U32(static_cast<uint32_t>(sound.bytes.size()));
  std::vector<uint8_t>& bytes = out.Bytes();
  for (uint8_t b : sound.bytes) bytes.push_back(b ^ SOUND_CACHE_SCRAMBLE);
  // The RIFF size counts everything after its own 8-byte header and is patched into bytes 4 to 7.
  const uint32_t riffSize = static_cast<uint32_t>(bytes.size() - 8);
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<uint8_t>(riffSize >> (8 * i));
  return bytes;
}

uint64_t SourceFileTime(const std::string& fileName) {
  struct stat info {};
  if (::stat(fileName.c_str(), &info) != 0) return 0;
  // Nanoseconds since the epoch from the POSIX st_mtim field; 0 when stat fails.
  return static_cast<uint64_t>(info.st_mtim.tv_sec) * 1000000000u +
         static_cast<uint64_t>(info.st_mtim.tv_nsec);
}

}  // namespace vantor
