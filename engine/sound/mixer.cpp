/*
 * Mixes all registered sources under one mutex, in chunks of at most CHUNK_FRAMES frames, so the
 * preallocated accumulator never grows on the audio thread.
 */
#include "engine/sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace vantor {

Mixer::Mixer(int outputRate) : mOutputRate(outputRate), mAccum(CHUNK_FRAMES * OUTPUT_CHANNELS) {}

void Mixer::Mix(int16_t* out, int frames) {
  std::lock_guard<std::mutex> lock(mMutex);
  const float gain = mMasterGain.load();
  while (frames > 0) {
    const int chunk = std::min(frames, CHUNK_FRAMES);
    float* accum = mAccum.data();
    std::fill_n(accum, chunk * OUTPUT_CHANNELS, 0.0f);
    for (int i = 0; i < mNumSources; ++i) mSources[i]->MixInto(accum, chunk);
    for (int i = 0; i < chunk * OUTPUT_CHANNELS; ++i) {
      // Gain is read once per call. Values are clipped before rounding, so 40000 ends as 32767.
      const float v = std::clamp(accum[i] * gain, -32768.0f, 32767.0f);
      out[i] = static_cast<int16_t>(std::lrint(v));
    }
    out += chunk * OUTPUT_CHANNELS;
    frames -= chunk;
  }
}

bool Mixer::AddSource(MixerSource* source) {
  std::lock_guard<std::mutex> lock(mMutex);
  if (mNumSources == MAX_SOURCES) return false;
  mSources[mNumSources++] = source;
  return true;
}

void Mixer::RemoveSource(MixerSource* source) {
  std::lock_guard<std::mutex> lock(mMutex);
  auto end = mSources.begin() + mNumSources;
  auto it = std::find(mSources.begin(), end, source);
  // An absent source is ignored. Otherwise the last source moves into the gap and the count drops,
  // so mixing order is not kept.
  if (it == end) return;
  *it = *(end - 1);
  --mNumSources;
}

}  // namespace vantor
