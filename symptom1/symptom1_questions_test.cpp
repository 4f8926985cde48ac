/*
 * Guards the question table without running a screen. One test fixes its size, a few sample rows
 * and the exact set of positions that may be skipped. The other gives stored answers directly to
 * the skip conditions and checks their verdicts.
 */
#include "symptom1/symptom1_questions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace vt::symptom1 {
namespace {

const Question& at(int position) {
  // Position 7 is index 0 and position 50 is index 43; a position outside that range would read
  // beyond the table.
  return symptomQuestions()[static_cast<size_t>(position - 7)];
}

TEST(Symptom1Questions, PositionsSevenToFifty) {
  ASSERT_EQ(symptomQuestions().size(), 44u);
  EXPECT_EQ(at(7).prompt,
            "How often do you discover a bruise on your body which you cannot explain?");
  EXPECT_EQ(at(50).prompt, "Do you have hypoglycemia (low blood sugar)?");
  EXPECT_EQ(at(26).rule, Rule::kOneToThree);
  EXPECT_EQ(at(10).lines[9], "   feel down when I have to go all day without a drink.");
  EXPECT_EQ(at(8).lines[10], "Press Y for yes or N for no, then press return/enter.");
  // The loop checks both directions: a condition missing from a listed position fails, and so does
  // one added elsewhere.
  const std::set<int> skippable = {9, 11, 12, 13, 14, 26, 31, 38, 40, 49};
  for (int p = 7; p <= 50; ++p) {
    EXPECT_EQ(static_cast<bool>(at(p).skipWhen), skippable.count(p) == 1) << p;
    EXPECT_EQ(at(p).skipValue, p == 49 ? "N" : "NA") << p;
  }
}

TEST(Symptom1Questions, SkipsCompareTheStoredTextsExactly) {
  struct Case {
    int position;
    std::map<int, std::string> stored;
    bool skipped;
  };
  const Case cases[] = {
      {9, {{8, "N"}}, true},
      {9, {{8, "Y"}}, false},
      {11, {{10, "1"}}, true},
      {14, {{10, "2"}}, true},
      {12, {{10, "2.0"}}, false},
      {13, {{10, "3"}}, false},
      {26, {{3, "M"}}, true},
      {26, {{3, "m"}}, true},
      {26, {{3, "F"}}, false},
      {31, {{3, "F"}}, true},
      {31, {{3, "f"}}, true},
      {31, {{3, "M"}}, false},
      {38, {{3, "M"}}, true},
      {38, {{3, "F"}, {26, "3"}}, true},
      {38, {{3, "F"}, {26, "2"}}, false},
      {40, {{3, "m"}}, true},
      {40, {{3, "F"}}, false},
      {49, {{48, "Y"}}, true},
      {49, {{48, "N"}}, false},
  };
  for (const Case& c : cases) {
    // Fresh lists for each case, so no answer carries over from the one before.
    AnswerLists lists;
    for (const auto& [position, answer] : c.stored)
      lists.answers[static_cast<size_t>(position)] = answer;
    EXPECT_EQ(at(c.position).skipWhen(lists), c.skipped) << c.position;
  }
}

}  // namespace
}  // namespace vt::symptom1
