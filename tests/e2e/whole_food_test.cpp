// Whole tests of a food intake across the programs: days of food reach the dietary table and
// both reports, with the allowances of the person, through reviews and continued intakes.
#include <gtest/gtest.h>

#include "tests/e2e/whole_data_support.h"

namespace vt::testing::whole_data {
namespace {

// Follows one intake through its hand-off files in the order they are written: the foods and meal
// counts of each day, then the nutrient means, then the printed table. A wrong table can so be
// traced to the first file that differs.
TEST_F(WholeFoodIntakeTest, TwoDaysOfFoodReachTheDietaryTable) {
  takeTest();
  // What meallog leaves for the nutrient calculation.
  EXPECT_EQ(s.read(answerFile("G")), Lines{" 2 "});
  EXPECT_EQ(
      s.read(answerFile("E1")),
      (Lines{foodLine("Milk; whole; 3.3% fat", "140", "1", "a cup"),
             foodLine("Egg; raw", "560", "1", "a single item as sold"),
             foodLine("Loaf; white; enriched; untoasted", "411", "2", "a standard serving")}));
  // The six counts divide the foods of E1 among the meals in order: the first two, milk and egg,
  // belong to breakfast and the third, bread, to lunch. Their sum must equal the number of lines
  // in E1.
  EXPECT_EQ(s.read(answerFile("F1")), (Lines{" 2 ", " 1 ", " 0 ", " 0 ", " 0 ", " 0 "}));
  EXPECT_EQ(s.read(answerFile("E2")), Lines{});
  // Day 2 has no food at all, yet G counts it, so it halves every mean below.
  EXPECT_EQ(s.read(answerFile("F2")), Lines(6, " 0 "));
  // The age is typed first but stands fifth in the record, after two of the woman's answers.
  EXPECT_EQ(s.read(answerFile("FQ")), (Lines{"PAT DOE", "F", "N", "N", "30", "1", "N"}));

  // What the nutrient calculation leaves for the dietary table.
  EXPECT_EQ(s.read(answerFile("N")), Lines{" 2 "});
  // M holds 26 lines for each day, one for each nutrient, so two days give 52.
  EXPECT_EQ(s.read(answerFile("M")).size(), 52u);
  const Lines h = s.read(answerFile("H"));
  // H holds 26 lines for each of the six meals, so 6 * 26 = 156. Nutrient n of meal m is at 26 * m
  // + n, both counted from 0, and calories are nutrient 1.
  ASSERT_EQ(h.size(), 156u);
  // The meal values are means over the days too: breakfast had 220.34 calories on day 1 and none
  // on day 2, which gives 110.17.
  EXPECT_EQ(h[1], " 110.17 ");      // breakfast calories, by the meal counts of F1
  EXPECT_EQ(h[26 + 1], " 66.25 ");  // lunch
  EXPECT_EQ(h[52 + 1], " 0 ");      // supper
  const Lines l = s.read(answerFile("L"));
  ASSERT_EQ(l.size(), 26u);
  // The meals of H add up to this mean: 110.17 + 66.25 = 176.42.
  EXPECT_EQ(l[1], " 176.42 ");  // calories: milk, egg and bread of day 1 over two days
  EXPECT_EQ(l[5], " 216.86 ");  // calcium

  const std::vector<Lines> tables = dietaryTables(s.printedLines());
  // The later checks index into this table, so a missing table has to stop the test here.
  ASSERT_EQ(tables.size(), 1u) << s.printed();
  const Lines& table = tables[0];
  ASSERT_EQ(table.size(), 32u);
  EXPECT_EQ(table[2], "      NUTRIENT      AMOUNT        UNIT         RDA  AMOUNT-RDA");
  const Lines rows = expectedDietaryRows(l, "-1.2");
  for (size_t i = 0; i < 26; ++i) EXPECT_EQ(table[4 + i], rows[i]) << "row " << i + 1;
  EXPECT_EQ(table[5], "      CALORIES         176    CALORIES          NA          NA");
  EXPECT_EQ(table[9], "       CALCIUM         217  MILLIGRAMS         800        -583");

  // The fat share of the calories, from the means as the file holds them.
  const std::string prefix = "Percentage of calories obtained from fat =";
  const std::string& fat = table[31];
  // Both ends are checked before the number is cut out, because substr throws when the line is
  // shorter than the prefix.
  ASSERT_TRUE(fat.starts_with(prefix) && fat.ends_with(" percent.")) << fat;
  // stod skips the leading blank and stops at the word after the number, so the ending need not be
  // cut off.
  const double share = std::stod(fat.substr(prefix.size()));
  EXPECT_NEAR(share, std::stod(l[3]) * 900 / std::stod(l[1]), 0.01);
  // With a fat mean of 0 both sides of the comparison above would be 0 and agree, so this shows
  // that fat really was counted.
  EXPECT_GT(share, 1.0);
}

// The printer output grows with each run, so the tables of the test and of both reviews stand one
// after the other and can be compared with the first.
TEST_F(WholeFoodIntakeTest, ReviewPrintsTheStoredIntakeAgain) {
  takeTest();
  const Lines intake = s.read(answerFile("L"));
  // With the scratch name and age gone, the review cannot lean on what the test left behind and
  // must still print the same table.
  s.remove("TEMPSTOR/xname");
  s.remove("TEMPSTOR/age");
  RunResult r = driver("3\r123456789\r2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The review of 123456789 is complete."), 0);
  EXPECT_EQ(s.read(answerFile("L")), intake);
  std::vector<Lines> tables = dietaryTables(s.printedLines());
  ASSERT_EQ(tables.size(), 2u) << s.printed();
  EXPECT_EQ(tables[1], tables[0]);

  // Without the nutrient files the review calculates them again from the stored intake.
  for (const char* suffix : {"N", "H", "L", "M"}) s.remove(answerFile(suffix));
  driver("3\r123456789\r2\r" + pagesThenLeave());
  // The recalculated means must match the first ones to the last digit, as the whole file is
  // compared.
  EXPECT_EQ(s.read(answerFile("L")), intake);
  tables = dietaryTables(s.printedLines());
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[2], tables[0]);
}

// With both questionnaires answered, no separate food record is kept: the age and the menopause
// answer come from the symptom programs and set the allowances of the dietary table as well.
TEST_F(WholeFoodIntakeTest, BothQuestionnairesGiveTheDietaryTableTheSymptomAnswers) {
  RunResult r =
      driver("1\r" + findingsSymptom1Keys("1") + supplementModeKeys("2") +
             answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("38")) +
             lastQuestionKeys("F", "N") + twoDayIntakeKeys() + "2\r" + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);
  EXPECT_FALSE(s.exists(answerFile("FQ")));
  EXPECT_EQ(s.read(answerFile("CH")), Lines{"1"});
  EXPECT_EQ(s.read("TEMPSTOR/age"), Lines{"38"});
  EXPECT_EQ(s.read("TEMPSTOR/menopaus"), Lines{"3"});
  const Lines printed = s.printedLines();
  expectApproximateTable(printed, approximateRows(" 1500", "-850"));
  const std::vector<Lines> tables = dietaryTables(printed);
  ASSERT_EQ(tables.size(), 1u) << s.printed();
  // The same woman's calcium allowance in both reports: past menopause without estrogen.
  EXPECT_EQ(tables[0][9], "       CALCIUM         217  MILLIGRAMS        1500       -1283");
  const Lines l = s.read(answerFile("L"));
  ASSERT_EQ(l.size(), 26u);
  Lines rows = expectedDietaryRows(l, "-1.2");
  for (size_t i = 0; i < 26; ++i) {
    // The expected rows carry the calcium allowance of 800 that the first test prints; this
    // woman's is 1500, so the row would not match.
    if (i == 5) continue;  // calcium, above
    EXPECT_EQ(tables[0][4 + i], rows[i]) << "row " << i + 1;
  }
}

// A continued intake adds a day to the stored ones, and the means are taken again over all three
// days, the empty second day included.
TEST_F(WholeFoodIntakeTest, ContinuedIntakeAddsADayOfFoodToTheMeans) {
  takeTest();
  // A third day with a cup of whole milk at breakfast, then finished.
  RunResult r = driver("2\r123456789\rx" + std::string("x3\r3\r\r\r") + "\r1" +
                       lines({"7", "2", "12", "3", "6"}) + "\r4" + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The food intake of 123456789 is complete."), 0);
  EXPECT_EQ(s.read(answerFile("G")), Lines{" 3 "});
  EXPECT_EQ(s.read(answerFile("E3")),
            Lines{foodLine("Milk; whole; 3.3% fat", "140", "1", "a cup")});
  EXPECT_EQ(s.read(answerFile("F3")), (Lines{" 1 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "}));
  EXPECT_EQ(s.read(answerFile("E1")).size(), 3u);  // the stored days stay as they were
  EXPECT_EQ(s.read(answerFile("N")), Lines{" 3 "});
  // Three days of 26 nutrients.
  EXPECT_EQ(s.read(answerFile("M")).size(), 78u);
  const Lines l = s.read(answerFile("L"));
  ASSERT_EQ(l.size(), 26u);
  EXPECT_EQ(l[1], " 167.23 ");  // (352.84 + 148.84) / 3
  const std::vector<Lines> tables = dietaryTables(s.printedLines());
  // The first table is still the one printed by the two-day test; the second is that of the
  // continued intake.
  ASSERT_EQ(tables.size(), 2u) << s.printed();
  EXPECT_EQ(tables[1][5], "      CALORIES         167    CALORIES          NA          NA");
  const Lines rows = expectedDietaryRows(l, "-1.2");
  for (size_t i = 0; i < 26; ++i) EXPECT_EQ(tables[1][4 + i], rows[i]) << "row " << i + 1;
}

TEST_F(WholeFoodIntakeTest, PregnantAndNursingGirlGetsHerAllowancesInBothReports) {
  // A pregnant girl before menopause with no findings; both questionnaires.
  const std::string pregnant = symptom1Keys({.year = "1974"}, "1", /*pregnant=*/true);
  RunResult r = driver("1\r" + pregnant + supplementModeKeys("1") + answeredAll(kSymptom2Amounts) +
                       answeredAll(symptom3Amounts("17")) + lastQuestionKeys("F", "N", {"Y"}) +
                       twoDayIntakeKeys() + "2\r" + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);
  EXPECT_EQ(s.read("TEMPSTOR/pregnant"), Lines{"Y"});
  EXPECT_EQ(s.read("TEMPSTOR/nursing"), Lines{"Y"});
  EXPECT_EQ(s.read("TEMPSTOR/age"), Lines{"17"});

  // The last column is the amount less the allowance, as in 500 - 1200 = -700. Calculated numbers
  // that are not negative have a blank where the minus sign would stand. The N for sodium counts
  // as 0, so its whole allowance is missing.
  const ExactRow rows[] = {
      {"     CALCIUM", "500", "MILLIGRAMS", " 1200", "-700"},
      {"        IRON", "18", "MILLIGRAMS", " 45", "-27"},
      {"   MAGNESIUM", "250", "MILLIGRAMS", " 450", "-200"},
      {" PHOSPHOROUS", "125", "MILLIGRAMS", " 1600", "-1475"},
      {"   POTASSIUM", "99", "MILLIGRAMS", " 3050", "-2951"},
      {"      SODIUM", "N", "MILLIGRAMS", " 1800", "-1800"},
      {"        ZINC", "15", "MILLIGRAMS", " 25", "-10"},
      {"   VITAMIN C", "1000", "MILLIGRAMS", " 100", " 900"},
      {"    THIAMINE", "50", "MILLIGRAMS", " 1.6", " 48.4"},
      {"  RIBOFLAVIN", "25", "MILLIGRAMS", " 1.8", " 23.2"},
      {"      NIACIN", "100", "MILLIGRAMS", " 19", " 81"},
      {"  VITAMIN B6", "10", "MILLIGRAMS", " 2.6", " 7.4"},
      {"     FOLACIN", "400", "MICROGRAMS", " 800", "-400"},
      {" VITAMIN B12", "6", "MICROGRAMS", " 4", " 2"},
      {"   VITAMIN A", "5000", "UNITS", " 5000", " 0"},
      {"   VITAMIN D", "400", "UNITS", " 600", "-200"},
      {"   VITAMIN E", "400", "IU", " 11", " 389"},
  };
  const Lines printed = s.printedLines();
  const long title =
      indexOf(printed, "                  FOOD SUPPLEMENTS REPORTED TAKEN BY PAT DOE");
  ASSERT_GE(title, 0) << s.printed();
  size_t at = static_cast<size_t>(title) + 4;
  for (const ExactRow& row : rows) {
    ASSERT_LT(at, printed.size());
    EXPECT_EQ(printed[at++], exactRow(row)) << row.name;
  }

  const std::vector<Lines> tables = dietaryTables(printed);
  ASSERT_EQ(tables.size(), 1u) << s.printed();
  // The allowances must be those of the supplement table above, while the amounts are now the food
  // means. Vitamin D has no row between vitamins A and E here, so its allowance of 600 is checked
  // only above.
  const Lines& t = tables[0];
  EXPECT_EQ(t[9], "       CALCIUM         217  MILLIGRAMS        1200        -983");
  EXPECT_EQ(t[10], "          IRON           1  MILLIGRAMS          45         -44");
  EXPECT_EQ(t[11], "     MAGNESIUM          21  MILLIGRAMS         450        -429");
  EXPECT_EQ(t[12], "   PHOSPHOROUS         178  MILLIGRAMS        1600       -1422");
  EXPECT_EQ(t[13], "     POTASSIUM         224  MILLIGRAMS        3050       -2826");
  EXPECT_EQ(t[14], "        SODIUM         211  MILLIGRAMS        1800       -1589");
  EXPECT_EQ(t[15], "          ZINC           1  MILLIGRAMS          25         -24");
  EXPECT_EQ(t[16], "     VITAMIN C           0  MILLIGRAMS         100        -100");
  // The printed mean is 0, so the difference is the whole allowance.
  EXPECT_EQ(t[17], "      THIAMINE           0  MILLIGRAMS         1.6        -1.6");
  EXPECT_EQ(t[18], "    RIBOFLAVIN         .38  MILLIGRAMS         1.8        -1.8");
  EXPECT_EQ(t[19], "        NIACIN           1  MILLIGRAMS          19         -18");
  EXPECT_EQ(t[20], "    VITAMIN B6           0  MILLIGRAMS         2.6        -2.6");
  EXPECT_EQ(t[21], "       FOLACIN          46  MICROGRAMS         800        -754");
  EXPECT_EQ(t[22], "   VITAMIN B12           1  MICROGRAMS           4          -3");
  EXPECT_EQ(t[23], "     VITAMIN A         333       UNITS        5000       -4667");
  EXPECT_EQ(t[24], "     VITAMIN E           1          IU          11         -10");
}

// The personal record of a food-only test, as set-up keeps it, decides the dietary allowances.
TEST_F(WholeFoodIntakeTest, FoodOnlyRecordsGiveTheAllowancesOfThePerson) {
  struct Case {
    const char* sex;
    const char* facts;  // the keys after the choice: age, then a woman's four answers
    // The expected lines of FQ. A man is not asked the woman's questions: three of their lines
    // hold NA, but the sixth stays empty.
    Lines record;
    // This and the next three fields are whole printed rows, so amount, unit, allowance and
    // difference are checked together.
    const char* calcium;
    const char* iron;
    const char* thiamine;
    const char* vitaminA;
  };
  // The food is the same in every case, so only the allowances can change the rows. The two women
  // of 55 differ only in the last answer, which moves calcium from 1000 to 1500. The first of them
  // types small letters, and the record must still hold capitals.
  const Case cases[] = {
      {"M",
       "45\r",
       {"PAT DOE", "M", "NA", "NA", "45", "", "NA"},
       "       CALCIUM         217  MILLIGRAMS         800        -583",
       "          IRON           1  MILLIGRAMS          10          -9",
       "      THIAMINE           0  MILLIGRAMS         1.4        -1.4",
       "     VITAMIN A         333       UNITS        5000       -4667"},
      {"F",
       "55\rn\rn\r3\ry\r",
       {"PAT DOE", "F", "N", "N", "55", "3", "Y"},
       "       CALCIUM         217  MILLIGRAMS        1000        -783",
       "          IRON           1  MILLIGRAMS          10          -9",
       "      THIAMINE           0  MILLIGRAMS           1          -1",
       "     VITAMIN A         333       UNITS        4000       -3667"},
      {"F",
       "55\rN\rN\r3\rN\r",
       {"PAT DOE", "F", "N", "N", "55", "3", "N"},
       "       CALCIUM         217  MILLIGRAMS        1500       -1283",
       "          IRON           1  MILLIGRAMS          10          -9",
       "      THIAMINE           0  MILLIGRAMS           1          -1",
       "     VITAMIN A         333       UNITS        4000       -3667"},
      {"F",
       "25\rN\rY\r1\rN\r",
       {"PAT DOE", "F", "N", "Y", "25", "1", "N"},
       "       CALCIUM         217  MILLIGRAMS         800        -583",
       "          IRON           1  MILLIGRAMS          45         -44",
       "      THIAMINE           0  MILLIGRAMS         1.6        -1.6",
       "     VITAMIN A         333       UNITS        5000       -4667"},
  };
  for (const Case& c : cases) {
    // Each person gets a scenario of their own; in a shared one the printed tables would pile up
    // and the check for a single table would fail.
    Scenario one;
    one.env["VANTIRO_HOME"] = one.dir();
    RunResult r = one.run("vantiro", "1\r" + foodOnlySetUpKeys({.sex = c.sex}, c.facts) +
                                         twoDayIntakeKeys() + "2\r" + pagesThenLeave());
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    EXPECT_EQ(one.read(answerFile("FQ")), c.record) << c.facts;
    const std::vector<Lines> tables = dietaryTables(one.printedLines());
    // A failed ASSERT ends the whole test, so the remaining people are not tried; the keys in the
    // message tell which case it was.
    ASSERT_EQ(tables.size(), 1u) << c.facts << one.printed();
    EXPECT_EQ(tables[0][9], c.calcium) << c.facts;
    EXPECT_EQ(tables[0][10], c.iron) << c.facts;
    EXPECT_EQ(tables[0][17], c.thiamine) << c.facts;
    EXPECT_EQ(tables[0][23], c.vitaminA) << c.facts;
  }
}

}  // namespace
}  // namespace vt::testing::whole_data
