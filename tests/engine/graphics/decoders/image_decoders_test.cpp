/*
 * Tests the PNG, JPEG, GIF and TGA decoders on files made by encoders in the test support code or
 * written by hand. Pixels come back as 0xAARRGGBB words in rows from the top. The tests check
 * exact results for lossless formats, close results for JPEG, and refusal of truncated, corrupt or
 * oversized files. Several helpers take a valid encoded file and overwrite the width and height
 * fields at their standard offsets. This lets the tests declare sizes far larger than the data,
 * check the size limits and check that such files are refused without large allocations. Each
 * refusal case pairs a name, a decoder function and the file bytes, so one loop can run every
 * format.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "engine/graphics/image_loader.h"
#include "tests/support/forked_runs.h"
#include "tests/support/image_files.h"

namespace vantor {
namespace {

using zorvik_test::EncodeGif;
using zorvik_test::EncodeJpeg;
using zorvik_test::EncodePng;
using zorvik_test::EncodeTga;
using zorvik_test::GifFrame;
using zorvik_test::TestPixels;

// Returns a view over the string's bytes without copying, so the string must outlive the decode
// call.
std::span<const uint8_t> Bytes(const std::string& file) {
  return {reinterpret_cast<const uint8_t*>(file.data()), file.size()};
}

// A picture with varied alpha and colour, so every channel and row order shows.
TestPixels Gradient(int width, int height, bool opaque) {
  // Red grows with x and green with y, and blue is x ^ y, so a swap of channels or a flip of rows
  // changes the result.
  TestPixels pixels{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Unless opaque, alpha follows (x * 37 + y * 11) & 0xFF, so neighbouring pixels get
      // different alpha values.
      const uint32_t alpha = opaque ? 0xFF : static_cast<uint32_t>((x * 37 + y * 11) & 0xFF);
      pixels.bits.push_back((alpha << 24) | ((x * 16) & 0xFF) << 16 | ((y * 16) & 0xFF) << 8 |
                            ((x ^ y) & 0xFF));
    }
  }
  return pixels;
}

// A file that one decoder must refuse.
struct DecoderCase {
  const char* what;
  // Every decoder has this signature and returns no image when it refuses a file.
  std::optional<RawImage> (*decode)(std::span<const uint8_t>);
  std::string file;
};

void ExpectPixels(const std::optional<RawImage>& image, const TestPixels& expected) {
  // An ASSERT inside a void helper returns only from the helper, so the caller goes on to its next
  // check.
  ASSERT_TRUE(image);
  EXPECT_EQ(image->mWidth, expected.width);
  EXPECT_EQ(image->mHeight, expected.height);
  EXPECT_EQ(image->mBits, expected.bits);
}

TEST(PngDecoder, KeepsEveryChannelExactly) {
  // 13 x 7 with varied alpha is an odd width, so row padding or stride mistakes would show.
  const TestPixels pixels = Gradient(13, 7, false);
  ExpectPixels(DecodePng(Bytes(EncodePng(pixels))), pixels);
}

TEST(JpegDecoder, GivesAnOpaqueImageOfCloseColours) {
  const TestPixels pixels = zorvik_test::SolidPixels(16, 8, 0x80C08040);  // alpha is dropped
  // Quality 95 keeps a flat colour within 3 of its value per channel.
  std::optional<RawImage> image = DecodeJpeg(Bytes(EncodeJpeg(pixels, 95)));
  ASSERT_TRUE(image);
  ASSERT_EQ(image->mWidth, 16);
  ASSERT_EQ(image->mHeight, 8);
  for (uint32_t pixel : image->mBits) {
    EXPECT_EQ(pixel >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 0xC0, 3);
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), 0x80, 3);
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 0x40, 3);
  }
}

// Every sample as the file stores it: 16-bit ones rounded to 8 bits, the
// file's gamma ignored, interlaced pictures the same as plain ones.
TEST(PngDecoder, GivesTheStoredSamplesAtEveryDepthInterlacedOrNot) {
  auto reduce = [](uint32_t value, int bitDepth) {
    // A 16-bit sample is rounded to 8 bits: 128 becomes (32640 + 32767) / 65535 = 0, and 129
    // becomes 1. 32767 becomes 127 and 32768 becomes 128.
    return bitDepth == 16 ? (value * 255 + 32767) / 65535 : value;
  };
  // One to four channels are grey, grey with alpha, RGB and RGBA, each at 8 and 16 bits.
  for (int channels = 1; channels <= 4; ++channels) {
    for (int bitDepth : {8, 16}) {
      zorvik_test::PngSamples png{13, 11, channels, bitDepth, false, 0, {}};
      // Values either side of a rounding step first, then a spread of others.
      const std::vector<uint16_t> edges = {0, 65535, 128, 129, 32767, 32768, 257, 385};
      const size_t count = static_cast<size_t>(png.width) * png.height * channels;
      for (size_t i = 0; i < count; ++i) {
        const uint32_t spread = static_cast<uint32_t>(i * 40503u + 12345u);
        // At 16 bits the first samples are the rounding edges and the rest are pseudo-random. At 8
        // bits every sample is pseudo-random.
        png.samples.push_back(bitDepth == 16 ? (i < edges.size() ? edges[i] : spread & 0xFFFF)
                                             : spread % 256);
      }
      TestPixels expected{png.width, png.height, {}};
      for (size_t p = 0; p < count; p += channels) {
        auto sample = [&](int c) { return reduce(png.samples[p + c], bitDepth); };
        const bool colour = channels >= 3;
        const bool alpha = channels == 2 || channels == 4;
        // Grey files copy one sample into all three colour channels. Files without an alpha sample
        // come out opaque.
        const uint32_t r = sample(0), g = colour ? sample(1) : r, b = colour ? sample(2) : r;
        const uint32_t a = alpha ? sample(channels - 1) : 0xFF;
        expected.bits.push_back((a << 24) | (r << 16) | (g << 8) | b);
      }
      for (bool interlaced : {false, true}) {
        // Every gamma value, 0.0 included, must give the same expected pixels, so the decoder must
        // ignore the file's gamma.
        for (double gamma : {0.0, 1.0, 0.45455, 0.8}) {
          SCOPED_TRACE(testing::Message() << channels << " channels, " << bitDepth << " bits, interlaced "
                                          << interlaced << ", gamma " << gamma);
          png.interlaced = interlaced;
          png.gamma = gamma;
          ExpectPixels(DecodePng(Bytes(zorvik_test::EncodePngSamples(png))), expected);
        }
      }
    }
  }
}

// CMYK pictures: ink amounts, stored inverted under Adobe's marker. Each case
// stores the same colour, so all must give it back.
TEST(JpegDecoder, FourComponentPicturesComeOutAsRgb) {
  // Paper-white minus the inks: cyan none, magenta a quarter, yellow half,
  // black a quarter, which is red 192, green 144.6 and blue 96.4.
  const uint8_t inverted[] = {0xFF, 0xC0, 0x80, 0xC0};
  // Each byte is 0xFF minus the inverted byte, so both forms store the same inks.
  const uint8_t plain[] = {0x00, 0x3F, 0x7F, 0x3F};
  const struct {
    const char* what;
    const uint8_t* stored;
    bool ycck;
    bool adobeMarker;
  } cases[] = {
      {"Adobe CMYK", inverted, false, true},
      {"Adobe YCCK", inverted, true, true},
      {"plain CMYK", plain, false, false},
  };
  for (const auto& c : cases) {
    // Each case writes a 16 x 16 picture with four components at quality 95, changing only the
    // colour transform and the marker.
    zorvik_test::JpegSamples jpeg{16, 16, 4, false, c.ycck, c.adobeMarker, 95, {}};
    for (int i = 0; i < 16 * 16; ++i) jpeg.samples.insert(jpeg.samples.end(), c.stored, c.stored + 4);
    std::optional<RawImage> image = DecodeJpeg(Bytes(zorvik_test::EncodeJpegSamples(jpeg)));
    ASSERT_TRUE(image) << c.what;
    ASSERT_EQ(image->mBits.size(), 256u) << c.what;
    for (uint32_t pixel : image->mBits) {
      EXPECT_EQ(pixel >> 24, 0xFFu) << c.what;
      // The tolerance of 4 allows for lossy compression and the colour transforms.
      EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 192, 4) << c.what;
      EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), 145, 4) << c.what;
      EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 96, 4) << c.what;
    }
  }
}

// libjpeg gives every pixel of a file that only lacks its end marker, with a
// warning; a file that lacks some of its data is still refused.
TEST(JpegDecoder, AFileMissingOnlyItsEndMarkerDecodes) {
  const TestPixels pixels = Gradient(40, 30, true);
  for (bool progressive : {false, true}) {
    SCOPED_TRACE(progressive ? "progressive" : "sequential");
    zorvik_test::JpegSamples jpeg = zorvik_test::RgbJpegSamples(pixels);
    jpeg.progressive = progressive;
    const std::string file = zorvik_test::EncodeJpegSamples(jpeg);
    // A complete file ends with the two-byte end marker 0xFF 0xD9.
    ASSERT_EQ(file.substr(file.size() - 2), "\xFF\xD9");
    std::optional<RawImage> whole = DecodeJpeg(Bytes(file));
    ASSERT_TRUE(whole);
    std::optional<RawImage> unended = DecodeJpeg(Bytes(file.substr(0, file.size() - 2)));
    ASSERT_TRUE(unended);
    // Removing only the end marker must not change any pixel.
    EXPECT_EQ(unended->mBits, whole->mBits);
    if (!progressive) {
      // Cutting 12 bytes removes scan data as well as the end marker, and the file must then be
      // refused. Only the sequential file is checked this way.
      EXPECT_FALSE(DecodeJpeg(Bytes(file.substr(0, file.size() - 12))));
    }
  }
}

// A frame big and varied enough to fill the code table several times over.
GifFrame NoisyFrame(int width, int height, int colours) {
  GifFrame frame;
  // The frame fills the whole logical screen unless a test changes its size and offset afterwards.
  frame.screenWidth = frame.width = width;
  frame.screenHeight = frame.height = height;
  // Palette entries are i * 0x010203, so each colour index maps to a different colour.
  for (int i = 0; i < colours; ++i) frame.palette.push_back(static_cast<uint32_t>(i * 0x010203));
  uint32_t seed = 12345;
  for (int i = 0; i < width * height; ++i) {
    // A linear congruential step gives a repeatable pseudo-random sequence.
    seed = seed * 1103515245u + 12345u;
    // Runs of equal indices between random ones, as real pictures have.
    frame.indices.push_back(static_cast<uint8_t>((i % 7 < 3 ? (seed >> 16) : i / 5) % colours));
  }
  return frame;
}

TestPixels Expected(const GifFrame& frame) {
  // The screen starts as zeros, which are transparent black, wherever the frame does not cover it.
  TestPixels pixels{frame.screenWidth, frame.screenHeight, {}};
  pixels.bits.assign(static_cast<size_t>(frame.screenWidth) * frame.screenHeight, 0);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const uint8_t index = frame.indices[static_cast<size_t>(y) * frame.width + x];
      // Pixels with the transparent index keep the zero background. All others become opaque
      // palette colours placed at the frame's offset.
      if (index != frame.transparentIndex) {
        pixels.bits[static_cast<size_t>(frame.top + y) * frame.screenWidth + frame.left + x] =
            0xFF000000u | frame.palette[index];
      }
    }
  }
  return pixels;
}

TEST(GifDecoder, DecodesTheFirstFrameForEveryCodeWidth) {
  // 2, 16 and 256 colours start the compressed data at different code widths, and 211 x 97 pixels
  // is enough data for the code table to fill several times.
  for (int colours : {2, 16, 256}) {
    const GifFrame frame = NoisyFrame(211, 97, colours);
    ExpectPixels(DecodeGif(Bytes(EncodeGif(frame))), Expected(frame));
  }
}

TEST(GifDecoder, PlacesAnInterlacedTransparentFrameOnTheScreen) {
  // The frame is 9 x 11 at (3, 2) on a 14 x 15 screen, so there is background on all four sides.
  GifFrame frame = NoisyFrame(9, 11, 4);
  frame.screenWidth = 14;
  frame.screenHeight = 15;
  frame.left = 3;
  frame.top = 2;
  frame.interlaced = true;
  frame.localPalette = true;
  frame.transparentIndex = 2;
  ExpectPixels(DecodeGif(Bytes(EncodeGif(frame))), Expected(frame));
}

TEST(TgaDecoder, ReadsEveryLayoutOfTrueColour) {
  const TestPixels withAlpha = Gradient(130, 5, false);  // wider than one run-length packet
  const TestPixels opaque = Gradient(130, 5, true);
  for (bool runLength : {false, true}) {
    for (bool topDown : {false, true}) {
      SCOPED_TRACE(testing::Message() << "rle " << runLength << " top-down " << topDown);
      // Each picture is encoded in every combination of compression and row order, at 32 bits with
      // alpha and at 24 bits opaque.
      ExpectPixels(DecodeTga(Bytes(EncodeTga(withAlpha, 32, runLength, topDown))), withAlpha);
      ExpectPixels(DecodeTga(Bytes(EncodeTga(opaque, 24, runLength, topDown))), opaque);
    }
  }
}

TEST(TgaDecoder, ReadsGreyColourMappedAndSixteenBitPixels) {
  // 2 x 1 each, top-down; headers written out by hand.
  auto header = [](uint8_t type, uint8_t mapType, uint16_t mapLength, uint8_t mapBits, uint8_t bits,
                   uint8_t descriptor) {
    // The header starts with the ID length 0, the colour map type and the image type, then a zero
    // map origin, the little-endian map length and the map entry size.
    std::string h = {0,
                     static_cast<char>(mapType),
                     static_cast<char>(type),
                     0,
                     0,
                     static_cast<char>(mapLength & 0xFF),
                     static_cast<char>(mapLength >> 8),
                     static_cast<char>(mapBits)};
    // This part is a zero x and y origin followed by width 2 and height 1, little-endian.
    h += std::string(4, '\0') + std::string("\x02\x00\x01\x00", 4);
    h.push_back(static_cast<char>(bits));
    // Bit 0x20 of the descriptor marks the rows as top-down. The low bits give the number of alpha
    // bits.
    h.push_back(static_cast<char>(descriptor | 0x20));
    return h;
  };
  const struct {
    const char* what;
    std::string file;
    std::vector<uint32_t> expected;
  } cases[] = {
      {"grey", header(3, 0, 0, 0, 8, 0) + "\x10\xF0", {0xFF101010, 0xFFF0F0F0}},
      {"grey with alpha",
       header(3, 0, 0, 0, 16, 8) + std::string("\x10\x80\xF0\xFF", 4),
       {0x80101010, 0xFFF0F0F0}},
      {"colour-mapped",
       header(1, 1, 2, 24, 8, 0) + std::string("\x03\x02\x01\x30\x20\x10\x01\x00", 8),
       {0xFF102030, 0xFF010203}},
      // 0x7C00 is pure red; without alpha bits in the descriptor the top bit is ignored.
      {"16 bit", header(2, 0, 0, 0, 16, 0) + std::string("\x00\x7C\x1F\x00", 4), {0xFFFF0000, 0xFF0000FF}},
      {"16 bit with alpha",
       header(2, 0, 0, 0, 16, 1) + std::string("\x00\x7C\x1F\x80", 4),
       {0x00FF0000, 0xFF0000FF}},
  };
  for (const auto& c : cases) {
    std::optional<RawImage> image = DecodeTga(Bytes(c.file));
    ASSERT_TRUE(image) << c.what;
    EXPECT_EQ(image->mBits, c.expected) << c.what;
  }
}

// Broken files of every format give no image (and, under the sanitizers, no
// read outside the buffer).
TEST(ImageDecoders, TruncatedOrCorruptFilesGiveNoImage) {
  const TestPixels pixels = Gradient(40, 30, false);
  const std::string png = EncodePng(pixels);
  const std::string jpeg = EncodeJpeg(pixels);
  const std::string gif = EncodeGif(NoisyFrame(40, 30, 16));
  const std::string tga = EncodeTga(pixels, 32, true, false);

  auto cut = [](const std::string& file, size_t keep) { return file.substr(0, keep); };
  auto patch = [](std::string file, size_t at, std::string bytes) {
    file.replace(at, bytes.size(), bytes);
    return file;
  };
  // 30 bytes before the end lies inside the frame's compressed data, before the trailer.
  const size_t gifData = gif.size() - 30;  // well inside the compressed data

  const DecoderCase cases[] = {
      {"png empty", DecodePng, ""},
      {"png header only", DecodePng, cut(png, 8)},
      {"png half", DecodePng, cut(png, png.size() / 2)},
      {"png damaged data", DecodePng, patch(png, png.size() / 2, "\xDE\xAD\xBE\xEF")},
      {"jpeg empty", DecodeJpeg, ""},
      {"jpeg half", DecodeJpeg, cut(jpeg, jpeg.size() / 2)},
      {"jpeg not a jpeg", DecodeJpeg, png},
      {"jpeg bad precision", DecodeJpeg, patch(jpeg, jpeg.find("\xFF\xC0") + 4, "\x07")},
      {"gif empty", DecodeGif, ""},
      {"gif signature", DecodeGif, patch(gif, 0, "GIF88")},
      {"gif half", DecodeGif, cut(gif, gif.size() / 2)},
      {"gif no frame", DecodeGif, cut(gif, 13 + 48) + "\x3B"},
      {"gif undefined code", DecodeGif, patch(gif, gifData, std::string(8, '\xFF'))},
      {"tga empty", DecodeTga, ""},
      {"tga header only", DecodeTga, cut(tga, 18)},
      {"tga one byte short", DecodeTga, cut(tga, tga.size() - 1)},
      {"tga unknown type", DecodeTga, patch(tga, 2, "\x05")},
      {"tga unknown depth", DecodeTga, patch(tga, 16, "\x0C")},
  };
  for (const auto& c : cases) EXPECT_FALSE(c.decode(Bytes(c.file))) << c.what;
}

std::string PngDeclaring(uint32_t width, uint32_t height,
                         std::string png = EncodePng(zorvik_test::SolidPixels(1, 1, 0xFFFFFFFF))) {
  // The IHDR width and height are big-endian at offsets 16 and 20 of the file.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  // The CRC covers the chunk type and its 13 data bytes (17 bytes from offset 12) and is stored at
  // offset 29. A stale CRC would get the file refused before its size is checked.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
  return png;
}

std::string JpegDeclaring(uint16_t width, uint16_t height,
                          std::string jpeg = EncodeJpeg(zorvik_test::SolidPixels(8, 8, 0xFFFFFFFF))) {
  // A sequential file starts its frame with 0xFF 0xC0 and a progressive one with 0xFF 0xC2.
  size_t sof = jpeg.find("\xFF\xC0");
  if (sof == std::string::npos) sof = jpeg.find("\xFF\xC2");  // progressive
  // Skipping the marker (2 bytes), the length (2) and the precision (1) reaches the big-endian
  // height and then the width.
  sof += 5;
  const char size[] = {static_cast<char>(height >> 8), static_cast<char>(height & 0xFF),
                       static_cast<char>(width >> 8), static_cast<char>(width & 0xFF)};
  jpeg.replace(sof, 4, size, 4);
  return jpeg;
}

std::string GifDeclaring(uint16_t width, uint16_t height) {
  GifFrame frame = NoisyFrame(4, 4, 2);
  std::string gif = EncodeGif(frame);
  // The search starts past the header, the 2-colour palette and a few more bytes. It finds the
  // image separator 0x2C, and +5 skips the separator and the left and top fields to reach the
  // little-endian width.
  const size_t descriptor = gif.find('\x2C', 13 + 6 + 9) + 5;
  gif[descriptor] = static_cast<char>(width & 0xFF);
  gif[descriptor + 1] = static_cast<char>(width >> 8);
  gif[descriptor + 2] = static_cast<char>(height & 0xFF);
  gif[descriptor + 3] = static_cast<char>(height >> 8);
  return gif;
}

std::string TgaDeclaring(uint16_t width, uint16_t height) {
  std::string tga = EncodeTga(zorvik_test::SolidPixels(1, 1, 0xFFFFFFFF), 24, true, false);
  // The TGA width is at bytes 12 and 13 and the height at bytes 14 and 15, little-endian.
  tga[12] = static_cast<char>(width & 0xFF);
  tga[13] = static_cast<char>(width >> 8);
  tga[14] = static_cast<char>(height & 0xFF);
  tga[15] = static_cast<char>(height >> 8);
  // 64 extra bytes of data mean the file is not refused only because it stops right after its
  // pixels.
  return tga + std::string(64, '\x80');
}

TEST(ImageDecoders, AbsurdDeclaredSizesAreRefused) {
  const DecoderCase cases[] = {
      {"png too wide", DecodePng, PngDeclaring(40000, 1)},
      {"png too many pixels", DecodePng, PngDeclaring(20000, 20000)},
      {"png billions", DecodePng, PngDeclaring(1u << 30, 1u << 30)},
      {"jpeg too wide", DecodeJpeg, JpegDeclaring(40000, 8)},
      {"jpeg too many pixels", DecodeJpeg, JpegDeclaring(30000, 30000)},
      {"gif too wide", DecodeGif, GifDeclaring(65535, 1)},
      {"tga too many pixels", DecodeTga, TgaDeclaring(32768, 32768)},
      {"tga too wide", DecodeTga, TgaDeclaring(65535, 1)},
  };
  for (const auto& c : cases) EXPECT_FALSE(c.decode(Bytes(c.file))) << c.what;

  // The largest side still allowed decodes.
  std::string wide = EncodeTga(zorvik_test::SolidPixels(1, 1, 0xFF123456), 24, true, false);
  wide[12] = 0x00;
  // 0x8000 makes the width 32768, and the height stays 1.
  wide[13] = static_cast<char>(0x80);  // 32768
  wide.resize(18);
  // Each run packet's header 0xFF means a repeated pixel for 128 pixels, followed by the colour in
  // blue-green-red order. 256 packets * 128 = 32768 pixels.
  for (int i = 0; i < 256; ++i) wide += std::string("\xFF\x56\x34\x12", 4);  // 256 runs of 128
  std::optional<RawImage> image = DecodeTga(Bytes(wide));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->mWidth, 32768);
  EXPECT_EQ(image->mBits.back(), 0xFF123456u);
}

// A few bytes claiming a picture of 10000 x 10000 (under the size limit) are
// refused before a buffer of that size is made: 400 MB for the pixels, or
// 300 MB of libjpeg's coefficients for a progressive JPEG.
TEST(ImageDecoders, SmallFilesDeclaringHugePicturesCostLittleMemory) {
  // This 1 x 1 RGB 16-bit interlaced file has its header rewritten below to claim 10000 x 10000.
  zorvik_test::PngSamples interlaced{1, 1, 3, 16, true, 0, {1, 2, 3}};
  zorvik_test::JpegSamples progressive =
      zorvik_test::RgbJpegSamples(zorvik_test::SolidPixels(8, 8, 0xFF808080));
  progressive.progressive = true;
  auto tgaDeclaring = [](bool runLength) {
    std::string tga = EncodeTga(zorvik_test::SolidPixels(1, 1, 0xFFFFFFFF), 24, runLength, false);
    // The same little-endian bytes for 10000 go into both the width and the height fields.
    tga[12] = tga[14] = static_cast<char>(10000 & 0xFF);
    tga[13] = tga[15] = static_cast<char>(10000 >> 8);
    return tga + std::string(64, '\x80');
  };
  const DecoderCase cases[] = {
      {"png", DecodePng, PngDeclaring(10000, 10000)},
      {"interlaced 16-bit png", DecodePng,
       PngDeclaring(10000, 10000, zorvik_test::EncodePngSamples(interlaced))},
      {"jpeg", DecodeJpeg, JpegDeclaring(10000, 10000)},
      {"progressive jpeg", DecodeJpeg,
       JpegDeclaring(10000, 10000, zorvik_test::EncodeJpegSamples(progressive))},
      {"gif", DecodeGif, GifDeclaring(10000, 10000)},
      {"tga", DecodeTga, tgaDeclaring(false)},
      {"run-length tga", DecodeTga, tgaDeclaring(true)},
  };
  for (const auto& c : cases) {
    // The first decode only measures the memory used. The result is checked again below with a
    // second decode.
    const long growth = zorvik_test::PeakMemoryGrowthKiB([&] { c.decode(Bytes(c.file)); });
    // A negative growth would mean the measurement failed, not that memory was saved.
    EXPECT_GE(growth, 0) << c.what;
    // Staying under 32 MiB means no buffer sized for the declared 10000 x 10000 picture was
    // allocated.
    EXPECT_LT(growth, 32 * 1024) << c.what;
    EXPECT_FALSE(c.decode(Bytes(c.file))) << c.what;
  }
}

}  // namespace
}  // namespace vantor
