/*
 * Maps song ids to MusicStreams on a shared mixer, with a volume, a volume cap, and fade and pause
 * state for each song. A song's gain is the master music volume times the song volume, reapplied
 * whenever either changes. Update must run every tick: it steps the fades by mFadeSpeed per call
 * and pumps each playing stream so its ring keeps filling. NeedsTicks reports whether that is
 * still needed. CreateStreamingMusicInterface falls back to the base MusicInterface when the sound
 * manager has no mixer.
 */
#include "engine/sound/streaming_music_interface.h"

#include <algorithm>

#include "engine/sound/mixer.h"
#include "engine/sound/music_stream.h"
#include "engine/sound/sound_manager.h"

namespace vantor {

StreamingMusicInterface::StreamingMusicInterface(std::shared_ptr<Mixer> mixer) : mMixer(std::move(mixer)) {}

StreamingMusicInterface::~StreamingMusicInterface() {
  UnloadAllMusic();
}

StreamingMusicInterface::MusicInfo* StreamingMusicInterface::Find(int songId) {
  auto it = mMusicMap.find(songId);
  return it != mMusicMap.end() ? &it->second : nullptr;
}

void StreamingMusicInterface::ApplyVolume(MusicInfo& song) {
  // A master volume of 0.8 and a song volume of 0.5 give a gain of 0.4.
  song.mStream->SetGain(mMasterMusicVolume * song.mVolume);
}

bool StreamingMusicInterface::LoadMusic(int songId, const std::string& fileName) {
  // The new stream is opened before the old one is unloaded, so a failed load leaves the existing
  // song in place.
  auto stream = std::make_unique<MusicStream>(*mMixer);
  if (!stream->Open(fileName)) return false;
  // Replacing an id destroys the old stream, whose destructor removes it from the mixer.
  UnloadMusic(songId);
  MusicInfo& song = mMusicMap[songId];
  song.mFileName = fileName;
  song.mStream = std::move(stream);
  ApplyVolume(song);
  return true;
}

bool StreamingMusicInterface::IsMusicLoaded(int songId) {
  return Find(songId) != nullptr;
}

void StreamingMusicInterface::PlayMusic(int songId, int offset, bool noLoop) {
  MusicInfo* song = Find(songId);
  if (song == nullptr) return;
  // The song keeps its volume: one never faded in or set plays silently.
  ApplyVolume(*song);
  // offset is a song frame; noLoop is inverted into the stream's loop flag.
  song->mStream->Play(offset, !noLoop);
}

void StreamingMusicInterface::StopMusic(int songId) {
  if (MusicInfo* song = Find(songId)) song->mStream->Stop();
}

// Only a playing song is paused, so resuming everything later starts only what
// was heard before.
void StreamingMusicInterface::PauseMusic(int songId) {
  MusicInfo* song = Find(songId);
  if (song == nullptr || !song->mStream->IsPlaying()) return;
  // The frame being heard is saved, so resuming restarts decoding at that frame.
  song->mSavedPosition = song->mStream->GetPosition();
  song->mStream->Stop();
  song->mPaused = true;
}

void StreamingMusicInterface::ResumeMusic(int songId) {
  MusicInfo* song = Find(songId);
  if (song == nullptr || !song->mPaused) return;
  // Resumes with the loop setting from the earlier Play.
  song->mStream->Play(song->mSavedPosition, song->mStream->IsLooping());
  song->mPaused = false;
}

void StreamingMusicInterface::StopAllMusic() {
  for (auto& [id, song] : mMusicMap) song.mStream->Stop();
}

void StreamingMusicInterface::UnloadMusic(int songId) {
  mMusicMap.erase(songId);
}

void StreamingMusicInterface::UnloadAllMusic() {
  StopAllMusic();
  mMusicMap.clear();
}

void StreamingMusicInterface::PauseAllMusic() {
  // The map itself is not changed inside the loop; only the entries are.
  for (auto& [id, song] : mMusicMap) PauseMusic(id);
}

void StreamingMusicInterface::ResumeAllMusic() {
  for (auto& [id, song] : mMusicMap) ResumeMusic(id);
}

void StreamingMusicInterface::FadeIn(int songId, int offset, double speed, bool noLoop) {
  MusicInfo* song = Find(songId);
  if (song == nullptr) return;
  song->mFadeState = FADE_IN;
  song->mFadeSpeed = speed;
  // Starts silent; Update then raises the volume once per tick.
  song->mStream->SetGain(0.0);
  song->mStream->Play(offset, !noLoop);
}

void StreamingMusicInterface::FadeOut(int songId, bool stopSong, double speed) {
  MusicInfo* song = Find(songId);
  if (song == nullptr) return;
  song->mFadeState = FADE_OUT;
  song->mFadeSpeed = speed;
  // Nothing changes now; Update lowers the volume and, when stopSong is set, stops the stream once
  // it drops below zero.
  song->mStopOnFade = stopSong;
}

void StreamingMusicInterface::FadeOutAll(bool stopSong, double speed) {
  for (auto& [id, song] : mMusicMap) FadeOut(id, stopSong, speed);
}

void StreamingMusicInterface::SetSongVolume(int songId, double volume) {
  MusicInfo* song = Find(songId);
  if (song == nullptr) return;
  // The cap limits the new volume; a cap set later does not lower the current volume.
  song->mVolume = std::min(volume, song->mVolumeCap);
  ApplyVolume(*song);
}

void StreamingMusicInterface::SetSongMaxVolume(int songId, double volume) {
  if (MusicInfo* song = Find(songId)) song->mVolumeCap = volume;
}

bool StreamingMusicInterface::IsPlaying(int songId) {
  MusicInfo* song = Find(songId);
  return song != nullptr && song->mStream->IsPlaying();
}

void StreamingMusicInterface::SetVolume(double volume) {
  mMasterMusicVolume = static_cast<float>(volume);
  for (auto& [id, song] : mMusicMap) ApplyVolume(song);
}

double StreamingMusicInterface::GetSongVolume(int songId) {
  MusicInfo* song = Find(songId);
  return song != nullptr ? song->mVolume : 0.0;
}

void StreamingMusicInterface::Update() {
  for (auto& [id, song] : mMusicMap) {
    if (song.mFadeState == FADE_IN) {
      song.mVolume += song.mFadeSpeed;
      // The fade ends on the first tick that passes the cap, which is then set exactly.
      if (song.mVolume > song.mVolumeCap) {
        song.mVolume = song.mVolumeCap;
        song.mFadeState = FADE_NONE;
      }
      ApplyVolume(song);
    } else if (song.mFadeState == FADE_OUT) {
      song.mVolume -= song.mFadeSpeed;
      // Reaching exactly 0.0 does not end the fade; only going below it on a later tick does.
      if (song.mVolume < 0.0) {
        song.mVolume = 0.0;
        song.mFadeState = FADE_NONE;
        if (song.mStopOnFade) song.mStream->Stop();
      }
      ApplyVolume(song);
    }
    // Only playing streams decode, so a stopped stream's ring is left alone.
    if (song.mStream->IsPlaying()) song.mStream->Pump();
  }
}

bool StreamingMusicInterface::NeedsTicks() {
  for (auto& [id, song] : mMusicMap) {
    if (song.mFadeState != FADE_NONE) return true;
    // A song that is playing at zero gain does not count as needing ticks.
    if (song.mStream->IsPlaying() && mMasterMusicVolume * song.mVolume > 0.0) return true;
  }
  return false;
}

std::unique_ptr<MusicInterface> CreateStreamingMusicInterface(SoundManager& soundManager) {
  // Without a mixer there is nothing to stream to, so the base interface is returned.
  if (!soundManager.Initialized()) return std::make_unique<MusicInterface>();
  return std::make_unique<StreamingMusicInterface>(soundManager.GetMixer());
}

}  // namespace vantor
