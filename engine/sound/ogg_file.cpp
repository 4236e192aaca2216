/*
 * Decodes Ogg Vorbis through Tremor into interleaved 16-bit frames. It reads from the archive by
 * giving the decoder callbacks that forward to PakRead, PakSeek, PakClose and PakTell. OggFile
 * holds the decoder state for streaming: open, then read and seek. DecodeOggFile uses it to decode
 * a whole file in growing chunks.
 */
#include "engine/sound/ogg_file.h"

#include <bit>
#include <cstring>

#include "engine/pak/pak_file.h"

namespace vantor {
namespace {

// Read treats Tremor's output bytes as int16_t samples, which only matches on a little-endian
// host.
static_assert(std::endian::native == std::endian::little,
              "decoded samples are stored as they come from Tremor");

size_t ReadCallback(void* buffer, size_t size, size_t count, void* source) {
  return PakRead(buffer, size, count, static_cast<PakFile*>(source));
}
int SeekCallback(void* source, ogg_int64_t offset, int origin) {
  // The 64-bit offset is narrowed to long for PakSeek.
  return PakSeek(static_cast<PakFile*>(source), static_cast<long>(offset), origin);
}
int CloseCallback(void* source) {
  return PakClose(static_cast<PakFile*>(source));
}
long TellCallback(void* source) {
  return PakTell(static_cast<PakFile*>(source));
}

}  // namespace

OggFile::~OggFile() {
  if (mOpen) ov_clear(&mFile);
}

bool OggFile::Open(const std::string& fileName) {
  PakFile* file = PakOpen(fileName.c_str(), "rb");
  if (file == nullptr) return false;
  const ov_callbacks callbacks{&ReadCallback, &SeekCallback, &CloseCallback, &TellCallback};
  if (ov_open_callbacks(file, &mFile, nullptr, 0, callbacks) != 0) {
    PakClose(file);  // not handed over on failure
    return false;
  }
  mOpen = true;
  const vorbis_info* info = ov_info(&mFile, -1);
  mChannels = info != nullptr ? info->channels : 0;
  mRate = info != nullptr ? static_cast<int>(info->rate) : 0;
  // A rejected format is closed with ov_clear, which also closes the archive file through
  // CloseCallback.
  if (!IsPlayableFormat(mChannels, mRate, 16)) {
    ov_clear(&mFile);
    mOpen = false;
    return false;
  }
  return true;
}

int64_t OggFile::TotalFrames() {
  // Also -1 for a stream that cannot seek, since ov_pcm_total cannot report its length.
  if (!mOpen || !ov_seekable(&mFile)) return -1;
  const ogg_int64_t total = ov_pcm_total(&mFile, -1);
  return total >= 0 ? total : -1;
}

long OggFile::Read(int16_t* out, long maxFrames) {
  // Bytes per frame: 4 for stereo, 2 for mono.
  const long frameBytes = static_cast<long>(mChannels) * 2;
  char* bytes = reinterpret_cast<char*>(out);
  long wanted = maxFrames * frameBytes;
  long got = 0;
  // ov_read may return fewer bytes than asked for, so the loop repeats until the request is filled
  // or the data ends.
  while (got < wanted) {
    int link = 0;
    const long n = ov_read(&mFile, bytes + got, static_cast<int>(wanted - got), &link);
    if (n == OV_HOLE) continue;  // a gap in the data; decoding resumes after it
    if (n < 0) return -1;
    if (n == 0) break;
    const vorbis_info* info = ov_info(&mFile, link);
    // A chained link with another layout would corrupt the caller's interleaving, so it is treated
    // as an error.
    if (info == nullptr || info->channels != mChannels || info->rate != mRate) return -1;
    got += n;
  }
  // 8192 stereo bytes give 2048 frames.
  return got / frameBytes;
}

bool OggFile::SeekFrame(int64_t frame) {
  return ov_pcm_seek(&mFile, frame) == 0;
}

std::optional<DecodedSound> DecodeOggFile(const std::string& fileName) {
  OggFile ogg;
  if (!ogg.Open(fileName)) return std::nullopt;
  DecodedSound sound;
  sound.channels = ogg.Channels();
  sound.rate = ogg.Rate();
  sound.bits = 16;
  const size_t frameBytes = static_cast<size_t>(sound.BlockAlign());
  constexpr long CHUNK_FRAMES = 4096;
  for (;;) {
    const size_t used = sound.bytes.size();
    // Each pass grows the buffer by 4096 frames, decodes into the tail, then shrinks it to what
    // was decoded. A 10000-frame file reads 4096, 4096 and then 1808, which ends the loop.
    sound.bytes.resize(used + CHUNK_FRAMES * frameBytes);
    const long frames = ogg.Read(reinterpret_cast<int16_t*>(sound.bytes.data() + used), CHUNK_FRAMES);
    if (frames < 0) return std::nullopt;
    sound.bytes.resize(used + static_cast<size_t>(frames) * frameBytes);
    if (frames < CHUNK_FRAMES) break;
  }
  // A file that decodes to no frames counts as a failure.
  if (sound.bytes.empty()) return std::nullopt;
  return sound;
}

}  // namespace vantor
