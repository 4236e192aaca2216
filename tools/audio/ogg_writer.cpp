/*
 * Encodes one or two mono channels into an in-memory Ogg Vorbis stream. Encoder holds the
 * libvorbis and libogg state, and the call order is construction, WriteHeaders once, then Submit
 * for successive chunks, then a final Submit of zero frames, then TakeBytes. Every finished page
 * is appended to a single byte vector.
 */
#include "tools/audio/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace zorvik_tools::audio {

namespace {

// A fixed stream serial, so it is the same in every file this writes.
constexpr int STREAM_SERIAL = 0x5a0c1d;
// Audio is handed to the encoder in chunks of at most this many frames.
constexpr long BLOCK_FRAMES = 4096;

// Owns the libvorbis and libogg state for one stream and collects its pages.
class Encoder final {
 public:
  Encoder(int channels, float quality) {
    vorbis_info_init(&mInfo);
    // The destructor does not run when a constructor throws, so the info is cleared here before
    // throwing.
    if (vorbis_encode_init_vbr(&mInfo, channels, SAMPLE_RATE, quality) != 0) {
      vorbis_info_clear(&mInfo);
      throw std::runtime_error("the Vorbis encoder refused the format");
    }
    vorbis_comment_init(&mComment);
    vorbis_comment_add_tag(&mComment, "ENCODER", "zorvik-audio");
    vorbis_analysis_init(&mDsp, &mInfo);
    vorbis_block_init(&mDsp, &mBlock);
    ogg_stream_init(&mStream, STREAM_SERIAL);
  }
  ~Encoder() {
    ogg_stream_clear(&mStream);
    vorbis_block_clear(&mBlock);
    vorbis_dsp_clear(&mDsp);
    vorbis_comment_clear(&mComment);
    vorbis_info_clear(&mInfo);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void WriteHeaders() {
    ogg_packet id, comment, code;
    // The three header packets go in first. A flush, rather than a pageout, forces them onto
    // finished pages before any audio packet enters the stream.
    vorbis_analysis_headerout(&mDsp, &mComment, &id, &comment, &code);
    ogg_stream_packetin(&mStream, &id);
    ogg_stream_packetin(&mStream, &comment);
    ogg_stream_packetin(&mStream, &code);
    ogg_page page;
    while (ogg_stream_flush(&mStream, &page) != 0) Append(page);
  }

  // frames == 0 marks the end of the stream.
  void Submit(const std::vector<Mono>& channels, size_t first, long frames) {
    // Each channel must hold at least first + frames samples, since the frame count comes from
    // channel 0.
    if (frames > 0) {
      float** buffer = vorbis_analysis_buffer(&mDsp, static_cast<int>(frames));
      for (size_t c = 0; c < channels.size(); ++c)
        std::copy_n(channels[c].begin() + static_cast<long>(first), frames, buffer[c]);
    }
    // A count of zero tells libvorbis that the stream has ended, so the last blocks are drained.
    vorbis_analysis_wrote(&mDsp, static_cast<int>(frames));
    ogg_packet packet;
    ogg_page page;
    // Every finished block is analysed and packetized, and each full page is appended as soon as
    // libogg produces it.
    while (vorbis_analysis_blockout(&mDsp, &mBlock) == 1) {
      vorbis_analysis(&mBlock, nullptr);
      vorbis_bitrate_addblock(&mBlock);
      while (vorbis_bitrate_flushpacket(&mDsp, &packet) != 0) {
        ogg_stream_packetin(&mStream, &packet);
        while (ogg_stream_pageout(&mStream, &page) != 0) Append(page);
      }
    }
  }

  std::vector<uint8_t> TakeBytes() { return std::move(mBytes); }

 private:
  void Append(const ogg_page& page) {
    mBytes.insert(mBytes.end(), page.header, page.header + page.header_len);
    mBytes.insert(mBytes.end(), page.body, page.body + page.body_len);
  }

  vorbis_info mInfo{};
  vorbis_comment mComment{};
  vorbis_dsp_state mDsp{};
  vorbis_block mBlock{};
  ogg_stream_state mStream{};
  std::vector<uint8_t> mBytes;
};

}  // namespace

std::vector<uint8_t> EncodeOggVorbis(const std::vector<Mono>& channels, float quality) {
  if (channels.empty() || channels.size() > 2) throw std::runtime_error("one or two channels expected");
  Encoder encoder(static_cast<int>(channels.size()), quality);
  encoder.WriteHeaders();
  // The length is taken from channel 0.
  const size_t total = channels[0].size();
  for (size_t first = 0; first < total; first += BLOCK_FRAMES)
    encoder.Submit(channels, first, static_cast<long>(std::min<size_t>(BLOCK_FRAMES, total - first)));
  // Ends the stream. For empty input this is the only Submit, and only the headers plus the
  // stream's closing data are written.
  encoder.Submit(channels, total, 0);
  return encoder.TakeBytes();
}

}  // namespace zorvik_tools::audio
