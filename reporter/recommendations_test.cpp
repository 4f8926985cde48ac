/*
 * Checks the finished rows of buildRecommendationLines as whole strings, so that a changed width,
 * unit or row order makes the test fail.
 */
#include "reporter/recommendations.h"

#include <gtest/gtest.h>

namespace vt::reporter {
namespace {

TEST(Recommendations, LinesInTheirColumns) {
  analysis::SupplementTable table;
  table.set(analysis::Amount::kVitaminA, 10000);
  table.set(analysis::Amount::kThiamine, 1.5f);
  table.set(analysis::Amount::kZinc, 30);
  std::vector<std::string> lines = buildRecommendationLines("03-25-1992", "SMITH, JOHN", table);
  // Stops here on a wrong count, since the checks below index up to 25.
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[1], "03-25-1992");
  EXPECT_EQ(lines[3], "              DAILY SUPPLEMENT RECOMMENDATIONS FOR SMITH, JOHN");
  EXPECT_EQ(lines[7], "           Vitamin A               10000                   Units");
  EXPECT_EQ(lines[11], "            Thiamine                 1.5              Milligrams");
  // B Complex is not set in the table above, and its row shows 0.
  EXPECT_EQ(lines[17], "           B Complex                   0     Milligrams for most");
  EXPECT_EQ(lines[25], "                Zinc                  30              Milligrams");
}

}  // namespace
}  // namespace vt::reporter
