// symptom1 through the automation settings: the food-only facts and answer positions 7 to 50,
// with the files each path writes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/scenario.h"
#include "tests/support/symptom_keys.h"
#include "tests/symptom1/symptom1_support.h"

namespace vt::testing::symptom1_test {
namespace {

// The A1 lines: personal data, then each position asked or its skip value.
std::vector<std::string> expectedA1(const Person& p, const std::map<int, std::string>& asked,
                                    const std::map<int, std::string>& skipped) {
  std::vector<std::string> lines = {p.name, p.idNumber, p.sex, p.month, p.day, p.year};
  for (int pos = 7; pos <= 50; ++pos) {
    // A position found in both maps counts as asked, which is why the caller first takes the
    // skipped ones out of asked. One found in neither makes skipped.at throw out_of_range, so the
    // two maps together must cover 7 to 50 without a gap.
    auto it = asked.find(pos);
    lines.push_back(it != asked.end() ? it->second : skipped.at(pos));
  }
  return lines;
}

// Builds the lines of B1 and C1 alike: six times for the personal data, then one per position from
// 7. The keys of asked matter here, not its values. A time has a blank on both sides and no zero
// before the point, so a skipped question is " 0 " and half a second " .5 ".
std::vector<std::string> expectedTimes(const std::map<int, std::string>& asked) {
  std::vector<std::string> lines(6, " .5 ");
  for (int pos = 7; pos <= 50; ++pos) lines.push_back(asked.count(pos) ? " .5 " : " 0 ");
  return lines;
}

// Runs symptom1 through positions 7 to 50 and checks every file it writes.
void runSymptomQuestions(const Person& typed, const Person& p,
                         std::map<int, std::string> typedAnswers, std::map<int, std::string> asked,
                         const std::map<int, std::string>& skipped, const std::string& pregnant) {
  // Callers pass a full set of answers and name the skips apart, so the overlap is removed from
  // both copies. A key left in typedAnswers would type an answer to a question that does not come
  // and shift the keys after it; one left in asked would spoil the expected lines, times and
  // total.
  for (const auto& [pos, value] : skipped) {
    asked.erase(pos);
    typedAnswers.erase(pos);
  }
  Scenario s;
  s.write("TEMPSTOR/special", {"1"});
  RunResult r = s.run("symptom1", setUpKeys(typed) + "2\r" + answerKeys(typedAnswers));
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // The number is cut after eight characters to make a DOS file name, and the suffix follows the
  // rest: 123456789 gives 12345678.9, so A1 is 12345678.9A1. substr(8) throws for a number of
  // fewer than eight characters.
  const std::string stem = p.idNumber.substr(0, 8) + "." + p.idNumber.substr(8);
  EXPECT_EQ(s.read(answerFile("A1", stem)), expectedA1(p, asked, skipped));
  EXPECT_EQ(s.read(answerFile("B1", stem)), expectedTimes(asked));
  EXPECT_EQ(s.read(answerFile("C1", stem)), expectedTimes(asked));
  // Four clock readings per question asked, and the closing one.
  const double timer = 0.5 * (4.0 * static_cast<double>(asked.size()) + 1);
  // With n questions the total is 2n + 0.5 seconds, so the cast drops a half that the next line
  // puts back. For 37 questions it is 0.5 * 149 = 74.5. std::to_string on the double itself would
  // give 74.500000.
  std::string timerText = " " + std::to_string(static_cast<int>(timer));
  if (timer != static_cast<int>(timer)) timerText += ".5";
  EXPECT_EQ(s.read(answerFile("D1", stem)),
            (std::vector<std::string>{timerText + " ", "1", "Made by the VANTIRO developers", "1.6",
                                      "03-25-1992"}));
  EXPECT_EQ(s.read(answerFile("CH", stem)), std::vector<std::string>{"2"});
  EXPECT_EQ(s.read("TEMPSTOR/SSN"), std::vector<std::string>{p.idNumber});
  EXPECT_EQ(s.read("TEMPSTOR/CHOICE"), std::vector<std::string>{"2"});
  EXPECT_EQ(s.read("TEMPSTOR/xname"), std::vector<std::string>{p.name});
  EXPECT_EQ(s.read("TEMPSTOR/sex"), std::vector<std::string>{p.sex});
  EXPECT_EQ(s.read("TEMPSTOR/indicatr"), std::vector<std::string>{""});
  EXPECT_EQ(s.read("TEMPSTOR/pregnant"), std::vector<std::string>{pregnant});
  EXPECT_FALSE(s.exists(answerFile("FQ", stem)));
  EXPECT_EQ(r.last().kind, "end");
}

TEST(Symptom1Questionnaire, ManSkipsWomensQuestionsAndNonDrinkersSkipDrinking) {
  Person man = kJane;
  man.name = "John Smith";
  man.sex = "m";  // folded to M
  auto asked = everyAnswer();
  asked[8] = "y";  // stored as Y, so 9 is asked
  asked[9] = "4.5";
  asked[10] = "1";
  asked[31] = "Y";
  asked[19] = "n";
  // Answer 1 at 10 skips 11 to 14, while 26, 38 and 40 are skipped for a man. Position 31 stays in
  // asked, because it is left out for women instead. Seven skips out of 44 positions leave 37
  // questions.
  std::map<int, std::string> skipped = {{11, "NA"}, {12, "NA"}, {13, "NA"}, {14, "NA"},
                                        {26, "NA"}, {38, "NA"}, {40, "NA"}};
  std::map<int, std::string> stored = asked;
  stored[8] = "Y";
  stored[19] = "N";
  Person storedMan = man;
  storedMan.sex = "M";
  runSymptomQuestions(man, storedMan, asked, stored, skipped, "NA");
}

TEST(Symptom1Questionnaire, WomanSkipsAfterNoVitaminCPastMenopauseAndLowBloodPressure) {
  Person woman = kJane;
  auto asked = everyAnswer();
  asked[8] = "N";
  asked[10] = "2";
  asked[26] = "3";
  asked[40] = "Y";
  asked[48] = "Y";
  // The causes differ: 8 as N skips 9, 10 as 2 skips 11 to 14, her sex skips 31, 26 as 3 skips 38,
  // and 48 as Y skips 49. The last is stored as N where the others get NA, which is why the skip
  // values are given per position.
  std::map<int, std::string> skipped = {{9, "NA"},  {11, "NA"}, {12, "NA"}, {13, "NA"},
                                        {14, "NA"}, {31, "NA"}, {38, "NA"}, {49, "N"}};
  runSymptomQuestions(woman, woman, asked, asked, skipped, "Y");
}

TEST(Symptom1Questionnaire, SkipTestsCompareStoredTextsExactly) {
  // 2.0 is not "2", so the drinking questions are asked; menopause 2 asks 38.
  Person woman = kJane;
  woman.idNumber = "S12345678";
  auto asked = everyAnswer();
  asked[8] = "Y";
  asked[10] = "2.0";
  asked[26] = "2";
  asked[38] = "Y";
  std::map<int, std::string> skipped = {{31, "NA"}};
  runSymptomQuestions(woman, woman, asked, asked, skipped, "N");
}

TEST(Symptom1Questionnaire, NonDrinkerGoesFromTenToFifteen) {
  Scenario s;
  s.write("TEMPSTOR/special", {"1"});
  Person man = kJane;
  man.sex = "M";
  // The three answers go to 7, 8 and 10, since N at 8 skips 9. The keys end there, so the run
  // stops with status 3 at the next question instead of reaching the end.
  RunResult r = s.run("symptom1", setUpKeys(man) + "2\r" + answeredAll({"1", "N", "1"}));
  EXPECT_EQ(r.status, 3);
  int ten = r.find("How often do you drink alcoholic beverages?");
  // find gives -1 for a text on no screen, and the cast below would turn that into a huge index,
  // so the test must stop here.
  ASSERT_GE(ten, 0);
  const Snapshot& drinking = r.screens[static_cast<size_t>(ten)];
  EXPECT_EQ(drinking.at(2), "1. I have never had a drink.");
  EXPECT_EQ(drinking.at(5), "   one or two drinks at a party, but that's all.");
  EXPECT_EQ(drinking.at(11), "   feel down when I have to go all day without a drink.");
  EXPECT_EQ(drinking.at(16), "How often do you drink alcoholic beverages?");
  EXPECT_EQ(drinking.at(17), "?");
  // A confirmed answer takes two waits, the typed line and its confirmation. So ten + 1 still
  // belongs to question 10, and ten + 2 is the next question asked, which is 15 after the answer
  // 1.
  const Snapshot& next = r.screens[static_cast<size_t>(ten + 2)];
  EXPECT_EQ(next.kind, "line");
  EXPECT_EQ(next.at(16),
            "How often do you miss work, or neglect household duties and children "
            "because of");
  EXPECT_EQ(next.at(2), "1. Never");
  // Keystrokes ran out in the middle: no answer file is written.
  EXPECT_FALSE(s.exists("VANTDATA/12345678.9A1"));
  EXPECT_TRUE(s.exists("VANTDATA/12345678.9CH"));
}

TEST(Symptom1Questionnaire, EmptyAnswerRefusedAnswerAndConfirmationN) {
  Scenario s;
  s.write("TEMPSTOR/special", {"1"});
  Person woman = kJane;
  // Question 7: Enter alone, then 0 (fails), then 2 taken back with N, then 3.
  RunResult r = s.run("symptom1", setUpKeys(woman) + "2\r" + "\r" + "0\ry" + "2\rn" + "3\ry");
  // The y after 0 shows that an answer is confirmed first and checked afterwards. The hint is a
  // pause that takes no key, so the 2 typed next already belongs to the repeated question. Once 3
  // is accepted the keys run out at question 8, hence status 3.
  EXPECT_EQ(r.status, 3);
  int hint = r.find("You made a typing error.");
  ASSERT_GE(hint, 0);
  const Snapshot& h = r.screens[static_cast<size_t>(hint)];
  EXPECT_EQ(h.kind, "pause");
  EXPECT_EQ(h.at(2),
            "When the question appears again, type a number from 1 to 5 and press return.");
  // After Enter alone the question is printed again below, without the confirmation text.
  int first = r.find("How often do you discover a bruise");
  ASSERT_GE(first, 0);
  const Snapshot& repeat = r.screens[static_cast<size_t>(first + 1)];
  EXPECT_EQ(repeat.kind, "line");
  EXPECT_EQ(repeat.text().find("If you answered"), std::string::npos);
  // Question 8 is reached only after the answer 3 was confirmed.
  EXPECT_GE(r.find("Do you take vitamin C regularly every day?"), 0);
  EXPECT_EQ(r.last().at(12), "Press Y for yes or N for no, then press return/enter.");
}

TEST(Symptom1FoodOnly, ManHasOnlyTheAgeQuestion) {
  Scenario s;
  s.write("TEMPSTOR/special", {"0"});
  Person man = kJane;
  man.sex = "M";
  RunResult r = s.run("symptom1", foodOnlySetUpKeys(man, " 41 \r"));
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(r.find("pregnant"), -1);
  EXPECT_EQ(r.find("menopause"), -1);
  EXPECT_EQ(s.read("TEMPSTOR/sex"), std::vector<std::string>{"M"});
  EXPECT_EQ(s.read("TEMPSTOR/pregnant"), std::vector<std::string>{"NA"});
  EXPECT_EQ(s.read("TEMPSTOR/nursing"), std::vector<std::string>{"NA"});
  EXPECT_EQ(s.read("TEMPSTOR/age"), std::vector<std::string>{"41"});
  EXPECT_EQ(s.read("TEMPSTOR/menopaus"), std::vector<std::string>{""});
  EXPECT_EQ(s.read("TEMPSTOR/estrogen"), std::vector<std::string>{"NA"});
  EXPECT_EQ(s.read("TEMPSTOR/CHOICE"), std::vector<std::string>{"3"});
  EXPECT_EQ(s.read("VANTDATA/12345678.9CH"), std::vector<std::string>{"3"});
  // FQ has seven lines in a fixed order: name, sex, pregnant, nursing, age, menopause and
  // estrogen. For a man the menopause line is empty, not NA.
  EXPECT_EQ(s.read("VANTDATA/12345678.9FQ"),
            (std::vector<std::string>{"Jane Doe", "M", "NA", "NA", "41", "", "NA"}));
  EXPECT_FALSE(s.exists("VANTDATA/12345678.9A1"));
}

// An answer that is no age would give the dietary table an infant's allowances: it is refused
// like every answer that fails its check, and only the accepted one is kept.
TEST(Symptom1FoodOnly, TheAgeIsAskedUntilItIsAnAge) {
  Scenario s;
  s.write("TEMPSTOR/special", {"0"});
  Person man = kJane;
  man.sex = "M";
  RunResult r = s.run("symptom1", foodOnlySetUpKeys(man, lines({"abc", "", "131", "0", "41"})));
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // Each refusal shows the hint, and the question comes again on a cleared screen.
  std::vector<std::string> shown;
  // Collects questions and hints in the order they appeared, so one comparison covers both the
  // number of refusals and their alternation with the question. Five answers with four refused
  // give nine entries.
  for (const Snapshot& shot : r.screens) {
    if (shot.kind == "pause" && shot.at(1) == "You made a typing error.")
      shown.push_back(shot.at(2));
    if (shot.kind == "line" && shot.contains("How many years old were you")) {
      EXPECT_EQ(shot.at(5), "How many years old were you on your last birthday?");
      shown.push_back("question");
    }
  }
  const std::string hint =
      "When the question appears again, type your age in years and press return.";
  EXPECT_EQ(shown, (std::vector<std::string>{"question", hint, "question", hint, "question", hint,
                                             "question", hint, "question"}));
  EXPECT_EQ(s.read("TEMPSTOR/age"), std::vector<std::string>{"41"});
  EXPECT_EQ(s.read("VANTDATA/12345678.9FQ")[4], "41");
}

TEST(Symptom1FoodOnly, WomanAnswersAreFoldedOrNA) {
  Scenario s;
  s.write("TEMPSTOR/special", {"0"});
  Person woman = kJane;
  // The answers go to age, pregnant, nursing, menopause and estrogen in that order. The word maybe
  // is neither yes nor no and is not asked again: nursing becomes NA. The y and n are stored as
  // capitals.
  RunResult r = s.run("symptom1", foodOnlySetUpKeys(woman, lines({"35", "y", "maybe", "2", "n"})));
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int pregnant = r.find("Are you pregnant (Y/N)?");
  ASSERT_GE(pregnant, 0);
  const Snapshot& p = r.screens[static_cast<size_t>(pregnant)];
  EXPECT_EQ(p.at(1), "Press Y for yes, or N for no and return/enter.");
  EXPECT_EQ(p.at(5), "Are you pregnant (Y/N)?");
  int menopause = r.find("relative to menopause");
  ASSERT_GE(menopause, 0);
  const Snapshot& m = r.screens[static_cast<size_t>(menopause)];
  EXPECT_EQ(m.at(3), "    1.  I have not yet experienced menopause.");
  EXPECT_EQ(m.at(5), "    3.  I have already gone through menopause.");
  EXPECT_EQ(m.at(8), "    Which of the above describes your condition relative to menopause?");
  EXPECT_EQ(s.read("VANTDATA/12345678.9FQ"),
            (std::vector<std::string>{"Jane Doe", "F", "Y", "NA", "35", "2", "N"}));
  EXPECT_EQ(s.read("TEMPSTOR/pregnant"), std::vector<std::string>{"Y"});
  EXPECT_EQ(s.read("TEMPSTOR/menopaus"), std::vector<std::string>{"2"});
}

}  // namespace
}  // namespace vt::testing::symptom1_test
