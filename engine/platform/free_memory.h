// The C library's heap and the system: freed memory goes back to the system
// rather than waiting in the heap for a use that may never come, and a large
// block about to be filled gets its pages in one go.
#pragma once

#include <cstddef>

namespace vantor {

// Asks the system for the whole pages of a block that is about to be written
// in full (a decoded picture), all at once: page by page, on first touch,
// each page costs a fault of its own, which at start-up added up to a fifth
// of the processor time. Nothing changes for the caller; on a system that
// cannot, the pages come on first touch as before.
void PreparePagesForWriting(void* start, size_t bytes);

// Gives the whole pages inside a heap block back to the system just before
// the block is freed (the heap's own bookkeeping at its start is left
// alone): a picture's pixels freed on one thread otherwise wait in the arena
// of the thread that decoded them, and a screen that makes the textures of
// many pictures in one frame held both until the next trim.
void ReturnPagesBeforeFree(void* start, size_t bytes);

// Gives every arena's free pages back to the system (a few milliseconds):
// after much was freed, for instance on another thread's arena, which the
// main thread's later allocations never reuse.
void ReturnFreeHeapPages();

}  // namespace vantor
