// JPEG through libjpeg. libjpeg reports errors by calling error_exit, which
// by default ends the process; here it jumps back to the function that set
// the jump point. Those functions hold no C++ objects of their own, so the
// jump skips no destructor; the buffers they fill belong to the caller.
//
// What libjpeg decodes with a mere warning is accepted (a missing end marker,
// stray bytes between markers); a picture whose entropy-coded data is cut
// short or damaged is refused, since libjpeg would make up the rest of it.
// Rows are stored as they come, so a header declaring a huge picture costs
// only as much memory as the data that is really there.
#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
// The codes of libjpeg's messages, after the types they use.
#include <jerror.h>

#include "engine/graphics/image_loader.h"

namespace vantor {

namespace {

static_assert(std::endian::native == std::endian::little);

// Progressive and multi-scan pictures are decoded through a coefficient
// buffer of the whole picture, 128 bytes for each 8 x 8 block, before the
// first row comes out. A Huffman-coded scan spends at least a bit on each
// block it covers, so a file can hold about 1024 bytes of that buffer for
// each of its own bytes; ordinary pictures fit the fixed allowance anyway.
constexpr long WORKING_MEMORY_BASE = 64L << 20;
constexpr long WORKING_MEMORY_PER_FILE_BYTE = 1024;

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  bool damagedData;  // pixels were made up for missing or corrupt data
};

void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Nothing is printed; warnings are sorted into harmless ones and those that
// mean the rows are not what the file meant.
void NoteMessage(j_common_ptr info, int level) {
  if (level >= 0) return;  // trace messages
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  ++errors->manager.num_warnings;
  switch (errors->manager.msg_code) {
    case JWRN_HIT_MARKER:  // the data of a scan ends early
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:  // a restart marker is missing
      errors->damagedData = true;
      break;
    default:
      break;
  }
}

struct JpegState {
  jpeg_decompress_struct info;
  JpegErrors errors;
  bool created = false;
};

bool ReadHeader(JpegState* state, const uint8_t* data, size_t size) {
  state->info.err = jpeg_std_error(&state->errors.manager);
  state->errors.manager.error_exit = JumpOnError;
  state->errors.manager.emit_message = NoteMessage;
  state->errors.damagedData = false;
  if (setjmp(state->errors.jump)) return false;
  jpeg_create_decompress(&state->info);
  state->created = true;
  state->info.mem->max_memory_to_use =
      WORKING_MEMORY_BASE +
      static_cast<long>(std::min<size_t>(size, 1L << 30)) * WORKING_MEMORY_PER_FILE_BYTE;
  jpeg_mem_src(&state->info, data, static_cast<unsigned long>(size));
  return jpeg_read_header(&state->info, TRUE) == JPEG_HEADER_OK;
}

// Four-component pictures come out as CMYK (libjpeg turns YCCK into CMYK);
// everything else as BGRA with opaque alpha.
bool IsFourComponent(const jpeg_decompress_struct& info) {
  return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

// Ink amounts, 0 for none; files with Adobe's marker store them inverted,
// as Photoshop writes them.
uint32_t CmykToArgb(const uint8_t* cmyk, bool inverted) {
  auto channel = [&](uint8_t colour) -> uint32_t {
    const uint32_t paperColour = inverted ? colour : 255u - colour;
    const uint32_t paperBlack = inverted ? cmyk[3] : 255u - cmyk[3];
    return (paperColour * paperBlack + 127) / 255;
  };
  return 0xFF000000u | (channel(cmyk[0]) << 16) | (channel(cmyk[1]) << 8) | channel(cmyk[2]);
}

bool StartDecompress(JpegState* state) {
  if (setjmp(state->errors.jump)) return false;
  state->info.out_color_space = IsFourComponent(state->info) ? JCS_CMYK : JCS_EXT_BGRA;
  jpeg_start_decompress(&state->info);
  return state->info.output_components == 4 && !state->errors.damagedData;
}

// Appends rows to `bits` as they are decoded; `cmykRow` holds one row of a
// four-component picture. False at an error or at the first sign of made-up
// data.
bool ReadRows(JpegState* state, std::vector<uint32_t>* bits, std::vector<uint8_t>* cmykRow) {
  if (setjmp(state->errors.jump)) return false;
  const size_t width = state->info.output_width;
  const bool cmyk = state->info.out_color_space == JCS_CMYK;
  const bool inverted = state->info.saw_Adobe_marker != 0;
  const size_t total = width * state->info.output_height;
  while (state->info.output_scanline < state->info.output_height) {
    const size_t y = state->info.output_scanline;
    const size_t needed = (y + 1) * width;
    // Room doubles as rows come, and ends at the picture's size exactly.
    if (bits->capacity() < needed) bits->reserve(std::min(total, std::max(needed, bits->capacity() * 2)));
    bits->resize(needed);
    uint32_t* target = bits->data() + y * width;
    JSAMPROW row = cmyk ? cmykRow->data() : reinterpret_cast<JSAMPROW>(target);
    if (jpeg_read_scanlines(&state->info, &row, 1) != 1 || state->errors.damagedData) return false;
    if (cmyk) {
      for (size_t x = 0; x < width; ++x) target[x] = CmykToArgb(cmykRow->data() + x * 4, inverted);
    }
  }
  jpeg_finish_decompress(&state->info);
  return !state->errors.damagedData;
}

}  // namespace

std::optional<RawImage> DecodeJpeg(std::span<const uint8_t> data) {
  JpegState state{};
  std::optional<RawImage> result;
  if (ReadHeader(&state, data.data(), data.size()) &&
      IsAcceptableImageSize(state.info.image_width, state.info.image_height) && StartDecompress(&state) &&
      state.info.output_width == state.info.image_width &&
      state.info.output_height == state.info.image_height) {
    RawImage raw;
    raw.mWidth = static_cast<int>(state.info.output_width);
    raw.mHeight = static_cast<int>(state.info.output_height);
    std::vector<uint8_t> cmykRow(IsFourComponent(state.info) ? size_t{state.info.output_width} * 4 : 0);
    if (ReadRows(&state, &raw.mBits, &cmykRow)) result = std::move(raw);
  }
  if (state.created) jpeg_destroy_decompress(&state.info);
  return result;
}

}  // namespace vantor
