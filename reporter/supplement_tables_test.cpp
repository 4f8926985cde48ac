/*
 * Checks the supplement tables from typed answer to finished row. One test sends single answers
 * through translateItems, one compares a whole printed row of exactRows to the character, and one
 * has personAllowances combine the answers with the age held among the items.
 */
#include "reporter/supplement_tables.h"

#include <gtest/gtest.h>

namespace vt::reporter {
namespace {

TEST(TranslateItems, AnswersLookedUpInTheirScales) {
  struct Case {
    int item;
    const char* answer;
    const char* boundaries;
    const char* median;
  };
  // The open top step takes its lower bound as median ("5001 and up" gives 5001). An answer off
  // its scale keeps its text with an empty median; " 3" is among them, since the lookup does not
  // trim blanks.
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
  // Item 10 feeds the first row: its text is shown as typed, while the difference is reckoned as 0
  // - 800 = -800.
  items[10] = "about 500";
  Allowances rda;
  rda.calcium = 800;
  EXPECT_EQ(exactRows(items, rda)[0],
            "       CALCIUM   about 500  MILLIGRAMS         800        -800");
}

TEST(SupplementRows, PersonFromAnswersAndItems) {
  analysis::Answers answers;
  answers.setText(3, "F");
  answers.setText(40, "y");
  answers.setText(135, "N");
  std::vector<std::string> items(kSupplementItems + 1, "");
  // The age stands only here, with a word after the number.
  items[22] = "17 years";
  Allowances r = personAllowances(answers, items, "N", "1");
  EXPECT_FLOAT_EQ(r.vitaminD, 600);
  EXPECT_FLOAT_EQ(r.phosphorus, 1600);
}

}  // namespace
}  // namespace vt::reporter
