// PNG through libpng's classic reader. Its simplified reader gets 16-bit
// interlaced pictures wrong and applies the file's gamma; here every picture
// comes out with the samples as stored (16-bit ones rounded to 8 bits).
//
// libpng reports errors by a long jump back to the function that set the
// jump point. Those functions hold no C++ objects, so the jump skips no
// destructor; the pixel buffer is made between the two steps, outside them.
#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "engine/graphics/image_loader.h"
#include "engine/platform/free_memory.h"

namespace vantor {

namespace {

// BGRA bytes in memory are 0xAARRGGBB words on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

// Deflate turns one compressed byte into at most 1032 bytes, so a picture
// needs at least this share of its raw data in its IDAT chunks.
constexpr uint64_t MAX_DEFLATE_RATIO = 1032;
constexpr size_t SIGNATURE_BYTES = 8;

struct PngState {
  png_structp png = nullptr;
  png_infop info = nullptr;
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t position = 0;
  uint64_t storedBitsPerPixel = 0;  // as in the file, before any conversion
};

void ReadFromMemory(png_structp png, png_bytep out, size_t count) {
  auto* state = static_cast<PngState*>(png_get_io_ptr(png));
  if (count > state->size - state->position) png_error(png, "file cut short");
  std::memcpy(out, state->data + state->position, count);
  state->position += count;
}

[[noreturn]] void JumpOnError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

// Damaged ancillary chunks only warn; the picture is still good.
void IgnoreWarning(png_structp, png_const_charp) {}

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The bytes of IDAT data the file really holds (a chunk cut short by the end
// of the file counts with what is there).
uint64_t CompressedImageBytes(std::span<const uint8_t> data) {
  uint64_t total = 0;
  size_t position = SIGNATURE_BYTES;
  while (data.size() - position >= 8) {
    const uint64_t length = BigEndian32(&data[position]);
    const bool isData = std::memcmp(&data[position + 4], "IDAT", 4) == 0;
    if (std::memcmp(&data[position + 4], "IEND", 4) == 0) break;
    position += 8;
    const uint64_t present = std::min<uint64_t>(length, data.size() - position);
    if (isData) total += present;
    if (length + 4 >= data.size() - position) break;
    position += static_cast<size_t>(length) + 4;  // the data and its check sum
  }
  return total;
}

// Reads the header and asks for 8-bit BGRA rows, interlacing undone. No gamma
// is set, so libpng leaves the samples as they are.
bool ReadHeader(PngState* state) {
  if (setjmp(png_jmpbuf(state->png))) return false;
  png_set_read_fn(state->png, state, ReadFromMemory);
  png_read_info(state->png, state->info);
  state->storedBitsPerPixel =
      uint64_t{png_get_bit_depth(state->png, state->info)} * png_get_channels(state->png, state->info);
  png_set_expand(state->png);    // palette and small grey to 8 bits, tRNS to alpha
  png_set_scale_16(state->png);  // rounds, where strip_16 would cut
  const png_byte colorType = png_get_color_type(state->png, state->info);
  if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(state->png);
  png_set_bgr(state->png);
  png_set_filler(state->png, 0xFF, PNG_FILLER_AFTER);  // opaque where there is no alpha
  png_set_interlace_handling(state->png);
  png_read_update_info(state->png, state->info);
  return true;
}

bool ReadRows(PngState* state, png_bytepp rows) {
  if (setjmp(png_jmpbuf(state->png))) return false;
  png_read_image(state->png, rows);
  return true;
}

// Whether the IDAT data can hold the picture the header declares; checked
// before the picture's buffer is made, so a small file claiming a huge
// picture costs nothing.
bool FileCanHoldPicture(const PngState& state, std::span<const uint8_t> data) {
  const uint64_t width = png_get_image_width(state.png, state.info);
  const uint64_t height = png_get_image_height(state.png, state.info);
  // Every pixel is stored once, interlaced or not, besides the filter bytes.
  const uint64_t rawBytes = (width * height * state.storedBitsPerPixel + 7) / 8;
  return rawBytes <= CompressedImageBytes(data) * MAX_DEFLATE_RATIO;
}

}  // namespace

std::optional<RawImage> DecodePng(std::span<const uint8_t> data) {
  if (data.size() < SIGNATURE_BYTES || png_sig_cmp(data.data(), 0, SIGNATURE_BYTES) != 0) return std::nullopt;
  PngState state;
  state.data = data.data();
  state.size = data.size();
  state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
  if (state.png == nullptr) return std::nullopt;
  state.info = png_create_info_struct(state.png);

  std::optional<RawImage> result;
  if (state.info != nullptr && ReadHeader(&state)) {
    const png_uint_32 width = png_get_image_width(state.png, state.info);
    const png_uint_32 height = png_get_image_height(state.png, state.info);
    if (IsAcceptableImageSize(width, height) &&
        png_get_rowbytes(state.png, state.info) == size_t{width} * 4 && FileCanHoldPicture(state, data)) {
      RawImage raw;
      raw.mWidth = static_cast<int>(width);
      raw.mHeight = static_cast<int>(height);
      raw.mBits.reserve(size_t{width} * height);
      PreparePagesForWriting(raw.mBits.data(), size_t{width} * height * sizeof(uint32_t));
      raw.mBits.resize(size_t{width} * height);
      std::vector<png_bytep> rows(height);
      for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = reinterpret_cast<png_bytep>(raw.mBits.data() + size_t{y} * width);
      }
      if (ReadRows(&state, rows.data())) result = std::move(raw);
    }
  }
  png_destroy_read_struct(&state.png, state.info != nullptr ? &state.info : nullptr, nullptr);
  return result;
}

}  // namespace vantor
