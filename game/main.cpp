// Program entry: one application object, initialised, run and destroyed.
#include <memory>

#include "engine/app/vantor_app_base.h"

int main(int argc, char** argv) {
  auto app = std::make_unique<vantor::VantorAppBase>();
  app->mProductName = "Zorvik";
  app->mRegistryKey = "Zorvik";
  app->mProductVersion = "1.0";
  app->mTitle = L"Zorvik";
  app->mWidth = 800;
  app->mHeight = 600;
  app->mColorDepth = 32;
  app->mIsWindowed = false;
  app->mCustomCursorsEnabled = true;
  app->SetCommandLine(argc, argv);
  app->Init();
  app->Start();
  return 0;
}
