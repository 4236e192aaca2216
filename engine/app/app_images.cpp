// The application's side of images: loading picture files into display
// images, the shared images and the walks over every image alive.
#include "engine/app/vantor_app_base.h"
#include "engine/graphics/dd_interface.h"
#include "engine/graphics/display_image_file.h"
#include "engine/graphics/memory_image.h"

namespace vantor {

std::unique_ptr<DDImage> VantorAppBase::LoadImageFile(const std::string& path, bool commitBits) {
  return LoadDisplayImage(mDisplay.get(), path, commitBits);
}

SharedImageRef VantorAppBase::AcquireSharedImage(const std::string& name, const std::string& variant,
                                                 bool* isNew) {
  return mSharedImages.Acquire(mDisplay.get(), name, variant, isNew);
}

void VantorAppBase::ReInitAllImages() {
  mAllImages.ForEach([](MemoryImage& image) { image.ReInit(); });
}

void VantorAppBase::DeleteAllNativeData() {
  mAllImages.ForEach([](MemoryImage& image) { image.DeleteNativeData(); });
}

void VantorAppBase::DeleteAllExtraBuffers() {
  mAllImages.ForEach([](MemoryImage& image) { image.DeleteExtraBuffers(); });
}

}  // namespace vantor
