#include "common/number_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace vt {
namespace {

TEST(NumberForm, ScreenAndFileForms) {
  struct Case {
    float value;
    const char* screen;
  };
  const Case cases[] = {
      {5.0f, " 5"},
      {2.362305f, " 2.362305"},
      {0.5f, " .5"},
      {-3.0f, "-3"},
      {-0.25f, "-.25"},
      {0.0f, " 0"},
      {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"},
      {10000000.0f, " 1E+07"},
      {0.1f + 0.2f, " .3"},
      {1.0f / 3.0f, " .3333333"},
      {0.00001f, " 1E-05"},
      {20000.0f, " 20000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numberText(c.value), c.screen) << c.value;
    EXPECT_EQ(numberFileText(c.value), std::string(c.screen) + " ") << c.value;
  }
}

// The screen form is printf's "%.7G" made shorter; its digits must be printf's for every value,
// the infinities and not-a-numbers too. A sample of the bit patterns of all floats.
TEST(NumberForm, DigitsAreThoseOfPrintf) {
  for (uint64_t bits = 0; bits < (uint64_t{1} << 32); bits += 65521) {
    const auto pattern = static_cast<uint32_t>(bits);
    float value = 0;
    std::memcpy(&value, &pattern, sizeof value);
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.7G", static_cast<double>(value));
    std::string expected = printed;
    if (expected == "-0") expected = "0";
    const size_t sign = expected[0] == '-' ? 1 : 0;
    if (expected.compare(sign, 2, "0.") == 0) expected.erase(sign, 1);
    expected.insert(0, sign ? "" : " ");
    ASSERT_EQ(numberText(value), expected) << std::hexfloat << value;
  }
}

TEST(NumberForm, LeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"3 apples", 3},
      {"  7", 7},
      {"-1", -1},
      {"4.5", 4.5},
      {".5", 0.5},
      {"1E3x", 1000},
      {"1e", 1},
      {"Y", 0},
      {"NA", 0},
      {"", 0},
      {"+2", 2},
      {"- 2", 0},
      {"999999999", 999999999},
      {"12abc", 12},
      {"2.0", 2},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
  EXPECT_TRUE(hasLeadingNumber(" 0"));
  EXPECT_FALSE(hasLeadingNumber("N"));
  EXPECT_FALSE(hasLeadingNumber("."));
}

TEST(NumberForm, TrimBlanks) {
  EXPECT_EQ(trimBlanks("  a b  "), "a b");
  EXPECT_EQ(trimBlanks("   "), "");
}

}  // namespace
}  // namespace vt
