// The first analysis program through the automation settings: the answers in VANTDATA, and the
// report and amounts it hands off in TEMPSTOR.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/assess1/assess1_fixture.h"

namespace vt::testing::assess1 {
namespace {

// The report of the answers of FindingsReachTheReportAndTheAmounts, a man of 67.
std::vector<std::string> findingsReport() {
  // Each pair gives a zero-based index in the 69-line report and the text expected there. The
  // blocks start at 0 (vitamin C), 10 (alcohol), 19 (calcium), 31 (vitamin E), 53 (iron) and 56
  // (sodium), so one line more or less in a block shifts every later index. Indexes that are left
  // out, such as 8, 12 and 64 to 68, have no text stated here. Spacing counts, because the lines
  // are compared exactly: keep the leading blanks and the two spaces in "He is  67 years old".
  // That number is answer 112 of the test that uses this list.
  return reportOf(
      69,
      {
          {0,
           "*VITAMIN C:  Smith, Jane indicates a serious vitamin C deficiency in spite of "
           "taking vitamin C supplements."},
          {1,
           "  Absorption may be poor or an unusually high need may exist.  If stomach acid "
           "checks low, suggest 300 mg betaine HCL + pepsin  with each meal."},
          {2,
           "Low stomach acid is frequently caused by low thiamine, suggest 100 mg thiamine "
           "with each meal plus one 50 series B complex daily.  Check stomach HCL level in two "
           "weeks."},
          {3,
           "He bruises every two or three weeks, and his gums bleed occasionally throughout "
           "the day.  He takes vitamin C  supplements in the amount of 251 to 1000 milligrams "
           "per day."},
          {4,
           "A vitamin C deficiency of the indicated magnitude is often accompanied by gum "
           "disease, poor healing of wounds and porous bones, due to the resulting collagen "
           "deficiency."},
          {5,
           "Vitamin A and niacin are frequently required as well as vitamin C in order to "
           "reverse the gum disease."},
          {6,
           "  If a low stomach acidity is found, absorption of all trace minerals, including "
           "calcium, has also been impaired."},
          {7,
           "The recommended daily allowance (RDA) for vitamin C established by the FDA is 60 "
           "milligrams.  A megavitamin amount is one gram for every 40 pounds of body weight "
           "per day when not under stress, and more on stressful days."},
          {9,
           "If megavitamin doses are preferred, this regimen should be entered gradually over "
           "a period of about one month.  Diarrhea accompanies an excess of vitamin C and is "
           "removed by reducing the intake."},
          {10, "*ALCOHOL:  Smith, Jane says he is a moderate drinker, or a reformed alcoholic."},
          {11, "He reports that his work and family life are occasionally affected by alcohol."},
          {14,
           "  A moderate nutritional regimen would include daily supplements of 20,000 IU of "
           "Vitamin A, 1,000 IU of D, 200 mg of C, 4 mg of B1, 4 mg of B2, 40 mg of B3, 6 mg "
           "of B6, 40 mg of Pantothenate, 10 mcg of B12, 200 mg of inositol,"},
          {15,
           " 200 mg of choline, 200 IU of E, 300 mg of calcium, 150 mg of magnesium, 1 mg of "
           "copper, 10 mg of iron, 1 mg of manganese 5 mg of zinc and 2 grams of glutamine."},
          {16,
           "  A more rigorous regimen is recommended consisting of 1000 mg of niacinamide, 25 "
           "mg of B6, 500 mg of magnesium carbonate, 1000 mg of calcium, 2000 mg of C, 100 mg "
           "each of B1, B2, B6, folic acid and pantothenic acid taken with each meal."},
          {17,
           "  This regimen should be followed for at least two months, then reduced slowly "
           "over a further two months, after which a strong supplement program should be "
           "continued."},
          {18,
           "  Although nutritional supplements will help considerably, Smith, Jane should seek "
           "counselling for his alcohol problem.  Supplement recommendations are summarized in "
           "the table of Daily Supplement Recommendations."},
          {19,
           "*CALCIUM, MAGNESIUM & VITAMIN D:  Smith, Jane indicates a mild calcium "
           "insufficiency and has migraine headaches."},
          {21,
           "He also has the behavioral indices of a severe magnesium deficiency which is "
           "seriously impairing mental functioning."},
          {25,
           "Calcium and magnesium between Smith, Jane's migraine headache attacks will reduce "
           "the severity of the pain.  Suggest 25 mg of B6 (plus a good B complex), 1000 mg of "
           "calcium and 500 mg of magnesium daily."},
          {30,
           "He reports past or present calcium deposits in his soft tissue.  See the section "
           "on vitamin E for this analysis."},
          {31,
           "*VITAMIN E:  Smith, Jane indicates the results of a serious past or present "
           "vitamin E deficiency and he is taking a moderate amount of vitamin E.  Check for "
           "the use of water soluble vitamin A or rancid oils in the diet."},
          {32,
           "The manifestations of deficiency are calcium deposits in the muscles "
           "(scleroderma), and angina."},
          {40,
           "His angina pectoris pain may be relieved by the improved oxygen absorption "
           "resulting from an intake of vitamin E.  Suggest 400 IU per day."},
          {43,
           "The calcium deposits in his soft tissues are probably the result of the diet being "
           "out of balance with the 2:1 calcium:magnesium ratio and/or there is a vitamin E "
           "deficiency, or vitamin D excess."},
          {44,
           "He reports that he takes from 100 to 299 IU per day of vitamin E, and that he "
           "takes more than 30000 IU per day of vitamin D."},
          {45,
           "The amount of vitamin D could be one source of the problem, especially if it is "
           "synthetic vitamin D, if there is a calcium/magnesium imbalance, or if there is "
           "insufficient vitamin E."},
          {47,
           "He is  67 years old this year and indicates some mental confusion.  Vitamin E "
           "increases alertness in the elderly by increasing the utilization of choline."},
          {48,
           "Because of his high blood pressure he should not take more than 150 IU.  Begin "
           "with 100 IU; raise to 150 in 25 IU increments at six week intervals."},
          {50,
           "General information about vitamin E:  Muscular dystrophy appears to be the result "
           "of an E deficiency, but is reversible only in the early stages.  Iron and vitamin "
           "E should be taken 8 to 12 hours apart."},
          {51,
           "Otherwise, the iron will destroy the vitamin E.  A flexible rule for vitamin E "
           "dosage is 200 IU per day plus 100 IU for each tablespoon of oil in the diet."},
          {52,
           "Water soluble and water miscible vitamin A destroys large quantities of vitamin E, "
           "after which the vitamin A loses its effectiveness.  Use that type of vitamin A "
           "externally only."},
          {53,
           "*IRON:  Smith, Jane indicates a possibly very severe iron deficiency.  He should "
           "have a blood check."},
          {54,
           "  Anemic people frequently have insufficient HCL in their stomachs to absorb the "
           "iron."},
          {55,
           "  If low HCL persists after anemia is corrected, add 100 mg thiamine with each "
           "meal plus one 50 mg B complex per day.  Check HCL again in two weeks."},
          {56,
           "*SODIUM, POTASSIUM AND CHLORINE:  Smith, Jane's responses indicated no problem in "
           "his sodium/potassium balance, except for high blood pressure, which could be a "
           "sign of excess sodium or insufficient potassium."},
          {62,
           "As a general rule an individual should consume five grams of potassium per day "
           "plus five grams for each teaspoon of sodium chloride.  A teaspoon of potassium "
           "chloride provides four grams of potassium."},
          {63,
           "Many fruits and vegetables are rich in potassium, but boiling destroys it.  Eat "
           "more raw fruits and vegetables, and take potassium chloride as required."},
      });
}

// The baseline case: healthyAnswers() is used with no replacements, so whatever the report and the
// amounts hold here comes from the program's texts for a person without findings. The report has
// 63 lines, against 69 in the two tests with findings, so its length depends on the answers and a
// reader has to take it from the count file.
TEST(Assess1Scenario, HealthyPersonGivesTheFullEmptyReport) {
  Scenario s;
  // The identification number has to be in place before the run, since it leads the program to the
  // answer files. putTest gets no file name below, so its default names must go on matching this
  // number.
  s.write("TEMPSTOR/SSN", {"123456789"});
  putTest(s, healthyAnswers());
  // The second argument holds the key presses. None are supplied, so the program has to reach its
  // end without asking for a key.
  RunResult r = s.run("assess1", "");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_EQ(r.screens.size(), 1u);  // no key wait on a hard disk
  // The sentence is split over rows 9 and 10, so both rows are needed to check it. As only one
  // screen was recorded, this also shows that the message is still standing when the program ends.
  EXPECT_EQ(r.last().at(9),
            "Please be patient.  The analysis takes a few seconds to a few minutes,");
  EXPECT_EQ(r.last().at(10), "depending on your computer's speed.");

  // The closing parenthesis belongs to the file name. The second analysis reads "count)" and
  // writes its own total to "count", so the two names must not be merged. The number is stored
  // with a blank on each side, and the comparison includes both blanks.
  EXPECT_EQ(s.read("TEMPSTOR/count)"), std::vector<std::string>{" 63 "});
  EXPECT_EQ(s.read("TEMPSTOR/strfile"), healthyReport());
  // Without findings no supplement is suggested, yet the amounts file is still written in full,
  // because the second analysis reads it whatever the first one found.
  EXPECT_EQ(s.read("TEMPSTOR/nutrient"), zeros());
}

TEST(Assess1Scenario, FindingsReachTheReportAndTheAmounts) {
  Scenario s;
  s.write("TEMPSTOR/SSN", {"S12345678"});
  // Each pair replaces one healthy answer, by answer number; the numbers not listed keep their
  // healthy value. Some replacements can be seen directly in the report: 3 = M gives "He" and
  // "his", and 112 = 67 gives the age in the vitamin E block. Changing an answer here therefore
  // means going through findingsReport() and the amounts below as well.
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
  // The answer files are named after the identification number, with a dot after its eighth
  // character: S12345678 becomes S1234567.8. The name is passed explicitly because this number
  // differs from the one in the other tests, and it must change together with the SSN line above.
  // The letter at the front also shows that the number need not consist of digits alone.
  putTest(s, a, "VANTDATA", "S1234567.8");
  RunResult r = s.run("assess1", "");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // Vitamin C 10 lines (bruising line), alcohol 9, calcium 12, vitamin E 22, iron 3, sodium 13.
  EXPECT_EQ(s.read("TEMPSTOR/count)"), std::vector<std::string>{" 69 "});
  // Compares the whole report at once, so a line that slips from index 44 to 45 fails just as a
  // changed word does.
  EXPECT_EQ(s.read("TEMPSTOR/strfile"), findingsReport());

  // Thiamine 300 (lines 1 and 25); magnesium 750 and calcium 1500 from the severe magnesium
  // rule; vitamin E limited to 100 for high blood pressure; betaine HCL 900; iron 65; vitamin C
  // 6000, vitamin A 20000 and vitamin D 1000 from the drinking regimen.
  EXPECT_EQ(
      s.read("TEMPSTOR/nutrient"),
      (std::vector<std::string>{" 300 ",  " 300 ",   " 750 ", " 1500 ", " 100 ", " 3000 ", " 300 ",
                                " 300 ",  " 300 ",   " 900 ", " 65 ",   " 0 ",   " 200 ",  " 0 ",
                                " 0 ",    " 6000 ",  " 0 ",   " 0 ",    " 50 ",  " 300 ",  " 0 ",
                                " 1000 ", " 20000 ", " 0 ",   " 300 "}));
}

TEST(Assess1Scenario, AmountsCarryAcrossTheGroups) {
  // A man with findings in every group; every amount and every block start stated by hand.
  Scenario s;
  s.write("TEMPSTOR/SSN", {"123456789"});
  // Not simply the findings answers with more added: 18 is 3 instead of 4, and 33 keeps its
  // healthy value. Answer 1 replaces the name, so the checks below prove that the name in the
  // report is read from the answers. Its comma must not split it into two values.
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
  // Has to stop the test on a mismatch, because the checks below index up to 56 without looking at
  // the size, and reading past the end of a shorter vector is undefined.
  ASSERT_EQ(strfile.size(), 69u);
  // Checks the opening of the block only, which is enough to pin its position, the name and the
  // severity. The full wording of a report is covered by the findings test.
  EXPECT_TRUE(strfile[0].starts_with("*VITAMIN C:  Doe, John indicates a serious"));
  // Index 10 follows from the ten vitamin C lines at 0 to 9. With an answer that changes the
  // length of that block, this index and all the later ones would have to move.
  EXPECT_TRUE(strfile[10].starts_with("*ALCOHOL:  Doe, John says he is a moderate drinker"));
  // The alcohol block takes nine lines, so calcium starts at 10 + 9 = 19.
  EXPECT_TRUE(
      strfile[19].starts_with("*CALCIUM, MAGNESIUM & VITAMIN D:  Doe, John indicates a "
                              "moderate calcium deficiency and has migraine headaches."));
  // Twelve calcium lines lead to 19 + 12 = 31.
  EXPECT_TRUE(strfile[31].starts_with("*VITAMIN E:  Doe, John indicates the results of a serious"));
  // The fourteenth line of the vitamin E block, compared in full because two separate answers meet
  // in it: the intake of vitamin E and that of vitamin D. The findings test expects the same
  // sentence at the same index.
  EXPECT_EQ(strfile[44],
            "He reports that he takes from 100 to 299 IU per day of vitamin E, and that he takes "
            "more than 30000 IU per day of vitamin D.");
  // The 22 lines of vitamin E put iron at 31 + 22 = 53.
  EXPECT_TRUE(strfile[53].starts_with("*IRON:  Doe, John indicates a possibly very severe"));
  // Iron takes three lines, giving 56, and the 13 sodium lines that follow complete the 69.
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

}  // namespace
}  // namespace vt::testing::assess1
