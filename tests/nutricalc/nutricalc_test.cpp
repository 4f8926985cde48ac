// The nutrient calculation through the automation settings: the intake files of a test in,
// the nutrient files out in the number form, nothing written on a food line it cannot
// count, and the dietary analysis print of what it wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/nutritab/woman_of_30.h"
#include "tests/support/scenario.h"

namespace {

using vt::testing::RunResult;
using vt::testing::Scenario;

const std::string kStem = "VANTDATA/12345678.9";

// A food line in the fixed columns meallog writes.
std::string foodLine(std::string name, std::string code, std::string factor, std::string measure) {
  name.resize(60, ' ');
  code.resize(20, ' ');
  factor.resize(20, ' ');
  return name + code + factor + measure;
}

// Two days: on day 1 a cup of whole milk and a large egg at breakfast, two slices of white
// bread at lunch; nothing on day 2.
void writeTwoDays(Scenario& s, const std::string& eggCode = "560") {
  s.write("TEMPSTOR/SSN", {"123456789"});
  s.write(kStem + "G", {" 2 "});
  s.write(kStem + "E1",
          {foodLine("Milk; whole; 3.3% fat", "140", "1", "a cup"),
           foodLine("Egg; raw", eggCode, "1", "a single item as sold"),
           foodLine("Loaf; white; enriched; untoasted", "411", "2", "a standard serving")});
  s.write(kStem + "F1", {" 2 ", " 1 ", " 0 ", " 0 ", " 0 ", " 0 "});
  s.write(kStem + "E2", {});
  s.write(kStem + "F2", {" 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "});
}

TEST(NutricalcScenario, WritesTheNutrientFilesOfTwoDays) {
  Scenario s;
  writeTwoDays(s);
  RunResult r = s.run("nutricalc", "");
  ASSERT_EQ(r.status, 0) << r.errorOutput;

  EXPECT_EQ(s.read(kStem + "N"), std::vector<std::string>{" 2 "});
  // Calories of day 1 from SR24: milk 61 kcal x 2.44, egg 143 x .5, bread 265 x .5.
  const std::vector<std::string> m = s.read(kStem + "M");
  ASSERT_EQ(m.size(), 52u);
  EXPECT_EQ(m[1], " 352.84 ");
  EXPECT_EQ(m[5], " 433.72 ");  // calcium: 275.72 + 28 + 130 mg
  for (size_t i = 26; i < 52; ++i) EXPECT_EQ(m[i], " 0 ") << "day 2, component " << i - 25;

  const std::vector<std::string> h = s.read(kStem + "H");
  ASSERT_EQ(h.size(), 156u);
  EXPECT_EQ(h[1], " 110.17 ");      // breakfast, mean over both days
  EXPECT_EQ(h[26 + 1], " 66.25 ");  // lunch
  EXPECT_EQ(h[2 * 26 + 1], " 0 ");  // supper
  EXPECT_EQ(h[5 * 26 + 1], " 0 ");  // evening snacks

  const std::vector<std::string> l = s.read(kStem + "L");
  ASSERT_EQ(l.size(), 26u);
  EXPECT_EQ(l[1], " 176.42 ");  // calories
  EXPECT_EQ(l[2], " 9.27 ");    // protein: the two slot records 6.98 and 2.29 summed
  EXPECT_EQ(l[5], " 216.86 ");  // calcium
  EXPECT_EQ(l[25], " 0 ");      // alcohol
  // Every line in the file number form.
  for (const auto& file : {m, h, l})
    for (const std::string& line : file) {
      ASSERT_GE(line.size(), 3u);
      EXPECT_TRUE(line.front() == ' ' && line.back() == ' ') << "[" << line << "]";
    }
}

TEST(NutricalcScenario, UnknownCodeNamesDayAndLineAndWritesNothing) {
  Scenario s;
  writeTwoDays(s, "999");
  s.write(kStem + "L", {" 1 "});  // from an earlier calculation
  RunResult r = s.run("nutricalc", "");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errorOutput.find("Day 1, line 2: unknown food code \"999\" for \"Egg; raw\""),
            std::string::npos)
      << r.errorOutput;
  EXPECT_TRUE(r.last().contains("Day 1, line 2: unknown food code"));
  EXPECT_FALSE(s.exists(kStem + "N"));
  EXPECT_FALSE(s.exists(kStem + "M"));
  EXPECT_FALSE(s.exists(kStem + "H"));
  EXPECT_EQ(s.read(kStem + "L"), std::vector<std::string>{" 1 "});
}

TEST(NutricalcScenario, UnknownMeasureAndCountMismatchAreRefused) {
  {
    Scenario s;
    writeTwoDays(s);
    s.write(kStem + "E2", {foodLine("Beer", "529", "1", "a pitcher")});
    s.write(kStem + "F2", {" 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 1 "});
    RunResult r = s.run("nutricalc", "");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.errorOutput.find("Day 2, line 1: unknown measure \"a pitcher\""), std::string::npos)
        << r.errorOutput;
    EXPECT_FALSE(s.exists(kStem + "N"));
  }
  {
    Scenario s;
    writeTwoDays(s);
    s.write(kStem + "F1", {" 2 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "});  // three lines
    RunResult r = s.run("nutricalc", "");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.errorOutput.find("Day 1: the meal counts name 2 foods"), std::string::npos)
        << r.errorOutput;
    EXPECT_FALSE(s.exists(kStem + "N"));
  }
}

TEST(NutricalcScenario, MissingFileIsThePlatformsErrorReport) {
  Scenario s;
  writeTwoDays(s);
  s.remove(kStem + "E2");
  RunResult r = s.run("nutricalc", "");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errorOutput.find("(error 53)"), std::string::npos) << r.errorOutput;
  EXPECT_FALSE(s.exists(kStem + "N"));
}

TEST(NutricalcScenario, NoDaysWritesZeroMeansAndNoDayRecords) {
  Scenario s;
  s.write("TEMPSTOR/SSN", {"123456789"});
  s.write(kStem + "G", {" 0 "});
  RunResult r = s.run("nutricalc", "");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(s.read(kStem + "N"), std::vector<std::string>{" 0 "});
  EXPECT_TRUE(s.read(kStem + "M").empty());
  EXPECT_EQ(s.read(kStem + "H"), std::vector<std::string>(156, " 0 "));
  EXPECT_EQ(s.read(kStem + "L"), std::vector<std::string>(26, " 0 "));
}

// The personal scratch files and the choice record nutritab reads: a woman of 30.
void writePersonalData(Scenario& s) {
  s.write("TEMPSTOR/xprntcod", {"1"});
  vt::testing::writeWomanOf30(s);
  s.write(kStem + "CH", {"1"});
}

// The first screen of nutritab's table shows the means of the two-day fixture: 176.42 kcal
// and 216.86 mg calcium a day, against the allowance of a woman of 30.
void expectTwoDayTable(Scenario& s) {
  writePersonalData(s);
  RunResult r = s.run("nutritab", "abc");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_FALSE(r.screens.empty());
  const auto& table = r.screens[0];
  EXPECT_TRUE(table.contains("      CALORIES         176    CALORIES          NA          NA"))
      << table.text();
  EXPECT_TRUE(table.contains("       CALCIUM         217  MILLIGRAMS         800        -583"))
      << table.text();
}

// What nutritab prints from the files nutricalc wrote.
TEST(NutricalcScenario, NutritabShowsTheCalculatedMeans) {
  Scenario s;
  writeTwoDays(s);
  ASSERT_EQ(s.run("nutricalc", "").status, 0);
  expectTwoDayTable(s);
}

// The whole path: the same two days typed into meallog, then nutricalc, then nutritab.
TEST(NutricalcScenario, MeallogThenNutricalcThenNutritab) {
  Scenario s;
  s.write("TEMPSTOR/SSN", {"123456789"});
  s.write("TEMPSTOR/CHOICE", {"1"});
  s.write("TEMPSTOR/xname", {"JANE DOE"});
  s.write("TEMPSTOR/sex", {"F"});
  // Two days, three meals a day, past the instruction screens; then, each after the daily
  // reminder and a menu choice: a cup of whole milk and a large egg as sold at breakfast,
  // two servings of white bread at lunch; then the next day, and finished.
  std::string keys = "2\r3\r\r\r";
  keys += "\r1" + vt::testing::lines({"7", "2", "12", "3", "6"});
  keys += "\r1" + vt::testing::lines({"11", "4", "7", "7", "6"});
  keys += "\r21" + vt::testing::lines({"3", "1", "11", "6", "8"});
  keys += "\r34";
  RunResult meallog = s.run("meallog", keys);
  ASSERT_EQ(meallog.status, 0) << meallog.errorOutput;
  ASSERT_EQ(s.read(kStem + "G"), std::vector<std::string>{" 2 "});

  RunResult calc = s.run("nutricalc", "");
  ASSERT_EQ(calc.status, 0) << calc.errorOutput;
  EXPECT_EQ(s.read(kStem + "N"), std::vector<std::string>{" 2 "});
  const std::vector<std::string> l = s.read(kStem + "L");
  ASSERT_EQ(l.size(), 26u);
  EXPECT_EQ(l[1], " 176.42 ");
  expectTwoDayTable(s);
}

}  // namespace
