// The music player on the engine's mixer: every loaded song is its own Ogg
// Vorbis stream, so several can play and fade at once.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/sound/music_interface.h"

namespace vantor {

class Mixer;
class MusicStream;

class StreamingMusicInterface final : public MusicInterface {
 public:
  explicit StreamingMusicInterface(std::shared_ptr<Mixer> mixer);
  ~StreamingMusicInterface() override;

  bool LoadMusic(int songId, const std::string& fileName) override;
  bool IsMusicLoaded(int songId) override;
  void PlayMusic(int songId, int offset = 0, bool noLoop = false) override;
  void StopMusic(int songId) override;
  void PauseMusic(int songId) override;
  void ResumeMusic(int songId) override;
  void StopAllMusic() override;
  void UnloadMusic(int songId) override;
  void UnloadAllMusic() override;
  void PauseAllMusic() override;
  void ResumeAllMusic() override;
  void FadeIn(int songId, int offset = -1, double speed = 0.002, bool noLoop = false) override;
  void FadeOut(int songId, bool stopSong = true, double speed = 0.004) override;
  void FadeOutAll(bool stopSong = true, double speed = 0.004) override;
  void SetSongVolume(int songId, double volume) override;
  void SetSongMaxVolume(int songId, double volume) override;
  bool IsPlaying(int songId) override;
  void SetVolume(double volume) override;
  void Update() override;
  bool NeedsTicks() override;

  // The song's volume before the master music volume, for tests and fades.
  double GetSongVolume(int songId);

 private:
  enum FadeState { FADE_OUT = -1, FADE_NONE = 0, FADE_IN = 1 };

  struct MusicInfo {
    std::string mFileName;
    double mVolume = 0.0;
    double mVolumeCap = 1.0;
    int mFadeState = FADE_NONE;
    double mFadeSpeed = 0.0;
    bool mStopOnFade = true;
    std::unique_ptr<MusicStream> mStream;
    int64_t mSavedPosition = 0;
    bool mPaused = false;
  };

  MusicInfo* Find(int songId);
  void ApplyVolume(MusicInfo& song);

  std::shared_ptr<Mixer> mMixer;
  std::map<int, MusicInfo> mMusicMap;
  float mMasterMusicVolume = 0.5f;
};

}  // namespace vantor
