/*
 * Plays an Ogg Vorbis song through the mixer from a ring buffer of 16-bit frames. Open sizes the
 * ring. Play resets the counters and decodes a head start. Pump and DecodeAhead on the main thread
 * fill the free space, and MixInto on the audio thread resamples from the ring by linear
 * interpolation. mWritten and mRead only grow: their difference is the fill level, and each taken
 * modulo mCapacity gives a ring slot. mDecodeEnded tells the reader that no more frames will
 * arrive.
 */
#include "engine/sound/music_stream.h"

#include <algorithm>

namespace vantor {

MusicStream::MusicStream(Mixer& mixer) : mMixer(mixer) {
  mMixer.AddSource(this);
}

MusicStream::~MusicStream() {
  mMixer.RemoveSource(this);
}

bool MusicStream::Open(const std::string& fileName) {
  if (!mOgg.Open(fileName)) return false;
  mChannels = mOgg.Channels();
  mRate = mOgg.Rate();
  mTotalFrames = mOgg.TotalFrames();
  // Source frames per output frame: a 22050 Hz song on a 44100 Hz output gives 0.5, so each song
  // frame spans two output frames.
  mStep = static_cast<double>(mRate) / mMixer.GetOutputRate();
  // Holds RING_SECONDS of song frames; at 44100 Hz that is 88200 frames, or 176400 samples in
  // stereo.
  mCapacity = static_cast<uint64_t>(mRate) * RING_SECONDS;
  mRing.assign(mCapacity * static_cast<uint64_t>(mChannels), 0);
  return true;
}

void MusicStream::Play(int64_t frame, bool loop) {
  Stop();
  if (!mOgg.IsOpen()) return;
  // When the length is unknown (-1), only negative offsets are reset.
  if (frame < 0 || (mTotalFrames >= 0 && frame >= mTotalFrames)) frame = 0;
  // The audio thread leaves the ring alone while the stream is stopped.
  mWritten.store(0);
  mRead.store(0);
  mDecodeEnded.store(false);
  mFrac = 0.0;
  mLoop = loop;
  // If the seek fails, playback falls back to frame 0 so that mStartFrame matches what is actually
  // decoded.
  if (!mOgg.SeekFrame(frame)) {
    frame = 0;
    mOgg.SeekFrame(0);
  }
  mStartFrame = frame;
  // Decodes 0.3 s (13230 frames at 44100 Hz) before playback is flagged, so the first callbacks do
  // not run dry.
  DecodeAhead(mRate * 3 / 10);
  auto lock = mMixer.Lock();
  mPlaying.store(true, std::memory_order_release);
}

void MusicStream::Stop() {
  auto lock = mMixer.Lock();
  mPlaying.store(false, std::memory_order_release);
}

int64_t MusicStream::GetPosition() const {
  // Adds the frames consumed to the start frame and wraps by the length: start 1000, read 5000,
  // total 4500 gives 1500 on a looping song.
  const int64_t position = mStartFrame + static_cast<int64_t>(mRead.load());
  return mTotalFrames > 0 ? position % mTotalFrames : position;
}

void MusicStream::SetGain(double gain) {
  auto lock = mMixer.Lock();
  mGain = static_cast<float>(gain);
}

void MusicStream::DecodeAhead(long maxFrames) {
  if (!mOgg.IsOpen() || mDecodeEnded.load()) return;
  bool emptyPass = false;  // a loop restart that decodes nothing ends the song
  while (maxFrames > 0) {
    const uint64_t written = mWritten.load(std::memory_order_relaxed);
    // written - read never exceeds mCapacity, so this is the number of free frames.
    const uint64_t space = mCapacity - (written - mRead.load(std::memory_order_acquire));
    if (space == 0) return;
    const uint64_t slot = written % mCapacity;
    // Bounded by the free space, by the slots left before the physical end of the ring (so one
    // Read never wraps), and by the budget. Capacity 88200, slot 88000 and space 5000 give 200;
    // the next pass continues at slot 0.
    const long want =
        static_cast<long>(std::min<uint64_t>({space, mCapacity - slot, static_cast<uint64_t>(maxFrames)}));
    const long got = mOgg.Read(&mRing[slot * static_cast<uint64_t>(mChannels)], want);
    if (got > 0) {
      // The release store makes the samples just written visible before the reader's acquire load
      // sees the new count.
      mWritten.store(written + static_cast<uint64_t>(got), std::memory_order_release);
      maxFrames -= got;
      emptyPass = false;
      continue;
    }
    // Ends the stream on an error, when not looping, after a restart that decoded nothing, or when
    // rewinding fails. Otherwise it rewinds, so the song's first frames follow its last ones in
    // the ring with no gap.
    if (got < 0 || !mLoop || emptyPass || !mOgg.SeekFrame(0)) {
      mDecodeEnded.store(true, std::memory_order_release);
      return;
    }
    emptyPass = true;
  }
}

void MusicStream::MixInto(float* accum, int frames) {
  if (!mPlaying.load(std::memory_order_relaxed)) return;
  // A relaxed load is enough because only this thread writes mRead.
  uint64_t read = mRead.load(std::memory_order_relaxed);
  uint64_t available = mWritten.load(std::memory_order_acquire) - read;
  const int16_t* ring = mRing.data();
  const bool stereo = mChannels == 2;
  for (int i = 0; i < frames; ++i) {
    // Interpolation needs the next frame too; the last frame of a song that
    // has ended is played against itself.
    const bool ended = mDecodeEnded.load(std::memory_order_acquire);
    if (available < 2 && !(ended && available == 1)) {
      if (ended) mPlaying.store(false, std::memory_order_release);
      break;  // otherwise decoding fell behind: silence until it catches up
    }
    // Sample indices of the current frame and the next one; b falls back to a when only the final
    // frame remains.
    const uint64_t a = (read % mCapacity) * static_cast<uint64_t>(mChannels);
    const uint64_t b = available >= 2 ? ((read + 1) % mCapacity) * static_cast<uint64_t>(mChannels) : a;
    const float frac = static_cast<float>(mFrac);
    const float left = ring[a] + (ring[b] - ring[a]) * frac;
    const float right = stereo ? ring[a + 1] + (ring[b + 1] - ring[a + 1]) * frac : left;
    accum[i * 2] += left * mGain;
    accum[i * 2 + 1] += right * mGain;
    mFrac += mStep;
    const auto advance = static_cast<uint64_t>(mFrac);
    mFrac -= static_cast<double>(advance);
    // Clamped to what is decoded, so read never passes mWritten even when the step skips further.
    const uint64_t step = std::min(advance, available);
    read += step;
    available -= step;
  }
  // The release store hands the consumed slots back to DecodeAhead.
  mRead.store(read, std::memory_order_release);
}

}  // namespace vantor
