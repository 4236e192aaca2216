#include "engine/platform/free_memory.h"

#include <malloc.h>

namespace vantor {

namespace {
// Smaller blocks come and go too often to be worth a mapping each.
constexpr int kOwnPagesFrom = 256 * 1024;
}  // namespace

void KeepLargeBlocksOutOfTheHeap() {
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
}

void ReturnFreeHeapPages() {
  malloc_trim(0);
}

}  // namespace vantor
