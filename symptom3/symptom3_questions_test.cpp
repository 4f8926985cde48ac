/*
 * Checks the supplement table by position, the conversion of exact amounts, and which closing
 * questions each sex skips. Conversions go through the kind stored in the table, so a wrong kind
 * on an entry fails as well as a wrong class limit.
 */
#include "symptom3/symptom3_questions.h"

#include <gtest/gtest.h>

namespace vt::symptom3 {
namespace {

// Position 101 is index 0 and 120 is index 19; the index is not checked.
const SupplementQuestion& supplementAt(int position) {
  return supplementQuestions()[static_cast<size_t>(position - 101)];
}

// Position 101 keeps the milligram scale's "1. Zero", while 104 and 120 show the replaced first
// line.
TEST(Symptom3Questions, SupplementScalesAndRules) {
  ASSERT_EQ(supplementQuestions().size(), 20u);
  EXPECT_EQ(supplementAt(101).question.lines[0], "1. Zero");
  EXPECT_EQ(supplementAt(104).question.lines[0], "1. I don't remember.");
  EXPECT_EQ(supplementAt(104).question.lines[1], "2. Ten micrograms or less");
  EXPECT_EQ(supplementAt(107).question.rule, Rule::kOneToEight);
  EXPECT_EQ(supplementAt(108).question.lines[7], "8. More than 1200 international units");
  EXPECT_EQ(supplementAt(109).question.lines[2], "3. 501 to 1000 international units");
  EXPECT_EQ(supplementAt(110).question.rule, Rule::kYesOrNo);
  EXPECT_EQ(supplementAt(111).question.rule, Rule::kZeroToFive);
  EXPECT_EQ(supplementAt(111).question.lines[0], "0.  None");
  EXPECT_EQ(supplementAt(112).question.prompt,
            "How many years old were you at your last birthday?");
  EXPECT_EQ(supplementAt(112).question.rule, Rule::kAge);
  EXPECT_EQ(supplementAt(112).exact, ExactKind::kAsTyped);
  EXPECT_EQ(supplementAt(120).question.lines[0], "1. I don't remember.");
}

// The cases sit near class limits and compare scales: "400" is class 2 at position 107 but 5 at
// 108. "N" becomes empty for an amount yet passes through unchanged for the age.
TEST(Symptom3Questions, ExactAnswersByScale) {
  struct Case {
    int position;
    const char* amount;
    const char* expected;
  };
  const Case cases[] = {
      {101, "250", "7"},   {101, "10.5", "3"}, {101, "N", ""},    {107, "400", "2"},
      {107, "1000", "3"},  {108, "400", "5"},  {108, "50", "3"},  {109, "30001", "8"},
      {110, "Y", ""},      {111, "2", "2"},    {112, "45", "45"}, {112, "N", "N"},
      {118, "4725", "11"}, {120, "0", "1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(exactAnswer(supplementAt(c.position).exact, c.amount), c.expected)
        << c.position << " " << c.amount;
}

TEST(Symptom3Questions, LastQuestionsSkipBySex) {
  AnswerLists lists;
  // Collects the positions whose skip test says yes, with index i as position 121 + i. The null
  // check comes first because most questions carry no test, and the answers can stay empty since
  // these skips do not read them.
  auto skipped = [&](const std::vector<Question>& q) {
    std::vector<int> positions;
    for (size_t i = 0; i < q.size(); ++i)
      if (q[i].skipWhen && q[i].skipWhen(lists)) positions.push_back(121 + static_cast<int>(i));
    return positions;
  };
  ASSERT_EQ(lastQuestions("F").size(), 15u);
  EXPECT_EQ(skipped(lastQuestions("F")), (std::vector<int>{130, 131}));
  EXPECT_EQ(skipped(lastQuestions("f")), (std::vector<int>{130, 131}));
  EXPECT_EQ(skipped(lastQuestions("M")), (std::vector<int>{134, 135}));
  EXPECT_EQ(skipped(lastQuestions("m")), (std::vector<int>{134, 135}));
  // A skipped question is still present, so nursing keeps index 14 for a man.
  EXPECT_EQ(lastQuestions("M")[14].prompt, "Are you nursing a child?");
}

}  // namespace
}  // namespace vt::symptom3
