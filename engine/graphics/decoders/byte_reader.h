// Bounds-checked little-endian reads over a file held in memory, for the
// hand-written decoders. A read past the end fails and leaves the reader
// failed, so a decoder may read a whole header and check once.
#pragma once

#include <cstdint>
#include <span>

namespace vantor {

class ByteReader final {
 public:
  explicit ByteReader(std::span<const uint8_t> data) : mData(data) {}

  bool Ok() const { return mOk; }
  size_t Position() const { return mPosition; }
  size_t Remaining() const { return mData.size() - mPosition; }

  uint8_t U8() {
    if (!Need(1)) return 0;
    return mData[mPosition++];
  }

  uint16_t U16() {
    if (!Need(2)) return 0;
    const uint16_t value = static_cast<uint16_t>(mData[mPosition] | (mData[mPosition + 1] << 8));
    mPosition += 2;
    return value;
  }

  // The next `count` bytes, or an empty span (and failure) when fewer remain.
  std::span<const uint8_t> Bytes(size_t count) {
    if (!Need(count)) return {};
    std::span<const uint8_t> bytes = mData.subspan(mPosition, count);
    mPosition += count;
    return bytes;
  }

  void Skip(size_t count) { Bytes(count); }

 private:
  bool Need(size_t count) {
    if (!mOk || count > Remaining()) mOk = false;
    return mOk;
  }

  std::span<const uint8_t> mData;
  size_t mPosition = 0;
  bool mOk = true;
};

}  // namespace vantor
