// A particle system's definition as read from its ".psi" file (layout in
// psi_format.h): the definition block plus what the extension records carry.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/effects/psi_format.h"

namespace zorvik {

struct ParticlePoint {
  int32_t mX = 0;
  int32_t mY = 0;
};

struct ParticleDefinition {
  ParticleInfo mInfo;
  bool mAdditive = false;
  bool mHasLocation = false;  // a location record was present
  float mLocationX = 0.0f;
  float mLocationY = 0.0f;
  std::vector<ParticlePoint> mClipPolygon;
  std::vector<ParticlePoint> mPath;
  int32_t mPathTiming = 0;
  int32_t mPathMode = 0;
};

struct ParticleDefinitionResult {
  // Everything read before the first fault; meaningful only when mHeaderRead.
  ParticleDefinition mDefinition;
  bool mHeaderRead = false;  // the 128-byte definition block was complete
  std::string mError;        // empty when the whole file was well-formed

  bool Ok() const { return mHeaderRead && mError.empty(); }
};

// Never reads past the end of `bytes`. A block shorter than 128 bytes, a
// record cut short, or a count that is negative or larger than the bytes left
// is reported in mError; records before the fault are kept, so a caller that
// tolerates a damaged tail (as the game's loader does) still has the block.
ParticleDefinitionResult ReadParticleDefinition(std::span<const uint8_t> bytes);

}  // namespace zorvik
