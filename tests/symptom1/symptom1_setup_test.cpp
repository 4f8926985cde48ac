// symptom1 through the automation settings: the set-up of a test (its start, the identification
// number, the personal data and the choice) and the screens that matter.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/scenario.h"
#include "tests/support/symptom_keys.h"
#include "tests/symptom1/symptom1_support.h"

namespace vt::testing::symptom1_test {
namespace {

// In this mode one key at the title is enough for a normal end: nobody is asked for a name, number
// or choice, and the scratch files other than CHOICE hold one empty line.
TEST(Symptom1StartUp, StartModeFourSkipsTheSetUp) {
  Scenario s;
  // The blanks before the 4 must not matter; the title test writes the same mode without them.
  s.write("TEMPSTOR/special", {"  4"});
  s.remove("xdisk");  // not read in this mode
  RunResult r = s.run("symptom1", "x");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(s.read("TEMPSTOR/SSN"), std::vector<std::string>{""});
  EXPECT_EQ(s.read("TEMPSTOR/CHOICE"), std::vector<std::string>{"4"});
  EXPECT_EQ(s.read("TEMPSTOR/xname"), std::vector<std::string>{""});
  EXPECT_EQ(s.read("TEMPSTOR/sex"), std::vector<std::string>{""});
  EXPECT_EQ(s.read("TEMPSTOR/indicatr"), std::vector<std::string>{""});
  // An empty identification number would turn the choice file's name into a bare ".CH".
  EXPECT_FALSE(s.exists("VANTDATA/.CH"));
}

TEST(Symptom1StartUp, TitleScreen) {
  Scenario s;
  s.write("TEMPSTOR/special", {"4"});
  RunResult r = s.run("symptom1", "x");
  ASSERT_EQ(r.status, 0);
  ASSERT_GE(r.screens.size(), 2u);
  // The title is shown first as a pause without its key line, then again as a screen that waits
  // for a key.
  const Snapshot& paused = r.screens[0];
  EXPECT_EQ(paused.kind, "pause");
  EXPECT_EQ(paused.at(20).find("PRESS ANY KEY"), std::string::npos);
  const Snapshot& t = r.screens[1];
  EXPECT_EQ(t.kind, "key");
  // Both frames fill the same 74 columns: the outer has 72 blanks between two braces, and the
  // inner has 70 asterisks inside a brace and a blank on each side.
  const std::string outer = "   {" + std::string(72, ' ') + "}";
  EXPECT_EQ(t.at(3), "   " + std::string(74, '*'));
  EXPECT_EQ(t.at(4), outer);
  EXPECT_EQ(t.at(22), outer);
  EXPECT_EQ(t.at(23), "   " + std::string(74, '*'));
  EXPECT_EQ(t.at(5), "   { " + std::string(70, '*') + " }");
  EXPECT_EQ(t.at(6), "   { {" + std::string(68, ' ') + "} }");
  EXPECT_EQ(t.at(21), "   { " + std::string(70, '*') + " }");
  // substr counts from 0, so offset 29 is column 30.
  EXPECT_EQ(t.at(8).substr(29, 12), "VANTIRO (TM)");
  EXPECT_EQ(t.at(10).substr(32, 11), "Version 2.0");
  EXPECT_EQ(t.at(20).substr(24, 26), "PRESS ANY KEY TO CONTINUE!");
  // These rows only have to hold something between the inner braces; their wording is left open.
  for (int row : {12, 14, 16}) EXPECT_NE(t.at(row), "   { {" + std::string(68, ' ') + "} }");
}

TEST(Symptom1StartUp, MissingStartModeRestartsTheProgram) {
  Scenario s;
  // The x passes the title and the k the error screen. Status 3 is the end of a run whose
  // keystrokes are used up, here at the title shown for the second time.
  RunResult r = s.run("symptom1", "xk");
  EXPECT_EQ(r.status, 3);
  int restart = r.find("An unanticipated error has occurred.");
  ASSERT_GE(restart, 0);
  EXPECT_EQ(r.screens[static_cast<size_t>(restart)].at(5),
            "    Press any key when you are ready to resume.");
  // The search starts at the error screen, so the title from before the error cannot satisfy it.
  EXPECT_GE(r.find("PRESS ANY KEY TO CONTINUE!", restart), restart);
}

// Unlike a missing start mode, this ends the run with status 1 and not with a restart.
TEST(Symptom1StartUp, MissingColourSettingEndsWithTheReport) {
  Scenario s;
  s.remove("xcolor");
  RunResult r = s.run("symptom1", "x");
  EXPECT_EQ(r.status, 1);
}

// Name, then identification numbers typed in turn; the keystrokes end at the sex question.
RunResult typeIds(Scenario& s, const std::vector<std::string>& ids,
                  const std::map<std::string, std::string>& env = {}) {
  // Start mode 1 takes the full set-up. With an empty list the run stops at the identification
  // question itself.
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
  // The answer's place is the start of the line right below the question on row 14.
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
  // Nine characters are needed, but not nine digits: ABCDEFGHI passes, while a blank, an asterisk,
  // a question mark or a backslash among nine characters is refused. Ten digits bring two messages
  // in turn, dot and then bang. 1E10ABCDE is refused with dot although it has nine characters.
  const std::vector<Case> cases = {
      {"S1234567", {bang}},   {"1234567890", {dot, bang}}, {"1E10ABCDE", {dot}},
      {"12345678*", {bang}},  {" 12345678", {bang}},       {"1234 5678", {bang}},
      {"1234\\5678", {bang}}, {"12345678?", {bang}},       {"ABCDEFGHI", {}},
      {"S12345678", {}},      {"999999999", {}},
  };
  for (const Case& c : cases) {
    Scenario s;
    // The second number is for a refused first one. After an accepted first number it is typed at
    // the sex question instead, and in both cases the keystrokes run out, hence status 3.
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
    // The sex question is reached in every case, so the count of identification screens tells the
    // two apart: one when the number was accepted, two when it was refused.
    int idScreens = 0;
    for (const Snapshot& shot : r.screens)
      if (shot.kind == "line" && shot.contains("Please type your social security number"))
        ++idScreens;
    EXPECT_EQ(idScreens, c.messages.empty() ? 1 : 2) << c.id;
    EXPECT_GE(sexQuestion, 0) << c.id;
  }
}

// The code word works in all small or all capital letters. It ends the program normally at the
// identification question, before any scratch file is written.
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
  // The setting is in mixed case on purpose: SECRET matches it, but "Secret", typed exactly as
  // set, does not.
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
    // "Secret" is refused for its six letters, then "kestrovin" passes as an ordinary
    // identification number and leads to the sex question.
    RunResult r = typeIds(s, {"Secret", "kestrovin"}, env);
    EXPECT_EQ(r.status, 3);
    EXPECT_GE(r.find("Are you male or female?"), 0);
  }
}

// Wrong answers are typed just before right ones. The name fails at 31 letters and passes at 30,
// sex fails at x, the month at 13, the day at 0, and the year at 1849 and 1993. That makes six
// hints. 1992 passes because the run's default date is in that year.
TEST(Symptom1PersonalData, NameLimitAndBirthDateChecks) {
  Scenario s;
  s.write("TEMPSTOR/special", {"1"});
  const std::string name30(30, 'n');
  // Refused answers are confirmed with y like the others, as the check comes after the
  // confirmation.
  std::string keys = "x" + std::string(31, 'n') + "\ry" + name30 + "\ry" + "123456789\r" + "x\ry" +
                     "F\ry" + "13\ry" + "12\ry" + "0\ry" + "31\ry" + "1849\ry" + "1993\ry" +
                     "1992\ry" + "3\r" + "40\r" + "N\r" + "N\r" + "1\r" + "N\r";
  RunResult r = s.run("symptom1", keys);
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // Each failed check's screen, rows 1 to 3 (the hints wrap at column 80).
  std::vector<std::string> hints;
  // Pauses with an empty first row carry no hint and are passed over.
  for (const Snapshot& shot : r.screens)
    if (shot.kind == "pause" && shot.at(1) != "")
      hints.push_back(shot.at(1) + "|" + shot.at(2) + "|" + shot.at(3));
  const std::string typing = "You made a typing error.|";
  const std::string year =
      typing +
      "When the question appears again, please type a four digit number for the year,|"
      "then press return.";
  // The bar marks a row's end. In the month and day hints "press" ends exactly at column 80, so
  // the blank after it opens the next row.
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
  // The first line of the food record is the name, kept at its full 30 letters.
  EXPECT_EQ(s.read("VANTDATA/12345678.9FQ")[0], name30);
}

// The upper limit follows the date setting: 2025 would fail under the default date of 1992 but
// passes once this run sets 2026.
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
  // Four answers are refused (4, 0, 3.5 and x) before 2.0 is taken. The choice has no confirmation
  // key, so no y is typed.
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
    // The pause after a refused choice is a blank screen: its text holds nothing but line ends.
    if (shot.kind == "pause" && shot.text().find_first_not_of("\n") == std::string::npos) ++pauses;
  }
  // Five answers need five menus, and the four refused ones bring a pause each.
  EXPECT_EQ(menus, 5);
  EXPECT_EQ(pauses, 4);
  // The choice is stored as 2 and not as the 2.0 that was typed.
  EXPECT_EQ(s.read("TEMPSTOR/CHOICE"), std::vector<std::string>{"2"});
  EXPECT_EQ(s.read("VANTDATA/12345678.9CH"), std::vector<std::string>{"2"});
  EXPECT_GE(r.find("How often do you discover a bruise"), 0);
}

}  // namespace
}  // namespace vt::testing::symptom1_test
