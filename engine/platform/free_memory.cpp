#include "engine/platform/free_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace vantor {

void ReturnFreeHeapPages() {
  malloc_trim(0);
}

namespace {

// The whole pages of [start + skip, start + bytes), when there are a few of
// them (fewer are not worth a call).
bool WholePages(void* start, size_t bytes, size_t skip, void** first, size_t* length) {
  static const uintptr_t kPage = uintptr_t(sysconf(_SC_PAGESIZE));
  if (bytes <= skip) return false;
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(start) + skip + kPage - 1) & ~(kPage - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(kPage - 1);
  if (end <= begin || end - begin < 4 * kPage) return false;
  *first = reinterpret_cast<void*>(begin);
  *length = end - begin;
  return true;
}

// What the heap keeps in a free block: its links to other free blocks.
constexpr size_t kFreeBlockBookkeeping = 64;

}  // namespace

void PreparePagesForWriting(void* start, size_t bytes) {
  void* first;
  size_t length;
  if (WholePages(start, bytes, 0, &first, &length)) madvise(first, length, MADV_POPULATE_WRITE);
}

void ReturnPagesBeforeFree(void* start, size_t bytes) {
  void* first;
  size_t length;
  if (WholePages(start, bytes, kFreeBlockBookkeeping, &first, &length)) madvise(first, length, MADV_DONTNEED);
}

}  // namespace vantor
