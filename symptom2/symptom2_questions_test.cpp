/*
 * Pins the tables by position number, so a question added, dropped or moved shows up as a failure.
 * The skip tests are called directly on hand-filled answers, with no engine or screen involved.
 */
#include "symptom2/symptom2_questions.h"

#include <gtest/gtest.h>

namespace vt::symptom2 {
namespace {

// Position 51 is index 0 and 88 is index 37. The span does not check its index, so the position
// must lie in that range.
const Question& at(int position) {
  return symptomQuestions()[static_cast<size_t>(position - 51)];
}

// The size is asserted first, so a short table stops the test before a lookup runs past its end.
TEST(Symptom2Questions, PositionsFiftyOneToEightyEight) {
  ASSERT_EQ(symptomQuestions().size(), 38u);
  EXPECT_EQ(at(51).prompt, "Have you ever had a kidney disease of any sort?");
  EXPECT_EQ(at(88).prompt,
            "How many times per day do you normally snack.  Type the number and press return.");
  EXPECT_EQ(at(81).rule, Rule::kOneToNine);
  EXPECT_EQ(at(81).lines[8], "9. More than 110 beats per minute");
  EXPECT_EQ(at(87).rule, Rule::kCount);
  EXPECT_EQ(at(57).lines[2], "3. Outside of the United States");
  EXPECT_EQ(at(57).lines[3], "");
  // Only the two chills questions can be skipped.
  for (int p = 51; p <= 88; ++p)
    EXPECT_EQ(static_cast<bool>(at(p).skipWhen), p == 53 || p == 54) << p;
}

TEST(Symptom2Questions, ChillsSkips) {
  AnswerLists lists;
  lists.answers[52] = "N";
  EXPECT_TRUE(at(53).skipWhen(lists));
  EXPECT_TRUE(at(54).skipWhen(lists));
  lists.answers[52] = "Y";
  lists.answers[53] = "N";
  EXPECT_FALSE(at(53).skipWhen(lists));
  EXPECT_TRUE(at(54).skipWhen(lists));
  lists.answers[53] = "Y";
  EXPECT_FALSE(at(54).skipWhen(lists));
}

// Indexes 4 and 5 are B12 and folic acid, the microgram entries.
TEST(Symptom2Questions, NutrientScales) {
  ASSERT_EQ(nutrients().size(), 10u);
  EXPECT_EQ(classQuestion(nutrients()[0]).lines[1], "2. Ten milligrams or less");
  EXPECT_EQ(classQuestion(nutrients()[4]).lines[1], "2. Ten micrograms or less");
  EXPECT_EQ(classQuestion(nutrients()[5]).lines[11], "12. Over 5000 micrograms");
  EXPECT_EQ(classQuestion(nutrients()[9]).rule, Rule::kOneToTwelve);
}

}  // namespace
}  // namespace vt::symptom2
