// Names the calling thread for the system's tools (top, /proc, debuggers), so
// that measurements from outside can tell the engine's threads apart.
#pragma once

namespace vantor {

// At most 15 characters are kept.
void NameThisThread(const char* name);

}  // namespace vantor
