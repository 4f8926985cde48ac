#include "common/number_form.h"

#include <gtest/gtest.h>

#include <cmath>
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
// The screen form as printf's "%.7G" gives it, made shorter.
std::string printfForm(float value) {
  char printed[32];
  std::snprintf(printed, sizeof printed, "%.7G", static_cast<double>(value));
  std::string expected = printed;
  if (expected == "-0") expected = "0";
  const size_t sign = expected[0] == '-' ? 1 : 0;
  if (expected.compare(sign, 2, "0.") == 0) expected.erase(sign, 1);
  expected.insert(0, sign ? "" : " ");
  return expected;
}

TEST(NumberForm, DigitsAreThoseOfPrintf) {
  for (uint64_t bits = 0; bits < (uint64_t{1} << 32); bits += 65521) {
    const auto pattern = static_cast<uint32_t>(bits);
    float value = 0;
    std::memcpy(&value, &pattern, sizeof value);
    ASSERT_EQ(numberText(value), printfForm(value)) << std::hexfloat << value;
  }
  // Whole numbers, which the programs show most (counts, days, list numbers), on both sides of
  // where the exponent form begins.
  for (float value : {-0.0f, 9999999.0f, -9999999.0f, 10000000.0f, 16777216.0f, 1e10f})
    ASSERT_EQ(numberText(value), printfForm(value)) << value;
  for (int n = -100000; n <= 100000; ++n)
    ASSERT_EQ(numberText(static_cast<float>(n)), printfForm(static_cast<float>(n))) << n;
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

// leadingNumber as it was, through strtod alone: the reference for the faster reading.
double leadingNumberByStrtod(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const size_t start = i;
  auto digit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (digit(i)) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (digit(i)) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && std::strchr("EeDd", text[i]) != nullptr) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const size_t first = j;
    while (digit(j)) ++j;
    if (j > first) i = j;
  }
  std::string number(text.substr(start, i - start));
  for (char& c : number)
    if (c == 'D' || c == 'd') c = 'E';
  return std::strtod(number.c_str(), nullptr);
}

uint64_t bitsOf(double v) {
  uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// Every combination of blanks, sign, whole part, fraction, exponent and what follows, and the
// shortest and longest printed forms of many doubles: the same bits as strtod gives, signed
// zeros included.
TEST(NumberForm, LeadingNumberReadsAsStrtodDoes) {
  const char* const blanks[] = {"", " ", "\t "};
  const char* const signs[] = {"", "+", "-"};
  const char* const wholes[] = {"",
                                "0",
                                "00012",
                                "7",
                                "65535",
                                "9007199254740993",
                                "123456789012345",
                                "1234567890123456",
                                "99999999999999999999",
                                "000000000000000000001"};
  const char* const fractions[] = {"",
                                   ".",
                                   ".5",
                                   ".000001",
                                   ".1",
                                   ".123456789",
                                   ".1234567890123456",
                                   ".30000000000000004",
                                   ".00000000000000000000001"};
  const char* const exponents[] = {"",     "E",    "e5",    "E-5",  "D+22",           "d-22", "E23",
                                   "E-23", "E308", "E-400", "E400", "e0000000000001", "E+"};
  const char* const rests[] = {"", " ", "x", "-3", ".5"};
  for (const char* blank : blanks)
    for (const char* sign : signs)
      for (const char* whole : wholes)
        for (const char* fraction : fractions)
          for (const char* exponent : exponents)
            for (const char* rest : rests) {
              const std::string text =
                  std::string(blank) + sign + whole + fraction + exponent + rest;
              ASSERT_EQ(bitsOf(leadingNumber(text)), bitsOf(leadingNumberByStrtod(text))) << text;
            }
  uint64_t state = 88172645463325252ull;
  for (int n = 0; n < 20000; ++n) {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    double v = 0;
    std::memcpy(&v, &state, sizeof v);
    if (v != v || v - v != 0) continue;  // no NaN or infinity: the suite writes none
    // Values of every size, and values of the sizes a test's files hold.
    for (double x : {v, static_cast<double>(state % 100000000) / 1000, std::ldexp(v, -900)}) {
      for (int precision : {1, 3, 7, 9, 15, 16, 17}) {
        char text[64];
        std::snprintf(text, sizeof text, n % 2 ? "%.*G" : "%.*f", precision, x);
        ASSERT_EQ(bitsOf(leadingNumber(text)), bitsOf(leadingNumberByStrtod(text))) << text;
      }
    }
  }
}

TEST(NumberForm, TrimBlanks) {
  EXPECT_EQ(trimBlanks("  a b  "), "a b");
  EXPECT_EQ(trimBlanks("   "), "");
}

}  // namespace
}  // namespace vt
