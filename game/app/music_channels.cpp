/*
 * Gives each song file a music id the first time a channel asks for it, loads the song under that
 * id, and fades the channel's old song out while the new one fades in. Without a music interface
 * every call does nothing.
 */
#include "game/app/music_channels.h"

#include <algorithm>

#include "engine/sound/music_interface.h"

namespace zorvik {

namespace {
constexpr double kFadeInSpeed = 0.002;
constexpr double kFadeOutSpeed = 0.004;
}  // namespace

void CMusicChannels::Play(Channel& channel, const std::string& file) {
  if (mMusic == nullptr) return;
  std::string name = file;
  // With both separators mapped to one, "a/b.ogg" and "a\b.ogg" reuse a single id.
  std::replace(name.begin(), name.end(), '/', '\\');
  auto known = channel.mIds.find(name);
  int id;
  if (known != channel.mIds.end()) {
    id = known->second;
  } else {
    // Ids count the names of both channels, so the channels never share one.
    id = static_cast<int>(mMain.mIds.size() + mSecond.mIds.size());
    channel.mIds[name] = id;
    mMusic->LoadMusic(id, name);
  }
  if (id == channel.mPlaying) return;
  if (channel.mPlaying != -1) mMusic->FadeOut(channel.mPlaying, true, kFadeOutSpeed);
  mMusic->FadeIn(id, 0, kFadeInSpeed, false);
  channel.mPlaying = id;
}

void CMusicChannels::StopSecond() {
  if (mMusic == nullptr) return;
  if (mSecond.mPlaying != -1) mMusic->FadeOut(mSecond.mPlaying, true, kFadeOutSpeed);
  mSecond.mPlaying = -1;
}

}  // namespace zorvik
