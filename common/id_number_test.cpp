/*
 * Runs tables of identification numbers through the three checks and through the stem builder with
 * each of its endings. A row holds the number and the answer expected from each rule, so a change
 * to one rule shows at once where it parts from the others. The failing number is printed with
 * each mismatch.
 */
#include "common/id_number.h"

#include <gtest/gtest.h>

#include "common/dos_error.h"

namespace vt {
namespace {

// Each number against every rule: usable by the analysis, acceptable as typed at the set-up,
// possible for the dietary table.
TEST(IdNumber, RulesOverOneTableOfNumbers) {
  // The rules do not nest: "1" is possible though too short to be usable, and "000000000" is
  // usable but not possible because its value is below 1. The literal with \x7f is split in two
  // because a hex escape would otherwise take the digits after it as its own.
  struct Case {
    const char* id;
    bool usable, acceptable, possible;
  } cases[] = {
      {"123456789", true, true, true},
      {"S12345678", true, true, true},
      {"s12345678", true, true, true},
      {"000000001", true, true, true},
      {"999999999", true, true, true},
      {"000000000", true, true, false},
      {"X12345678", true, true, false},
      {"-12345678", true, true, false},
      {"S1234567X", true, true, false},
      {"S1234 678", true, false, false},
      {"1234*6789", true, false, true},
      {"1234?6789", true, false, true},
      {"12\"456789", true, false, true},
      {"1234<6789", true, false, true},
      {"1234|6789", true, false, true},
      {"12345678/", false, false, false},
      {"1234\\5678", false, false, false},
      {"1234:5678", false, false, false},
      {"1234\t6789", false, false, false},
      {"1234\x7f"
       "6789",
       false, false, false},
      {"", false, false, false},
      {"1", false, false, true},
      {"S1234567", false, false, false},
      {"1000000000", false, false, false},
      {"S123456789", false, false, false},
      {"1234567890", false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(idNumberUsable(c.id), c.usable) << c.id;
    EXPECT_EQ(idNumberAcceptable(c.id), c.acceptable) << c.id;
    EXPECT_EQ(idNumberPossible(c.id), c.possible) << c.id;
  }
}

TEST(IdNumber, StemEndsDifferOnlyBeyondNineCharacters) {
  // Ten characters tell the endings apart: "1234567890" ends in 9, 90 or 0. Below nine characters
  // only the last-character form adds anything, so "123" gives "123.3".
  struct Case {
    const char* id;
    const char *ninth, *fromNinthOn, *last;
  } cases[] = {
      {"123456789", "12345678.9", "12345678.9", "12345678.9"},
      {"S12345678", "S1234567.8", "S1234567.8", "S1234567.8"},
      {"1234567890", "12345678.9", "12345678.90", "12345678.0"},
      {"", ".", ".", "."},
      {"123", "123.", "123.", "123.3"},
  };
  for (const Case& c : cases) {
    // Called without an ending, so this also checks the default argument.
    EXPECT_EQ(testStem(c.id), c.ninth) << c.id;
    EXPECT_EQ(testStem(c.id, StemEnd::kFromNinthOn), c.fromNinthOn) << c.id;
    EXPECT_EQ(testStem(c.id, StemEnd::kLastCharacter), c.last) << c.id;
  }
  for (const char* bad : {"12\\456789", "12/456789", "1:3456789", "1234\t6789"})
    EXPECT_THROW(testStem(bad), DosError) << bad;
}

}  // namespace
}  // namespace vt
