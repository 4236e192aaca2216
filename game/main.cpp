// Program entry: one application object, initialised, run and destroyed.
#include <memory>

#include "game/app/game_app.h"
#include "game/data/required_files.h"

int main(int argc, char** argv) {
  auto app = std::make_unique<zorvik::CGameApp>();
  app->SetCommandLine(argc, argv);
  app->mRequiredFiles = zorvik::RequiredDataFiles();
  app->Init();
  app->Start();
  app.reset();
  return 0;
}
