/*
 * Checks that ParseInt and ParseFloat read a leading number as atoi and atof do. Each test loops
 * over a table of input text and expected value, and a failure prints the quoted input.
 */
#include "game/data/number_parse.h"

#include <gtest/gtest.h>

#include <climits>

namespace zorvik {
namespace {

// Out-of-range integers clamp to INT_MAX or INT_MIN. A sign must be followed directly by a digit,
// so "+-3" reads as 0.
TEST(NumberParse, IntegersReadLikeAtoiWithoutOverflow) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"12", 12},
      {"  -7", -7},
      {"+5", 5},
      {"12.7", 12},
      {"42abc", 42},
      {"abc", 0},
      {"", 0},
      {"+-3", 0},
      {"\t\n 3", 3},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

// Overflow ("1e999"), "inf" and "nan" all give 0, so the result is always finite.
TEST(NumberParse, FloatsReadLikeAtofButStayFinite) {
  struct Case {
    const char* text;
    float value;
  } cases[] = {
      {"0.4", 0.4f},   {" -1.5e1x", -15.0f}, {"+.5", 0.5f}, {"7", 7.0f}, {"x1", 0.0f},
      {"1e999", 0.0f}, {"inf", 0.0f},        {"nan", 0.0f}, {"", 0.0f},
  };
  // EXPECT_FLOAT_EQ tolerates a few units of rounding, so parsed "0.4" matches 0.4f.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ParseFloat(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace zorvik
