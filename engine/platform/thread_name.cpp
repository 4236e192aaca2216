/*
 * Names the calling thread, first cutting the name to 15 bytes, because Linux rejects longer
 * thread names.
 */
#include "engine/platform/thread_name.h"

#include <pthread.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace vantor {

void NameThisThread(const char* name) {
  const std::string kept(name, std::min<size_t>(std::strlen(name), 15));
  pthread_setname_np(pthread_self(), kept.c_str());
}

}  // namespace vantor
