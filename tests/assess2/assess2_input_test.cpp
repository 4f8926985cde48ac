// The second analysis program when its input is missing or damaged: the identification number,
// the hand-off and answer files, and the prompts of a floppy installation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/assess2/assess2_fixture.h"

namespace vt::testing::assess2 {
namespace {

TEST(Assess2Scenario, UnusableIdentificationNumberEndsAtOnce) {
  // One digit short, one digit over, nine characters with a backslash among them, and empty. The
  // third has the right length, so it is refused for its character; the number becomes part of a
  // file name, where a backslash separates directories.
  for (const std::string id : {"12345678", "1234567890", "1234\\6789", ""}) {
    Scenario s;
    writeAnswers(s, quietAnswers());
    handOff(s, {"kept"}, zeroAmounts());
    // Must follow handOff, which writes a usable number to the same file.
    s.write("TEMPSTOR/ssn", {id});
    // A total left by an earlier run, planted so that the check below can tell an untouched file
    // from a rewritten one.
    s.write("TEMPSTOR/count", {" 9 "});

    RunResult r = s.run("assess2", "");
    EXPECT_EQ(r.status, 0) << id;
    ASSERT_FALSE(r.screens.empty());
    // The message is cut at the 80-column edge, in the middle of "aborted", so the rest of the
    // word is expected on row 2.
    EXPECT_EQ(r.last().at(1),
              "The social security number retrieved from disk is incorrect.  Data analysis is a");
    EXPECT_EQ(r.last().at(2), "borted.");
    EXPECT_EQ(s.read("TEMPSTOR/count"), std::vector<std::string>{" 9 "}) << id;
    EXPECT_EQ(s.read("TEMPSTOR/strfile"), std::vector<std::string>{"kept"});
    EXPECT_FALSE(s.exists("TEMPSTOR/menopaus"));
  }
}

TEST(Assess2Scenario, MissingHandOffFileAsksForTheDiskAndRetries) {
  Scenario s;
  writeAnswers(s, quietAnswers());
  handOff(s, {}, zeroAmounts());
  // handOff has just created the file, so it can be removed only after that call.
  s.remove("TEMPSTOR/count)");

  // The single key answers the first message. The retry fails as well, and the second message
  // finds no key left.
  RunResult r = s.run("assess2", "x");
  EXPECT_EQ(r.status, 3);  // the file never came, so the keys ran out at the second message
  ASSERT_GE(r.screens.size(), 2u);
  EXPECT_EQ(r.screens[0].kind, "key");
  EXPECT_EQ(r.screens[0].at(1), "The file the program was searching for was not found.");
  EXPECT_EQ(r.screens[0].at(2), "Please be sure that the correct disk is in the drive.");
  EXPECT_EQ(r.screens[0].at(3), "Press any key to resume.");
  // The second message starts on row 4, directly below the three rows of the first: the screen is
  // not cleared between attempts.
  EXPECT_EQ(r.screens[1].at(4), "The file the program was searching for was not found.");
  EXPECT_FALSE(s.exists("TEMPSTOR/count"));
}

TEST(Assess2Scenario, HandOffFileFoundOnRetry) {
  // Opens: xdisk, xcolor, ssn, then count), strfile and nutrient.
  for (int open : {4, 5, 6}) {
    Scenario s;
    writeAnswers(s, quietAnswers());
    handOff(s, {"kept, whole"}, zeroAmounts());
    // The file is really there and just one open is made to fail, so the retry after the key
    // succeeds.
    RunResult r =
        s.run("assess2", "x", {{"VANTIRO_FAULT", "open:" + std::to_string(open) + ":53"}});
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    ASSERT_EQ(r.screens.size(), 2u);
    EXPECT_EQ(r.screens[0].at(1), "The file the program was searching for was not found.");
    // One line handed over plus the 22 that these quiet answers add.
    EXPECT_EQ(s.read("TEMPSTOR/count"), std::vector<std::string>{" 23 "}) << open;
    EXPECT_EQ(s.read("TEMPSTOR/strfile")[0], "kept, whole");
  }
}

TEST(Assess2Scenario, MissingAnswerFileRestartsTheAnalysis) {
  // The seventh open is A1: no message of its own, so the analysis starts over.
  Scenario s;
  writeAnswers(s, quietAnswers());
  handOff(s, {"kept"}, zeroAmounts());
  RunResult r = s.run("assess2", "x", {{"VANTIRO_FAULT", "open:7:53"}});
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_EQ(r.screens.size(), 2u);
  EXPECT_EQ(r.screens[0].at(1),
            "An unanticipated error has occurred.  Please check to see that the");
  EXPECT_EQ(r.screens[0].at(5), "    Press any key when you are ready to resume.");
  // Again 1 + 22: starting over reads the handed-over line afresh and does not add it twice.
  EXPECT_EQ(s.read("TEMPSTOR/count"), std::vector<std::string>{" 23 "});
  EXPECT_EQ(s.read("TEMPSTOR/strfile")[0], "kept");
}

TEST(Assess2Scenario, DamagedDataEndWithOneLineNamingTheFile) {
  struct Case {
    std::string label;
    std::string file;  // the file the report names
    // A plain function pointer, so the lambdas in the table cannot capture anything; they reach
    // kData because it is at namespace scope.
    void (*damage)(Scenario&);
  };
  // Each case falls short of what the program reads: 3 report lines against a count of 4, 2
  // amounts of 25, 49 answers of 50, 34 of 35, and 2 lines of 5 in D3.
  const Case cases[] = {
      {"count above strfile", "strfile", [](Scenario& s) { s.write("TEMPSTOR/count)", {" 4 "}); }},
      {"empty count file", "count)", [](Scenario& s) { s.writeRaw("TEMPSTOR/count)", ""); }},
      {"short nutrient", "nutrient",
       [](Scenario& s) {
         s.write("TEMPSTOR/nutrient", {" 0 ", " 0 "});
       }},
      {"short A1", "12345678.9A1",
       [](Scenario& s) { s.write(kData + "A1", std::vector<std::string>(49, "N")); }},
      {"short A3", "12345678.9A3",
       [](Scenario& s) { s.write(kData + "A3", std::vector<std::string>(34, "N")); }},
      {"short D3", "12345678.9D3",
       [](Scenario& s) {
         s.write(kData + "D3", {" 1 ", ""});
       }},
  };
  for (const Case& c : cases) {
    Scenario s;
    writeAnswers(s, quietAnswers());
    handOff(s, {"a", "b", "c"}, zeroAmounts());
    // The damage comes last, since the two calls above write these files whole.
    c.damage(s);
    RunResult r = s.run("assess2", "");
    EXPECT_EQ(r.status, 1) << c.label;
    EXPECT_NE(r.errorOutput.find(c.file), std::string::npos) << c.label << ": " << r.errorOutput;
    // One line names the failure; the lines after it only say where the file is and why.
    const std::string first = r.errorOutput.substr(0, r.errorOutput.find('\n'));
    EXPECT_NE(first.find(c.file), std::string::npos) << c.label << ": " << r.errorOutput;
    EXPECT_NE(r.errorOutput.find("\n  file: " + s.dir() + "/"), std::string::npos) << c.label;
    // The total is not written when the input is damaged, so no new count stands beside an
    // unfinished analysis.
    EXPECT_FALSE(s.exists("TEMPSTOR/count")) << c.label;
  }
}

TEST(Assess2Scenario, FloppyInstallationsShowTheThreePrompts) {
  struct Case {
    std::string xdisk;
    // The row of the program disk prompt differs between the two installations; the data disk
    // prompt is on row 5 in both.
    int programRow;
    std::string programText, dataText;
  };
  const Case cases[] = {
      {"F 1AB", 8, "Place your program 1 disk in drive A.", "Place your data disk in drive B."},
      {"F 2AB", 5, "Please assure that your program 1 disk is in drive A.",
       "Please assure that your data disk is in drive B."},
  };
  for (const Case& c : cases) {
    Scenario s;
    s.write("xdisk", {c.xdisk});
    writeAnswers(s, quietAnswers());
    handOff(s, {}, zeroAmounts());
    // One key for each of the three prompts.
    RunResult r = s.run("assess2", "abc");
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    ASSERT_EQ(r.screens.size(), 4u);  // three prompts and the end
    // The program disk is asked for first and last, with the data disk in between on screen 1.
    for (int i : {0, 2}) {
      EXPECT_EQ(r.screens[i].at(c.programRow), "    " + c.programText) << c.xdisk;
      EXPECT_EQ(r.screens[i].at(c.programRow + 1), "    Press any key to continue.");
    }
    EXPECT_EQ(r.screens[1].at(5), "    " + c.dataText);
    EXPECT_EQ(r.screens[1].at(6), "    Press any key to continue.");
    EXPECT_EQ(s.read("TEMPSTOR/count"), std::vector<std::string>{" 22 "});
  }
}

TEST(Assess2Scenario, HardDiskInstallationShowsNothing) {
  Scenario s;
  writeAnswers(s, quietAnswers());
  handOff(s, {}, zeroAmounts());
  RunResult r = s.run("assess2", "");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_EQ(r.screens[0].kind, "end");
  // Nothing but line ends, so not a single character was left on the screen.
  EXPECT_EQ(r.screens[0].text(), std::string(24, '\n'));
}

}  // namespace
}  // namespace vt::testing::assess2
