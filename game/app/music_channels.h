// The game's two music channels (the main one and a second one that plays
// over it). Each remembers the song it plays; asking for that song again
// leaves it playing, asking for another cross-fades.
#pragma once

#include <map>
#include <string>

namespace vantor {
class MusicInterface;
}

namespace zorvik {

class CMusicChannels final {
 public:
  explicit CMusicChannels(vantor::MusicInterface* music) : mMusic(music) {}

  void PlayMain(const std::string& file) { Play(mMain, file); }
  void PlaySecond(const std::string& file) { Play(mSecond, file); }
  void StopSecond();

  int GetMainSong() const { return mMain.mPlaying; }
  int GetSecondSong() const { return mSecond.mPlaying; }

 private:
  struct Channel {
    std::map<std::string, int> mIds;
    int mPlaying = -1;
  };

  void Play(Channel& channel, const std::string& file);

  vantor::MusicInterface* mMusic;
  Channel mMain;
  Channel mSecond;
};

}  // namespace zorvik
