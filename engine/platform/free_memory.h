// The C library's heap and the system: freed memory goes back to the system
// rather than waiting in the heap for a use that may never come.
#pragma once

namespace vantor {

// Gives every arena's free pages back to the system (a few milliseconds):
// after much was freed, for instance on another thread's arena, which the
// main thread's later allocations never reuse.
void ReturnFreeHeapPages();

}  // namespace vantor
