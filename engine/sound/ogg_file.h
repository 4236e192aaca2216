// An Ogg Vorbis file opened through the archive functions and decoded by
// Tremor, the integer decoder, into 16-bit samples.
#pragma once

#include <tremor/ivorbisfile.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/sound/decoded_sound.h"

namespace vantor {

class OggFile final {
 public:
  OggFile() = default;
  ~OggFile();
  OggFile(const OggFile&) = delete;
  OggFile& operator=(const OggFile&) = delete;

  // False when the file is missing or not Ogg Vorbis.
  bool Open(const std::string& fileName);
  bool IsOpen() const { return mOpen; }
  int Channels() const { return mChannels; }
  int Rate() const { return mRate; }
  // Total frames, or -1 when the stream cannot tell.
  int64_t TotalFrames();

  // Decodes up to `maxFrames` frames into `out` (interleaved). Returns the
  // frames written, 0 at the end, -1 on a decoding error or a chained stream
  // whose channels or rate change.
  long Read(int16_t* out, long maxFrames);
  bool SeekFrame(int64_t frame);

 private:
  OggVorbis_File mFile{};
  bool mOpen = false;
  int mChannels = 0;
  int mRate = 0;
};

// The whole file as 16-bit PCM; null when it cannot be read or decodes to nothing.
std::optional<DecodedSound> DecodeOggFile(const std::string& fileName);

}  // namespace vantor
