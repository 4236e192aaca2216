// JPEG through libjpeg. libjpeg reports errors by calling error_exit, which
// by default ends the process; here it jumps back to the function that set
// the jump point. Those functions hold no C++ objects, so the jump skips no
// destructor; the pixel buffer is made between the two steps, outside them.
#include <bit>
#include <csetjmp>
#include <cstdio>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "engine/graphics/image_loader.h"

namespace vantor {

namespace {

static_assert(std::endian::native == std::endian::little);

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Warnings are still counted (a truncated or damaged file only warns), but
// not printed.
void IgnoreMessage(j_common_ptr) {}

struct JpegState {
  jpeg_decompress_struct info;
  JpegErrors errors;
  bool created = false;
};

bool ReadHeader(JpegState* state, const uint8_t* data, size_t size) {
  state->info.err = jpeg_std_error(&state->errors.manager);
  state->errors.manager.error_exit = JumpOnError;
  state->errors.manager.output_message = IgnoreMessage;
  if (setjmp(state->errors.jump)) return false;
  jpeg_create_decompress(&state->info);
  state->created = true;
  jpeg_mem_src(&state->info, data, static_cast<unsigned long>(size));
  return jpeg_read_header(&state->info, TRUE) == JPEG_HEADER_OK;
}

bool ReadPixels(JpegState* state, uint32_t* bits, JDIMENSION width, JDIMENSION height) {
  if (setjmp(state->errors.jump)) return false;
  state->info.out_color_space = JCS_EXT_BGRA;  // alpha bytes come out as 0xFF
  jpeg_start_decompress(&state->info);
  if (state->info.output_width != width || state->info.output_height != height ||
      state->info.output_components != 4) {
    return false;
  }
  while (state->info.output_scanline < height) {
    JSAMPROW row =
        reinterpret_cast<JSAMPROW>(bits + static_cast<size_t>(state->info.output_scanline) * width);
    if (jpeg_read_scanlines(&state->info, &row, 1) != 1) return false;
  }
  jpeg_finish_decompress(&state->info);
  return state->errors.manager.num_warnings == 0;
}

}  // namespace

std::optional<RawImage> DecodeJpeg(std::span<const uint8_t> data) {
  JpegState state{};
  std::optional<RawImage> result;
  if (ReadHeader(&state, data.data(), data.size()) &&
      IsAcceptableImageSize(state.info.image_width, state.info.image_height)) {
    RawImage raw;
    raw.mWidth = static_cast<int>(state.info.image_width);
    raw.mHeight = static_cast<int>(state.info.image_height);
    raw.mBits.resize(static_cast<size_t>(raw.mWidth) * raw.mHeight);
    if (ReadPixels(&state, raw.mBits.data(), state.info.image_width, state.info.image_height)) {
      result = std::move(raw);
    }
  }
  if (state.created) jpeg_destroy_decompress(&state.info);
  return result;
}

}  // namespace vantor
