// The second analysis program through the automation settings: the hand-off files of the first
// analysis put in place (or written by it), the answers of a test, and the files it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace {

using vt::testing::RunResult;
using vt::testing::Scenario;

const std::string kId = "123456789";
const std::string kData = "VANTDATA/12345678.9";

// 135 answers: a man without findings except those the test names.
std::map<int, std::string> quietAnswers() {
  std::map<int, std::string> a;
  for (int k = 1; k <= 135; ++k) a[k] = "N";
  a[1] = "Smith, Jo";
  a[2] = "40";
  a[3] = "M";
  a[26] = "NA";
  a[54] = "NA";
  a[56] = "1";
  a[57] = "2";
  for (int k : {61, 62, 70}) a[k] = "1";
  a[81] = "1";
  a[82] = "1";
  a[112] = "40";
  a[134] = "NA";
  return a;
}

void writeAnswers(Scenario& s, const std::map<int, std::string>& a) {
  auto range = [&](int first, int last) {
    std::vector<std::string> lines;
    for (int k = first; k <= last; ++k) lines.push_back(a.at(k));
    return lines;
  };
  s.write(kData + "A1", range(1, 50));
  s.write(kData + "A2", range(51, 100));
  s.write(kData + "A3", range(101, 135));
  s.write(kData + "D3", {" 120.5 ", "", "", "", "03-25-1992"});
}

std::vector<std::string> zeroAmounts() {
  return std::vector<std::string>(25, " 0 ");
}

// A test set up as the first analysis leaves it.
void handOff(Scenario& s, const std::vector<std::string>& lines,
             const std::vector<std::string>& amounts) {
  s.write("TEMPSTOR/ssn", {kId});
  s.write("TEMPSTOR/count)", {" " + std::to_string(lines.size()) + " "});
  s.write("TEMPSTOR/strfile", lines);
  s.write("TEMPSTOR/nutrient", amounts);
}

TEST(Assess2Scenario, AppendsItsBlocksAndWritesEveryFile) {
  Scenario s;
  std::map<int, std::string> a = quietAnswers();
  a[52] = "Y";
  a[53] = "Y";
  a[54] = "2";
  a[57] = "1";
  a[50] = "Y";  // hypoglycemia without diabetes
  a[59] = "Y";
  a[60] = "Y";
  a[61] = "4";  // P = 3
  a[63] = "Y";
  a[70] = "3";
  a[71] = "Y";
  a[81] = "2";  // T = 2
  a[26] = "2";
  a[134] = "Y";
  writeAnswers(s, a);
  std::vector<std::string> amounts = zeroAmounts();
  amounts[0] = amounts[24] = " 10 ";  // thiamine
  amounts[1] = amounts[19] = " 40 ";  // riboflavin above the mild dose
  amounts[15] = " 500 ";              // vitamin C
  amounts[10] = " 18 ";               // iron, untouched here
  amounts[2] = " 1.5 ";               // magnesium, any number form comes back the same
  const std::vector<std::string> earlier = {"*VITAMIN C:  Smith, Jo, says \"so\", and more.", "",
                                            "  indented line"};
  handOff(s, earlier, amounts);

  RunResult r = s.run("assess2", "");
  ASSERT_EQ(r.status, 0) << r.errorOutput;

  EXPECT_EQ(s.read("TEMPSTOR/count"), std::vector<std::string>{" 25 "});
  std::vector<std::string> report = s.read("TEMPSTOR/strfile");
  ASSERT_EQ(report.size(), 25u);
  EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + 3), earlier);
  EXPECT_EQ(report[3],
            "*IODINE:  Smith, Jo indicates a possible iodine insufficiency which should be "
            "explored.");
  EXPECT_EQ(report[4].rfind("He is frequently chilled.  These chills generally occur in the "
                            "afternoon.  However,",
                            0),
            0u);
  EXPECT_EQ(report[5].rfind("*ZINC, MANGANESE & CHROMIUM:  Smith, Jo lives in the Eastern USA", 0),
            0u);
  EXPECT_EQ(
      report[6],
      "Smith, Jo reports having hypoglycemia which indicates a possible chromium deficiency.");
  EXPECT_EQ(report[15].rfind("*B COMPLEX DEFICIENCY DERIVED PSYCHOLOGICAL SYMPTOMS:  Smith, Jo "
                             "reports no history of schizophrenia",
                             0),
            0u);
  EXPECT_EQ(report[16].rfind("Suggest 100 mg each of thiamine and niacin", 0), 0u);
  EXPECT_EQ(report[17].rfind("*RIBOFLAVIN (B2):  Smith, Jo reports mild indications", 0), 0u);
  EXPECT_EQ(report[18],
            "The symptom of his riboflavin deficiency is lines or wrinkles in the lower lip.");
  EXPECT_EQ(report[19], "");
  EXPECT_EQ(report[20].rfind("*THIAMINE (B1):  Smith, Jo reports being moody", 0), 0u);
  EXPECT_EQ(report[21],
            "The thiamine deficiency indicated in the schizophrenia and depression section is "
            "confirmed as follows: regular pain around the heart and an unusually low heart rate "
            "at rest.");
  EXPECT_EQ(report[22], "");
  EXPECT_EQ(report[23], "");
  EXPECT_EQ(report[24], "");

  std::vector<std::string> expected = amounts;
  expected[0] = expected[24] = " 300 ";  // thiamine
  expected[5] = " 300 ";                 // niacin
  expected[15] = " 3000 ";               // vitamin C
  expected[18] = " 50 ";                 // B complex
  expected[23] = " 20 ";                 // zinc
  expected[20] = " 250 ";                // chromium
  expected[17] = " 10 ";                 // manganese
  expected[16] = " 1 ";                  // yeast
  EXPECT_EQ(s.read("TEMPSTOR/nutrient"), expected);
  EXPECT_EQ(s.read("TEMPSTOR/menopaus"), std::vector<std::string>{"2"});
  EXPECT_EQ(s.read("TEMPSTOR/estrogen"), std::vector<std::string>{"Y"});
  // The first analysis's own count file stays as it was.
  EXPECT_EQ(s.read("TEMPSTOR/count)"), std::vector<std::string>{" 3 "});
}

TEST(Assess2Scenario, ZeroLineHandOffStartsAtLineOne) {
  Scenario s;
  writeAnswers(s, quietAnswers());
  handOff(s, {}, zeroAmounts());
  s.write("TEMPSTOR/strfile", {"left over from an earlier test"});

  RunResult r = s.run("assess2", "");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(s.read("TEMPSTOR/count"), std::vector<std::string>{" 22 "});
  std::vector<std::string> report = s.read("TEMPSTOR/strfile");
  ASSERT_EQ(report.size(), 22u);
  EXPECT_EQ(report[0], "*IODINE:  Smith, Jo indicates no iodine insufficiency.");
  EXPECT_EQ(report[1], "");
  EXPECT_EQ(report[2], "*ZINC, MANGANESE & CHROMIUM:  ");
  EXPECT_EQ(report[12],
            "*B COMPLEX DEFICIENCY DERIVED PSYCHOLOGICAL SYMPTOMS:  Smith, Jo has not indicated "
            "any physiological tendency toward schizophrenia or depression.");
  EXPECT_EQ(report[14],
            "*RIBOFLAVIN (B2):  Smith, Jo reports no symptoms of riboflavin deficiency.");
  EXPECT_EQ(report[17],
            "*THIAMINE (B1):  Smith, Jo does not report any behavioral symptoms of a thiamine "
            "deficiency.");
  EXPECT_EQ(s.read("TEMPSTOR/nutrient"), zeroAmounts());
  EXPECT_EQ(s.read("TEMPSTOR/menopaus"), std::vector<std::string>{"NA"});
  EXPECT_EQ(s.read("TEMPSTOR/estrogen"), std::vector<std::string>{"NA"});
}

TEST(Assess2Scenario, RepeatedAmountLinesComeBackFromTheLaterLine) {
  Scenario s;
  writeAnswers(s, quietAnswers());
  std::vector<std::string> amounts = zeroAmounts();
  amounts[0] = " 5 ";   // thiamine, line 1
  amounts[24] = " 7 ";  // thiamine, line 25
  amounts[1] = " 3 ";   // riboflavin, line 2
  amounts[19] = " 4 ";  // riboflavin, line 20
  handOff(s, {}, amounts);

  RunResult r = s.run("assess2", "");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  std::vector<std::string> expected = zeroAmounts();
  expected[0] = expected[24] = " 7 ";
  expected[1] = expected[19] = " 4 ";
  EXPECT_EQ(s.read("TEMPSTOR/nutrient"), expected);
}

TEST(Assess2Scenario, UnusableIdentificationNumberEndsAtOnce) {
  for (const std::string id : {"12345678", "1234567890", "1234\\6789", ""}) {
    Scenario s;
    writeAnswers(s, quietAnswers());
    handOff(s, {"kept"}, zeroAmounts());
    s.write("TEMPSTOR/ssn", {id});
    s.write("TEMPSTOR/count", {" 9 "});

    RunResult r = s.run("assess2", "");
    EXPECT_EQ(r.status, 0) << id;
    ASSERT_FALSE(r.screens.empty());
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
  s.remove("TEMPSTOR/count)");

  RunResult r = s.run("assess2", "x");
  EXPECT_EQ(r.status, 3);  // the file never came, so the keys ran out at the second message
  ASSERT_GE(r.screens.size(), 2u);
  EXPECT_EQ(r.screens[0].kind, "key");
  EXPECT_EQ(r.screens[0].at(1), "The file the program was searching for was not found.");
  EXPECT_EQ(r.screens[0].at(2), "Please be sure that the correct disk is in the drive.");
  EXPECT_EQ(r.screens[0].at(3), "Press any key to resume.");
  EXPECT_EQ(r.screens[1].at(4), "The file the program was searching for was not found.");
  EXPECT_FALSE(s.exists("TEMPSTOR/count"));
}

TEST(Assess2Scenario, HandOffFileFoundOnRetry) {
  // Opens: xdisk, xcolor, ssn, then count), strfile and nutrient.
  for (int open : {4, 5, 6}) {
    Scenario s;
    writeAnswers(s, quietAnswers());
    handOff(s, {"kept, whole"}, zeroAmounts());
    RunResult r =
        s.run("assess2", "x", {{"VANTIRO_FAULT", "open:" + std::to_string(open) + ":53"}});
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    ASSERT_EQ(r.screens.size(), 2u);
    EXPECT_EQ(r.screens[0].at(1), "The file the program was searching for was not found.");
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
  EXPECT_EQ(s.read("TEMPSTOR/count"), std::vector<std::string>{" 23 "});
  EXPECT_EQ(s.read("TEMPSTOR/strfile")[0], "kept");
}

TEST(Assess2Scenario, DamagedDataEndWithOneLineNamingTheFile) {
  struct Case {
    std::string label;
    std::string file;  // the file the report names
    void (*damage)(Scenario&);
  };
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
    c.damage(s);
    RunResult r = s.run("assess2", "");
    EXPECT_EQ(r.status, 1) << c.label;
    EXPECT_NE(r.errorOutput.find(c.file), std::string::npos) << c.label << ": " << r.errorOutput;
    // One line names the failure; the lines after it only say where the file is and why.
    const std::string first = r.errorOutput.substr(0, r.errorOutput.find('\n'));
    EXPECT_NE(first.find(c.file), std::string::npos) << c.label << ": " << r.errorOutput;
    EXPECT_NE(r.errorOutput.find("\n  file: " + s.dir() + "/"), std::string::npos) << c.label;
    EXPECT_FALSE(s.exists("TEMPSTOR/count")) << c.label;
  }
}

TEST(Assess2Scenario, FloppyInstallationsShowTheThreePrompts) {
  struct Case {
    std::string xdisk;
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
    RunResult r = s.run("assess2", "abc");
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    ASSERT_EQ(r.screens.size(), 4u);  // three prompts and the end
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
  EXPECT_EQ(r.screens[0].text(), std::string(24, '\n'));
}

// The amounts of a nutrient file as whole numbers (the analysis amounts are all integral).
std::vector<long> amountsOf(const std::vector<std::string>& lines) {
  std::vector<long> out;
  for (const std::string& l : lines) out.push_back(std::stol(l));
  return out;
}

TEST(Assess1ThenAssess2, HandOffFilesHoldAllElevenGroups) {
  Scenario s;
  s.write("TEMPSTOR/SSN", {kId});
  std::map<int, std::string> a = quietAnswers();
  // Findings for the first analysis: bruises and bleeding gums, heavy drinking.
  a[7] = "5";
  a[18] = "5";
  a[10] = "5";
  a[15] = "5";
  // And for the second: diabetes on insulin with hypoglycemia and allergies, a history of
  // schizophrenia with its signs, every riboflavin sign, a few thiamine indicators.
  a[47] = "Y";
  a[50] = "Y";
  a[55] = "Y";
  a[56] = "5";
  a[58] = "Y";
  a[61] = "5";
  a[62] = "5";
  for (int k = 63; k <= 69; ++k) a[k] = "Y";
  a[72] = "Y";
  a[76] = "Y";
  a[26] = "3";
  a[134] = "N";
  writeAnswers(s, a);

  RunResult first = s.run("assess1", "");
  ASSERT_EQ(first.status, 0) << first.errorOutput;
  const std::vector<std::string> earlier = s.read("TEMPSTOR/strfile");
  const std::vector<long> before = amountsOf(s.read("TEMPSTOR/nutrient"));
  ASSERT_EQ(before.size(), 25u);
  ASSERT_EQ(s.read("TEMPSTOR/count)"),
            std::vector<std::string>{" " + std::to_string(earlier.size()) + " "});
  // The name's comma reaches the first analysis's lines; they must come back whole.
  ASSERT_NE(earlier[0].find("Smith, Jo"), std::string::npos);

  RunResult second = s.run("assess2", "");
  ASSERT_EQ(second.status, 0) << second.errorOutput;
  const std::vector<std::string> report = s.read("TEMPSTOR/strfile");
  ASSERT_EQ(report.size(), earlier.size() + 22);
  EXPECT_EQ(s.read("TEMPSTOR/count"),
            std::vector<std::string>{" " + std::to_string(report.size()) + " "});
  EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + earlier.size()), earlier);
  const size_t at = earlier.size();
  EXPECT_EQ(report[at], "*IODINE:  Smith, Jo indicates no iodine insufficiency.");
  EXPECT_EQ(report[at + 3],
            "Smith, Jo reports having hypoglycemia, diabetes and allergies, all of which indicate "
            "a possible chromium deficiency.");
  EXPECT_EQ(report[at + 12],
            "*B COMPLEX DEFICIENCY DERIVED PSYCHOLOGICAL SYMPTOMS:  Smith, Jo reports a history of "
            "schizophrenia and physiological symptoms associated with a thiamine and niacin "
            "deficiency which is correlated with schizophrenia.");
  EXPECT_EQ(
      report[at + 14].rfind("*RIBOFLAVIN (B2):  Smith, Jo reports indications of a severe", 0), 0u);
  EXPECT_EQ(report[at + 18],
            "The thiamine deficiency indicated in the schizophrenia and depression section is "
            "confirmed as follows: occasional palpitations of the heart and flatulence.");

  std::vector<long> expected = before;
  auto raise = [&](std::initializer_list<size_t> lines, long x) {
    for (size_t line : lines) expected[line - 1] = std::max(expected[line - 1], x);
  };
  raise({1, 25}, 1500);  // thiamine, from the B-complex group (P = 4 with a history)
  raise({6}, 1500);      // niacin
  raise({16}, 3000);     // vitamin C
  raise({19}, 50);       // B complex
  raise({2, 20}, 150);   // riboflavin, all seven signs
  expected[23] = 20;     // zinc
  expected[20] = 250;    // chromium, for diabetes
  expected[17] = 10;     // manganese
  expected[16] = 2;      // yeast, two tablespoons
  EXPECT_EQ(amountsOf(s.read("TEMPSTOR/nutrient")), expected);
  EXPECT_EQ(s.read("TEMPSTOR/menopaus"), std::vector<std::string>{"3"});
  EXPECT_EQ(s.read("TEMPSTOR/estrogen"), std::vector<std::string>{"N"});
}

}  // namespace
