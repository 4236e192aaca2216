#include "tests/support/fake_game_services.h"

#include "tests/support/image_helpers.h"
#include "tests/support/temp_dir.h"

namespace zorvik_test {

FakeGameServices::FakeGameServices() = default;
FakeGameServices::~FakeGameServices() = default;

vantor::MemoryImage* FakeGameServices::AddImage(const std::string& path, int width, int height, uint32_t argb) {
  return (mImages[path] = MakeFilledImage(width, height, argb)).get();
}

vantor::Image* FakeGameServices::GetImage(const std::string& path) {
  auto found = mImages.find(path);
  return found == mImages.end() ? nullptr : found->second.get();
}

const zorvik::CFrameSequence& FakeGameServices::GetFrames(const std::string& pattern) {
  return mFrames[pattern];
}

zorvik::CProfileStore& FakeGameServices::GetProfileStore() {
  if (mProfiles == nullptr) {
    if (mProfileFolder.empty()) {
      mOwnFolder = std::make_unique<TempDir>();
      mProfileFolder = mOwnFolder->Path("profiles");
    }
    mProfiles = std::make_unique<zorvik::CProfileStore>(mProfileFolder);
  }
  return *mProfiles;
}

}  // namespace zorvik_test
