/*
 * Encodes test images into PNG, JPEG, GIF and TGA bytes in memory: PNG and JPEG through libpng and
 * libjpeg, GIF and TGA by hand. The pixel encoders take TestPixels holding one ARGB word per
 * pixel; the sample encoders take raw channel samples, and EncodeJpeg goes through RgbJpegSamples
 * to EncodeJpegSamples. The GIF path sizes its palette with PaletteBits, writes it with
 * PutPalette, reorders interlaced rows, compresses through CodeWriter and splits the result into
 * blocks.
 */
#include "tests/support/image_files.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include <jpeglib.h>

namespace zorvik_test {

namespace {

// Little-endian: 300 goes out as 0x2C, 0x01.
void PutU16(std::string& out, int value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// LSB-first bit packing of variable-width codes, as GIF stores them.
class CodeWriter {
 public:
  void Put(int code, int bits) {
    // The code sits above the bits already held: holding 3 bits, a 9-bit code fills bits 3..11,
    // one byte goes out and 4 bits remain.
    mBuffer |= static_cast<uint32_t>(code) << mBitCount;
    mBitCount += bits;
    while (mBitCount >= 8) {
      mBytes.push_back(static_cast<char>(mBuffer & 0xFF));
      mBuffer >>= 8;
      mBitCount -= 8;
    }
  }
  std::string Finish() {
    // The last partial byte is padded with zero high bits.
    if (mBitCount > 0) mBytes.push_back(static_cast<char>(mBuffer & 0xFF));
    return mBytes;
  }

 private:
  std::string mBytes;
  uint32_t mBuffer = 0;
  int mBitCount = 0;
};

// The GIF flavour of LZW: the code width grows once the next free code no
// longer fits, and the table is cleared when it is full.
std::string CompressLzw(const std::vector<uint8_t>& indices, int minimumCodeSize) {
  // With minimumCodeSize 2: clear code 4, end code 5, first free code 6, and codes start 3 bits
  // wide.
  const int clearCode = 1 << minimumCodeSize;
  const int endCode = clearCode + 1;
  CodeWriter writer;
  // Maps a prefix code and the next index to its code; single indices are their own codes and are
  // never stored.
  std::map<std::pair<int, uint8_t>, int> table;
  int codeSize = minimumCodeSize + 1;
  int nextCode = endCode + 1;
  writer.Put(clearCode, codeSize);
  int current = -1;
  for (uint8_t index : indices) {
    // The first index starts the prefix.
    if (current < 0) {
      current = index;
      continue;
    }
    auto found = table.find({current, index});
    if (found != table.end()) {
      current = found->second;
      continue;
    }
    writer.Put(current, codeSize);
    // Widens after writing the prefix and before assigning nextCode: at width 3, nextCode 8 makes
    // the width 4; never beyond 12.
    if (nextCode >= (1 << codeSize) && codeSize < 12) ++codeSize;
    table[{current, index}] = nextCode++;
    // At 4096 the table is full: a clear code is written at the current width and the table starts
    // over.
    if (nextCode == 4096) {
      writer.Put(clearCode, codeSize);
      table.clear();
      codeSize = minimumCodeSize + 1;
      nextCode = endCode + 1;
    }
    current = index;
  }
  // With empty input only the clear and end codes are written.
  if (current >= 0) {
    writer.Put(current, codeSize);
    if (nextCode >= (1 << codeSize) && codeSize < 12) ++codeSize;
  }
  writer.Put(endCode, codeSize);
  return writer.Finish();
}

int PaletteBits(size_t entries) {
  int bits = 1;
  while ((size_t{1} << bits) < entries) ++bits;
  return bits;
}

void PutPalette(std::string& out, const std::vector<uint32_t>& palette, int bits) {
  // Writes exactly 2^bits entries, padding past the palette with zeros.
  for (size_t i = 0; i < (size_t{1} << bits); ++i) {
    const uint32_t rgb = i < palette.size() ? palette[i] : 0;
    out.push_back(static_cast<char>((rgb >> 16) & 0xFF));
    out.push_back(static_cast<char>((rgb >> 8) & 0xFF));
    out.push_back(static_cast<char>(rgb & 0xFF));
  }
}

void PutTgaPixel(std::string& out, uint32_t argb, int bitsPerPixel) {
  // Blue, green, red order, with alpha appended only at 32 bits.
  out.push_back(static_cast<char>(argb & 0xFF));
  out.push_back(static_cast<char>((argb >> 8) & 0xFF));
  out.push_back(static_cast<char>((argb >> 16) & 0xFF));
  if (bitsPerPixel == 32) out.push_back(static_cast<char>(argb >> 24));
}

}  // namespace

TestPixels SolidPixels(int width, int height, uint32_t argb) {
  // width * height is computed in size_t.
  return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, argb)};
}

std::string EncodePng(const TestPixels& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pixels.width);
  image.height = static_cast<png_uint_32>(pixels.height);
  image.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  // The first call, with no buffer, only reports the size needed; the second writes, and resize
  // trims to the size actually written.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.bits.data(), 0, nullptr)) {
    throw std::runtime_error("png size");
  }
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.bits.data(), 0, nullptr)) {
    throw std::runtime_error("png write");
  }
  out.resize(size);
  return out;
}

namespace {

void AppendToString(png_structp png, png_bytep data, size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

// Errors in a fixture are faults of the test: libpng's default handler ends
// the program.
std::string EncodePngSamples(const PngSamples& png) {
  // Indexed by channel count: 1 gray, 2 gray with alpha, 3 RGB, 4 RGBA.
  static constexpr int COLOR_TYPES[] = {0, PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB,
                                        PNG_COLOR_TYPE_RGB_ALPHA};
  std::string out;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(writer);
  png_set_write_fn(writer, &out, AppendToString, nullptr);
  png_set_IHDR(writer, info, static_cast<png_uint_32>(png.width), static_cast<png_uint_32>(png.height),
               png.bitDepth, COLOR_TYPES[png.channels],
               png.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // A gAMA chunk is written only for a positive gamma.
  if (png.gamma > 0) png_set_gAMA(writer, info, png.gamma);
  png_write_info(writer, info);

  // Samples go big-endian into the rows, as the file stores them.
  const size_t rowSamples = static_cast<size_t>(png.width) * png.channels;
  const size_t sampleBytes = png.bitDepth / 8;
  std::vector<png_byte> bytes(rowSamples * sampleBytes * png.height);
  for (size_t i = 0; i < png.samples.size(); ++i) {
    if (sampleBytes == 2) {
      // A 16-bit sample 0x1234 is stored as 0x12 then 0x34.
      bytes[i * 2] = static_cast<png_byte>(png.samples[i] >> 8);
      bytes[i * 2 + 1] = static_cast<png_byte>(png.samples[i] & 0xFF);
    } else {
      bytes[i] = static_cast<png_byte>(png.samples[i]);
    }
  }
  std::vector<png_bytep> rows;
  // Each row pointer starts width * channels * sampleBytes bytes after the one before.
  for (int y = 0; y < png.height; ++y) rows.push_back(bytes.data() + y * rowSamples * sampleBytes);
  png_write_image(writer, rows.data());
  png_write_end(writer, nullptr);
  png_destroy_write_struct(&writer, &info);
  return out;
}

std::string EncodeJpegSamples(const JpegSamples& jpeg) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // libjpeg's standard error handler ends the program on failure, as libpng's does above.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // jpeg_mem_dest allocates the output buffer; it is released with std::free once copied.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(jpeg.width);
  info.image_height = static_cast<JDIMENSION>(jpeg.height);
  info.input_components = jpeg.components;
  // Set before jpeg_set_defaults, since the defaults chosen depend on the input colour space.
  info.in_color_space = jpeg.components == 4 ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, jpeg.quality, TRUE);
  if (jpeg.components == 4) {
    // With four components the stored colour space is YCCK or CMYK, and the Adobe marker is
    // written only when asked.
    jpeg_set_colorspace(&info, jpeg.ycck ? JCS_YCCK : JCS_CMYK);
    info.write_Adobe_marker = jpeg.adobeMarker ? TRUE : FALSE;
  }
  if (jpeg.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  const size_t rowBytes = static_cast<size_t>(jpeg.width) * jpeg.components;
  while (info.next_scanline < info.image_height) {
    auto row = const_cast<JSAMPROW>(jpeg.samples.data() + info.next_scanline * rowBytes);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string out(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return out;
}

JpegSamples RgbJpegSamples(const TestPixels& pixels) {
  // Three components, every flag off, quality 95; samples are filled below.
  JpegSamples jpeg{pixels.width, pixels.height, 3, false, false, false, 95, {}};
  for (uint32_t pixel : pixels.bits) {
    // Takes the red, green and blue bytes of each ARGB word; alpha is dropped.
    jpeg.samples.insert(jpeg.samples.end(), {static_cast<uint8_t>(pixel >> 16),
                                             static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)});
  }
  return jpeg;
}

std::string EncodeJpeg(const TestPixels& pixels, int quality) {
  JpegSamples jpeg = RgbJpegSamples(pixels);
  jpeg.quality = quality;
  return EncodeJpegSamples(jpeg);
}

std::string EncodeGif(const GifFrame& frame) {
  const int bits = PaletteBits(frame.palette.size());
  std::string out = "GIF89a";
  PutU16(out, frame.screenWidth);
  PutU16(out, frame.screenHeight);
  // The global palette flag 0x80 with bits - 1 in the low bits (16 entries give 0x83), or 0 when
  // the palette is local.
  out.push_back(static_cast<char>(frame.localPalette ? 0x00 : 0x80 | (bits - 1)));
  out.push_back(0);  // background
  out.push_back(0);  // aspect
  if (!frame.localPalette) PutPalette(out, frame.palette, bits);
  // A comment block first, as real files have, to be skipped.
  out += std::string("\x21\xFE\x05hello\x00", 9);
  if (frame.transparentIndex >= 0) {
    // Written only when there is a transparent index, followed by that index and a zero byte.
    out += std::string("\x21\xF9\x04\x01\x00\x00", 6);
    out.push_back(static_cast<char>(frame.transparentIndex));
    out.push_back(0);
  }
  out.push_back(0x2C);
  PutU16(out, frame.left);
  PutU16(out, frame.top);
  PutU16(out, frame.width);
  PutU16(out, frame.height);
  // The palette flag and size move here for a local palette; 0x40 marks interlacing.
  out.push_back(
      static_cast<char>((frame.localPalette ? 0x80 | (bits - 1) : 0) | (frame.interlaced ? 0x40 : 0)));
  if (frame.localPalette) PutPalette(out, frame.palette, bits);

  // Interlaced files store the rows pass by pass.
  std::vector<uint8_t> stored;
  if (frame.interlaced) {
    // Row order by pass: for height 5 the rows go out as 0, 4, 2, 1, 3.
    static constexpr int START[] = {0, 4, 2, 1};
    static constexpr int STEP[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
      for (int y = START[pass]; y < frame.height; y += STEP[pass]) {
        auto row = frame.indices.begin() + static_cast<ptrdiff_t>(y) * frame.width;
        stored.insert(stored.end(), row, row + frame.width);
      }
    }
  } else {
    stored = frame.indices;
  }
  // The minimum code size is never below 2, so a two-entry palette still uses 2.
  const int minimumCodeSize = std::max(2, bits);
  out.push_back(static_cast<char>(minimumCodeSize));
  const std::string data = CompressLzw(stored, minimumCodeSize);
  // Sub-blocks hold at most 255 bytes, each after a length byte: 600 bytes go out as 255, 255 and
  // 90.
  for (size_t pos = 0; pos < data.size(); pos += 255) {
    const size_t length = std::min<size_t>(255, data.size() - pos);
    out.push_back(static_cast<char>(length));
    out += data.substr(pos, length);
  }
  // A zero-length block ends the image data, and 0x3B ends the file.
  out.push_back(0);
  out.push_back(0x3B);
  return out;
}

std::string EncodeTga(const TestPixels& pixels, int bitsPerPixel, bool runLength, bool topDown) {
  std::string out;
  out.push_back(0);  // no id
  out.push_back(0);  // no colour map
  // TGA image type 10 is run-length true colour, 2 uncompressed true colour.
  out.push_back(static_cast<char>(runLength ? 10 : 2));
  out.append(5, '\0');  // colour map description
  out.append(4, '\0');  // origin
  PutU16(out, pixels.width);
  PutU16(out, pixels.height);
  out.push_back(static_cast<char>(bitsPerPixel));
  // The descriptor gives 8 alpha bits at 32 bits per pixel and sets 0x20 for top-down rows.
  out.push_back(static_cast<char>((bitsPerPixel == 32 ? 8 : 0) | (topDown ? 0x20 : 0)));
  for (int row = 0; row < pixels.height; ++row) {
    // Bottom-up files store the last row first.
    const int y = topDown ? row : pixels.height - 1 - row;
    const uint32_t* line = pixels.bits.data() + static_cast<size_t>(y) * pixels.width;
    int x = 0;
    while (x < pixels.width) {
      if (!runLength) {
        PutTgaPixel(out, line[x++], bitsPerPixel);
        continue;
      }
      // Runs of equal pixels as repeat packets, the rest one raw packet each.
      int run = 1;
      while (x + run < pixels.width && run < 128 && line[x + run] == line[x]) ++run;
      // A repeat packet covers up to 128 equal pixels; five equal pixels give the header 0x84.
      if (run > 1) {
        out.push_back(static_cast<char>(0x80 | (run - 1)));
        PutTgaPixel(out, line[x], bitsPerPixel);
      } else {
        // A header of 0 is a raw packet of one pixel.
        out.push_back(0);
        PutTgaPixel(out, line[x], bitsPerPixel);
      }
      x += run;
    }
  }
  return out;
}

}  // namespace zorvik_test
