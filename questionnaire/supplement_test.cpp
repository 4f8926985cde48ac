/*
 * Pins the class borders of the three amount scales and the mode choice by calling the functions
 * with literal answers. Each class table runs through one loop that names the failing answer. No
 * engine is needed, because askExactAmount is not called here.
 */
#include "questionnaire/supplement.h"

#include <gtest/gtest.h>

#include "common/dos_error.h"

namespace vt {
namespace {

struct ClassCase {
  const char* answer;
  const char* expected;
};

TEST(ExactAmountClass, EveryAmountOfZeroOrMoreHasAClass) {
  // This scale counts a bound to the class below it: 10 is still "2" while 10.5 is "3". ".5" has a
  // class although ".0" has none, because the digit-first rule applies to zero alone.
  const ClassCase cases[] = {
      {"0", "1"},     {"00", "1"},      {"0.0", "1"},   {"0 mg", "1"}, {".5", "2"},
      {"0.5", "2"},   {"10", "2"},      {"10.5", "3"},  {"11", "3"},   {"40", "3"},
      {"40.01", "4"}, {"70", "4"},      {"71", "5"},    {"120", "5"},  {"200", "6"},
      {"250.5", "7"}, {"400", "7"},     {"900", "8"},   {"1500", "9"}, {"2500", "10"},
      {"5000", "11"}, {"5000.5", "12"}, {"5001", "12"}, {"1e6", "12"}, {"250 mg", "7"},
      {"N", ""},      {"Y", ""},        {"none", ""},   {"-1", ""},    {"-0.5", ""},
      {"mg 10", ""},  {".0", ""},       {"-0", ""},     {"+0", ""},    {"-0.0", ""},
  };
  for (const ClassCase& c : cases) EXPECT_EQ(exactAmountClass(c.answer), c.expected) << c.answer;
}

TEST(UnitClasses, LargeAndSmallScalesByRanges) {
  const ClassCase large[] = {{"0", "1"},     {"400", "2"},   {"500", "2"},   {"500.5", "3"},
                             {"1000", "3"},  {"5000", "4"},  {"10000", "5"}, {"20000", "6"},
                             {"30000", "7"}, {"30001", "8"}, {"N", ""},      {"-5", ""},
                             {"00", "1"},    {".0", ""},     {"-0", ""}};
  for (const ClassCase& c : large) EXPECT_EQ(largeUnitClass(c.answer), c.expected) << c.answer;

  // Here a bound opens the next class, so 49.9 is "2" but 50 is "3"; the last bound alone is
  // inclusive and keeps 1200 in "7".
  const ClassCase small[] = {{"0", "1"},   {"49.9", "2"}, {"50", "3"},   {"99", "3"},
                             {"100", "4"}, {"299", "4"},  {"300", "5"},  {"500", "6"},
                             {"799", "6"}, {"800", "7"},  {"1200", "7"}, {"1200.5", "8"},
                             {"N", ""},    {"-1", ""},    {"0.0", "1"},  {".0", ""}};
  for (const ClassCase& c : small) EXPECT_EQ(smallUnitClass(c.answer), c.expected) << c.answer;
}

TEST(SupplementMode, FollowsTheNumericValueOfTheAnswer) {
  EXPECT_EQ(supplementMode("1"), "1");
  EXPECT_EQ(supplementMode("1.0"), "1");
  EXPECT_EQ(supplementMode("2"), "0");
  EXPECT_EQ(supplementMode("2.0"), "0");
  // The leading number decides; the words after it are ignored.
  EXPECT_EQ(supplementMode("2 please"), "0");
}

}  // namespace
}  // namespace vt
