// The running game as the harness drives it: the real application on the
// engine's headless window (no display, no sound card), with its own
// temporary user folder, playing one level. Inputs go straight to the board;
// each Tick is one 10 ms update of the whole application.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tools/sim/sim_record.h"

namespace zorvik {
class CGameApp;
class CGameBoard;
}  // namespace zorvik

namespace zorvik_sim {

struct CSimSetup {
  std::string mLevel;
  int mDifficulty = 1;
  uint32_t mSeed = 1;
  std::filesystem::path mGameFolder;  // holds data/ and main.pak
  std::filesystem::path mUserFolder;  // settings and saves; made when missing
  bool mDrawing = false;              // frames will be written
};

// The game folder of this build: beside the harness in the build tree, else
// where the build put it.
std::filesystem::path DefaultGameFolder();

class CSimSession final {
 public:
  CSimSession();
  ~CSimSession();
  CSimSession(const CSimSession&) = delete;
  CSimSession& operator=(const CSimSession&) = delete;

  // Boots the application, makes a profile at the difficulty with the level
  // opened, seeds the random generators and switches to the level.
  bool Start(const CSimSetup& setup, std::string& error);

  // The board of the level; none once the game has left it.
  zorvik::CGameBoard* GetBoard() const;
  zorvik::CGameApp& GetApp() { return *mApp; }

  void Apply(const CSimInput& input);
  void Tick();
  // Draws the screen with the software renderer and writes it as a PNG.
  bool WriteFrame(const std::filesystem::path& file, std::string& error);

 private:
  // The user folders of the environment, pointed at the session's own.
  void PointUserFoldersAt(const std::filesystem::path& folder);

  std::unique_ptr<zorvik::CGameApp> mApp;
  std::array<std::optional<std::string>, 3> mSavedFolders;
};

}  // namespace zorvik_sim
