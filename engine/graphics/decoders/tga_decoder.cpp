// TGA: colour-mapped, true-colour and grey images, uncompressed or
// run-length encoded; 8-bit indices, 15/16, 24 and 32-bit colour, 8-bit grey
// and 16-bit grey with alpha. 32-bit pixels keep their alpha; 16-bit ones use
// their attribute bit only when the header says the image has alpha.
#include <algorithm>
#include <vector>

#include "engine/graphics/decoders/byte_reader.h"
#include "engine/graphics/image_loader.h"

namespace vantor {

namespace {

enum TgaType : uint8_t {
  TGA_COLOR_MAPPED = 1,
  TGA_TRUE_COLOR = 2,
  TGA_GREY = 3,
  TGA_RLE_COLOR_MAPPED = 9,
  TGA_RLE_TRUE_COLOR = 10,
  TGA_RLE_GREY = 11,
};

constexpr uint8_t RLE_BIT = 8;  // the run-length types are the plain ones + 8
constexpr uint8_t DESCRIPTOR_ALPHA_BITS = 0x0F;
constexpr uint8_t DESCRIPTOR_RIGHT_TO_LEFT = 0x10;
constexpr uint8_t DESCRIPTOR_TOP_DOWN = 0x20;
constexpr uint32_t OPAQUE_BLACK = 0xFF000000u;

uint32_t Expand5(uint32_t value) {
  return (value << 3) | (value >> 2);
}

// One stored colour of `bits` bits (little-endian bytes) as ARGB.
uint32_t ColorFromBytes(const uint8_t* p, int bits, bool useAlphaBit) {
  switch (bits) {
    case 15:
    case 16: {
      const uint32_t v = p[0] | (p[1] << 8);
      const uint32_t alpha = (!useAlphaBit || bits == 15 || (v & 0x8000)) ? 0xFF : 0;
      return (alpha << 24) | (Expand5((v >> 10) & 31) << 16) | (Expand5((v >> 5) & 31) << 8) |
             Expand5(v & 31);
    }
    case 24:
      return OPAQUE_BLACK | (p[2] << 16) | (p[1] << 8) | p[0];
    case 32:
      return (static_cast<uint32_t>(p[3]) << 24) | (p[2] << 16) | (p[1] << 8) | p[0];
    default:
      return OPAQUE_BLACK;
  }
}

struct PixelFormat {
  uint8_t type;  // without the run-length bit
  int bits;
  bool useAlphaBit;
  const std::vector<uint32_t>* palette;

  int BytesPerPixel() const { return (bits + 7) / 8; }

  uint32_t Decode(const uint8_t* p) const {
    switch (type) {
      case TGA_COLOR_MAPPED:
        return p[0] < palette->size() ? (*palette)[p[0]] : OPAQUE_BLACK;
      case TGA_GREY: {
        const uint32_t grey = p[0];
        const uint32_t alpha = bits == 16 ? p[1] : 0xFF;
        return (alpha << 24) | (grey << 16) | (grey << 8) | grey;
      }
      default:
        return ColorFromBytes(p, bits, useAlphaBit);
    }
  }
};

bool IsSupported(uint8_t type, int bits) {
  switch (type) {
    case TGA_COLOR_MAPPED:
      return bits == 8;
    case TGA_TRUE_COLOR:
      return bits == 15 || bits == 16 || bits == 24 || bits == 32;
    case TGA_GREY:
      return bits == 8 || bits == 16;
    default:
      return false;
  }
}

// Fills `pixels` in file order; false when the data runs out first.
bool ReadPixels(ByteReader& reader, const PixelFormat& format, bool runLength,
                std::vector<uint32_t>& pixels) {
  const size_t size = static_cast<size_t>(format.BytesPerPixel());
  size_t written = 0;
  while (written < pixels.size()) {
    size_t count = pixels.size() - written;
    bool repeat = false;
    if (runLength) {
      const uint8_t header = reader.U8();
      repeat = (header & 0x80) != 0;
      count = std::min<size_t>(count, (header & 0x7F) + 1u);
    }
    if (repeat) {
      std::span<const uint8_t> bytes = reader.Bytes(size);
      if (!reader.Ok()) return false;
      std::fill_n(pixels.begin() + static_cast<ptrdiff_t>(written), count, format.Decode(bytes.data()));
    } else {
      std::span<const uint8_t> bytes = reader.Bytes(size * count);
      if (!reader.Ok()) return false;
      for (size_t i = 0; i < count; ++i) pixels[written + i] = format.Decode(bytes.data() + i * size);
    }
    written += count;
  }
  return true;
}

}  // namespace

std::optional<RawImage> DecodeTga(std::span<const uint8_t> data) {
  ByteReader reader(data);
  const uint8_t idLength = reader.U8();
  const uint8_t colorMapType = reader.U8();
  const uint8_t imageType = reader.U8();
  const uint16_t mapFirst = reader.U16();
  const uint16_t mapLength = reader.U16();
  const uint8_t mapEntryBits = reader.U8();
  reader.Skip(4);  // origin
  const int width = reader.U16();
  const int height = reader.U16();
  const int bits = reader.U8();
  const uint8_t descriptor = reader.U8();
  reader.Skip(idLength);
  if (!reader.Ok() || colorMapType > 1) return std::nullopt;

  const uint8_t baseType = imageType & ~RLE_BIT;
  const bool runLength = (imageType & RLE_BIT) != 0;
  if (!IsSupported(baseType, bits) || !IsAcceptableImageSize(width, height)) return std::nullopt;
  if (baseType == TGA_COLOR_MAPPED && colorMapType != 1) return std::nullopt;

  const bool hasAlpha = (descriptor & DESCRIPTOR_ALPHA_BITS) != 0;
  std::vector<uint32_t> palette;
  if (colorMapType == 1) {
    if (mapEntryBits != 15 && mapEntryBits != 16 && mapEntryBits != 24 && mapEntryBits != 32)
      return std::nullopt;
    const size_t entrySize = (mapEntryBits + 7u) / 8u;
    std::span<const uint8_t> map = reader.Bytes(entrySize * mapLength);
    if (!reader.Ok()) return std::nullopt;
    // Indices count from the map's first entry index.
    palette.assign(mapFirst, OPAQUE_BLACK);
    for (size_t i = 0; i < mapLength; ++i) {
      palette.push_back(ColorFromBytes(map.data() + i * entrySize, mapEntryBits, hasAlpha));
    }
  }

  const PixelFormat format{baseType, bits, hasAlpha, &palette};
  // A file too short for the pixels it declares is refused before their
  // buffer is made: a stored pixel takes its bytes, a run-length packet at
  // least a header and one pixel for at most 128.
  const size_t pixelBytes = static_cast<size_t>(format.BytesPerPixel());
  const uint64_t mostPixels =
      runLength ? uint64_t{128} * (reader.Remaining() / (1 + pixelBytes)) : reader.Remaining() / pixelBytes;
  if (uint64_t(width) * uint64_t(height) > mostPixels) return std::nullopt;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  if (!ReadPixels(reader, format, runLength, pixels)) return std::nullopt;

  // Rows are stored bottom-up unless the descriptor says otherwise.
  RawImage raw;
  raw.mWidth = width;
  raw.mHeight = height;
  raw.mBits.resize(pixels.size());
  const bool topDown = (descriptor & DESCRIPTOR_TOP_DOWN) != 0;
  const bool rightToLeft = (descriptor & DESCRIPTOR_RIGHT_TO_LEFT) != 0;
  for (int y = 0; y < height; ++y) {
    const uint32_t* source = pixels.data() + static_cast<size_t>(topDown ? y : height - 1 - y) * width;
    uint32_t* target = raw.mBits.data() + static_cast<size_t>(y) * width;
    if (rightToLeft) {
      std::reverse_copy(source, source + width, target);
    } else {
      std::copy(source, source + width, target);
    }
  }
  return raw;
}

}  // namespace vantor
