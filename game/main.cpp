// Program entry: one application object, initialised, run and destroyed.
#include <memory>

#include "engine/platform/free_memory.h"
#include "game/app/game_app.h"
#include "game/data/required_files.h"

int main(int argc, char** argv) {
  // Pictures are held by the hundred megabytes and many of them drop their
  // pixels once shown: those pages must go back to the system.
  vantor::KeepLargeBlocksOutOfTheHeap();
  auto app = std::make_unique<zorvik::CGameApp>();
  app->SetCommandLine(argc, argv);
  app->mRequiredFiles = zorvik::RequiredDataFiles();
  app->Init();
  app->Start();
  app.reset();
  return 0;
}
