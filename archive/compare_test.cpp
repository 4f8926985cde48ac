/*
 * Checks the comparison's lines and chart against whole expected lines, spacing included, so a
 * changed column width shows up here. The cases build their entries oldest first through one
 * helper that varies only the date, the report lines and the calcium supplement. The rest of an
 * entry is fixed, so the expected percentages follow from the helper's numbers.
 */
#include "archive/compare.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vt::archive {
namespace {

// Index 3 of the supplements prints as row 4, Calcium. In the intake, index 5 is calcium with 400
// of 800, so 50%; the other 25 rows have no allowance and print NA.
EntryResults test(const std::string& taken, std::vector<std::string> report, float calcium) {
  EntryResults r;
  r.summary = {1, "123456789", "12345678.9", taken, "PAT DOE", "1", true};
  r.reportLines = std::move(report);
  r.supplements.assign(25, 0.0f);
  r.supplements[3] = calcium;
  r.intake.assign(26, IntakeRow{100, std::nullopt});
  r.intake[5] = {400, 800};  // calcium
  return r;
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(Compare, HeadingsFromTheTopicsOfTheReport) {
  // The repeated vitamin C topic counts once, at its first place, and the indented line gives no
  // heading although it holds a colon.
  EXPECT_EQ(analysisHeadings({"*VITAMIN C:  PAT DOE indicates", "  more text: here",
                              "*ZINC, MANGANESE & CHROMIUM:  ", "*VITAMIN C:  again"}),
            (std::vector<std::string>{"*VITAMIN C:", "*ZINC, MANGANESE & CHROMIUM:"}));
}

TEST(Compare, TheFourNewestTestsSideBySide) {
  // Five entries, one more than is shown: 1990 gets no column but is still the base for 1991,
  // whose *VITAMIN C: is new against it.
  std::vector<EntryResults> tests = {
      test("1990-01-01", {"*IRON:  x"}, 100),
      test("1991-01-01", {"*IRON:  x", "*VITAMIN C:  y"}, 200),
      test("1992-01-01", {"*VITAMIN C:  y"}, 300),
      test("1993-01-01", {"*VITAMIN C:  y"}, 400),
      test("1994-01-01", {"*VITAMIN C:  y", "*ALCOHOL:  z"}, 500),
  };
  tests[4].intake.clear();  // the newest had no food intake
  const std::vector<std::string> lines = comparisonLines(tests);
  for (const std::string& l : lines) EXPECT_LE(l.size(), 78u) << l;
  EXPECT_EQ(lines[0], "TESTS OF 123456789  PAT DOE");
  EXPECT_TRUE(has(lines, "(the 4 newest of 5 tests)"));
  EXPECT_TRUE(has(lines,
                  "Date taken                 01-01-1991   01-01-1992   01-01-1993   "
                  "01-01-1994"));
  EXPECT_TRUE(has(lines,
                  " 4 Calcium                        200          300          400"
                  "          500"));
  EXPECT_TRUE(has(lines,
                  "CALCIUM                           50%          50%          50%"
                  "            -"));
  // Without intake rows the newest column holds a dash even here, where the others say NA.
  EXPECT_TRUE(has(lines,
                  "WATER                              NA           NA           NA"
                  "            -"));
  // Each shown test against the one before it, the first shown one too.
  EXPECT_TRUE(has(lines, "01-01-1991: new   *VITAMIN C:"));
  EXPECT_TRUE(has(lines, "01-01-1992: gone  *IRON:"));
  EXPECT_TRUE(has(lines, "01-01-1993: the same headings"));
  EXPECT_TRUE(has(lines, "01-01-1994: new   *ALCOHOL:"));
  EXPECT_FALSE(has(lines, "These tests were judged with different allowances:"));
}

// Tests judged with different allowances are said to be so, within the width of a line.
TEST(Compare, DifferentAllowancesAreNamed) {
  std::vector<EntryResults> tests = {test("1990-01-01", {}, 100), test("1991-01-01", {}, 200)};
  // The first entry keeps the default set, which prints as 1989.
  tests[1].allowanceSet = AllowanceSet::kDri;
  const std::vector<std::string> lines = comparisonLines(tests);
  for (const std::string& l : lines) EXPECT_LE(l.size(), 78u) << l;
  EXPECT_TRUE(has(lines, "Allowances                       1989          DRI"));
  EXPECT_TRUE(has(lines, "These tests were judged with different allowances:"));
  const IntakeChart chart = comparisonChart(tests);
  EXPECT_EQ(chart.series, (std::vector<std::string>{"01-01-1990", "01-01-1991"}));
  // Has to end the test on failure, since row 5 is indexed next.
  ASSERT_EQ(chart.rows.size(), 26u);
  EXPECT_EQ(chart.rows[5].nutrient, "CALCIUM");
  ASSERT_EQ(chart.rows[5].bars.size(), 2u);
}

}  // namespace
}  // namespace vt::archive
