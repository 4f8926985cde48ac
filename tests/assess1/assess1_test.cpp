// The first analysis program through the automation settings: answers in VANTDATA, the hand-off
// files in TEMPSTOR, the identification check, the not-found message and the disk prompts.
#include <gtest/gtest.h>

#include <map>

#include "analysis/handoff.h"
#include "assess1/assess1_groups.h"
#include "tests/support/scenario.h"

namespace {

using vt::testing::RunResult;
using vt::testing::Scenario;

// A complete answer set of a healthy woman who has gone through menopause: every scale answer at
// its lowest, every yes-or-no answer "N".
std::vector<std::string> healthyAnswers(const std::map<int, std::string>& changes = {}) {
  std::vector<std::string> a(136, "N");
  a[0] = "";
  a[1] = "Smith, Jane";
  a[2] = "F";
  const std::map<int, std::string> scales = {
      {4, "5"},   {5, "165"}, {6, "130"},  {7, "1"},    {9, "NA"},   {10, "1"},  {11, "NA"},
      {12, "NA"}, {13, "NA"}, {14, "NA"},  {15, "1"},   {16, "1"},   {17, "1"},  {18, "1"},
      {20, "2"},  {21, "1"},  {22, "1"},   {23, "1"},   {24, "1"},   {26, "3"},  {41, "1"},
      {43, "1"},  {54, "NA"}, {56, "1"},   {57, "2"},   {61, "1"},   {62, "1"},  {70, "1"},
      {81, "1"},  {82, "1"},  {101, "NA"}, {107, "NA"}, {108, "NA"}, {112, "45"}};
  for (auto& [k, v] : scales) a[static_cast<size_t>(k)] = v;
  for (auto& [k, v] : changes) a[static_cast<size_t>(k)] = v;
  return a;
}

void putTest(Scenario& s, const std::vector<std::string>& a, const std::string& dir = "VANTDATA",
             const std::string& stem = "12345678.9") {
  auto range = [&](int first, int last) {
    return std::vector<std::string>(a.begin() + first, a.begin() + last + 1);
  };
  s.write(dir + "/" + stem + "A1", range(1, 50));
  s.write(dir + "/" + stem + "A2", range(51, 100));
  s.write(dir + "/" + stem + "A3", range(101, 135));
  s.write(dir + "/" + stem + "D3", {" 312.5 ", "", "", "", "03-25-1992"});
}

std::vector<std::string> zeros() {
  return std::vector<std::string>(25, " 0 ");
}

// What the rule groups make of the answers, through the library the program uses.
std::pair<std::vector<std::string>, std::vector<std::string>> expectedFiles(
    const std::vector<std::string>& a) {
  vt::analysis::Answers answers;
  for (int k = 1; k <= 135; ++k) answers.setText(k, a[static_cast<size_t>(k)]);
  vt::analysis::SupplementTable table;
  vt::analysis::Report report = vt::assess1::analyse(answers, table);
  return {report.reportLines, table.lines()};
}

TEST(Assess1Scenario, HealthyPersonGivesTheFullEmptyReport) {
  Scenario s;
  s.write("TEMPSTOR/SSN", {"123456789"});
  putTest(s, healthyAnswers());
  RunResult r = s.run("assess1", "");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_EQ(r.screens.size(), 1u);  // no key wait on a hard disk
  EXPECT_EQ(r.last().at(9),
            "Please be patient.  The analysis takes a few seconds to a few minutes,");
  EXPECT_EQ(r.last().at(10), "depending on your computer's speed.");

  EXPECT_EQ(s.read("TEMPSTOR/count)"), std::vector<std::string>{" 63 "});
  std::vector<std::string> expected(63);
  expected[0] = "*VITAMIN C:  Smith, Jane does not indicate a vitamin C deficiency.";
  expected[9] =
      "*ALCOHOL:  Smith, Jane says she doesns't drink at all, and lists the behavioral factors of "
      "an occasional moderate drinker.";
  expected[13] = "*CALCIUM, MAGNESIUM & VITAMIN D:  Smith, Jane indicates sufficient calcium.";
  expected[25] =
      "*VITAMIN E:  Smith, Jane does not have a complaint correlated with vitamin E deficiency.";
  expected[47] = "*IRON:  Smith, Jane does not indicate an iron deficiency.";
  expected[50] =
      "*SODIUM, POTASSIUM AND CHLORINE:  Smith, Jane's responses indicated no problem in her "
      "sodium/potassium balance.";
  EXPECT_EQ(s.read("TEMPSTOR/strfile"), expected);
  EXPECT_EQ(s.read("TEMPSTOR/nutrient"), zeros());
}

TEST(Assess1Scenario, FindingsReachTheReportAndTheAmounts) {
  Scenario s;
  s.write("TEMPSTOR/SSN", {"S12345678"});
  std::vector<std::string> a = healthyAnswers({{3, "M"},
                                               {7, "4"},
                                               {8, "Y"},
                                               {9, "3"},
                                               {18, "4"},
                                               {10, "4"},
                                               {12, "2"},
                                               {14, "1"},
                                               {15, "2"},
                                               {19, "Y"},
                                               {23, "3"},
                                               {30, "Y"},
                                               {33, "Y"},
                                               {43, "5"},
                                               {49, "Y"},
                                               {107, "8"},
                                               {108, "4"},
                                               {26, "NA"},
                                               {112, "67"}});
  putTest(s, a, "VANTDATA", "S1234567.8");
  RunResult r = s.run("assess1", "");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  auto [lines, amounts] = expectedFiles(a);
  std::vector<std::string> strfile = s.read("TEMPSTOR/strfile");
  EXPECT_EQ(strfile, lines);
  EXPECT_EQ(s.read("TEMPSTOR/count)"),
            std::vector<std::string>{" " + std::to_string(lines.size()) + " "});
  EXPECT_EQ(s.read("TEMPSTOR/nutrient"), amounts);

  // A few facts stated independently of the library.
  ASSERT_GT(strfile.size(), 3u);
  EXPECT_EQ(strfile[0],
            "*VITAMIN C:  Smith, Jane indicates a serious vitamin C deficiency in spite of taking "
            "vitamin C supplements.");
  EXPECT_EQ(strfile[3],
            "He bruises every two or three weeks, and his gums bleed occasionally throughout the "
            "day.  He takes vitamin C  supplements in the amount of 251 to 1000 milligrams per "
            "day.");
  EXPECT_EQ(strfile.size(), 10u + 9u + 12u + 22u + 3u + 13u);
  EXPECT_NE(std::find(strfile.begin(), strfile.end(),
                      "He is  67 years old this year and indicates some mental confusion.  Vitamin "
                      "E increases alertness in the elderly by increasing the utilization of "
                      "choline."),
            strfile.end());
  const std::vector<std::string> n = s.read("TEMPSTOR/nutrient");
  EXPECT_EQ(n[0], " 300 ");     // thiamine
  EXPECT_EQ(n[24], " 300 ");    // thiamine again
  EXPECT_EQ(n[3], " 1500 ");    // calcium: the severe magnesium rule (high vitamin D intake)
  EXPECT_EQ(n[2], " 750 ");     // magnesium
  EXPECT_EQ(n[4], " 100 ");     // vitamin E, limited for high blood pressure
  EXPECT_EQ(n[10], " 65 ");     // iron
  EXPECT_EQ(n[15], " 6000 ");   // vitamin C from the drinking regimen
  EXPECT_EQ(n[22], " 20000 ");  // vitamin A
}

TEST(Assess1Scenario, AmountsCarryAcrossTheGroups) {
  // A man with findings in every group; every amount and every block start stated by hand.
  Scenario s;
  s.write("TEMPSTOR/SSN", {"123456789"});
  std::vector<std::string> a = healthyAnswers(
      {{1, "Doe, John"}, {3, "M"},  {7, "4"},  {18, "3"},   {8, "Y"},   {9, "3"},   {10, "4"},
       {11, "Y"},        {12, "2"}, {13, "4"}, {14, "1"},   {15, "2"},  {16, "3"},  {17, "3"},
       {19, "Y"},        {20, "1"}, {21, "2"}, {22, "2"},   {23, "3"},  {26, "NA"}, {30, "Y"},
       {35, "Y"},        {36, "Y"}, {41, "4"}, {42, "Y"},   {43, "5"},  {44, "Y"},  {45, "Y"},
       {49, "Y"},        {50, "Y"}, {76, "Y"}, {101, "11"}, {107, "8"}, {108, "4"}, {112, "67"}});
  putTest(s, a);
  RunResult r = s.run("assess1", "");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // Vitamin C 10 lines (bruising line), alcohol 9, calcium 12, vitamin E 22, iron 3, sodium 13.
  EXPECT_EQ(s.read("TEMPSTOR/count)"), std::vector<std::string>{" 69 "});
  const std::vector<std::string> strfile = s.read("TEMPSTOR/strfile");
  ASSERT_EQ(strfile.size(), 69u);
  EXPECT_TRUE(strfile[0].starts_with("*VITAMIN C:  Doe, John indicates a serious"));
  EXPECT_TRUE(strfile[10].starts_with("*ALCOHOL:  Doe, John says he is a moderate drinker"));
  EXPECT_TRUE(
      strfile[19].starts_with("*CALCIUM, MAGNESIUM & VITAMIN D:  Doe, John indicates a "
                              "moderate calcium deficiency and has migraine headaches."));
  EXPECT_TRUE(strfile[31].starts_with("*VITAMIN E:  Doe, John indicates the results of a serious"));
  EXPECT_EQ(strfile[44],
            "He reports that he takes from 100 to 299 IU per day of vitamin E, and that he takes "
            "more than 30000 IU per day of vitamin D.");
  EXPECT_TRUE(strfile[53].starts_with("*IRON:  Doe, John indicates a possibly very severe"));
  EXPECT_TRUE(strfile[56].starts_with(
      "*SODIUM, POTASSIUM AND CHLORINE:  Doe, John's responses indicate both a serious potassium "
      "and a serious sodium deficiency, concurrent with high blood pressure."));
  // Calcium and magnesium set by the drinking regimen, then raised by the magnesium rule;
  // betaine HCL raised by vitamin C, set to 300 by the stomach-acidity rule, raised again by
  // iron; vitamin E raised to 600 and then limited to 100 for high blood pressure.
  EXPECT_EQ(
      s.read("TEMPSTOR/nutrient"),
      (std::vector<std::string>{" 300 ",  " 300 ",   " 750 ", " 1500 ", " 100 ", " 3000 ", " 300 ",
                                " 300 ",  " 300 ",   " 900 ", " 130 ",  " 0 ",   " 200 ",  " 0 ",
                                " 0 ",    " 10000 ", " 0 ",   " 0 ",    " 50 ",  " 300 ",  " 0 ",
                                " 1000 ", " 20000 ", " 0 ",   " 300 "}));
}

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
    auto [lines, amounts] = expectedFiles(healthyAnswers());
    EXPECT_EQ(s.read("TEMPSTOR/count)"), std::vector<std::string>{" 63 "});
    EXPECT_EQ(s.read("TEMPSTOR/strfile"), lines);
    EXPECT_EQ(s.read("TEMPSTOR/nutrient"), amounts);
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

TEST(Assess1Scenario, OneDriveFloppyPromptsForBothDisks) {
  Scenario s;
  s.write("xdisk", {"F 1AB"});
  s.write("TEMPSTOR/SSN", {"123456789"});
  s.write("diska/TEMPSTOR/keep", {""});
  putTest(s, healthyAnswers(), "diskb/VANTDATA");
  RunResult r = s.run("assess1", "12",
                      {{"VANTIRO_DRIVE_A", s.path("diska")}, {"VANTIRO_DRIVE_B", s.path("diskb")}});
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_EQ(r.screens.size(), 3u);
  EXPECT_EQ(r.screens[0].at(5), "    Place your data disk in drive B.");
  EXPECT_EQ(r.screens[0].at(6), "    Press any key to continue.");
  EXPECT_EQ(r.screens[1].at(8), "    Place your program 1 disk in drive A.");
  EXPECT_EQ(r.screens[1].at(9), "    Press any key to continue.");
  EXPECT_EQ(r.screens[1].at(5), "");
  EXPECT_EQ(s.read("diska/TEMPSTOR/count)"), std::vector<std::string>{" 63 "});
  EXPECT_FALSE(s.exists("TEMPSTOR/count)"));
}

TEST(Assess1Scenario, TwoDriveFloppyAsksToAssureBothDisks) {
  Scenario s;
  s.write("xdisk", {"F 2AB"});
  s.write("TEMPSTOR/SSN", {"123456789"});
  s.write("diska/TEMPSTOR/keep", {""});
  putTest(s, healthyAnswers(), "diskb/VANTDATA");
  RunResult r = s.run("assess1", "12",
                      {{"VANTIRO_DRIVE_A", s.path("diska")}, {"VANTIRO_DRIVE_B", s.path("diskb")}});
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_EQ(r.screens.size(), 3u);
  EXPECT_EQ(r.screens[0].at(5), "    Please assure that your data disk is in drive B.");
  EXPECT_EQ(r.screens[1].at(5), "    Please assure that your program 1 disk is in drive A.");
  EXPECT_EQ(r.screens[1].at(6), "    Press any key to continue.");
  EXPECT_EQ(s.read("diska/TEMPSTOR/strfile").size(), 63u);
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
