// Small picture files made in memory for tests: PNG and JPEG through the
// libraries, GIF and TGA byte by byte. Pixels are 0xAARRGGBB, row-major.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorvik_test {

struct TestPixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> bits;
};

// A width x height picture of one colour.
TestPixels SolidPixels(int width, int height, uint32_t argb);

std::string EncodePng(const TestPixels& pixels);
std::string EncodeJpeg(const TestPixels& pixels, int quality = 90);  // alpha is dropped

// A PNG written sample by sample through libpng's classic writer, for the
// depths, channel counts, interlacing and gamma chunks the simplified writer
// cannot make. `samples` holds width x height x channels values, row-major,
// channels in file order (grey or RGB, then alpha).
struct PngSamples {
  int width = 0;
  int height = 0;
  int channels = 4;  // 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA
  int bitDepth = 8;  // 8 or 16
  bool interlaced = false;
  double gamma = 0;  // written as a gAMA chunk when above 0
  std::vector<uint16_t> samples;
};
std::string EncodePngSamples(const PngSamples& png);

// A JPEG of raw samples: three a pixel for RGB, four for CMYK given as stored
// (libjpeg writes them unchanged; with Adobe's marker readers take them as
// inverted ink, without it as plain ink).
struct JpegSamples {
  int width = 0;
  int height = 0;
  int components = 3;
  bool progressive = false;
  bool ycck = false;        // four components stored through the YCCK transform
  bool adobeMarker = true;  // four components: write Adobe's marker
  int quality = 95;
  std::vector<uint8_t> samples;
};
std::string EncodeJpegSamples(const JpegSamples& jpeg);
// The RGB samples of a picture (alpha dropped), to be encoded at quality 95.
JpegSamples RgbJpegSamples(const TestPixels& pixels);

// A GIF of palette indices with a properly compressing LZW encoder.
struct GifFrame {
  int screenWidth = 0;
  int screenHeight = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> palette;  // RGB, padded to a power of two
  std::vector<uint8_t> indices;   // width x height, in display row order
  int transparentIndex = -1;
  bool interlaced = false;
  bool localPalette = false;
};
std::string EncodeGif(const GifFrame& frame);

// An uncompressed or run-length TGA of true-colour pixels, 24 or 32 bits.
std::string EncodeTga(const TestPixels& pixels, int bitsPerPixel, bool runLength, bool topDown);

}  // namespace zorvik_test
