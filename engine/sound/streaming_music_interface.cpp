#include "engine/sound/music_interface.h"
#include "engine/sound/sound_manager.h"

namespace vantor {

std::unique_ptr<MusicInterface> CreateStreamingMusicInterface(SoundManager&) {
  return std::make_unique<MusicInterface>();
}

}  // namespace vantor
