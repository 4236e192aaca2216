/*
 * Creates the shared generator on first use, with its default seed.
 */
#include "engine/util/random.h"

namespace vantor {

RandomGenerator& GetRandom() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace vantor
