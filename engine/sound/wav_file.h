// RIFF WAVE files: the sounds shipped as ".wav" and the decoded-sound cache,
// which is a WAV with two extra chunks: "dep " names the file it was decoded
// from with that file's modification time, and "xor " gives a byte every
// sample byte is combined with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/sound/decoded_sound.h"

namespace vantor {

// The scramble byte this program writes; readers take it from the file.
constexpr uint8_t SOUND_CACHE_SCRAMBLE = 0x5a;

// Null for anything but a complete PCM sound, and for a cache whose "dep "
// file has changed since it was written.
std::optional<DecodedSound> ParseWav(const std::vector<uint8_t>& file);

// The cache file for `sound`, decoded from `sourceFileName`.
std::vector<uint8_t> BuildSoundCacheFile(const DecodedSound& sound, const std::string& sourceFileName);

// The file's modification time as stored in "dep "; 0 when it is not on the
// disk (for example only inside the archive).
uint64_t SourceFileTime(const std::string& fileName);

}  // namespace vantor
