// Music: songs keyed by integer ids, streamed, faded once per update tick.
// This base is the silent player used when the application needs no sound:
// every operation does nothing and every query answers false.
#pragma once

#include <memory>
#include <string>

namespace vantor {

class SoundManager;

class MusicInterface {
 public:
  MusicInterface() = default;
  virtual ~MusicInterface() = default;
  MusicInterface(const MusicInterface&) = delete;
  MusicInterface& operator=(const MusicInterface&) = delete;

  virtual bool LoadMusic(int songId, const std::string& fileName);
  virtual bool IsMusicLoaded(int songId);
  // `offset` is a frame position in the song; negative starts at the beginning.
  virtual void PlayMusic(int songId, int offset = 0, bool noLoop = false);
  virtual void StopMusic(int songId);
  virtual void PauseMusic(int songId);
  virtual void ResumeMusic(int songId);
  virtual void StopAllMusic();
  virtual void UnloadMusic(int songId);
  virtual void UnloadAllMusic();
  virtual void PauseAllMusic();
  virtual void ResumeAllMusic();
  // `speed` is the volume change per `Update` call.
  virtual void FadeIn(int songId, int offset = -1, double speed = 0.002, bool noLoop = false);
  virtual void FadeOut(int songId, bool stopSong = true, double speed = 0.004);
  virtual void FadeOutAll(bool stopSong = true, double speed = 0.004);
  virtual void SetSongVolume(int songId, double volume);
  virtual void SetSongMaxVolume(int songId, double volume);
  virtual bool IsPlaying(int songId);
  virtual void SetVolume(double volume);
  virtual void SetSongExtra(int songId, double value);
  // Once per application update tick: advances the fades and keeps the
  // streams decoded ahead of the mixer.
  virtual void Update();
  // Whether `Update` has work on every tick: a song fading, or one playing
  // where it is heard (it is decoded a tick at a time). A silent song may
  // wait: it goes on where it stood once ticks come again.
  virtual bool NeedsTicks() { return false; }
};

// The streaming player on the sound manager's mixer; the silent one when the
// manager has no device.
std::unique_ptr<MusicInterface> CreateStreamingMusicInterface(SoundManager& soundManager);

}  // namespace vantor
