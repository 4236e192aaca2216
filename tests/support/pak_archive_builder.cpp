/*
 * Assembles pak archive bytes in memory. They are a little-endian magic and version, one directory
 * record per entry in the order added, an end flag, then every entry's data in that same order.
 * Encode XORs the result with the key byte.
 */
#include "tests/support/pak_archive_builder.h"

namespace zorvik_test {

namespace {

template <typename T>
void PutLittleEndian(std::string& out, T value) {
  // Writes the low byte first: a uint32_t of 0x0A0B0C0D becomes the bytes 0D 0C 0B 0A.
  for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

PakArchiveBuilder& PakArchiveBuilder::Add(std::string name, std::string data, uint64_t fileTime) {
  mEntries.push_back({std::move(name), std::move(data), fileTime});
  return *this;
}

PakArchiveBuilder& PakArchiveBuilder::Magic(uint32_t magic) {
  mMagic = magic;
  return *this;
}

PakArchiveBuilder& PakArchiveBuilder::Version(uint32_t version) {
  mVersion = version;
  return *this;
}

std::string PakArchiveBuilder::Build() const {
  std::string out;
  PutLittleEndian(out, mMagic);
  PutLittleEndian(out, mVersion);
  for (const PakTestEntry& entry : mEntries) {
    // Each directory record opens with a zero byte; PAK_FLAG_END closes the directory after the
    // last one.
    out.push_back(0);
    // The name length is one byte, so the cast keeps only the size modulo 256.
    out.push_back(static_cast<char>(entry.mName.size()));
    out.insert(out.end(), entry.mName.begin(), entry.mName.end());
    PutLittleEndian(out, static_cast<uint32_t>(entry.mData.size()));
    PutLittleEndian(out, entry.mFileTime);
  }
  out.push_back(static_cast<char>(vantor::PAK_FLAG_END));
  for (const PakTestEntry& entry : mEntries) out.insert(out.end(), entry.mData.begin(), entry.mData.end());
  return out;
}

std::string PakArchiveBuilder::Encode(std::string decoded) {
  // XOR with the same byte undoes itself, so encoding the encoded bytes gives the decoded layout
  // back.
  for (char& byte : decoded) byte = static_cast<char>(byte ^ vantor::PAK_KEY_BYTE);
  return decoded;
}

}  // namespace zorvik_test
