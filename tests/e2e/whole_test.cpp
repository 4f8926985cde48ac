// Whole tests through the menu driver and the automation settings: every program of a choice
// runs in order in one installation directory and leaves its files.
#include <gtest/gtest.h>

#include "tests/support/driver_scenario.h"
#include "tests/support/scenario.h"
#include "tests/support/whole_test_keys.h"

namespace vt::testing {
namespace {

using Lines = std::vector<std::string>;

using WholeTest = DriverScenario;

TEST_F(WholeTest, SymptomQuestionnaireOnly) {
  RunResult r =
      driver("1\r" + symptomProgramKeys("123456789", "M", "2") + "1\r" + pagesThenLeave());
  for (const char* suffix : {"A1", "B1", "C1", "D1", "A2", "B2", "C2", "D2", "A3", "B3", "C3", "D3",
                             "A5", "CH", "P1", "P2", "P3", "P4"})
    EXPECT_TRUE(s.exists(answerFile(suffix))) << suffix;
  EXPECT_FALSE(s.exists(answerFile("G")));
  EXPECT_EQ(s.read("TEMPSTOR/xprntcod"), Lines{"1"});
  EXPECT_EQ(s.read("TEMPSTOR/special"), Lines{"0"});
  EXPECT_TRUE(s.exists("TEMPSTOR/count"));
  EXPECT_GE(r.find("The test is complete."), 0);
}

TEST_F(WholeTest, FoodIntakeOnly) {
  RunResult r =
      driver("1\r" + foodOnlySetUpKeys("123456789") + emptyIntakeKeys() + "2\r" + pagesThenLeave());
  for (const char* suffix : {"CH", "FQ", "E1", "F1", "G", "N", "H", "L", "M"})
    EXPECT_TRUE(s.exists(answerFile(suffix))) << suffix;
  EXPECT_FALSE(s.exists(answerFile("A1")));
  EXPECT_NE(s.printed(), "");
  EXPECT_GE(r.find("The test is complete."), 0);
}

TEST_F(WholeTest, BothQuestionnaires) {
  RunResult r = driver("1\r" + symptomProgramKeys("123456789", "F", "1") + emptyIntakeKeys() +
                       "1\r" + std::string(300, '\r') + "2\r" + pagesThenLeave());
  for (const char* suffix : {"A1", "A2", "A3", "D3", "P1", "E1", "F1", "G", "N", "L"})
    EXPECT_TRUE(s.exists(answerFile(suffix))) << suffix;
  EXPECT_NE(s.printed(), "");
  EXPECT_GE(r.find("The test is complete."), 0);
}

TEST_F(WholeTest, ContinuedIntakeAfterAStoredDay) {
  driver("1\r" + foodOnlySetUpKeys("123456789") + emptyIntakeKeys() + "1\r" + pagesThenLeave());
  // Continue with a second day: the set-up is skipped, the intake starts at day 2.
  RunResult r =
      driver("2\r123456789\rx" + std::string("x2\r3\r\r\r\r4") + "1\r" + pagesThenLeave());
  EXPECT_EQ(s.read("TEMPSTOR/CHOICE"), Lines{"3"});  // put back from the stored test
  EXPECT_TRUE(s.exists(answerFile("E2")));
  EXPECT_EQ(s.read(answerFile("G")), Lines{" 2 "});
  EXPECT_GE(r.find("You have already given  1 day(s) of nutritional input."), 0);
}

// The set-up stores the letter of a private number as typed; every program takes it.
TEST_F(WholeTest, PrivateNumberTypedInLowerCase) {
  driver("1\r" + foodOnlySetUpKeys("s12345678") + emptyIntakeKeys() + "2\r" + pagesThenLeave());
  for (const char* suffix : {"CH", "FQ", "E1", "G", "N", "L"})
    EXPECT_TRUE(s.exists(std::string("VANTDATA/s1234567.8") + suffix)) << suffix;
  EXPECT_NE(s.printed().find("    CALORIES"), std::string::npos) << s.printed();
}

TEST_F(WholeTest, ReviewBackupAndRetrieve) {
  driver("1\r" + symptomProgramKeys("123456789", "M", "2") + "1\r" + pagesThenLeave());
  s.remove("TEMPSTOR/count");
  s.remove("VANTDATA/12345678.9P1");
  // Review on the printer: the analysis runs again and its report is printed.
  driver("3\r123456789\r2\r" + pagesThenLeave());
  EXPECT_TRUE(s.exists("TEMPSTOR/count"));
  EXPECT_TRUE(s.exists(answerFile("P1")));
  EXPECT_NE(s.printed(), "");

  // Back up to a folder and erase, then retrieve from it.
  s.writeRaw("backup/.keep", "");
  driver("5\r123456789\r" + s.dir() + "/backup\rY\rN\r \r8\r");
  EXPECT_FALSE(s.exists(answerFile("A1")));
  EXPECT_TRUE(s.exists("backup/12345678.9A1"));
  driver("4\r" + s.dir() + "/backup\r123456789\r \r8\r");
  EXPECT_TRUE(s.exists(answerFile("A1")));
  EXPECT_EQ(s.read(answerFile("A1")), s.read("backup/12345678.9A1"));
}

TEST_F(WholeTest, MenuRefusesWrongAnswersAndUnknownTests) {
  RunResult r = driver("99\rx\r3\r12345\r3\r987654321\r \r\r8\r");
  EXPECT_GE(r.find("Please type a number from 1 to 11 and press return."), 0);
  EXPECT_GE(r.find("An identification number has nine characters"), 0);
  EXPECT_GE(r.find("No stored test was found for 987654321."), 0);
}

TEST_F(WholeTest, KeystrokesEndingInsideAProgramEndTheDriver) {
  RunResult r = s.run("vantiro", "1\rx");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.errorOutput, "input ended\n");  // said once, by the program whose keys ran out
}

TEST_F(WholeTest, AFailingProgramStopsTheRunAndReturnsToTheMenu) {
  s.env["VANTIRO_FAULT"] = "print:1:25";  // the printer is off when the report is printed
  RunResult r = driver("1\r" + symptomProgramKeys("123456789", "M", "2") + "2\r" + " \r8\r");
  EXPECT_GE(r.find("The program reporter ended with an error (status 1)."), 0);
  EXPECT_EQ(r.find("The test is complete."), -1);
  EXPECT_NE(r.errorOutput.find("Device fault (error 25)"), std::string::npos);
}

}  // namespace
}  // namespace vt::testing
