// The first analysis program when its input is unusable or missing: the identification check,
// the not-found message, a full disk, a damaged answer file and the disk prompts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/assess1/assess1_fixture.h"

namespace vt::testing::assess1 {
namespace {

TEST(Assess1Scenario, UnusableNumberWritesEmptyHandOffFiles) {
  for (const char* id : {"12345678", "1234567890", "1234\\6789", "12:456789", ""}) {
    Scenario s;
    s.write("TEMPSTOR/SSN", {id});
    putTest(s, healthyAnswers());
    RunResult r = s.run("assess1", "");
    ASSERT_EQ(r.status, 0) << id << r.errorOutput;
    EXPECT_EQ(r.last().at(1) + r.last().at(2),
              "The social security number retrieved from disk is incorrect.  Data analysis is "
              "aborted.")
        << id;
    EXPECT_EQ(r.last().at(4), "");
    EXPECT_EQ(s.read("TEMPSTOR/count)"), std::vector<std::string>{" 0 "});
    EXPECT_EQ(s.readRaw("TEMPSTOR/strfile"), "");
    EXPECT_EQ(s.read("TEMPSTOR/nutrient"), zeros());
  }
}

TEST(Assess1Scenario, MissingAnswerFileShowsTheNotFoundMessageAndRetries) {
  // The identification number, an answer file and the closing record: each missing one gets the
  // not-found message and a retry, never an abort.
  const struct {
    const char* missing;
    int messageRow;  // the message stands at the cursor: row 1 of the cleared screen, or below
                     // the notice
  } cases[] = {{"TEMPSTOR/SSN", 1}, {"VANTDATA/12345678.9A2", 11}, {"VANTDATA/12345678.9D3", 11}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.missing);
    Scenario s;
    s.write("TEMPSTOR/SSN", {"123456789"});
    putTest(s, healthyAnswers());
    s.remove(k.missing);
    RunResult r = s.run("assess1", "x");
    EXPECT_EQ(r.status, 3);  // the file never comes: the message repeats until the keys run out
    ASSERT_EQ(r.screens.size(), 3u);
    for (int shot : {0, 1}) {
      EXPECT_EQ(r.screens[static_cast<size_t>(shot)].kind, "key");
      EXPECT_TRUE(r.screens[static_cast<size_t>(shot)].contains(
          "The file the program was searching for was not found.\n"
          "Please be sure that the correct disk is in the drive.\n"
          "Press any key to resume."));
    }
    EXPECT_EQ(r.screens[0].at(k.messageRow),
              "The file the program was searching for was not found.");
    EXPECT_FALSE(s.exists("TEMPSTOR/count)"));
  }

  // A file that is found on the retry: the run goes on as if nothing happened.
  Scenario t;
  t.write("TEMPSTOR/SSN", {"123456789"});
  putTest(t, healthyAnswers());
  // Opens: xdisk, xcolor, ssn, A1, A2.
  RunResult retried = t.run("assess1", "x", {{"VANTIRO_FAULT", "open:5:53"}});
  ASSERT_EQ(retried.status, 0) << retried.errorOutput;
  ASSERT_EQ(retried.screens.size(), 2u);
  EXPECT_TRUE(retried.screens[0].contains("Press any key to resume."));
  EXPECT_EQ(t.read("TEMPSTOR/count)"), std::vector<std::string>{" 63 "});
}

TEST(Assess1Scenario, FullDiskWhileWritingTheHandOffFilesRetriesTheWrite) {
  // Writes: the count line, then the 63 report lines, then the 25 amount lines.
  for (const char* fault : {"write:1:61", "write:40:61", "write:89:61"}) {
    SCOPED_TRACE(fault);
    Scenario s;
    s.write("TEMPSTOR/SSN", {"123456789"});
    putTest(s, healthyAnswers());
    RunResult r = s.run("assess1", "k", {{"VANTIRO_FAULT", fault}});
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    ASSERT_EQ(r.screens.size(), 2u);
    EXPECT_EQ(r.screens[0].kind, "key");
    // Below the notice, on the screen as it stands.
    EXPECT_EQ(r.screens[0].at(10), "depending on your computer's speed.");
    EXPECT_EQ(r.screens[0].at(11), "Your disk is full.  Insert a properly formatted disk with");
    EXPECT_EQ(r.screens[0].at(12), "the proper directories and subdirectories, and press any key.");
    EXPECT_EQ(s.read("TEMPSTOR/count)"), std::vector<std::string>{" 63 "});
    EXPECT_EQ(s.read("TEMPSTOR/strfile"), healthyReport());
    EXPECT_EQ(s.read("TEMPSTOR/nutrient"), zeros());
  }
}

TEST(Assess1Scenario, DamagedAnswerFileEndsWithOneLineNamingIt) {
  for (const char* damaged : {"A3", "D3"}) {
    Scenario s;
    s.write("TEMPSTOR/SSN", {"123456789"});
    putTest(s, healthyAnswers());
    std::vector<std::string> lines = s.read(std::string("VANTDATA/12345678.9") + damaged);
    lines.pop_back();
    s.write(std::string("VANTDATA/12345678.9") + damaged, lines);
    RunResult r = s.run("assess1", "");
    EXPECT_EQ(r.status, 1) << damaged;
    EXPECT_NE(r.errorOutput.find(std::string("C:VANTDATA\\12345678.9") + damaged),
              std::string::npos)
        << r.errorOutput;
    EXPECT_FALSE(s.exists("TEMPSTOR/count)"));
  }
}

TEST(Assess1Scenario, FloppyInstallationsPromptForBothDisks) {
  // The program-disk prompt stands at rows 8 and 9 on one drive, at rows 5 and 6 on two.
  const struct {
    const char* xdisk;
    const char* dataText;
    int programRow;
    const char* programText;
  } cases[] = {
      {"F 1AB", "    Place your data disk in drive B.", 8,
       "    Place your program 1 disk in drive A."},
      {"F 2AB", "    Please assure that your data disk is in drive B.", 5,
       "    Please assure that your program 1 disk is in drive A."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdisk);
    Scenario s;
    s.write("xdisk", {c.xdisk});
    s.write("TEMPSTOR/SSN", {"123456789"});
    s.write("diska/TEMPSTOR/keep", {""});
    putTest(s, healthyAnswers(), "diskb/VANTDATA");
    RunResult r =
        s.run("assess1", "12",
              {{"VANTIRO_DRIVE_A", s.path("diska")}, {"VANTIRO_DRIVE_B", s.path("diskb")}});
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    ASSERT_EQ(r.screens.size(), 3u);
    EXPECT_EQ(r.screens[0].at(5), c.dataText);
    EXPECT_EQ(r.screens[0].at(6), "    Press any key to continue.");
    EXPECT_EQ(r.screens[1].at(c.programRow), c.programText);
    EXPECT_EQ(r.screens[1].at(c.programRow + 1), "    Press any key to continue.");
    EXPECT_EQ(r.screens[1].at(c.programRow == 8 ? 5 : 8), "");
    EXPECT_EQ(s.read("diska/TEMPSTOR/count)"), std::vector<std::string>{" 63 "});
    EXPECT_EQ(s.read("diska/TEMPSTOR/strfile").size(), 63u);
    EXPECT_FALSE(s.exists("TEMPSTOR/count)"));
  }
}

TEST(Assess1Scenario, UnusableNumberOnAFloppyStillPromptsForTheProgramDisk) {
  Scenario s;
  s.write("xdisk", {"F 1AB"});
  s.write("TEMPSTOR/SSN", {"1234"});
  s.write("diska/TEMPSTOR/keep", {""});
  RunResult r = s.run("assess1", "k", {{"VANTIRO_DRIVE_A", s.path("diska")}});
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_EQ(r.screens.size(), 2u);
  EXPECT_EQ(r.screens[0].at(8), "    Place your program 1 disk in drive A.");
  EXPECT_EQ(s.read("diska/TEMPSTOR/nutrient"), zeros());
}

}  // namespace
}  // namespace vt::testing::assess1
