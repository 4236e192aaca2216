#include "tools/audio/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace zorvik_tools::audio {

namespace {

constexpr int STREAM_SERIAL = 0x5a0c1d;
constexpr long BLOCK_FRAMES = 4096;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Owns the libvorbis and libogg state for one file.
class Encoder final {
 public:
  Encoder(int channels, float quality) {
    vorbis_info_init(&mInfo);
    mReady = vorbis_encode_init_vbr(&mInfo, channels, SAMPLE_RATE, quality) == 0;
    if (!mReady) return;
    vorbis_comment_init(&mComment);
    vorbis_comment_add_tag(&mComment, "ENCODER", "zorvik-audio");
    vorbis_analysis_init(&mDsp, &mInfo);
    vorbis_block_init(&mDsp, &mBlock);
    ogg_stream_init(&mStream, STREAM_SERIAL);
  }
  ~Encoder() {
    if (mReady) {
      ogg_stream_clear(&mStream);
      vorbis_block_clear(&mBlock);
      vorbis_dsp_clear(&mDsp);
      vorbis_comment_clear(&mComment);
    }
    vorbis_info_clear(&mInfo);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  bool Ready() const { return mReady; }

  bool WriteHeaders(std::FILE* out) {
    ogg_packet id, comment, code;
    vorbis_analysis_headerout(&mDsp, &mComment, &id, &comment, &code);
    ogg_stream_packetin(&mStream, &id);
    ogg_stream_packetin(&mStream, &comment);
    ogg_stream_packetin(&mStream, &code);
    ogg_page page;
    while (ogg_stream_flush(&mStream, &page) != 0)
      if (!WritePage(out, page)) return false;
    return true;
  }

  // frames == 0 marks the end of the stream.
  bool Submit(std::FILE* out, const std::vector<Mono>& channels, size_t first, long frames) {
    if (frames > 0) {
      float** buffer = vorbis_analysis_buffer(&mDsp, static_cast<int>(frames));
      for (size_t c = 0; c < channels.size(); ++c)
        for (long i = 0; i < frames; ++i) buffer[c][i] = channels[c][first + static_cast<size_t>(i)];
    }
    vorbis_analysis_wrote(&mDsp, static_cast<int>(frames));
    return Drain(out);
  }

 private:
  bool Drain(std::FILE* out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&mDsp, &mBlock) == 1) {
      vorbis_analysis(&mBlock, nullptr);
      vorbis_bitrate_addblock(&mBlock);
      while (vorbis_bitrate_flushpacket(&mDsp, &packet) != 0) {
        ogg_stream_packetin(&mStream, &packet);
        while (ogg_stream_pageout(&mStream, &page) != 0)
          if (!WritePage(out, page)) return false;
      }
    }
    return true;
  }

  static bool WritePage(std::FILE* out, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out) ==
               static_cast<size_t>(page.body_len);
  }

  bool mReady = false;
  vorbis_info mInfo{};
  vorbis_comment mComment{};
  vorbis_dsp_state mDsp{};
  vorbis_block mBlock{};
  ogg_stream_state mStream{};
};

}  // namespace

bool WriteOggVorbis(const std::string& path, const std::vector<Mono>& channels, float quality,
                    std::string& error) {
  if (channels.empty() || channels.size() > 2) {
    error = path + ": one or two channels expected";
    return false;
  }
  Encoder encoder(static_cast<int>(channels.size()), quality);
  if (!encoder.Ready()) {
    error = path + ": the encoder refused the format";
    return false;
  }
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.c_str(), "wb"));
  if (!out) {
    error = path + ": cannot be written";
    return false;
  }
  bool ok = encoder.WriteHeaders(out.get());
  const size_t total = channels[0].size();
  for (size_t first = 0; ok && first < total; first += BLOCK_FRAMES)
    ok = encoder.Submit(out.get(), channels, first,
                        static_cast<long>(std::min<size_t>(BLOCK_FRAMES, total - first)));
  ok = ok && encoder.Submit(out.get(), channels, total, 0);
  if (ok) ok = std::fflush(out.get()) == 0;
  if (!ok) error = path + ": write failed";
  return ok;
}

}  // namespace zorvik_tools::audio
