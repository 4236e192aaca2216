/*
 * Both parsers trim with NumberStart and pass the rest to std::from_chars, so the first
 * non-numeric character ends the number: "  +42px" reads 42 and "abc" reads 0.
 */
#include "game/data/number_parse.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zorvik {

namespace {

bool IsCSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Skips what atoi and atof skip before the number and takes a '+' sign, which
// std::from_chars does not accept.
std::string_view NumberStart(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  text.remove_prefix(i);
  // A '+' directly before another sign is kept, so from_chars fails and "+-5" reads 0, as atoi
  // gives.
  if (!text.empty() && text[0] == '+' && !(text.size() > 1 && (text[1] == '-' || text[1] == '+'))) {
    text.remove_prefix(1);
  }
  return text;
}

}  // namespace

int ParseInt(std::string_view text) {
  text = NumberStart(text);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The digits matched, so text is non-empty and its first character tells which end to saturate
  // at.
  if (error == std::errc::result_out_of_range) {
    return text[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  return error == std::errc() ? value : 0;
}

float ParseFloat(std::string_view text) {
  text = NumberStart(text);
  float value = 0.0f;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || !std::isfinite(value)) return 0.0f;
  return value;
}

}  // namespace zorvik
