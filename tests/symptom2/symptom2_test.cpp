// The second symptom program through the automation settings: the chills skips, the meal counts,
// every way through the supplement section and the files of its closing.
#include <gtest/gtest.h>

#include "tests/support/scenario.h"
#include "tests/support/symptom_keys.h"

namespace vt::testing {
namespace {

// Snapshots whose screen holds the text.
int countScreens(const RunResult& r, const std::string& text) {
  int n = 0;
  for (int i = r.find(text); i >= 0; i = r.find(text, i + 1)) ++n;
  return n;
}

// A scenario where symptom1 has just run for a man.
struct Symptom2Scenario : ::testing::Test {
  Scenario s;
  void SetUp() override { writeSymptom1Scratch(s, "123456789", "M", "2"); }
  RunResult run(const std::string& keys) {
    RunResult r = s.run("symptom2", keys);
    // EXPECT is used because ASSERT can only stand in a function that returns void; a failed run
    // is reported and the test goes on with its result.
    EXPECT_EQ(r.status, 0) << r.errorOutput;
    return r;
  }
  // A2 positions first..last.
  std::vector<std::string> a2(int first, int last) {
    std::vector<std::string> all = s.read(answerFile("A2"));
    EXPECT_EQ(all.size(), 50u);
    // Position p is at index p - 51, so a2(87, 88) takes indices 36 and 37; first and last must
    // lie within 51 to 100. The resize keeps the iterators in range when the file is short, after
    // the check above has reported it.
    all.resize(50);
    return {all.begin() + (first - 51), all.begin() + (last - 50)};
  }
};

TEST_F(Symptom2Scenario, NoSupplementsGivesNotApplicableAndAnEmptyMode) {
  run(symptom2QuestionKeys() + answered("N"));
  // The default answers must be the 38 lines of 51 to 88: with N at 89 and eleven NA for 90 to 100
  // that makes 50.
  std::vector<std::string> expected = symptom2DefaultAnswers();
  expected.push_back("N");
  for (int p = 90; p <= 100; ++p) expected.push_back("NA");
  EXPECT_EQ(s.read(answerFile("A2")), expected);
  EXPECT_EQ(s.read(answerFile("A5")), std::vector<std::string>{""});
  // The mode is empty without supplements, 1 for exact amounts and 0 for classes. A5 keeps it with
  // the answers, and indicatr hands it on to symptom3. The file suplemnt goes with exact amounts,
  // so it must be absent here.
  EXPECT_EQ(s.read("TEMPSTOR/indicatr"), std::vector<std::string>{""});
  EXPECT_FALSE(s.exists("TEMPSTOR/suplemnt"));

  // 37 questions asked, each timed twice by two clock readings of 0.5 s; skipped ones are 0.
  std::vector<std::string> times = s.read(answerFile("B2"));
  ASSERT_EQ(times.size(), 50u);
  for (int p = 51; p <= 100; ++p) {
    // Positions 51 to 89 are 39, up to and including the supplement question. The default answers
    // skip 53 and 54, which leaves 37.
    bool asked = p != 53 && p != 54 && p < 90;
    EXPECT_EQ(times[static_cast<size_t>(p - 51)], asked ? " .5 " : " 0 ") << p;
  }
  EXPECT_EQ(s.read(answerFile("C2")), times);
  // From the first clock reading to the closing: 1 + 4 * 37 readings later.
  EXPECT_EQ(s.read(answerFile("D2")),
            (std::vector<std::string>{" 74.5 ", "", "", "", "03-25-1992"}));
}

TEST_F(Symptom2Scenario, ChillsSkips) {
  struct Case {
    std::vector<std::string> keys;
    std::vector<std::string> stored;  // 52 to 54
  };
  const Case cases[] = {
      {{"N"}, {"N", "NA", "NA"}},
      {{"n"}, {"N", "NA", "NA"}},
      {{"Y", "N"}, {"Y", "N", "NA"}},
      {{"Y", "Y", "4"}, {"Y", "Y", "4"}},
  };
  for (const Case& c : cases) {
    // A new installation for each case keeps an A2 file of an earlier case from being mistaken for
    // this one. The fixture's a2 reads from s, so the file is read directly here, with 52 to 54 at
    // indices 1 to 3.
    Scenario fresh;
    writeSymptom1Scratch(fresh, "123456789", "M", "2");
    RunResult r = fresh.run("symptom2", symptom2QuestionKeys(c.keys) + answered("N"));
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    std::vector<std::string> a2 = fresh.read(answerFile("A2"));
    ASSERT_EQ(a2.size(), 50u);
    EXPECT_EQ(std::vector<std::string>(a2.begin() + 1, a2.begin() + 4), c.stored) << c.keys[0];
    // A follow-up question must appear exactly when its stored value is not NA: Y then N shows 53
    // but not 54.
    EXPECT_EQ(r.find("Are your chills generally") >= 0, c.stored[1] != "NA");
    EXPECT_EQ(r.find("At what time of day") >= 0, c.stored[2] != "NA");
  }
}

TEST_F(Symptom2Scenario, MealCountsFromZeroToNineHundredNinetyNine) {
  // -1, a word and 1000 are refused with the hint; 00 passes and is stored as typed.
  RunResult r = run(symptom2QuestionKeys({"N"}, {"-1", "none", "1000", "00"}) + answered("N"));
  EXPECT_EQ(countScreens(r,
                         "When the question appears again, type a number from 0 to 999 and "
                         "press return."),
            3);
  EXPECT_EQ(a2(87, 88), (std::vector<std::string>{"00", "0"}));

  // The four-blank run carries "press return." to the next row.
  int meals = r.find("How many meals do you eat per day?");
  ASSERT_GE(meals, 0);
  EXPECT_EQ(r.screens[static_cast<size_t>(meals)].at(16),
            "How many meals do you eat per day?  Don't count snacks.  Type the number and");
  EXPECT_EQ(r.screens[static_cast<size_t>(meals)].at(17), "press return.");
}

TEST_F(Symptom2Scenario, AmountsThatCannotBeStatedLeaveTheSupplementPositionsEmpty) {
  run(symptom2QuestionKeys() + answeredAll({"Y", "N"}));
  EXPECT_EQ(a2(89, 91), (std::vector<std::string>{"Y", "N", ""}));
  // Supplements are taken here but their amounts cannot be given, so 91 to 100 are empty, whereas
  // someone without supplements gets NA. The mode is empty in both cases, so it does not tell the
  // two apart; these lines do.
  EXPECT_EQ(a2(91, 100), std::vector<std::string>(10, ""));
  std::vector<std::string> times = s.read(answerFile("B2"));
  ASSERT_EQ(times.size(), 50u);
  EXPECT_EQ(std::vector<std::string>(times.begin() + 40, times.end()),
            std::vector<std::string>(10, " 0 "));
  EXPECT_EQ(s.read(answerFile("A5")), std::vector<std::string>{""});
  EXPECT_EQ(s.read("TEMPSTOR/indicatr"), std::vector<std::string>{""});
  EXPECT_FALSE(s.exists("TEMPSTOR/suplemnt"));
}

TEST_F(Symptom2Scenario, ApproximateAmountsAfterTheModeScreenRefusesThreeAndZero) {
  // Mode 3 and 0 refused; 2 chosen; a class 13 refused; ten classes stored as typed.
  std::string keys = supplementModeKeys("3") + answeredAll({"0", "2"});
  // Eleven answers for ten positions: 13 is refused, so 1 goes to 91 and 12 to 100. As with the
  // refused modes 3 and 0, the next answer follows at once, because the hint takes no key.
  keys += answeredAll({"13", "1", "2", "3", "4", "5", "6", "7", "8", "9", "12"});
  RunResult r = run(keys);

  EXPECT_EQ(countScreens(r,
                         "When the question appears again, type either a one or a two and "
                         "press return."),
            2);
  int mode = r.find("Which would you prefer?");
  ASSERT_GE(mode, 0);
  const auto& modeScreen = r.screens[static_cast<size_t>(mode)];
  EXPECT_EQ(modeScreen.at(5),
            "Exact answers to the supplement questions are preferred, but you may not know");
  EXPECT_EQ(modeScreen.at(7), "answers in general terms in a multiple choice format.");
  EXPECT_EQ(modeScreen.at(10),
            "1.  I can give the exact amounts in the measures required, such as milligrams.");
  EXPECT_EQ(modeScreen.at(13), "Which would you prefer?");
  EXPECT_EQ(modeScreen.at(18), "Type a 1 or 2 and press return.");

  // The hint wraps at column 80.
  EXPECT_EQ(countScreens(r, "please type a number between 1 and 12 and press"), 1);
  int b12 = r.find("vitamin B12");
  ASSERT_GE(b12, 0);
  EXPECT_EQ(r.screens[static_cast<size_t>(b12)].at(2), "1. Zero");
  EXPECT_EQ(r.screens[static_cast<size_t>(b12)].at(3), "2. Ten micrograms or less");
  EXPECT_EQ(r.screens[static_cast<size_t>(b12)].at(13), "12. Over 5000 micrograms");

  EXPECT_EQ(a2(89, 100), (std::vector<std::string>{"Y", "Y", "1", "2", "3", "4", "5", "6", "7", "8",
                                                   "9", "12"}));
  // Mode answer 2 is stored as 0, while 1 is stored as 1, so code that reads the mode must compare
  // with the stored values and not with the typed ones.
  EXPECT_EQ(s.read(answerFile("A5")), std::vector<std::string>{"0"});
  EXPECT_EQ(s.read("TEMPSTOR/indicatr"), std::vector<std::string>{"0"});
  EXPECT_FALSE(s.exists("TEMPSTOR/suplemnt"));
}

TEST_F(Symptom2Scenario, ExactAmountsAreClassedByRanges) {
  // Several amounts sit at the edge of a range. An upper limit belongs to its class: 10 is class
  // 2, while 10.5 and 11 are class 3; 5000 is class 11 and 5001 class 12. Both 0 and 00 give 1, as
  // the value counts and not the text. N and -1 have no class and leave an empty line.
  const std::vector<std::string> typed = {"0",    "10", "11", "5000", "5001",
                                          "10.5", "n",  "00", "-1",   "250.5"};
  RunResult r = run(supplementModeKeys("1") + answeredAll(typed));
  EXPECT_EQ(a2(91, 100),
            (std::vector<std::string>{"1", "2", "3", "11", "12", "3", "", "1", "", "7"}));
  // suplemnt keeps the amounts as typed, apart from n folded to N, so -1 and 00 can still be read
  // here although A2 holds just the class. symptom3 puts these ten lines at the head of A4.
  EXPECT_EQ(s.read("TEMPSTOR/suplemnt"),
            (std::vector<std::string>{"0", "10", "11", "5000", "5001", "10.5", "N", "00", "-1",
                                      "250.5"}));
  EXPECT_EQ(s.read(answerFile("A5")), std::vector<std::string>{"1"});
  EXPECT_EQ(s.read("TEMPSTOR/indicatr"), std::vector<std::string>{"1"});
  std::vector<std::string> times = s.read(answerFile("C2"));
  ASSERT_EQ(times.size(), 50u);
  EXPECT_EQ(std::vector<std::string>(times.begin() + 40, times.end()),
            std::vector<std::string>(10, " .5 "));

  int thiamin = r.find("vitamin B1 (thiamin)");
  ASSERT_GE(thiamin, 0);
  const auto& screen = r.screens[static_cast<size_t>(thiamin)];
  EXPECT_EQ(screen.kind, "line");
  EXPECT_EQ(screen.at(2), "");
  EXPECT_EQ(screen.at(6), "Please type your response and press return.");
  EXPECT_EQ(screen.at(8), "If you do not have this information, press N, then press return.");
  EXPECT_EQ(screen.at(16), "How many milligrams per day of vitamin B1 (thiamin) do you take?");
  EXPECT_EQ(screen.at(17), "?");
}

TEST_F(Symptom2Scenario, ModeAnswerOnePointZeroChoosesTheExactAmounts) {
  // The mode is compared as a number, so 1.0 counts as 1, unlike the skip tests of symptom1, which
  // compare texts. What is stored is 1 and not the typed text. The amounts 1 to 10 all fall in
  // class 2, above zero and up to ten.
  run(supplementModeKeys("1.0") + answeredAll({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(s.read("TEMPSTOR/indicatr"), std::vector<std::string>{"1"});
  EXPECT_EQ(s.read(answerFile("A5")), std::vector<std::string>{"1"});
  EXPECT_EQ(s.read("TEMPSTOR/suplemnt").size(), 10u);
  EXPECT_EQ(a2(91, 100), std::vector<std::string>(10, "2"));
}

TEST_F(Symptom2Scenario, ModeAnswerTwoPointZeroChoosesTheClasses) {
  run(supplementModeKeys("2.0") + answeredAll(std::vector<std::string>(10, "4")));
  EXPECT_EQ(s.read("TEMPSTOR/indicatr"), std::vector<std::string>{"0"});
  EXPECT_EQ(a2(91, 100), std::vector<std::string>(10, "4"));
}

// The scratch files symptom1 leaves on data drive B of a floppy installation, but for the mode,
// which symptom2 writes there itself.
void writeDataDriveScratch(Scenario& s, const std::string& idNumber) {
  writeSymptom1Scratch(s, idNumber, "M", "2", "bdisk/TEMPSTOR");
  // With the mode file gone, finding it after the run proves that symptom2 wrote it to this drive.
  s.remove("bdisk/TEMPSTOR/indicatr");
}

// The last two waits before the end: the data-disk prompt, then the program-disk prompt, each at
// rows 5 and 6.
void expectClosingPrompts(const RunResult& r, const std::string& data, const std::string& program) {
  // The last snapshot is the end of the run, so the two prompts are third and second from the end.
  // A failed ASSERT leaves just this helper, and the calling test goes on.
  ASSERT_GE(r.screens.size(), 3u);
  const Snapshot& dataPrompt = r.screens[r.screens.size() - 3];
  EXPECT_EQ(dataPrompt.at(5), data);
  EXPECT_EQ(dataPrompt.at(6), "    Press any key to continue.");
  const Snapshot& programPrompt = r.screens[r.screens.size() - 2];
  EXPECT_EQ(programPrompt.at(5), program);
  EXPECT_EQ(programPrompt.at(6), "    Press any key to continue.");
}

TEST(Symptom2Floppy, OneDriveInstallationPromptsAndPrefixes) {
  Scenario s;
  s.write("xdisk", {"F 1AB"});
  s.write("bdisk/VANTDATA/.keep", {});
  // The two TEMPSTOR directories get different numbers on purpose. Answer files named S1234567.8
  // show that the one on drive B was read; the other would give 12345678.9.
  writeSymptom1Scratch(s, "123456789", "M", "2");
  // The scratch files are read from the data drive, and the mode is written there.
  writeDataDriveScratch(s, "S12345678");
  const std::string bdisk = s.path("bdisk");
  // The first k answers the scratch prompt before the questions, and the last two answer the
  // closing prompts. The variable makes a directory of the scenario stand for drive B.
  RunResult r = s.run("symptom2", "k" + symptom2QuestionKeys() + answered("N") + "kk",
                      {{"VANTIRO_DRIVE_B", bdisk}});
  ASSERT_EQ(r.status, 0) << r.errorOutput;

  ASSERT_GE(r.screens.size(), 3u);
  EXPECT_EQ(r.screens[0].at(12), "    Place program disk 1 in drive B.");
  EXPECT_EQ(r.screens[0].at(13), "    Press any key to resume.");
  expectClosingPrompts(r, "    Place your data disk in drive B.",
                       "    Place your program 1 disk in drive A.");

  EXPECT_EQ(s.read("bdisk/VANTDATA/S1234567.8A2").size(), 50u);
  EXPECT_EQ(s.read("bdisk/VANTDATA/S1234567.8D2").size(), 5u);
  EXPECT_EQ(s.read("bdisk/TEMPSTOR/indicatr"), std::vector<std::string>{""});
  EXPECT_FALSE(s.exists("VANTDATA/S1234567.8A2"));
}

TEST(Symptom2Floppy, TwoDriveInstallationHasNoScratchPromptAndAssuresTheDisks) {
  Scenario s;
  s.write("xdisk", {"F 2AB"});
  s.write("bdisk/VANTDATA/.keep", {});
  writeDataDriveScratch(s, "123456789");
  RunResult r = s.run("symptom2", symptom2QuestionKeys() + answered("N") + "kk",
                      {{"VANTIRO_DRIVE_B", s.path("bdisk")}});
  ASSERT_EQ(r.status, 0) << r.errorOutput;

  // The scratch prompt has no two-drive text: the first wait is the first question.
  ASSERT_GE(r.screens.size(), 3u);
  EXPECT_EQ(r.screens[0].kind, "line");
  EXPECT_EQ(r.screens[0].at(16), "Have you ever had a kidney disease of any sort?");
  expectClosingPrompts(r, "    Please assure that your data disk is in drive B.",
                       "    Please assure that your program 1 disk is in drive A.");
  EXPECT_EQ(s.read("bdisk/VANTDATA/12345678.9A2").size(), 50u);
  EXPECT_EQ(s.read("bdisk/TEMPSTOR/indicatr"), std::vector<std::string>{""});
}

TEST(Symptom2Errors, UnusableIdentificationNumberRestartsBeforeAnyQuestion) {
  // A missing TEMPSTOR\SSN, or one that cannot name the answer files.
  for (const char* ssn : {"", "1234\\6789", "12:456789"}) {
    Scenario s;
    // The empty number stands for the missing file, which the next line removes. The other two
    // have nine characters, but a backslash or a colon cannot be part of a DOS file name.
    writeSymptom1Scratch(s, ssn, "M", "2");
    if (std::string(ssn).empty()) s.remove("TEMPSTOR/SSN");
    // A k dismisses the error screen and starts the program over, which fails again. The third
    // error screen finds no key left, so the run ends with status 3.
    RunResult r = s.run("symptom2", "kk");
    EXPECT_EQ(r.status, 3) << ssn;
    ASSERT_GE(r.screens.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(r.screens[i].at(1),
                "An unanticipated error has occurred.  Please check to see that the")
          << ssn;
      EXPECT_EQ(r.screens[i].at(5), "    Press any key when you are ready to resume.");
    }
  }
}

}  // namespace
}  // namespace vt::testing
