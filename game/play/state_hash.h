// A running 64-bit hash (FNV-1a) of values fed in one by one: two runs that
// feed the same values in the same order get the same number. Floats are
// hashed by their bits, so even the last bit of a position counts.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace zorvik {

class CStateHash final {
 public:
  void Add(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      mHash ^= (value >> (8 * i)) & 0xFFu;
      mHash *= kPrime;
    }
  }
  void Add(int value) { Add(uint64_t(uint32_t(value))); }
  void Add(bool value) { Add(uint64_t(value ? 1 : 0)); }
  void Add(float value) { Add(uint64_t(std::bit_cast<uint32_t>(value))); }
  void Add(double value) { Add(std::bit_cast<uint64_t>(value)); }
  void Add(std::string_view text) {
    for (char c : text) {
      mHash ^= uint8_t(c);
      mHash *= kPrime;
    }
    Add(uint64_t(text.size()));
  }

  uint64_t Get() const { return mHash; }

 private:
  static constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t mHash = 14695981039346656037ull;
};

}  // namespace zorvik
