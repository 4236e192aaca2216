// GIF 87a/89a: the first frame, LZW-decoded onto a canvas of the logical
// screen size. The transparency index of a graphic control extension before
// the frame gives transparent pixels; canvas outside the frame is transparent.
#include <array>
#include <cstring>
#include <vector>

#include "engine/graphics/decoders/byte_reader.h"
#include "engine/graphics/image_loader.h"

namespace vantor {

namespace {

constexpr int MAX_CODE_BITS = 12;
constexpr int MAX_CODES = 1 << MAX_CODE_BITS;
constexpr uint8_t EXTENSION_INTRODUCER = 0x21;
constexpr uint8_t IMAGE_SEPARATOR = 0x2C;
constexpr uint8_t GRAPHIC_CONTROL_LABEL = 0xF9;

using Palette = std::vector<uint32_t>;

Palette ReadPalette(ByteReader& reader, uint8_t packedFields) {
  const size_t entries = size_t{2} << (packedFields & 0x07);
  std::span<const uint8_t> bytes = reader.Bytes(entries * 3);
  Palette palette;
  for (size_t i = 0; i + 2 < bytes.size(); i += 3) {
    palette.push_back(0xFF000000u | (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2]);
  }
  return palette;
}

// The data sub-blocks that follow, joined; false when they run off the end.
bool ReadSubBlocks(ByteReader& reader, std::vector<uint8_t>* out) {
  for (;;) {
    const uint8_t length = reader.U8();
    if (!reader.Ok()) return false;
    if (length == 0) return true;
    std::span<const uint8_t> block = reader.Bytes(length);
    if (!reader.Ok()) return false;
    if (out != nullptr) out->insert(out->end(), block.begin(), block.end());
  }
}

// Reads variable-width codes, least significant bit first.
class CodeReader final {
 public:
  explicit CodeReader(const std::vector<uint8_t>& data) : mData(data) {}

  // -1 when the data ends mid-code.
  int Next(int bits) {
    while (mBitCount < bits) {
      if (mPosition >= mData.size()) return -1;
      mBuffer |= static_cast<uint32_t>(mData[mPosition++]) << mBitCount;
      mBitCount += 8;
    }
    const int code = static_cast<int>(mBuffer & ((1u << bits) - 1));
    mBuffer >>= bits;
    mBitCount -= bits;
    return code;
  }

 private:
  const std::vector<uint8_t>& mData;
  size_t mPosition = 0;
  uint32_t mBuffer = 0;
  int mBitCount = 0;
};

// Appends `count` indices, or fails: a stream that ends early, or holds a
// code that is not yet defined, is corrupt. The indices grow as the codes
// come, so a frame declaring more pixels than its data holds costs no more
// than the data.
bool DecodeLzw(const std::vector<uint8_t>& data, int minimumCodeSize, size_t count,
               std::vector<uint8_t>& indices) {
  if (minimumCodeSize < 1 || minimumCodeSize > 8) return false;
  const int clearCode = 1 << minimumCodeSize;
  const int endCode = clearCode + 1;
  std::array<uint16_t, MAX_CODES> prefix{};
  std::array<uint8_t, MAX_CODES> suffix{};
  std::array<uint8_t, MAX_CODES> first{};
  std::array<uint8_t, MAX_CODES> stack{};
  for (int code = 0; code < clearCode; ++code) {
    suffix[code] = first[code] = static_cast<uint8_t>(code);
  }

  CodeReader reader(data);
  int codeSize = minimumCodeSize + 1;
  int nextCode = endCode + 1;
  int previous = -1;
  while (indices.size() < count) {
    const int code = reader.Next(codeSize);
    if (code < 0 || code == endCode) return false;
    if (code == clearCode) {
      codeSize = minimumCodeSize + 1;
      nextCode = endCode + 1;
      previous = -1;
      continue;
    }
    if (previous < 0) {
      if (code >= clearCode) return false;
      indices.push_back(static_cast<uint8_t>(code));
      previous = code;
      continue;
    }
    if (code > nextCode || (code == nextCode && nextCode >= MAX_CODES)) return false;
    // The new entry is the previous string plus the first byte of this one;
    // for the code being defined right now that byte is the previous first.
    const uint8_t firstByte = code == nextCode ? first[previous] : first[code];
    if (nextCode < MAX_CODES) {
      prefix[nextCode] = static_cast<uint16_t>(previous);
      suffix[nextCode] = firstByte;
      first[nextCode] = first[previous];
      ++nextCode;
      if (nextCode == (1 << codeSize) && codeSize < MAX_CODE_BITS) ++codeSize;
    }
    size_t depth = 0;
    for (int walk = code; walk >= clearCode; walk = prefix[walk]) stack[depth++] = suffix[walk];
    stack[depth++] = suffix[code >= clearCode ? first[code] : code];
    while (depth > 0 && indices.size() < count) indices.push_back(stack[--depth]);
    previous = code;
  }
  return true;
}

// Row y of an interlaced frame's decoding order, as a row of the frame.
int InterlacedRow(int y, int height) {
  static constexpr int START[] = {0, 4, 2, 1};
  static constexpr int STEP[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    const int rows = (height - START[pass] + STEP[pass] - 1) / STEP[pass];
    if (rows > 0 && y < rows) return START[pass] + y * STEP[pass];
    if (rows > 0) y -= rows;
  }
  return 0;
}

}  // namespace

std::optional<RawImage> DecodeGif(std::span<const uint8_t> data) {
  if (data.size() < 6 ||
      (std::memcmp(data.data(), "GIF87", 5) != 0 && std::memcmp(data.data(), "GIF89", 5) != 0)) {
    return std::nullopt;
  }
  ByteReader reader(data);
  reader.Skip(6);
  const int screenWidth = reader.U16();
  const int screenHeight = reader.U16();
  const uint8_t screenFields = reader.U8();
  reader.Skip(2);  // background colour and aspect ratio
  Palette globalPalette;
  if (screenFields & 0x80) globalPalette = ReadPalette(reader, screenFields);

  int transparentIndex = -1;
  while (reader.Ok()) {
    const uint8_t block = reader.U8();
    if (!reader.Ok()) break;
    if (block == EXTENSION_INTRODUCER) {
      const uint8_t label = reader.U8();
      std::vector<uint8_t> content;
      if (!ReadSubBlocks(reader, label == GRAPHIC_CONTROL_LABEL ? &content : nullptr)) break;
      if (label == GRAPHIC_CONTROL_LABEL && content.size() >= 4) {
        transparentIndex = (content[0] & 0x01) ? content[3] : -1;
      }
      continue;
    }
    if (block != IMAGE_SEPARATOR) break;  // the trailer, or garbage: no frame

    const int left = reader.U16();
    const int top = reader.U16();
    const int width = reader.U16();
    const int height = reader.U16();
    const uint8_t frameFields = reader.U8();
    const Palette palette = (frameFields & 0x80) ? ReadPalette(reader, frameFields) : globalPalette;
    const int minimumCodeSize = reader.U8();
    std::vector<uint8_t> compressed;
    if (!reader.Ok() || !ReadSubBlocks(reader, &compressed)) break;

    // A zero logical screen is taken to be the frame itself.
    const int canvasWidth = screenWidth > 0 ? screenWidth : width;
    const int canvasHeight = screenHeight > 0 ? screenHeight : height;
    if (!IsAcceptableImageSize(width, height) || !IsAcceptableImageSize(canvasWidth, canvasHeight)) break;
    std::vector<uint8_t> indices;
    if (!DecodeLzw(compressed, minimumCodeSize, static_cast<size_t>(width) * height, indices)) break;

    RawImage raw;
    raw.mWidth = canvasWidth;
    raw.mHeight = canvasHeight;
    raw.mBits.assign(static_cast<size_t>(canvasWidth) * canvasHeight, 0);
    const bool interlaced = (frameFields & 0x40) != 0;
    for (int y = 0; y < height; ++y) {
      const int canvasY = top + (interlaced ? InterlacedRow(y, height) : y);
      if (canvasY >= canvasHeight) continue;
      for (int x = 0; x < width && left + x < canvasWidth; ++x) {
        const uint8_t index = indices[static_cast<size_t>(y) * width + x];
        uint32_t colour = 0;
        if (index != transparentIndex) colour = index < palette.size() ? palette[index] : 0xFF000000u;
        raw.mBits[static_cast<size_t>(canvasY) * canvasWidth + left + x] = colour;
      }
    }
    return raw;
  }
  return std::nullopt;
}

}  // namespace vantor
