// One thread decoding every picture the game preloads at start-up (every
// ".png" and ".jpg" of this build's "main.pak", alpha companions included, as
// the game's image cache loads them): the yardstick for the game's start-up,
// which should take no longer than this.
//
// Run from the game folder: cd build/game && ../benchmarks/bench_preload_decode
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/graphics/image_loader.h"
#include "engine/pak/pak_interface.h"

namespace {

bool IsPicture(const std::string& name) {
  for (const char* extension : {".png", ".PNG", ".jpg", ".JPG"}) {
    if (name.find(extension) != std::string::npos) return true;
  }
  return false;
}

void DecodeEveryPreloadedPicture(benchmark::State& state) {
  vantor::PakInterface pak;
  if (!pak.AddArchive("main.pak")) {
    state.SkipWithError("no main.pak in the working folder");
    return;
  }
  std::vector<std::string> names;
  for (const vantor::PakEntryInfo& entry : pak.ListArchivedFiles()) {
    if (IsPicture(entry.mStoredName)) names.push_back(entry.mStoredName);
  }
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const std::string& name : names) {
      std::optional<vantor::RawImage> image = vantor::LoadImage(name, true);
      if (image) bytes += image->mBits.size() * sizeof(uint32_t);
      benchmark::DoNotOptimize(image);
    }
  }
  state.counters["pictures"] = double(names.size());
  state.counters["decoded_MiB"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(DecodeEveryPreloadedPicture)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
