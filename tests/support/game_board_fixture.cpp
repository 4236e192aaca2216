/*
 * Builds game boards on fake services inside a scratch folder. The constructor seeds the engine's
 * random generator and makes the scratch folder the working folder, Build writes a level there and
 * constructs a board that opens it by relative path, and the destructor drops the board before
 * restoring the earlier working folder.
 */
#include "tests/support/game_board_fixture.h"

#include <algorithm>
#include <cstdlib>

#include "engine/util/random.h"

namespace zorvik_test {

std::string LevelXml(const std::string& attributes, const std::string& children) {
  return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<level " + attributes + ">\n" + children + "\n</level>\n";
}

// mPrevious is taken in the initializer list, before the body changes the working folder, so the
// destructor can return to it.
GameBoardFixture::GameBoardFixture() : mPrevious(std::filesystem::current_path()) {
  // A fixed seed, so every fixture starts the random sequence at the same point and runs repeat.
  vantor::SeedRandom(5);
  mServices.mSettings = zorvik::CGameSettings();
  std::filesystem::current_path(mDir.Path(""));
}

GameBoardFixture::~GameBoardFixture() {
  // The board goes while the scratch folder is still the working folder.
  mBoard.reset();
  std::filesystem::current_path(mPrevious);
}

zorvik::CGameBoard& GameBoardFixture::Build(const std::string& name, const std::string& xml) {
  mDir.Write("data/levels/" + name, xml);
  // The old board is destroyed before the new one is made, so two boards never exist at once.
  mBoard.reset();
  mBoard = std::make_unique<zorvik::CGameBoard>("data/levels/" + name, mServices, mBossFactory);
  return *mBoard;
}

zorvik::CGameBoard& GameBoardFixture::BuildShipped(const std::string& file) {
  const char* runtime = std::getenv("ZORVIK_RUNTIME_DIR");
  // Shipped levels open relative to ZORVIK_RUNTIME_DIR, or the current folder when it is unset;
  // the scratch folder is made current again once the board is built.
  std::filesystem::current_path(runtime != nullptr ? runtime : ".");
  mBoard.reset();
  mBoard = std::make_unique<zorvik::CGameBoard>(file, mServices, mBossFactory);
  std::filesystem::current_path(mDir.Path(""));
  return *mBoard;
}

void GameBoardFixture::RunToPlay() {
  // Gives up after 5000 ticks; RunUntil's result is not checked here.
  RunUntil([this] { return mBoard->GetState() == zorvik::CBoardState::Play && mBoard->IsStartBannerFinished(); },
           5000);
}

int GameBoardFixture::CountSounds(zorvik::CSound id) const {
  return int(std::count(mServices.mSounds.begin(), mServices.mSounds.end(), id));
}

int GameBoardFixture::CountSoundFiles(const std::string& path) const {
  return int(std::count(mServices.mSoundFiles.begin(), mServices.mSoundFiles.end(), path));
}

}  // namespace zorvik_test
