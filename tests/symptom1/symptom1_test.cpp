// symptom1 through the automation settings: the set-up of a test, the food-only facts and
// answer positions 7 to 50, with the files each path writes and the screens that matter.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/scenario.h"
#include "tests/support/symptom_keys.h"

namespace vt::testing {
namespace {

// The person of most tests here; a man is the same person with another sex.
const Person kJane{.name = "Jane Doe", .sex = "F", .month = "6", .day = "25"};

const std::set<int> kOneToFive = {7, 9, 10, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 41, 43};

// An answer for every position 7 to 50.
std::map<int, std::string> everyAnswer() {
  std::map<int, std::string> a;
  for (int p = 7; p <= 50; ++p) a[p] = kOneToFive.count(p) ? "2" : "N";
  a[26] = "1";
  a[10] = "3";
  return a;
}

std::string answerKeys(const std::map<int, std::string>& asked) {
  std::string keys;
  for (const auto& [pos, answer] : asked) keys += answered(answer);
  return keys;
}

// The A1 lines: personal data, then each position asked or its skip value.
std::vector<std::string> expectedA1(const Person& p, const std::map<int, std::string>& asked,
                                    const std::map<int, std::string>& skipped) {
  std::vector<std::string> lines = {p.name, p.idNumber, p.sex, p.month, p.day, p.year};
  for (int pos = 7; pos <= 50; ++pos) {
    auto it = asked.find(pos);
    lines.push_back(it != asked.end() ? it->second : skipped.at(pos));
  }
  return lines;
}

std::vector<std::string> expectedTimes(const std::map<int, std::string>& asked) {
  std::vector<std::string> lines(6, " .5 ");
  for (int pos = 7; pos <= 50; ++pos) lines.push_back(asked.count(pos) ? " .5 " : " 0 ");
  return lines;
}

// Runs symptom1 through positions 7 to 50 and checks every file it writes.
void runSymptomQuestions(const Person& typed, const Person& p,
                         std::map<int, std::string> typedAnswers, std::map<int, std::string> asked,
                         const std::map<int, std::string>& skipped, const std::string& pregnant) {
  for (const auto& [pos, value] : skipped) {
    asked.erase(pos);
    typedAnswers.erase(pos);
  }
  Scenario s;
  s.write("TEMPSTOR/special", {"1"});
  RunResult r = s.run("symptom1", setUpKeys(typed) + "2\r" + answerKeys(typedAnswers));
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  const std::string stem = p.idNumber.substr(0, 8) + "." + p.idNumber.substr(8);
  EXPECT_EQ(s.read(answerFile("A1", stem)), expectedA1(p, asked, skipped));
  EXPECT_EQ(s.read(answerFile("B1", stem)), expectedTimes(asked));
  EXPECT_EQ(s.read(answerFile("C1", stem)), expectedTimes(asked));
  // Four clock readings per question asked, and the closing one.
  const double timer = 0.5 * (4.0 * static_cast<double>(asked.size()) + 1);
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
  RunResult r = s.run("symptom1", setUpKeys(man) + "2\r" + answeredAll({"1", "N", "1"}));
  EXPECT_EQ(r.status, 3);
  int ten = r.find("How often do you drink alcoholic beverages?");
  ASSERT_GE(ten, 0);
  const Snapshot& drinking = r.screens[static_cast<size_t>(ten)];
  EXPECT_EQ(drinking.at(2), "1. I have never had a drink.");
  EXPECT_EQ(drinking.at(5), "   one or two drinks at a party, but that's all.");
  EXPECT_EQ(drinking.at(11), "   feel down when I have to go all day without a drink.");
  EXPECT_EQ(drinking.at(16), "How often do you drink alcoholic beverages?");
  EXPECT_EQ(drinking.at(17), "?");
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

TEST(Symptom1StartUp, StartModeFourSkipsTheSetUp) {
  Scenario s;
  s.write("TEMPSTOR/special", {"  4"});
  s.remove("xdisk");  // not read in this mode
  RunResult r = s.run("symptom1", "x");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(s.read("TEMPSTOR/SSN"), std::vector<std::string>{""});
  EXPECT_EQ(s.read("TEMPSTOR/CHOICE"), std::vector<std::string>{"4"});
  EXPECT_EQ(s.read("TEMPSTOR/xname"), std::vector<std::string>{""});
  EXPECT_EQ(s.read("TEMPSTOR/sex"), std::vector<std::string>{""});
  EXPECT_EQ(s.read("TEMPSTOR/indicatr"), std::vector<std::string>{""});
  EXPECT_FALSE(s.exists("VANTDATA/.CH"));
}

TEST(Symptom1StartUp, TitleScreen) {
  Scenario s;
  s.write("TEMPSTOR/special", {"4"});
  RunResult r = s.run("symptom1", "x");
  ASSERT_EQ(r.status, 0);
  ASSERT_GE(r.screens.size(), 2u);
  const Snapshot& paused = r.screens[0];
  EXPECT_EQ(paused.kind, "pause");
  EXPECT_EQ(paused.at(20).find("PRESS ANY KEY"), std::string::npos);
  const Snapshot& t = r.screens[1];
  EXPECT_EQ(t.kind, "key");
  const std::string outer = "   {" + std::string(72, ' ') + "}";
  EXPECT_EQ(t.at(3), "   " + std::string(74, '*'));
  EXPECT_EQ(t.at(4), outer);
  EXPECT_EQ(t.at(22), outer);
  EXPECT_EQ(t.at(23), "   " + std::string(74, '*'));
  EXPECT_EQ(t.at(5), "   { " + std::string(70, '*') + " }");
  EXPECT_EQ(t.at(6), "   { {" + std::string(68, ' ') + "} }");
  EXPECT_EQ(t.at(21), "   { " + std::string(70, '*') + " }");
  EXPECT_EQ(t.at(8).substr(29, 12), "VANTIRO (TM)");
  EXPECT_EQ(t.at(10).substr(32, 11), "Version 2.0");
  EXPECT_EQ(t.at(20).substr(24, 26), "PRESS ANY KEY TO CONTINUE!");
  for (int row : {12, 14, 16}) EXPECT_NE(t.at(row), "   { {" + std::string(68, ' ') + "} }");
}

TEST(Symptom1StartUp, MissingStartModeRestartsTheProgram) {
  Scenario s;
  RunResult r = s.run("symptom1", "xk");
  EXPECT_EQ(r.status, 3);
  int restart = r.find("An unanticipated error has occurred.");
  ASSERT_GE(restart, 0);
  EXPECT_EQ(r.screens[static_cast<size_t>(restart)].at(5),
            "    Press any key when you are ready to resume.");
  EXPECT_GE(r.find("PRESS ANY KEY TO CONTINUE!", restart), restart);
}

TEST(Symptom1StartUp, MissingColourSettingEndsWithTheReport) {
  Scenario s;
  s.remove("xcolor");
  RunResult r = s.run("symptom1", "x");
  EXPECT_EQ(r.status, 1);
}

// Name, then identification numbers typed in turn; the keystrokes end at the sex question.
RunResult typeIds(Scenario& s, const std::vector<std::string>& ids,
                  const std::map<std::string, std::string>& env = {}) {
  s.write("TEMPSTOR/special", {"1"});
  std::string keys = "x" + answered("Jane Doe");
  for (const auto& id : ids) keys += id + "\r";
  return s.run("symptom1", keys, env);
}

TEST(Symptom1IdNumber, ScreenLayout) {
  Scenario s;
  RunResult r = typeIds(s, {});
  int at = r.find("The only purpose");
  ASSERT_GE(at, 0);
  const Snapshot& id = r.screens[static_cast<size_t>(at)];
  EXPECT_EQ(id.kind, "line");
  EXPECT_EQ(id.at(5),
            "The only purpose of asking your social security number is to insure that no");
  EXPECT_EQ(id.at(8), "followed by any eight digit number and proceed.");
  EXPECT_EQ(id.at(9), "");
  EXPECT_EQ(id.at(11), "SPACES.  FAILURE TO DO SO WILL CAUSE THE PROGRAM TO RUN INCORRECTLY!");
  EXPECT_EQ(id.at(14), "Please type your social security number with no spaces or hyphens.");
  EXPECT_EQ(id.row, 15);
  EXPECT_EQ(id.col, 1);
}

TEST(Symptom1IdNumber, ChecksAndTheirMessages) {
  const std::string dot = "THERE ARE NINE DIGITS IN YOUR SOCIAL SECURITY NUMBER.";
  const std::string bang = "THERE ARE NINE DIGITS IN YOUR SOCIAL SECURITY NUMBER!";
  struct Case {
    std::string id;
    std::vector<std::string> messages;  // the pause screens' last message, in order
  };
  const std::vector<Case> cases = {
      {"S1234567", {bang}},   {"1234567890", {dot, bang}}, {"1E10ABCDE", {dot}},
      {"12345678*", {bang}},  {" 12345678", {bang}},       {"1234 5678", {bang}},
      {"1234\\5678", {bang}}, {"12345678?", {bang}},       {"ABCDEFGHI", {}},
      {"S12345678", {}},      {"999999999", {}},
  };
  for (const Case& c : cases) {
    Scenario s;
    RunResult r = typeIds(s, {c.id, "111111111"});
    EXPECT_EQ(r.status, 3);
    std::vector<std::string> shown;
    for (const Snapshot& shot : r.screens)
      if (shot.kind == "pause" && shot.contains("Please type your social security number")) {
        // The newest message stands on the lowest row that holds one.
        std::string last;
        for (int row = 1; row <= 25; ++row)
          if (shot.at(row) == dot || shot.at(row) == bang) last = shot.at(row);
        shown.push_back(last);
      }
    EXPECT_EQ(shown, c.messages) << c.id;
    // An accepted number goes on to the sex question; a refused one is asked again.
    int sexQuestion = r.find("Are you male or female?");
    int idScreens = 0;
    for (const Snapshot& shot : r.screens)
      if (shot.kind == "line" && shot.contains("Please type your social security number"))
        ++idScreens;
    EXPECT_EQ(idScreens, c.messages.empty() ? 1 : 2) << c.id;
    EXPECT_GE(sexQuestion, 0) << c.id;
  }
}

TEST(Symptom1IdNumber, CodeWordShowsTheInformationScreen) {
  for (const char* word : {"kestrovin", "KESTROVIN"}) {
    Scenario s;
    RunResult r = typeIds(s, {word});
    ASSERT_EQ(r.status, 0) << word;
    const Snapshot& info = r.last();
    EXPECT_EQ(info.kind, "end");
    EXPECT_EQ(info.at(1), "User ID:      1");
    EXPECT_EQ(info.at(2), "Made by the VANTIRO developers");
    EXPECT_EQ(info.at(3), "Version Number:             1.6");
    EXPECT_FALSE(s.exists("TEMPSTOR/SSN"));
    EXPECT_FALSE(s.exists("TEMPSTOR/CHOICE"));
  }
}

TEST(Symptom1IdNumber, CodeWordComesFromTheSetting) {
  const std::map<std::string, std::string> env = {{"VANTIRO_CODEWORD", "Secret"}};
  {
    Scenario s;
    RunResult r = typeIds(s, {"SECRET"}, env);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.last().at(1), "User ID:      1");
  }
  {
    // Mixed case is no code word; neither is the default word then: it is nine letters.
    Scenario s;
    RunResult r = typeIds(s, {"Secret", "kestrovin"}, env);
    EXPECT_EQ(r.status, 3);
    EXPECT_GE(r.find("Are you male or female?"), 0);
  }
}

TEST(Symptom1PersonalData, NameLimitAndBirthDateChecks) {
  Scenario s;
  s.write("TEMPSTOR/special", {"1"});
  const std::string name30(30, 'n');
  std::string keys = "x" + std::string(31, 'n') + "\ry" + name30 + "\ry" + "123456789\r" + "x\ry" +
                     "F\ry" + "13\ry" + "12\ry" + "0\ry" + "31\ry" + "1849\ry" + "1993\ry" +
                     "1992\ry" + "3\r" + "40\r" + "N\r" + "N\r" + "1\r" + "N\r";
  RunResult r = s.run("symptom1", keys);
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // Each failed check's screen, rows 1 to 3 (the hints wrap at column 80).
  std::vector<std::string> hints;
  for (const Snapshot& shot : r.screens)
    if (shot.kind == "pause" && shot.at(1) != "")
      hints.push_back(shot.at(1) + "|" + shot.at(2) + "|" + shot.at(3));
  const std::string typing = "You made a typing error.|";
  const std::string year =
      typing +
      "When the question appears again, please type a four digit number for the year,|"
      "then press return.";
  const std::vector<std::string> expected = {
      "The name you used is too long for the computer to accept.  Please limit your|input to 30 "
      "letters and spaces.|",
      typing + "When the question appears again, type M or F and return.|",
      typing +
          "When the question appears again, please type a number between 1 and 12 and "
          "press| return.",
      typing +
          "When the question appears again, please type a number between 1 and 31 and "
          "press| return.",
      year,
      year,
  };
  EXPECT_EQ(hints, expected);
  EXPECT_EQ(s.read("TEMPSTOR/xname"), std::vector<std::string>{name30});
  EXPECT_EQ(s.read("VANTDATA/12345678.9FQ")[0], name30);
}

TEST(Symptom1PersonalData, BirthYearUpToTheCurrentYear) {
  Scenario s;
  s.write("TEMPSTOR/special", {"1"});
  Person p = kJane;
  p.year = "2025";
  RunResult r =
      s.run("symptom1", foodOnlySetUpKeys(p, "40\rN\rN\r1\rN\r"), {{"VANTIRO_DATE", "03-25-2026"}});
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(r.find("You made a typing error."), -1);
}

TEST(Symptom1Choice, OnlyOneTwoOrThreeAndStoredAsTheDigit) {
  Scenario s;
  s.write("TEMPSTOR/special", {"1"});
  Person p = kJane;
  RunResult r = s.run("symptom1", setUpKeys(p) + "4\r0\r3.5\rx\r2.0\r");
  EXPECT_EQ(r.status, 3);  // keystrokes end at question 7
  int menu = r.find("1. Both questionnaires");
  ASSERT_GE(menu, 0);
  const Snapshot& m = r.screens[static_cast<size_t>(menu)];
  EXPECT_EQ(m.at(4), "1. Both questionnaires");
  EXPECT_EQ(m.at(6), "3. Food intake questionnaire only");
  EXPECT_EQ(m.at(9), "Indicate which of the three alternatives you want by typing the appropriate");
  EXPECT_EQ(m.at(10), "number and pressing return.?");
  int menus = 0, pauses = 0;
  for (const Snapshot& shot : r.screens) {
    if (shot.kind == "line" && shot.contains("1. Both questionnaires")) ++menus;
    if (shot.kind == "pause" && shot.text().find_first_not_of("\n") == std::string::npos) ++pauses;
  }
  EXPECT_EQ(menus, 5);
  EXPECT_EQ(pauses, 4);
  EXPECT_EQ(s.read("TEMPSTOR/CHOICE"), std::vector<std::string>{"2"});
  EXPECT_EQ(s.read("VANTDATA/12345678.9CH"), std::vector<std::string>{"2"});
  EXPECT_GE(r.find("How often do you discover a bruise"), 0);
}

// A whole symptom test on a floppy installation: every prompt at its call site.
TEST(Symptom1DiskPrompts, OneDriveFloppy) {
  Scenario s;
  s.write("xdisk", {"F 1AB"});
  s.write("TEMPSTOR/special", {"1"});
  Person man = kJane;
  man.sex = "M";
  auto asked = everyAnswer();
  for (int pos : {26, 38, 40}) asked.erase(pos);
  RunResult r =
      s.run("symptom1", setUpKeys(man) + "2\r" + "c" + "s" + answerKeys(asked) + "d" + "p");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  std::vector<std::pair<std::string, std::string>> prompts;
  std::vector<int> rows;
  for (const Snapshot& shot : r.screens)
    if (shot.kind == "key")
      for (int row = 1; row < 25; ++row)
        if (shot.at(row).rfind("    Place", 0) == 0) {
          prompts.push_back({shot.at(row), shot.at(row + 1)});
          rows.push_back(row);
        }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"    Place your data disk in drive B.", "    Press any key to continue."},
      {"    Place program disk 1 in drive B.", "    Press any key to return."},
      {"    Place your data disk in drive B.", "    Press any key to continue."},
      {"    Place your program 1 disk in drive A.", "    Press any key to continue."},
  };
  EXPECT_EQ(prompts, expected);
  EXPECT_EQ(rows, (std::vector<int>{5, 12, 5, 8}));
  EXPECT_TRUE(s.exists("VANTDATA/12345678.9A1"));
  EXPECT_EQ(s.read("TEMPSTOR/pregnant"), std::vector<std::string>{"NA"});
}

TEST(Symptom1DiskPrompts, TwoDriveFloppyAssuresAndHasNoScratchPrompt) {
  Scenario s;
  s.write("xdisk", {"F 2AB"});
  s.write("TEMPSTOR/special", {"1"});
  Person woman = kJane;
  RunResult r = s.run("symptom1", setUpKeys(woman) + "3\r" + "c" + "30\rN\rN\r1\rN\r" + "d");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  std::vector<std::string> prompts;
  for (const Snapshot& shot : r.screens)
    if (shot.kind == "key")
      for (int row = 1; row <= 25; ++row)
        if (shot.at(row).find("drive") != std::string::npos)
          prompts.push_back(std::to_string(row) + shot.at(row));
  EXPECT_EQ(prompts, (std::vector<std::string>{
                         "5    Please assure that your data disk is in drive B.",
                         "8    Please assure that your data disk is in drive B.",
                     }));
  EXPECT_TRUE(s.exists("VANTDATA/12345678.9FQ"));
}

// Data drive B on a directory of its own: each file lands on the drive its call site names.
TEST(Symptom1Drives, HardDiskTakesBothPrefixesFromXdisk) {
  Scenario s;
  s.write("xdisk", {"H 1AB"});
  s.write("TEMPSTOR/special", {"1"});
  s.write("datadisk/VANTDATA/keep.txt", {"x"});
  const std::map<std::string, std::string> env = {{"VANTIRO_DRIVE_B", s.path("datadisk")}};
  Person man = kJane;
  man.sex = "M";
  auto asked = everyAnswer();
  for (int pos : {26, 38, 40}) asked.erase(pos);
  RunResult r = s.run("symptom1", setUpKeys(man) + "2\r" + answerKeys(asked), env);
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(r.find("drive"), -1);  // no prompt on a hard disk
  for (const char* suffix : {"A1", "B1", "C1", "D1", "CH"}) {
    EXPECT_TRUE(s.exists(std::string("datadisk/VANTDATA/12345678.9") + suffix)) << suffix;
    EXPECT_FALSE(s.exists(std::string("VANTDATA/12345678.9") + suffix)) << suffix;
  }
  EXPECT_EQ(s.read("TEMPSTOR/SSN"), std::vector<std::string>{"123456789"});
  EXPECT_EQ(s.read("TEMPSTOR/pregnant"), std::vector<std::string>{"NA"});

  // A food-only test writes its personal record without a prefix.
  Scenario f;
  f.write("xdisk", {"H 1AB"});
  f.write("TEMPSTOR/special", {"1"});
  f.write("datadisk/VANTDATA/keep.txt", {"x"});
  RunResult food =
      f.run("symptom1", foodOnlySetUpKeys(man, "50\r"), {{"VANTIRO_DRIVE_B", f.path("datadisk")}});
  ASSERT_EQ(food.status, 0) << food.errorOutput;
  EXPECT_TRUE(f.exists("datadisk/VANTDATA/12345678.9CH"));
  EXPECT_TRUE(f.exists("VANTDATA/12345678.9FQ"));
  EXPECT_EQ(f.read("TEMPSTOR/age"), std::vector<std::string>{"50"});
}

TEST(Symptom1Drives, FullDiskWhileWritingIsRetriedAfterAKey) {
  Scenario s;
  s.write("TEMPSTOR/special", {"1"});
  Person man = kJane;
  man.sex = "M";
  RunResult r =
      s.run("symptom1", setUpKeys(man) + "3\r" + "k" + "50\r", {{"VANTIRO_FAULT", "write:1:61"}});
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int full = r.find("Your disk is full.");
  ASSERT_GE(full, 0);
  EXPECT_EQ(r.screens[static_cast<size_t>(full)].kind, "key");
  EXPECT_EQ(s.read("VANTDATA/12345678.9CH"), std::vector<std::string>{"3"});
  EXPECT_EQ(s.read("VANTDATA/12345678.9FQ")[4], "50");
}

}  // namespace
}  // namespace vt::testing
