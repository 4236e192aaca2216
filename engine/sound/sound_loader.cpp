#include "engine/sound/sound_loader.h"

namespace vantor {

std::shared_ptr<const SampleBuffer> LoadSoundFile(const std::string&, const std::string&) {
  return nullptr;
}

}  // namespace vantor
