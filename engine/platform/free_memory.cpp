#include "engine/platform/free_memory.h"

#include <malloc.h>

namespace vantor {

void ReturnFreeHeapPages() {
  malloc_trim(0);
}

}  // namespace vantor
