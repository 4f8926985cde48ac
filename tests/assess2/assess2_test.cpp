// The second analysis program through the automation settings: the hand-off files of the first
// analysis put in place (or written by it), the answers of a test, and the files it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/assess2/assess2_fixture.h"

namespace vt::testing::assess2 {
namespace {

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
}  // namespace vt::testing::assess2
