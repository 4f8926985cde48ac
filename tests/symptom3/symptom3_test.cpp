// The third symptom program through the automation settings, alone and after symptom1 and
// symptom2 in the same installation directory: the supplement section in each mode, the last
// questions by sex, the closing message by choice and the files of a complete symptom test.
#include <gtest/gtest.h>

#include "tests/support/scenario.h"
#include "tests/support/symptom_keys.h"

namespace vt::testing {
namespace {

using Lines = std::vector<std::string>;

Lines slice(const Lines& lines, size_t from, size_t to) {
  // The range is half-open, and from must not exceed to. A list that is too short gives an empty
  // result, so a short answer file fails the comparison instead of being read past its end.
  if (lines.size() < to) return {};
  return Lines(lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(to));
}

Lines lastAnswers(const std::string& sex, const std::string& nursing = "N") {
  // The fifteen lines are positions 121 to 135. A man answers 130 and 131 and gets NA at 134 and
  // 135; for a woman it is the other way round, with nursing in the last line. So either sex
  // answers 13 of the 15.
  Lines a = {"1", "2", "3", "N", "N", "N", "N", "N", "N"};
  const bool man = sex == "M";
  a.insert(a.end(), {man ? "N" : "NA", man ? "N" : "NA", "2", "N"});
  a.insert(a.end(), {man ? "NA" : "N", man ? "NA" : nursing});
  return a;
}

const Lines kSymptom2ExactAmounts = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
// Twenty answers for 101 to 120, with awkward ones mixed in: zero written two ways, n in both
// cases, a negative, a fraction and an exponent. Index 11 is position 112, the age, so a valid age
// must stay there or the question is asked again and the later answers shift.
const Lines kSymptom3ExactAmounts = {"250", "0",     "N",    "5001", "10.5", "1000", "400",
                                     "400", "30001", "Y",    "2",    "45",   "0",    "00",
                                     "11",  "-1",    "4725", "n",    "10",   "1e4"};
// The classes expected for the amounts at the same index, so the two lists must be changed
// together. The ranges depend on the position: 400 is class 2 at index 6 and class 5 at index 7.
// The text 1e4 counts as 10000 and gives 12; N, Y and -1 give an empty line; the age passes
// unchanged as 45.
const Lines kSymptom3ExactClasses = {"7", "1",  "",  "12", "3", "9", "2",  "5", "8", "",
                                     "2", "45", "1", "1",  "3", "",  "11", "",  "2", "12"};

struct SymptomTest : ::testing::Test {
  Scenario s;
  void SetUp() override { s.write("TEMPSTOR/special", {"0"}); }

  void run(const std::string& program, const std::string& keys) {
    last = s.run(program, keys);
    ASSERT_EQ(last.status, 0) << program << ": " << last.errorOutput;
  }
  // The exact supplement amounts in both programs, for a man.
  void exactTest() {
    // The order matters: symptom1 leaves the number, sex and choice in TEMPSTOR, symptom2 adds the
    // mode and its ten amounts, and symptom3 works from all of these.
    run("symptom1", symptom1Keys("123456789", "M", "2"));
    run("symptom2", supplementModeKeys("1") + answeredAll(kSymptom2ExactAmounts));
    run("symptom3", answeredAll(kSymptom3ExactAmounts) + lastQuestionKeys("M"));
  }
  RunResult last;
};

TEST_F(SymptomTest, CompleteTestWithExactAmountsForAMan) {
  exactTest();

  for (const char* suffix : {"A1", "B1", "C1", "A2", "B2", "C2"})
    EXPECT_EQ(s.read(answerFile(suffix)).size(), 50u) << suffix;
  for (const char* suffix : {"A3", "B3", "C3"}) EXPECT_EQ(s.read(answerFile(suffix)).size(), 35u);
  for (const char* suffix : {"D1", "D2", "D3"}) EXPECT_EQ(s.read(answerFile(suffix)).size(), 5u);
  EXPECT_EQ(s.read(answerFile("A5")), Lines{"1"});
  EXPECT_EQ(s.read(answerFile("CH")), Lines{"2"});

  Lines a3 = s.read(answerFile("A3"));
  EXPECT_EQ(slice(a3, 0, 20), kSymptom3ExactClasses);
  EXPECT_EQ(slice(a3, 20, 35), lastAnswers("M"));
  // A4 joins the amounts of both programs, ten for 91 to 100 and twenty for 101 to 120. They are
  // kept as typed, so 00, -1 and 1e4 stay as they are, and just n becomes N.
  Lines a4 = kSymptom2ExactAmounts;
  for (const std::string& amount : kSymptom3ExactAmounts)
    a4.push_back(amount == "n" ? "N" : amount);
  EXPECT_EQ(s.read(answerFile("A4")), a4);

  // Every supplement position is timed, classed or not.
  Lines b3 = s.read(answerFile("B3"));
  EXPECT_EQ(slice(b3, 0, 20), Lines(20, " .5 "));
  // 33 answers, each with four clock readings, after the first reading.
  EXPECT_EQ(s.read(answerFile("D3")), (Lines{" 66.5 ", "", "", "", "03-25-1992"}));
  EXPECT_EQ(last.last().at(1), "Thank you very much.  The questionnaire is finished.");

  EXPECT_EQ(s.read("TEMPSTOR/age"), Lines{"45"});
  EXPECT_EQ(s.read("TEMPSTOR/nursing"), Lines{"NA"});
  EXPECT_EQ(s.read("TEMPSTOR/pregnant"), Lines{"NA"});
  EXPECT_EQ(s.read("TEMPSTOR/indicatr"), Lines{"1"});
}

TEST_F(SymptomTest, SecondTestWithTheSameNumberLeavesTheOlderExactAmounts) {
  exactTest();
  const Lines firstA4 = s.read(answerFile("A4"));

  // The same person without supplements: only the age is asked in the supplement section.
  run("symptom1", symptom1Keys("123456789", "M", "2"));
  run("symptom2", symptom2QuestionKeys() + answered("N"));
  run("symptom3", symptom3Keys("M", "46"));

  // Without exact amounts symptom3 leaves A4 alone, so the file of the first test stays. A5 tells
  // whether A4 goes with the current answers: it was 1 after the first test and is empty now.
  EXPECT_EQ(s.read(answerFile("A4")), firstA4);
  EXPECT_EQ(s.read(answerFile("A5")), Lines{""});
  Lines a3 = s.read(answerFile("A3"));
  // Eleven NA for 101 to 111, the age at 112 and eight NA for 113 to 120: the age is asked even of
  // someone without supplements.
  Lines expected(11, "NA");
  expected.push_back("46");
  expected.insert(expected.end(), 8, "NA");
  EXPECT_EQ(slice(a3, 0, 20), expected);
  EXPECT_EQ(s.read("TEMPSTOR/age"), Lines{"46"});
}

TEST_F(SymptomTest, CompleteTestWithApproximateAmountsForAWoman) {
  run("symptom1", symptom1Keys("123456789", "F", "1"));
  run("symptom2", supplementModeKeys("2") + answeredAll(Lines(10, "3")));
  // Vitamin E 9 is refused, a word for the yeast passes, the nursing answer maybe is refused.
  const Lines supplements = {"1",    "2",  "3", "4", "5",  "6",  "7",  "9", "8", "1", "y",
                             "some", "38", "8", "9", "10", "11", "12", "1", "2", "3"};
  // Twenty-one answers fill twenty positions, as the 9 is refused and the 8 after it goes to 108.
  // The nursing question comes again after maybe, unlike in the food-only part of symptom1, where
  // that word is stored as NA.
  run("symptom3", answeredAll(supplements) + lastQuestionKeys("F", "N", {"maybe", "y"}));

  Lines a3 = s.read(answerFile("A3"));
  EXPECT_EQ(slice(a3, 0, 20), (Lines{"1",    "2",  "3", "4", "5",  "6",  "7",  "8", "1", "Y",
                                     "some", "38", "8", "9", "10", "11", "12", "1", "2", "3"}));
  EXPECT_EQ(slice(a3, 20, 35), lastAnswers("F", "Y"));
  EXPECT_FALSE(s.exists(answerFile("A4")));
  EXPECT_EQ(s.read(answerFile("A5")), Lines{"0"});
  EXPECT_EQ(s.read("TEMPSTOR/nursing"), Lines{"Y"});
  EXPECT_EQ(s.read("TEMPSTOR/age"), Lines{"38"});
  // The text depends on the choice given in symptom1: 1 asks the person to wait for the next
  // questionnaire, while 2 says that the questionnaire is finished.
  EXPECT_EQ(last.last().at(1),
            "Thank you very much.  Please wait for the nutrition intake questionnaire.");

  EXPECT_GE(last.find("type a number from 1 to 8 and press return."), 0);
  EXPECT_GE(last.find("type Y or N and press return/enter."), 0);
  int manganese = last.find("micrograms per day of manganese");
  ASSERT_GE(manganese, 0);
  // The first class is not Zero here, as it is for vitamin B12 in symptom2, although the second
  // reads the same in both lists.
  EXPECT_EQ(last.screens[static_cast<size_t>(manganese)].at(2), "1. I don't remember.");
  EXPECT_EQ(last.screens[static_cast<size_t>(manganese)].at(3), "2. Ten micrograms or less");
  int vitaminE = last.find("vitamin E");
  ASSERT_GE(vitaminE, 0);
  EXPECT_EQ(last.screens[static_cast<size_t>(vitaminE)].at(9),
            "8. More than 1200 international units");
  int age = last.find("How many years old were you at your last birthday?");
  ASSERT_GE(age, 0);
  EXPECT_EQ(last.screens[static_cast<size_t>(age)].at(2), "");
}

// symptom3 alone, with the scratch files put in place as the earlier programs leave them.
struct Symptom3Alone : ::testing::Test {
  Scenario s;
  void prepare(const std::string& sex, const std::string& choice, const std::string& mode) {
    writeSymptom1Scratch(s, "123456789", sex, choice);
    s.write("TEMPSTOR/indicatr", {mode});
  }
  RunResult run(const std::string& keys) {
    RunResult r = s.run("symptom3", keys);
    EXPECT_EQ(r.status, 0) << r.errorOutput;
    return r;
  }
};

TEST_F(Symptom3Alone, EmptyModeAsksOnlyTheAge) {
  prepare("M", "2", "");
  RunResult r = run(symptom3Keys("M", "61"));
  ASSERT_FALSE(r.screens.empty());
  EXPECT_EQ(r.screens[0].at(16), "How many years old were you at your last birthday?");
  for (int row = 2; row <= 13; ++row) EXPECT_EQ(r.screens[0].at(row), "") << row;
  EXPECT_EQ(r.find("How many milligrams"), -1);

  Lines a3 = s.read(answerFile("A3"));
  EXPECT_EQ(slice(a3, 10, 13), (Lines{"NA", "61", "NA"}));
  Lines b3 = s.read(answerFile("B3"));
  EXPECT_EQ(slice(b3, 0, 11), Lines(11, " 0 "));
  EXPECT_EQ(b3[11], " .5 ");
  EXPECT_EQ(slice(b3, 12, 20), Lines(8, " 0 "));
  EXPECT_FALSE(s.exists(answerFile("A4")));
}

TEST_F(Symptom3Alone, ExactModeWithoutTheEarlierAmountsLeavesTheirLinesEmpty) {
  prepare("M", "2", "1");
  run(answeredAll(kSymptom3ExactAmounts) + lastQuestionKeys("M"));
  Lines a4 = s.read(answerFile("A4"));
  ASSERT_EQ(a4.size(), 30u);
  // The ten lines are held open even without suplemnt, so that position p stays at index p - 91:
  // the 250 of 101 is at index 10 and the age of 112 at index 21.
  EXPECT_EQ(slice(a4, 0, 10), Lines(10, ""));
  EXPECT_EQ(a4[10], "250");
  EXPECT_EQ(a4[21], "45");
}

// The age of position 112 is checked in every supplement mode: an answer that is no age is
// refused with the hint and the same screen comes again; only the accepted answer is kept.
TEST_F(Symptom3Alone, TheAgeIsAskedUntilItIsAnAgeInEveryMode) {
  // N is among the refused answers although the exact screen offers it for missing information; at
  // position 112 it does not count as an age.
  const Lines refused = {"abc", "0", "131", "N"};
  struct Case {
    const char* mode;
    Lines before, after;  // the supplement answers before and after the age
  };
  // The exact list is cut round index 11, leaving eleven answers before the age and eight after
  // it. The empty mode asks nothing but the age in this section, so both of its lists are empty.
  const Case cases[] = {
      {"1", slice(kSymptom3ExactAmounts, 0, 11), slice(kSymptom3ExactAmounts, 12, 20)},
      {"0",
       {"1", "2", "3", "4", "5", "6", "7", "8", "1", "Y", "some"},
       {"8", "9", "10", "11", "12", "1", "2", "3"}},
      {"", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("mode '") + c.mode + "'");
    prepare("M", "2", c.mode);
    RunResult r = run(answeredAll(c.before) + answeredAll(refused) + answered("45") +
                      answeredAll(c.after) + lastQuestionKeys("M"));
    std::vector<int> refusals;
    for (const Snapshot& shot : r.screens)
      if (shot.kind == "pause" && shot.at(1) == "You made a typing error.") {
        EXPECT_EQ(shot.at(2),
                  "When the question appears again, type your age in years and press return.");
        refusals.push_back(shot.number);
      }
    EXPECT_EQ(refusals.size(), refused.size());
    // After each refusal the age screen of the mode comes again.
    for (int number : refusals) {
      // number counts the snapshots from 1, so used as an index it gives the screen right after
      // the refusal.
      const Snapshot& again = r.screens.at(static_cast<size_t>(number));
      EXPECT_EQ(again.at(16), "How many years old were you at your last birthday?");
      // For the empty mode, *c.mode reads the terminating zero of the string, which is a valid
      // read and differs from '1'.
      EXPECT_EQ(again.at(6), *c.mode == '1' ? "Please type your response and press return." : "");
    }
    EXPECT_EQ(s.read(answerFile("A3")).at(11), "45");
    EXPECT_EQ(s.read("TEMPSTOR/age"), Lines{"45"});
    if (*c.mode == '1') {
      EXPECT_EQ(s.read(answerFile("A4")).at(21), "45");
    }
  }
}

TEST_F(Symptom3Alone, ExactScreenShowsTheTwoHints) {
  prepare("F", "2", "1");
  s.write("TEMPSTOR/suplemnt", kSymptom2ExactAmounts);
  RunResult r = run(answeredAll(kSymptom3ExactAmounts) + lastQuestionKeys("F"));
  ASSERT_FALSE(r.screens.empty());
  const auto& first = r.screens[0];
  EXPECT_EQ(first.at(6), "Please type your response and press return.");
  EXPECT_EQ(first.at(8), "If you do not have this information, press N, then press return.");
  EXPECT_EQ(first.at(16), "How many milligrams per day of magnesium do you take?");
  EXPECT_EQ(slice(s.read(answerFile("A4")), 0, 10), kSymptom2ExactAmounts);
}

TEST_F(Symptom3Alone, OtherChoiceShowsNoClosingMessageAndTimesNothing) {
  prepare("M", "3.5", "");
  // A choice that is neither 1 nor 2 ends without a message and with a total of 0, but D3 still
  // gets its five lines with the date.
  RunResult r = run(symptom3Keys("M", "50"));
  EXPECT_EQ(s.read(answerFile("D3")), (Lines{" 0 ", "", "", "", "03-25-1992"}));
  EXPECT_EQ(r.find("Thank you very much."), -1);
}

TEST_F(Symptom3Alone, TwoDriveInstallationPromptsAndPrefixes) {
  s.write("xdisk", {"F 2AB"});
  s.write("bdisk/VANTDATA/.keep", {});
  writeSymptom1Scratch(s, "123456789", "M", "2", "bdisk/TEMPSTOR");
  RunResult r = s.run("symptom3", "k" + symptom3Keys("M", "70") + "kk",
                      {{"VANTIRO_DRIVE_B", s.path("bdisk")}});
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_GE(r.screens.size(), 3u);
  EXPECT_EQ(r.screens[0].at(5), "    Please assure that your program 1 disk is in drive B.");
  EXPECT_EQ(r.screens[0].at(6), "    Press any key to continue.");
  const auto& data = r.screens[r.screens.size() - 3];
  EXPECT_EQ(data.at(5), "    Please assure that your data disk is in drive B.");
  const auto& program = r.screens[r.screens.size() - 2];
  EXPECT_EQ(program.at(8), "    Please assure that your program 1 disk is in drive A.");
  EXPECT_EQ(program.at(9), "    Press any key to continue.");

  EXPECT_EQ(s.read("bdisk/VANTDATA/12345678.9A3").size(), 35u);
  // The answers go to drive B, but age and nursing are written to TEMPSTOR in the installation
  // directory, although the scratch files were read from drive B.
  EXPECT_EQ(s.read("TEMPSTOR/age"), Lines{"70"});
  EXPECT_EQ(s.read("TEMPSTOR/nursing"), Lines{"NA"});
  EXPECT_FALSE(s.exists("bdisk/TEMPSTOR/age"));
}

TEST_F(Symptom3Alone, FullDataDiskIsReportedBelowTheScreenAndTheWriteRetried) {
  prepare("M", "2", "");
  // The third line of A3 fails once with a full disk; the key after the message retries it.
  RunResult r = s.run("symptom3", symptom3Keys("M", "50") + "k", {{"VANTIRO_FAULT", "write:3:61"}});
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_GE(r.screens.size(), 2u);
  const auto& full = r.screens[r.screens.size() - 2];  // the last wait before the end
  EXPECT_EQ(full.kind, "key");
  // The closing message is already on the screen while the files are written, so the report goes
  // to the rows below it and leaves it standing.
  EXPECT_EQ(full.at(1), "Thank you very much.  The questionnaire is finished.");
  EXPECT_EQ(full.at(2), "Your disk is full.  Insert a properly formatted disk with");
  EXPECT_EQ(full.at(3), "the proper directories and subdirectories, and press any key.");
  Lines a3 = s.read(answerFile("A3"));
  // Exactly 35 lines with the age still at index 11 show that the retry neither lost the failed
  // line nor wrote one twice.
  ASSERT_EQ(a3.size(), 35u);
  EXPECT_EQ(a3[11], "50");
  EXPECT_EQ(s.read(answerFile("D3")).size(), 5u);
  EXPECT_EQ(s.read("TEMPSTOR/age"), Lines{"50"});
}

TEST_F(Symptom3Alone, MissingSettingsFileRestartsUntilItIsThere) {
  prepare("M", "2", "");
  s.remove("xdisk");
  // The settings file is looked for again after each restart, so two keys give two more tries
  // before the keys run out and the run ends with status 3.
  RunResult r = s.run("symptom3", "kk");
  EXPECT_EQ(r.status, 3);
  ASSERT_GE(r.screens.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(r.screens[i].at(1),
              "An unanticipated error has occurred.  Please check to see that the");
    EXPECT_EQ(r.screens[i].at(2),
              "correct disks are inserted.  This section of the program will be reconducted.");
    EXPECT_EQ(r.screens[i].at(5), "    Press any key when you are ready to resume.");
  }
  EXPECT_FALSE(s.exists(answerFile("A3")));
}

}  // namespace
}  // namespace vt::testing
