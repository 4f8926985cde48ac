// Whole tests of a food intake across the programs: a backed-up test reviews as before, foods
// sharing a code keep their own nutrients, and the allowances of menopause, estrogen therapy and
// the Dietary Reference Intakes reach both reports.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "tests/e2e/whole_data_support.h"

namespace vt::testing::whole_data {
namespace {

TEST_F(WholeFoodIntakeTest, BackedUpAndRetrievedTestReviewsAsBefore) {
  driver("1\r" + findingsSymptom1Keys("1") + supplementModeKeys("1") +
         answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("38")) +
         lastQuestionKeys("F", "N") + twoDayIntakeKeys() + "2\r" + "2\r" + pagesThenLeave());
  const std::string first = s.printed();
  const char* suffixes[] = {"A1", "B1", "C1", "D1", "A2", "B2", "C2", "D2", "A3", "B3",
                            "C3", "D3", "A4", "A5", "CH", "E1", "E2", "F1", "F2", "G",
                            "N",  "H",  "L",  "M",  "P1", "P2", "P3", "P4"};
  // Read before the backup, which takes the answer files away; later there would be nothing to
  // hold the retrieved ones against.
  std::vector<std::string> stored;
  for (const char* suffix : suffixes) stored.push_back(s.readRaw(answerFile(suffix)));

  // Writing a file under backup makes the directory exist before the program is given its path.
  s.writeRaw("backup/.keep", "");
  driver("5\r123456789\r" + s.dir() + "/backup\rY\rN\r \r8\r");
  // The backup moves the files rather than copying them, so both places are checked. The number is
  // split after its eighth digit and the suffix joins the ninth: 123456789 with A1 is kept as
  // 12345678.9A1.
  for (const char* suffix : suffixes) {
    EXPECT_FALSE(s.exists(answerFile(suffix))) << suffix;
    EXPECT_TRUE(s.exists("backup/12345678.9" + std::string(suffix))) << suffix;
  }
  // Retrieval takes the path first and the number second, the reverse of the backup's keys above.
  driver("4\r" + s.dir() + "/backup\r123456789\r \r8\r");
  for (size_t i = 0; i < std::size(suffixes); ++i)
    EXPECT_EQ(s.readRaw(answerFile(suffixes[i])), stored[i]) << suffixes[i];

  // The retrieved test, reviewed in a fresh scratch state, prints both reports as before.
  for (const char* name : {"SSN", "strfile", "nutrient", "count", "menopaus", "estrogen", "age",
                           "sex", "xname", "pregnant", "nursing"})
    s.remove("TEMPSTOR/" + std::string(name));
  // The printout grows from one driver call to the next. Left in place, it would hold the earlier
  // reports followed by the new ones and could not equal first.
  s.remove("printer.txt");
  // No questionnaire or food answers are sent here, so both reports have to come from the
  // retrieved files.
  driver("3\r123456789\r2\r2\r" + pagesThenLeave());
  EXPECT_EQ(s.printed(), first);
}

// Two foods of the catalog share the code 441; each reaches the dietary table with its own
// nutrients, one standard serving at breakfast of a single day.
TEST_F(WholeFoodIntakeTest, FoodsSharingACodeKeepTheirOwnNutrients) {
  struct Case {
    Lines selection;  // category, subgroups, food, measure, amount
    const char* name;
    const char* calories;
    const char* protein;
    const char* caloriesRow;
  };
  // The selections differ in length because the steak lies one subgroup deeper: 8, 2, 16 is
  // category, subgroup and food, while 11, 1, 1, 13 has two subgroups. The printed row rounds what
  // L keeps with decimals, so 100.2 becomes 100 and 234.6 becomes 235.
  const Case cases[] = {
      {{"8", "2", "16", "6", "6"},
       "Pie crust; separate",
       " 100.2 ",
       " 1.34 ",
       "      CALORIES         100    CALORIES          NA          NA"},
      {{"11", "1", "1", "13", "6", "6"},
       "Steak; Porterhouse",
       " 234.6 ",
       " 20.37 ",
       "      CALORIES         235    CALORIES          NA          NA"},
  };
  for (const Case& c : cases) {
    Scenario one;
    // This run does not pass through the fixture's driver, so the home is pointed here at the
    // scenario's own directory, where the files read below are looked for.
    one.env["VANTIRO_HOME"] = one.dir();
    RunResult r = one.run("vantiro", "1\r" + foodOnlySetUpKeys("123456789") + "1\r3\r\r\r" + "\r1" +
                                         lines(c.selection) + "\r4" + "2\r" + pagesThenLeave());
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    // The stored line carries the same 441 in both cases and differs only in the name, so a lookup
    // by code alone would give both foods the same nutrients and fail one case.
    EXPECT_EQ(one.read(answerFile("E1")),
              Lines{foodLine(c.name, "441", "1", "a standard serving")});
    const Lines l = one.read(answerFile("L"));
    ASSERT_EQ(l.size(), 26u);
    EXPECT_EQ(l[1], c.calories) << c.name;
    EXPECT_EQ(l[2], c.protein) << c.name;
    const std::vector<Lines> tables = dietaryTables(one.printedLines());
    ASSERT_EQ(tables.size(), 1u) << c.name;
    EXPECT_EQ(tables[0][5], c.caloriesRow) << c.name;
  }
}

// The second call adds a third day to a finished test, with the cup of milk of day 1 chosen again.
// It sends no symptom answers, so the name, age, menopause and estrogen values checked below must
// survive from the first call's keys.
TEST_F(WholeFoodIntakeTest, ContinuedIntakeOfBothQuestionnairesKeepsTheSymptomAnswers) {
  driver("1\r" + findingsSymptom1Keys("1") + supplementModeKeys("2") +
         answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("38")) +
         lastQuestionKeys("F", "N") + twoDayIntakeKeys() + "2\r" + "2\r" + pagesThenLeave());
  RunResult r = driver("2\r123456789\rx" + std::string("x3\r3\r\r\r") + "\r1" +
                       lines({"7", "2", "12", "3", "6"}) + "\r4" + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The food intake of 123456789 is complete."), 0);
  EXPECT_EQ(s.read("TEMPSTOR/CHOICE"), Lines{"1"});
  EXPECT_EQ(s.read("TEMPSTOR/xname"), Lines{"PAT DOE"});
  EXPECT_EQ(s.read("TEMPSTOR/age"), Lines{"38"});
  EXPECT_EQ(s.read("TEMPSTOR/menopaus"), Lines{"3"});
  EXPECT_EQ(s.read("TEMPSTOR/estrogen"), Lines{"N"});
  const std::vector<Lines> tables = dietaryTables(s.printedLines());
  // The first call's table is still in the printout, so index 1 is the table of the continued
  // intake, averaged over three days.
  ASSERT_EQ(tables.size(), 2u) << s.printed();
  EXPECT_EQ(tables[1][5], "      CALORIES         167    CALORIES          NA          NA");
  // (433.72 + 275.72) / 3 mg against the allowance past menopause without estrogen.
  EXPECT_EQ(tables[1][9], "       CALCIUM         236  MILLIGRAMS        1500       -1264");
}

// Menopause (answer 26) and estrogen therapy (134) of a woman of 38 reach both reports'
// calcium allowance, through the second analysis program's scratch files.
TEST_F(WholeFoodIntakeTest, MenopauseAndEstrogenGiveTheCalciumAllowanceOfBothReports) {
  struct Case {
    const char* menopause;
    const char* estrogen;
    const char* supplementRow;  // allowance and difference against the median 650
    const char* dietaryRow;
  };
  // The food is the same each time, a calcium mean of 433.72 / 2 = 216.86, printed as 217, so only
  // the allowance moves the difference: 217 - 800 = -583. The last two cases differ in estrogen
  // alone, which proves that this answer is read: 1000 with it, 1500 without.
  const Case cases[] = {
      {"1", "N", " 800", "       CALCIUM         217  MILLIGRAMS         800        -583"},
      {"2", "Y", " 1000", "       CALCIUM         217  MILLIGRAMS        1000        -783"},
      {"3", "Y", " 1000", "       CALCIUM         217  MILLIGRAMS        1000        -783"},
      {"3", "N", " 1500", "       CALCIUM         217  MILLIGRAMS        1500       -1283"},
  };
  for (const Case& c : cases) {
    // A fresh scenario keeps earlier cases out of the printout; indexOf returns the first title it
    // meets, which would otherwise be that of an earlier case.
    Scenario one;
    one.env["VANTIRO_HOME"] = one.dir();
    RunResult r = one.run(
        "vantiro", "1\r" + findingsSymptom1Keys("1", "PAT DOE", "123456789", c.menopause) +
                       supplementModeKeys("2") + answeredAll(kSymptom2Classes) +
                       answeredAll(symptom3Classes("38")) + lastQuestionKeys("F", c.estrogen) +
                       twoDayIntakeKeys() + "2\r" + "2\r" + pagesThenLeave());
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    const std::string what = std::string(c.menopause) + "/" + c.estrogen;
    EXPECT_EQ(one.read("TEMPSTOR/menopaus"), Lines{c.menopause}) << what;
    EXPECT_EQ(one.read("TEMPSTOR/estrogen"), Lines{c.estrogen}) << what;
    const Lines printed = one.printedLines();
    const long title = indexOf(printed, "         APPROXIMATE FOOD SUPPLEMENTS TAKEN BY PAT DOE");
    ASSERT_GE(title, 0) << what;
    // stoi skips the leading blank of the number form: " 800" gives 650 - 800 = -150.
    const int difference = 650 - std::stoi(c.supplementRow);
    // Calcium is the first row, five lines below the title. The pointer from c_str() is good only
    // until this statement ends, which is enough because approximateRow copies the text into its
    // result; a row kept in a variable would dangle.
    EXPECT_EQ(printed[static_cast<size_t>(title) + 5],
              approximateRow({"     CALCIUM", "401 and 900", "650", "MILLIGRAMS", c.supplementRow,
                              signedWhole(difference).c_str()}))
        << what;
    const std::vector<Lines> tables = dietaryTables(printed);
    ASSERT_EQ(tables.size(), 1u) << what;
    EXPECT_EQ(tables[0][9], c.dietaryRow) << what;
  }
}

// With the installation set to the Dietary Reference Intakes, both questionnaires: the woman of
// 38 gets the values of women 31 to 50 in both reports, their notes, and the page of the
// drinking regimen's amounts above her upper levels, her food counted where a level counts it.
TEST_F(WholeFoodIntakeTest, ReferenceIntakesAndUpperLevelsAcrossBothReports) {
  // The setting has to be in place before the driver starts, since the expected allowances of both
  // reports depend on it.
  s.write("xrda", {"DRI"});
  RunResult r =
      driver("1\r" + findingsSymptom1Keys("1") + supplementModeKeys("2") +
             answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("38")) +
             lastQuestionKeys("F", "N") + twoDayIntakeKeys() + "2\r" + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);
  const Lines printed = s.printedLines();

  expectApproximateTable(
      printed, {
                   {"     CALCIUM", "401 and 900", "650", "MILLIGRAMS", " 1000", "-350"},
                   {"        IRON", "11 and 40", "25", "MILLIGRAMS", " 18", " 7"},
                   {"   MAGNESIUM", "201 and 400", "300", "MILLIGRAMS", " 320", "-20"},
                   {" PHOSPHOROUS", "121 and 200", "160", "MILLIGRAMS", " 700", "-540"},
                   {"   POTASSIUM", "71 and 120", "95", "MILLIGRAMS", " 2600", "-2505"},
                   {"      SODIUM", "1501 and 2500", "2000", "MILLIGRAMS", " 1500", " 500"},
                   {"        ZINC", "11 and 40", "25", "MILLIGRAMS", " 8", " 17"},
                   {"   VITAMIN C", "901 and 1500", "1200", "MILLIGRAMS", " 75", " 1125"},
                   {"    THIAMINE", "11 and 40", "25", "MILLIGRAMS", " 1.1", " 23.9"},
                   {"  RIBOFLAVIN", "1 and 10", "5", "MILLIGRAMS", " 1.1", " 3.9"},
                   {"      NIACIN", "41 and 70", "55", "MILLIGRAMS", " 14", " 41"},
                   {"  VITAMIN B6", "1 and 10", "5", "MILLIGRAMS", " 1.3", " 3.7"},
                   {"     FOLACIN", "201 and 400", "300", "MICROGRAMS", " 400", "-100"},
                   {" VITAMIN B12", "11 and 40", "25", "MICROGRAMS", " 2.4", " 22.6"},
                   {"   VITAMIN A", "1001 and 5000", "3000", "UNITS", " 2331", " 669"},
                   {"   VITAMIN D", "501 and 1000", "750", "UNITS", " 600", " 150"},
                   {"   VITAMIN E", "300 and 499", "400", "IU", " 22.35", " 377.65"},
               });
  const char* const notes[] = {
      "        The above figures are Dietary Reference Intakes: either Recommended",
      "        Dietary Allowances (RDA) for sex, age and other factors, or where no",
      "        RDA exists, Adequate Intakes (AI) set by the Food and Nutrition Board."};
  const long tableNotes = indexOf(printed, notes[0]);
  ASSERT_GE(tableNotes, 0);
  EXPECT_EQ(printed[static_cast<size_t>(tableNotes) + 2], notes[2]);
  // The note about 'Safe and Adequate' values must not appear beside the Reference Intakes notes;
  // -1 means that no line equals it.
  EXPECT_EQ(indexOf(printed,
                    "        they are 'Safe and Adequate' values established by a "
                    "national committee."),
            -1);

  // The upper-level page follows the recommendations, page 2 after an approximate table.
  const long levels =
      indexOf(printed, "              AMOUNTS ABOVE AN UPPER INTAKE LEVEL FOR PAT DOE");
  // This also proves that the upper-level title was found: a missing title gives -1, which is
  // never greater than another result of indexOf. The subscripts built on levels below rely on
  // that.
  ASSERT_GT(levels, indexOf(printed, kRecommendationTitle));
  EXPECT_EQ(nextPageNumber(printed, indexOf(printed, kRecommendationTitle)), " 1");
  EXPECT_EQ(nextPageNumber(printed, levels), " 2");
  // The two files order their nutrients differently, so every sum below needs its own pair of
  // indexes: vitamin C is nutrient[15] but l[12], calcium nutrient[3] but l[5].
  const Lines nutrient = s.read("TEMPSTOR/nutrient");
  const Lines l = s.read(answerFile("L"));
  ASSERT_EQ(nutrient.size(), 25u);
  ASSERT_EQ(l.size(), 26u);
  // Drops the trailing blank of a stored number, so " 6000 " becomes " 6000" and the right
  // alignment puts its last digit at the column's edge.
  auto figure = [](const std::string& fileText) { return fileText.substr(0, fileText.size() - 1); };
  // Adds supplement and food amounts at seven significant digits without trailing zeros, behind
  // the blank that stands for a plus sign: " 6000 " and " 1.5 " would give " 6001.5".
  auto sum = [](const std::string& a, const std::string& b) {
    std::ostringstream out;
    out << " " << std::setprecision(7) << std::stod(a) + std::stod(b);
    return out.str();
  };
  auto row = [](const std::string& name, const std::string& recommended,
                const std::string& withFood, const std::string& level, const std::string& unit) {
    return rightAligned(name, 16) + rightAligned(recommended, 14) + rightAligned(withFood, 12) +
           rightAligned(level, 13) + "  " + unit;
  };
  EXPECT_EQ(nutrient[15], " 6000 ");  // the drinking regimen's vitamin C, against 2000
  // Where the third column says alone, only the supplement is held against the level, so no food
  // amount is added. The empty string at the end requires a blank line after magnesium, so a
  // further nutrient there would fail the test.
  const Lines expected = {
      row("Vitamin A", figure(nutrient[22]), "alone", " 9990", "Units"),
      row("Vitamin C", figure(nutrient[15]), sum(nutrient[15], l[12]), " 2000", "Milligrams"),
      row("Niacin", figure(nutrient[5]), "alone", " 35", "Milligrams"),
      row("Vitamin B6", figure(nutrient[8]), sum(nutrient[8], l[16]), " 100", "Milligrams"),
      row("Calcium", figure(nutrient[3]), sum(nutrient[3], l[5]), " 2500", "Milligrams"),
      row("Magnesium", figure(nutrient[2]), "alone", " 350", "Milligrams"),
      "",
  };
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(printed[static_cast<size_t>(levels) + 4 + i], expected[i]) << "row " << i + 1;

  // The dietary table: the same woman's values, the same notes.
  const std::vector<Lines> tables = dietaryTables(printed);
  ASSERT_EQ(tables.size(), 1u) << s.printed();
  // Differences start from the rounded mean, also where the allowance has decimals: vitamin E
  // prints 1 - 22.35 = -21.35.
  EXPECT_EQ(tables[0][9], "       CALCIUM         217  MILLIGRAMS        1000        -783");
  EXPECT_EQ(tables[0][10], "          IRON           1  MILLIGRAMS          18         -17");
  EXPECT_EQ(tables[0][13], "     POTASSIUM         224  MILLIGRAMS        2600       -2376");
  EXPECT_EQ(tables[0][23], "     VITAMIN A         333       UNITS        2331       -1998");
  EXPECT_EQ(tables[0][24], "     VITAMIN E           1          IU       22.35      -21.35");
  // The same notes stand under the supplement table too; searching from the upper-level page on
  // skips that earlier copy.
  const long dietaryNotes = indexOf(printed, notes[0], static_cast<size_t>(levels));
  // Counted from the title: 4 heading lines, 26 nutrients and 2 closing lines make the block
  // dietaryTables cuts out, and 3 more lines come before the notes.
  EXPECT_EQ(dietaryNotes, indexOf(printed, tables[0][0]) + 4 + 26 + 2 + 3);
}

}  // namespace
}  // namespace vt::testing::whole_data
