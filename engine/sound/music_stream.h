// One song streamed from an Ogg Vorbis file. The main thread decodes ahead
// into a ring buffer (`Pump`); the audio thread only reads the ring, so file
// access and decoding never happen inside the mixing callback. Looping
// continues decoding from the start into the same ring, so there is no gap.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sound/mixer.h"
#include "engine/sound/ogg_file.h"

namespace vantor {

class MusicStream final : public MixerSource {
 public:
  // How long the main thread may stall before the music has a gap.
  static constexpr int RING_SECONDS = 2;

  explicit MusicStream(Mixer& mixer);
  ~MusicStream() override;
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // False when the file cannot be opened or is not Ogg Vorbis.
  bool Open(const std::string& fileName);
  // Starts at `frame` of the song (from the beginning when out of range).
  void Play(int64_t frame, bool loop);
  void Stop();
  bool IsPlaying() const { return mPlaying.load(std::memory_order_acquire); }
  bool IsLooping() const { return mLoop; }
  // The song frame the listener is hearing.
  int64_t GetPosition() const;
  void SetGain(double gain);
  // Once per tick: decodes up to 100 ms more into the free part of the ring,
  // ten times what a 10 ms tick plays, so the ring refills quickly after a
  // stall of the main thread.
  void Pump() { DecodeAhead(mRate / 10); }

  void MixInto(float* accum, int frames) override;

 private:
  void DecodeAhead(long maxFrames);

  Mixer& mMixer;
  OggFile mOgg;
  int mChannels = 0;
  int mRate = 0;
  int64_t mTotalFrames = -1;
  double mStep = 1.0;
  std::vector<int16_t> mRing;
  uint64_t mCapacity = 0;  // frames

  // Main thread only.
  bool mLoop = true;
  int64_t mStartFrame = 0;

  // Shared: the main thread writes frames [mRead, mWritten) are readable.
  std::atomic<uint64_t> mWritten{0};
  std::atomic<uint64_t> mRead{0};
  std::atomic<bool> mDecodeEnded{false};
  std::atomic<bool> mPlaying{false};

  // Audio thread, under the mixer lock.
  double mFrac = 0.0;
  float mGain = 0.0f;
};

}  // namespace vantor
