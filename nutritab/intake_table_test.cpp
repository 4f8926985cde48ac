/*
 * Checks the rounding, the fat share and the exact text of the table rows, using amounts picked so
 * that a wrong rounding step or a shifted column changes the expected result.
 */
#include "nutritab/intake_table.h"

#include <gtest/gtest.h>

namespace vt::nutritab {
namespace {

TEST(NutritabRounding, HalfAwayFromZeroOfAnySize) {
  // The halves here are exact in a float, so these are true ties, and the large values show that
  // no integer range limits the rounding.
  const std::pair<float, float> cases[] = {
      {1.4f, 1},      {1.5f, 2}, {2.5f, 3},         {-1.5f, -2},         {-2.5f, -3},
      {-0.4f, -0.0f}, {0.5f, 1}, {32767.5f, 32768}, {-32768.5f, -32769}, {1234567.5f, 1234568},
      {1e9f, 1e9f},
  };
  for (auto [in, out] : cases) EXPECT_EQ(roundAmount(in), out) << in;
}

TEST(NutritabFatShare, FromValuesAsRead) {
  MeanIntake m{};
  m[catalog::kFat] = 70;
  m[catalog::kCalories] = 2000;
  EXPECT_FLOAT_EQ(fatShare(m), 31.5f);
  m[catalog::kFat] = 70.4f;  // not rounded first
  EXPECT_NEAR(fatShare(m), 31.68f, 1e-4);
  // Fat stays at 70.4, so only the zero check keeps the result from being infinite.
  m[catalog::kCalories] = 0;
  EXPECT_EQ(fatShare(m), 0);
}

TEST(NutritabRows, ColumnsAndDifferences) {
  MeanIntake m{};
  m[catalog::kWater] = 1500.4f;
  m[catalog::kCalcium] = 650;
  m[catalog::kThiamine] = 1.4f;
  m[catalog::kRiboflavin] = 1.6f;
  m[catalog::kVitaminA] = 123456789.0f;
  Allowances a;
  a.calcium = 800;
  a.thiamine = 1.0f;
  a.riboflavin = 1.2f;
  a.vitaminA = 4000;
  std::vector<std::string> rows = tableRows(m, a);
  ASSERT_EQ(rows.size(), 26u);
  EXPECT_EQ(rows[0], "         WATER        1500       GRAMS          NA          NA");
  EXPECT_EQ(rows[5], "       CALCIUM         650  MILLIGRAMS         800        -150");
  // The difference comes from the rounded 1; the 1.4 as read would leave .4.
  EXPECT_EQ(rows[13], "      THIAMINE           1  MILLIGRAMS           1           0");
  // Riboflavin shows its value as read; its difference uses the rounded 2.
  EXPECT_EQ(rows[14], "    RIBOFLAVIN         1.6  MILLIGRAMS         1.2          .8");
  // Both large numbers take thirteen characters with their leading blank, so field keeps them
  // whole and the row grows from 62 to 64 columns.
  EXPECT_EQ(rows[19], "     VITAMIN A 1.234568E+08       UNITS        4000 1.234528E+08");
  EXPECT_EQ(rows[20], "     VITAMIN E           0          IU           0           0");
  EXPECT_EQ(rows[25], "       ALCOHOL           0       GRAMS          NA          NA");
  for (const std::string& row : rows) EXPECT_EQ(row.substr(0, 2), "  ");
}

}  // namespace
}  // namespace vt::nutritab
