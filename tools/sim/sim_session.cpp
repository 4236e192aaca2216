/*
 * Runs the real game headlessly for the harness. Start checks the game folder and the level files,
 * points the XDG user folders at the session's own folder, boots the application on a headless
 * window with a manual clock, prepares a profile, seeds the random generators and switches to the
 * level. After a successful Start, callers feed inputs through Apply, advance with Tick and may
 * capture the screen with WriteFrame. Tick and WriteFrame use mApp without checking it, so they
 * need Start to have made the application. The destructor flushes the application's delete list,
 * destroys it and puts back the environment variables that PointUserFoldersAt replaced.
 */
#include "tools/sim/sim_session.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/platform/clock.h"
#include "engine/platform/headless_window.h"
#include "engine/platform/user_folders.h"
#include "engine/util/random.h"
#include "engine/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/data/level_reader.h"
#include "game/data/profile_store.h"
#include "game/effects/particle_random.h"
#include "game/play/game_board.h"
#include "tools/contentkit/png_encoder.h"

namespace zorvik_sim {

namespace {
constexpr const wchar_t* kProfileName = L"zorvik-sim";

// Paired by index with kUserSubfolders and with the three slots of mSavedFolders.
constexpr const char* kUserVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};
constexpr const char* kUserSubfolders[] = {"config", "data", "run"};
}  // namespace

std::filesystem::path DefaultGameFolder() {
  // Two levels above the executable, as in the build tree; a failing is_directory counts as
  // absent, and weakly_canonical removes the ".." parts from the returned path.
  const std::filesystem::path beside = vantor::GetExecutableFolder() / ".." / ".." / "game";
  std::error_code ignored;
  if (std::filesystem::is_directory(beside / "data", ignored)) return std::filesystem::weakly_canonical(beside);
  return ZORVIK_SIM_GAME_DIR;
}

CSimSession::CSimSession() = default;

CSimSession::~CSimSession() {
  // Pending deletions are carried out while the application still exists, before it is destroyed.
  if (mApp != nullptr) mApp->ProcessSafeDeleteList();
  mApp.reset();
  // The process goes on with the folders it had (tests run several sessions).
  for (size_t i = 0; i < std::size(kUserVariables); ++i) {
    // A variable that had no value before the session is removed, not left pointing at the session
    // folder.
    if (mSavedFolders[i]) {
      setenv(kUserVariables[i], mSavedFolders[i]->c_str(), 1);
    } else {
      unsetenv(kUserVariables[i]);
    }
  }
}

void CSimSession::PointUserFoldersAt(const std::filesystem::path& folder) {
  std::error_code ignored;
  for (size_t i = 0; i < std::size(kUserVariables); ++i) {
    // Only a variable that is set is remembered; an unset one leaves its slot empty.
    if (const char* value = std::getenv(kUserVariables[i])) mSavedFolders[i] = value;
    // Creation errors are ignored; the variable is pointed at the subfolder either way.
    std::filesystem::create_directories(folder / kUserSubfolders[i], ignored);
    setenv(kUserVariables[i], (folder / kUserSubfolders[i]).c_str(), 1);
  }
}

bool CSimSession::Start(const CSimSetup& setup, std::string& error) {
  std::error_code missing;
  // Checked before the environment is touched, so this failure leaves the process's folders as
  // they were.
  if (!std::filesystem::is_directory(setup.mGameFolder / "data", missing)) {
    error = "no game data in " + setup.mGameFolder.string();
    return false;
  }
  PointUserFoldersAt(setup.mUserFolder);
  // Nothing may reach for a display or a sound card.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  mApp = std::make_unique<zorvik::CGameApp>();
  mApp->SetPlatform(std::make_unique<vantor::HeadlessWindow>(), std::make_unique<vantor::ManualClock>());
  mApp->mIsWindowed = true;
  mApp->mOnlyOneInstance = false;
  mApp->mAutoStartLoadingThread = false;
  mApp->mNoSoundNeeded = true;
  mApp->mChangeDirTo = setup.mGameFolder.string();
  mApp->ParseCommandLine("zorvik-sim");
  mApp->Init();
  // Init can signal failure either by asking to shut down or by leaving no display; both end the
  // start.
  if (mApp->mShutdown || mApp->GetDisplay() == nullptr) {
    error = "the game could not start in " + setup.mGameFolder.string();
    return false;
  }
  // The game reads the difficulty's own variant of the file it is given; a
  // missing one would play an empty board until the time runs out.
  for (const std::string& file : {setup.mLevel, zorvik::LevelVariantFile(setup.mLevel, setup.mDifficulty)}) {
    if (!std::ifstream(file)) {
      error = "no level " + file + " in " + setup.mGameFolder.string();
      return false;
    }
  }

  zorvik::CProfileStore& profiles = mApp->GetProfileStore();
  // A user folder reused across runs keeps its profile, which is then reset to this setup's
  // difficulty.
  if (!profiles.ProfileExists(kProfileName)) profiles.CreateProfile(kProfileName);
  profiles.SetCurrentName(kProfileName);
  zorvik::CProfile* profile = profiles.GetCurrentProfile();
  profile->mDifficulty = setup.mDifficulty;
  // The player has come as far as this level, so winning it opens the next.
  const int number = zorvik::LevelNumberFromFileName(setup.mLevel);
  // A file name without a positive level number leaves progress as it was, and std::max never
  // lowers it.
  if (number > 0) profile->mLevel = std::max(profile->mLevel, number);
  profiles.SaveProfiles();

  // The particle generator takes its seed from the game's the first time a
  // system is made; it is seeded here so that every run starts the same.
  zorvik::SeedParticleRandomOnce();
  // The one-time seeding runs first so that it cannot later overwrite the state set from
  // setup.mSeed; the game's generator is seeded before SwitchScreen so that building the level
  // draws from it.
  zorvik::SetParticleRandomState(setup.mSeed);
  vantor::SeedRandom(setup.mSeed);
  mApp->SwitchScreen(setup.mLevel);
  mApp->ProcessSafeDeleteList();
  zorvik::CGameBoard* board = GetBoard();
  // Where nothing is drawn, particles need only be born and die on time.
  if (board != nullptr) board->GetParticleManager().SetMotion(setup.mDrawing);
  // Start fails when the current screen is not a game board.
  return board != nullptr;
}

zorvik::CGameBoard* CSimSession::GetBoard() const {
  // dynamic_cast gives null when the current screen is of another kind.
  return mApp == nullptr ? nullptr : dynamic_cast<zorvik::CGameBoard*>(mApp->GetCurrentScreen());
}

void CSimSession::Apply(const CSimInput& input) {
  zorvik::CGameBoard* board = GetBoard();
  // Inputs that arrive once the board is gone are dropped.
  if (board == nullptr) return;
  switch (input.mKind) {
    case CSimInputKind::Click:
      // mValue takes a different role for each kind: the last argument of MouseDown, the key for
      // KeyDown, the button id for OnButtonClicked.
      board->MouseDown(input.mX, input.mY, input.mValue);
      break;
    case CSimInputKind::Key:
      board->KeyDown(input.mValue);
      break;
    case CSimInputKind::Button:
      board->OnButtonClicked(input.mValue);
      break;
  }
}

void CSimSession::Tick() {
  mApp->UpdateTick();
  // Deletions queued during the update are carried out at once, so the next GetBoard sees the
  // current screen.
  mApp->ProcessSafeDeleteList();
}

bool CSimSession::WriteFrame(const std::filesystem::path& file, std::string& error) {
  // Marking everything dirty makes PaintScreen redraw the whole screen, not only the parts that
  // changed.
  mApp->GetWidgetManager()->MarkAllDirty();
  mApp->GetWidgetManager()->PaintScreen();
  mApp->PresentScreen(nullptr);
  // The static_cast relies on the platform window being the HeadlessWindow that Start installed.
  auto* window = static_cast<vantor::HeadlessWindow*>(mApp->GetPlatformWindow());
  SDL_Surface* surface = window->GetSurface();
  if (surface == nullptr) {
    error = "nothing was drawn";
    return false;
  }
  vantor::RawImage image;
  image.mWidth = surface->w;
  image.mHeight = surface->h;
  // The image is packed at width pixels per row, while each source row is found by the surface's
  // pitch in bytes.
  image.mBits.resize(size_t(surface->w) * size_t(surface->h));
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                        size_t(y) * size_t(surface->pitch));
    // Pixels are read as 32-bit values, and the top byte is forced to 0xFF so every pixel of the
    // PNG is opaque.
    for (int x = 0; x < surface->w; ++x) image.mBits[size_t(y) * size_t(surface->w) + size_t(x)] = row[x] | 0xFF000000u;
  }
  // Exceptions from encoding or writing become the error text instead of leaving the call.
  try {
    const std::vector<uint8_t> png = zorvik_tools::EncodePng(image);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Checked after the write, so a file that failed to open is reported here too.
    if (!out) {
      error = "cannot write " + file.string();
      return false;
    }
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

}  // namespace zorvik_sim
