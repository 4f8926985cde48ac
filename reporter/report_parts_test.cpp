/*
 * Checks the parts of the report that need no screen or printer: the wording of supplement
 * classes, the table rows, a person's allowances, the page breaks and the saved files. Item and
 * answer lists are one element longer than their highest number, because they are indexed from 1.
 */
#include <gtest/gtest.h>

#include "reporter/recommendations.h"
#include "reporter/supplement_tables.h"
#include "reporter/text_output.h"

namespace vt {
namespace {

TEST(TranslateItems, AnswersLookedUpInTheirScales) {
  struct Case {
    int item;
    const char* answer;
    const char* boundaries;
    const char* median;
  };
  // Item 10 uses the general scale, 17 and 19 the vitamin D scale and 18 the vitamin E scale,
  // while 20 to 22 pass through unchanged. The last four answers match no class as whole text, "
  // 3" because of its blank, so they stay as the boundaries and leave the median empty.
  const Case cases[] = {
      {10, "3", "11 and 40", "25"},
      {10, "12", "5001 and up", "5001"},
      {1, "1", "0", "0"},
      {17, "1", "Don't remember", "0"},
      {17, "8", "More than 30000", "30000"},
      {18, "7", "800 and 1200", "1000"},
      {18, "8", "More than 1200", "1200"},
      {19, "3", "501 and 1000", "750"},  // vitamin A is asked in units, as vitamin D
      {20, "Y", "Y", "Y"},
      {21, "2", "2", "2"},
      {22, "30", "30", "30"},
      {10, "NA", "NA", ""},
      {10, "13", "13", ""},
      {18, "9", "9", ""},
      {10, " 3", " 3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " " + c.answer);
    std::vector<std::string> items(kSupplementItems + 1);
    items[static_cast<size_t>(c.item)] = c.answer;
    TranslatedItems t = translateItems(items);
    EXPECT_EQ(t.boundaries[static_cast<size_t>(c.item)], c.boundaries);
    EXPECT_EQ(t.medians[static_cast<size_t>(c.item)], c.median);
  }
}

TEST(SupplementRows, ExactAmountThatIsNoNumberCountsAsZero) {
  std::vector<std::string> items(kSupplementItems + 1, "0");
  items[10] = "about 500";
  Allowances rda;
  rda.calcium = 800;
  // The typed text stays in the amount column but counts as 0, so the difference is 0 - 800 =
  // -800.
  EXPECT_EQ(exactRows(items, rda)[0],
            "       CALCIUM   about 500  MILLIGRAMS         800        -800");
}

TEST(SupplementRows, PersonFromAnswersAndItems) {
  std::vector<std::string> answers(136, "");
  answers[3] = "F";
  answers[40] = "y";
  answers[135] = "N";
  std::vector<std::string> items(kSupplementItems + 1, "");
  // The age is the number at the start of the text, here 17.
  items[22] = "17 years";
  Allowances r = reporterAllowances(answers, items, "N", "1");
  EXPECT_FLOAT_EQ(r.vitaminD, 600);
  EXPECT_FLOAT_EQ(r.phosphorus, 1600);
}

TEST(TextPages, BreaksAfterLine51ThenEvery54) {
  // Page one holds 51 lines and later pages 54, so breaks fall before 52, 52 + 54 = 106, 160 and
  // so on.
  for (int q : {52, 106, 160, 214, 268, 322}) EXPECT_TRUE(textPageBreakBefore(q)) << q;
  for (int q : {1, 51, 53, 105, 213, 215, 267}) EXPECT_FALSE(textPageBreakBefore(q)) << q;
}

TEST(Recommendations, LinesInTheirColumns) {
  std::vector<float> table(kSupplementTableLines + 1, 0.0f);
  table[23] = 10000;
  table[25] = 1.5f;
  table[24] = 30;
  std::vector<std::string> lines = buildRecommendationLines("03-25-1992", "SMITH, JOHN", table);
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[1], "03-25-1992");
  EXPECT_EQ(lines[3], "              DAILY SUPPLEMENT RECOMMENDATIONS FOR SMITH, JOHN");
  EXPECT_EQ(lines[7], "           Vitamin A               10000                   Units");
  EXPECT_EQ(lines[11], "            Thiamine                 1.5              Milligrams");
  EXPECT_EQ(lines[17], "           B Complex                   0     Milligrams for most");
  EXPECT_EQ(lines[25], "                Zinc                  30              Milligrams");

  // Element 0 is unused, so the count of 2 covers elements 1 and 2.
  OrganisedText text{{"", " One.", " Two."}, 2};
  std::vector<ReportFile> files = reportFiles(text, lines, table);
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files[0].suffix, "P1");
  EXPECT_EQ(files[0].lines, (std::vector<std::string>{" One.", " Two."}));
  EXPECT_EQ(files[1].suffix, "P3");
  EXPECT_EQ(files[1].lines, (std::vector<std::string>{" 2 "}));
  EXPECT_EQ(files[2].suffix, "P2");
  EXPECT_EQ(files[2].lines.size(), 22u);
  EXPECT_EQ(files[3].suffix, "P4");
  ASSERT_EQ(files[3].lines.size(), 18u);
  // The file starts with vitamin A, row 7 above; thiamine stands four rows further down in both.
  EXPECT_EQ(files[3].lines[0], " 10000 ");
  EXPECT_EQ(files[3].lines[4], " 1.5 ");
}

}  // namespace
}  // namespace vt
