/*
 * Checks the allowance rules and the note lines through their two public functions,
 * computeAllowances and allowanceNoteLines. The first tests each take one kind of person and
 * compare the result with written-out values, mostly where several rules match or none does. A
 * table-driven test then walks the edges of the age bands for each nutrient, and the last test
 * covers the notes. The allowance tests leave the set at its default, so they exercise the suite's
 * own rules and not the reference intakes.
 */
#include "allowances/allowances.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vt {
namespace {

// Builds the inputs with defaults that keep the two special calcium rules out: estrogen "N" fails
// the estrogen rule, and menopause "1" fails the one that needs "3".
AllowanceInputs person(float age, const char* sex, const char* pregnant, const char* nursing,
                       const char* estrogen = "N", const char* menopause = "1") {
  // Filled by position. Five of the six members are strings, so a changed order in AllowanceInputs
  // would still compile and mix up the answers.
  return {age, sex, pregnant, nursing, estrogen, menopause};
}

// A plain case without pregnancy, nursing or overlapping bands: a single rule matches for each
// nutrient. The default options include vitamin D.
TEST(Allowances, ManOfThirty) {
  Allowances r = computeAllowances(person(30, "M", "N", "N"));
  EXPECT_FLOAT_EQ(r.calcium, 800);
  EXPECT_FLOAT_EQ(r.iron, 10);
  EXPECT_FLOAT_EQ(r.magnesium, 350);
  EXPECT_FLOAT_EQ(r.phosphorus, 800);
  EXPECT_FLOAT_EQ(r.potassium, 3750);
  EXPECT_FLOAT_EQ(r.sodium, 2200);
  EXPECT_FLOAT_EQ(r.zinc, 15);
  EXPECT_FLOAT_EQ(r.vitaminC, 60);
  // From band(23, 51); the neighbouring band up to 23 would give 1.5.
  EXPECT_FLOAT_EQ(r.thiamine, 1.4f);
  EXPECT_FLOAT_EQ(r.riboflavin, 1.6f);
  EXPECT_FLOAT_EQ(r.niacin, 18);
  EXPECT_FLOAT_EQ(r.vitaminB6, 2);
  EXPECT_FLOAT_EQ(r.folacin, 400);
  EXPECT_FLOAT_EQ(r.vitaminB12, 3);
  EXPECT_FLOAT_EQ(r.vitaminA, 5000);
  // At 30 only over(22) matches of the rules that do not ask for pregnancy or nursing.
  EXPECT_FLOAT_EQ(r.vitaminD, 200);
  EXPECT_FLOAT_EQ(r.vitaminE, 10);
}

// At 17 the adolescent bands and the pregnancy rules both match, so this shows which of them has
// the last word for each nutrient.
TEST(Allowances, PregnantWomanOfSeventeen) {
  // A lower-case pregnancy answer counts as its capital.
  for (const char* pregnant : {"Y", "y"}) {
    // Adds the current answer to a failure message, since both passes run the same checks.
    SCOPED_TRACE(pregnant);
    Allowances r = computeAllowances(person(17, "F", pregnant, "N"));
    // Calcium has no pregnancy rule in this set, so the value is that of the band from 11 to 19.
    EXPECT_FLOAT_EQ(r.calcium, 1200);
    // The women's band sets 18 first, and the pregnancy rule further down replaces it with 45.
    EXPECT_FLOAT_EQ(r.iron, 45);
    EXPECT_FLOAT_EQ(r.magnesium, 450);
    // Three rules match in turn: 1200 for the age band, 1200 for pregnancy at any age and 1600 for
    // pregnancy below 19. The narrower pregnancy rule must stay last for this to hold.
    EXPECT_FLOAT_EQ(r.phosphorus, 1600);
    EXPECT_FLOAT_EQ(r.zinc, 20);
    EXPECT_FLOAT_EQ(r.vitaminC, 80);
    // The thiamine rules by age ask for "not pregnant", so only the pregnancy rule matches here,
    // whereas riboflavin goes from 1.3 to 1.6 by replacement.
    EXPECT_FLOAT_EQ(r.thiamine, 1.5f);
    EXPECT_FLOAT_EQ(r.riboflavin, 1.6f);
    EXPECT_FLOAT_EQ(r.niacin, 16);
    EXPECT_FLOAT_EQ(r.vitaminB6, 2.6f);
    EXPECT_FLOAT_EQ(r.folacin, 800);
    EXPECT_FLOAT_EQ(r.vitaminB12, 4);
    EXPECT_FLOAT_EQ(r.vitaminA, 5000);
    // 400 for the age, then 600 for pregnancy below 19. The rules that start above 18 do not match
    // at 17.
    EXPECT_FLOAT_EQ(r.vitaminD, 600);
    EXPECT_FLOAT_EQ(r.vitaminE, 10);
  }
}

TEST(Allowances, CalciumOfWomanAfterMenopause) {
  // over(18) gives 800 and the menopause rule, which comes last for calcium, raises it to 1500.
  EXPECT_FLOAT_EQ(computeAllowances(person(55, "F", "N", "N", "N", "3")).calcium, 1500);
  // Estrogen "Y" turns 800 into 1000 and at the same time rules out the menopause rule, which
  // needs "N".
  EXPECT_FLOAT_EQ(computeAllowances(person(55, "F", "N", "N", "Y", "3")).calcium, 1000);
  // Menopause "2" is not "3", so the plain value for women over 18 stays.
  EXPECT_FLOAT_EQ(computeAllowances(person(55, "F", "N", "N", "N", "2")).calcium, 800);
  // The rule is the women's only.
  EXPECT_FLOAT_EQ(computeAllowances(person(55, "M", "N", "N", "N", "3")).calcium, 800);
}

// Ages between 18 and 19 are where "greater than 18" overlaps with bands that end below 19, so the
// result depends on the order of the rules.
TEST(Allowances, AgeEighteenAndAHalfMeetsBothBands) {
  Allowances woman = computeAllowances(person(18.5f, "F", "N", "N"));
  // below(19) sets 400 and overAndBelow(18, 23) then replaces it with 300.
  EXPECT_FLOAT_EQ(woman.vitaminD, 300);
  EXPECT_FLOAT_EQ(woman.calcium, 800);      // "greater than 18" comes after 11-19
  EXPECT_FLOAT_EQ(woman.phosphorus, 1200);  // 11-19 still applies
  Allowances man = computeAllowances(person(18.5f, "M", "N", "N"));
  // The men's next calcium band starts at 19, not above 18, so a man of this age keeps the
  // adolescent value while a woman does not.
  EXPECT_FLOAT_EQ(man.calcium, 1200);
  EXPECT_FLOAT_EQ(man.vitaminD, 300);
}

TEST(Allowances, PregnancyAnswerNaLeavesTheTestedRulesUnmatched) {
  // "NA" is neither yes nor no, so both pregnancy flags are false. Each nutrient expected at 0
  // below has only rules for a woman of 30 that ask for a definite pregnancy answer.
  Allowances r = computeAllowances(person(30, "F", "NA", "N"));
  EXPECT_FLOAT_EQ(r.magnesium, 0);
  EXPECT_FLOAT_EQ(r.thiamine, 0);
  EXPECT_FLOAT_EQ(r.niacin, 0);
  EXPECT_FLOAT_EQ(r.vitaminB6, 0);
  EXPECT_FLOAT_EQ(r.folacin, 0);
  EXPECT_FLOAT_EQ(r.vitaminE, 0);
  // The women's iron, riboflavin and vitamin A bands do not look at pregnancy, so these values
  // survive the unknown answer.
  EXPECT_FLOAT_EQ(r.iron, 18);
  EXPECT_FLOAT_EQ(r.riboflavin, 1.2f);
  EXPECT_FLOAT_EQ(r.vitaminA, 4000);
}

// 0 is also the default age in AllowanceInputs, so inputs whose age was never set get these same
// infant values.
TEST(Allowances, AgeZeroGivesTheInfantBand) {
  Allowances r = computeAllowances(person(0, "M", "N", "N"));
  EXPECT_FLOAT_EQ(r.calcium, 360);
  EXPECT_FLOAT_EQ(r.iron, 10);
  EXPECT_FLOAT_EQ(r.magnesium, 50);
  EXPECT_FLOAT_EQ(r.phosphorus, 240);
  EXPECT_FLOAT_EQ(r.potassium, 637);
  EXPECT_FLOAT_EQ(r.sodium, 230);
  EXPECT_FLOAT_EQ(r.zinc, 3);
  // Vitamin C has one band for the whole first year, while the other nutrients here split it at
  // 0.5 or, for vitamin D, do not split it at all.
  EXPECT_FLOAT_EQ(r.vitaminC, 35);
  EXPECT_FLOAT_EQ(r.thiamine, 0.3f);
  EXPECT_FLOAT_EQ(r.riboflavin, 0.4f);
  EXPECT_FLOAT_EQ(r.niacin, 6);
  EXPECT_FLOAT_EQ(r.vitaminB6, 0.3f);
  EXPECT_FLOAT_EQ(r.folacin, 30);
  EXPECT_FLOAT_EQ(r.vitaminB12, 0.5f);
  EXPECT_FLOAT_EQ(r.vitaminA, 1400);
  EXPECT_FLOAT_EQ(r.vitaminD, 400);
  EXPECT_FLOAT_EQ(r.vitaminE, 3);
}

// From 11 on many rules ask for a sex. Below that age no band does, so an unknown sex would not
// show.
TEST(Allowances, UnknownSexFromElevenLeavesSexRulesAtZero) {
  Allowances r = computeAllowances(person(30, "X", "N", "N"));
  EXPECT_FLOAT_EQ(r.calcium, 0);
  EXPECT_FLOAT_EQ(r.potassium, 0);
  EXPECT_FLOAT_EQ(r.vitaminA, 0);
  EXPECT_FLOAT_EQ(r.zinc, 15);  // no sex test
  // Lower-case sex counts for vitamin A only.
  Allowances m = computeAllowances(person(30, "m", "N", "N"));
  // kMaleForA accepts "m"; the calcium rules use kMan, which does not.
  EXPECT_FLOAT_EQ(m.vitaminA, 5000);
  EXPECT_FLOAT_EQ(m.calcium, 0);
}

// Nursing without pregnancy, at an age where no age bands overlap, so the changes come from the
// nursing rules alone.
TEST(Allowances, NursingWoman) {
  Allowances r = computeAllowances(person(25, "F", "N", "Y"));
  // 15 for the age, then 25 from the nursing rule, which stands after the pregnancy rule and would
  // also win over its 20.
  EXPECT_FLOAT_EQ(r.zinc, 25);
  EXPECT_FLOAT_EQ(r.vitaminC, 100);
  EXPECT_FLOAT_EQ(r.thiamine, 1.6f);
  EXPECT_FLOAT_EQ(r.riboflavin, 1.8f);
  EXPECT_FLOAT_EQ(r.niacin, 19);
  // The value for nursing alone; a woman who is pregnant as well would get 2.6 from the kBoth
  // rule.
  EXPECT_FLOAT_EQ(r.vitaminB6, 2.5f);
  EXPECT_FLOAT_EQ(r.folacin, 500);
  EXPECT_FLOAT_EQ(r.vitaminE, 11);
  // over(22) matches twice, first with 200 for anyone and then with 400 for pregnancy or nursing.
  EXPECT_FLOAT_EQ(r.vitaminD, 400);
  EXPECT_FLOAT_EQ(r.phosphorus, 1200);
}

TEST(Allowances, NutrientTableHasNoVitaminDAndTakesANursingLowerCaseYForVitaminA) {
  // These options switch vitamin D off and let a nursing "y" count for vitamin A; the inputs are
  // the same as for the supplement table below.
  Allowances r = computeAllowances(person(30, "F", "N", "y"), kNutrientTableOptions);
  EXPECT_FLOAT_EQ(r.vitaminD, 0);
  EXPECT_FLOAT_EQ(r.vitaminA, 5000);  // a nursing "y" counts for vitamin A here
  EXPECT_FLOAT_EQ(r.zinc, 15);        // and nowhere else
  Allowances supplementTable = computeAllowances(person(30, "F", "N", "y"));
  // With the default options "y" does not count as nursing, so the women's 4000 is not replaced by
  // 5000.
  EXPECT_FLOAT_EQ(supplementTable.vitaminA, 4000);
  EXPECT_FLOAT_EQ(supplementTable.vitaminD, 200);
}

// Each band of every nutrient on both sides of each edge: just below it and at it (for a rule
// written "greater than", at it and just above), for a man and a woman who are neither pregnant
// nor nursing and for a pregnant woman who is not nursing (estrogen "N", menopause "1").
struct EdgeRow {
  // In years. An edge at 11 appears as 10.99 and 11, and an edge written "greater than 18" as 18
  // and 18.01.
  float age;
  // Expected values in the order in which the loop below checks them.
  float man, woman, pregnantWoman;
};
struct NutrientEdges {
  // Used only to name the nutrient in a failure message; the member pointer selects the value that
  // is compared.
  const char* nutrient;
  float Allowances::*allowance;
  std::vector<EdgeRow> rows;
};

TEST(Allowances, EveryBandEdgeOnBothSides) {
  // The pregnant column shows how wide each pregnancy rule reaches. Iron's applies at any age, so
  // it reads 45 from the first row on; magnesium's starts at 11, so it follows the other columns
  // until then; potassium and sodium have none, so all three columns agree.
  const NutrientEdges table[] = {
      {"calcium",
       &Allowances::calcium,
       {{0.49f, 360, 360, 360},
        {0.5f, 540, 540, 540},
        {0.99f, 540, 540, 540},
        {1, 800, 800, 800},
        {10.99f, 800, 800, 800},
        {11, 1200, 1200, 1200},
        {18, 1200, 1200, 1200},
        {18.01f, 1200, 800, 800},
        {18.99f, 1200, 800, 800},
        {19, 800, 800, 800}}},
      {"iron",
       &Allowances::iron,
       {{0.49f, 10, 10, 45},
        {0.5f, 15, 15, 45},
        {0.99f, 15, 15, 45},
        {1, 15, 15, 45},
        {3.99f, 15, 15, 45},
        {4, 10, 10, 45},
        {10.99f, 10, 10, 45},
        {11, 18, 18, 45},
        {18.99f, 18, 18, 45},
        {19, 10, 18, 45},
        {50.99f, 10, 18, 45},
        {51, 10, 10, 45}}},
      {"magnesium",
       &Allowances::magnesium,
       {{0.49f, 50, 50, 50},
        {0.5f, 70, 70, 70},
        {0.99f, 70, 70, 70},
        {1, 150, 150, 150},
        {3.99f, 150, 150, 150},
        {4, 200, 200, 200},
        {6.99f, 200, 200, 200},
        {7, 250, 250, 250},
        {10.99f, 250, 250, 250},
        {11, 350, 300, 450},
        {14.99f, 350, 300, 450},
        {15, 400, 300, 450},
        {18.99f, 400, 300, 450},
        {19, 350, 300, 450}}},
      {"phosphorus",
       &Allowances::phosphorus,
       {{0.49f, 240, 240, 1600},
        {0.5f, 360, 360, 1600},
        {0.99f, 360, 360, 1600},
        {1, 800, 800, 1600},
        {10.99f, 800, 800, 1600},
        {11, 1200, 1200, 1600},
        {18.99f, 1200, 1200, 1600},
        {19, 800, 800, 1200}}},
      {"potassium",
       &Allowances::potassium,
       {{0.49f, 637, 637, 637},
        {0.5f, 850, 850, 850},
        {0.99f, 850, 850, 850},
        {1, 1100, 1100, 1100},
        {3.99f, 1100, 1100, 1100},
        {4, 1550, 1550, 1550},
        {6.99f, 1550, 1550, 1550},
        {7, 2000, 2000, 2000},
        {10.99f, 2000, 2000, 2000},
        {11, 3050, 3050, 3050},
        {18.99f, 3050, 3050, 3050},
        {19, 3750, 3750, 3750}}},
      {"sodium",
       &Allowances::sodium,
       {{0.49f, 230, 230, 230},
        {0.5f, 500, 500, 500},
        {0.99f, 500, 500, 500},
        {1, 750, 750, 750},
        {3.99f, 750, 750, 750},
        {4, 900, 900, 900},
        {6.99f, 900, 900, 900},
        {7, 1200, 1200, 1200},
        {10.99f, 1200, 1200, 1200},
        {11, 1800, 1800, 1800},
        {18.99f, 1800, 1800, 1800},
        {19, 2200, 2200, 2200}}},
      {"zinc",
       &Allowances::zinc,
       {{0.49f, 3, 3, 20},
        {0.5f, 5, 5, 20},
        {0.99f, 5, 5, 20},
        {1, 10, 10, 20},
        {10.99f, 10, 10, 20},
        {11, 15, 15, 20}}},
      {"vitaminC",
       &Allowances::vitaminC,
       {{0.99f, 35, 35, 80},
        {1, 45, 45, 80},
        {10.99f, 45, 45, 80},
        {11, 50, 50, 80},
        {14.99f, 50, 50, 80},
        {15, 60, 60, 80}}},
      {"thiamine",
       &Allowances::thiamine,
       {{0.49f, 0.3f, 0.3f, 0.3f},
        {0.5f, 0.5f, 0.5f, 0.5f},
        {0.99f, 0.5f, 0.5f, 0.5f},
        {1, 0.7f, 0.7f, 0.7f},
        {3.99f, 0.7f, 0.7f, 0.7f},
        {4, 0.9f, 0.9f, 0.9f},
        {6.99f, 0.9f, 0.9f, 0.9f},
        {7, 1.2f, 1.2f, 1.2f},
        {10.99f, 1.2f, 1.2f, 1.2f},
        {11, 1.4f, 1.1f, 1.5f},
        {18.99f, 1.4f, 1.1f, 1.5f},
        {19, 1.5f, 1.1f, 1.5f},
        {22.99f, 1.5f, 1.1f, 1.5f},
        {23, 1.4f, 1, 1.5f},
        {50.99f, 1.4f, 1, 1.5f},
        {51, 1.2f, 1, 1.5f}}},
      {"riboflavin",
       &Allowances::riboflavin,
       {{0.49f, 0.4f, 0.4f, 0.4f},
        {0.5f, 0.6f, 0.6f, 0.6f},
        {3.99f, 0.6f, 0.6f, 0.6f},
        {4, 0.8f, 0.8f, 0.8f},
        {6.99f, 0.8f, 0.8f, 0.8f},
        {7, 1.4f, 1.4f, 1.4f},
        {10.99f, 1.4f, 1.4f, 1.4f},
        {11, 1.6f, 1.3f, 1.6f},
        {14.99f, 1.6f, 1.3f, 1.6f},
        {15, 1.7f, 1.3f, 1.6f},
        {22.99f, 1.7f, 1.3f, 1.6f},
        {23, 1.6f, 1.2f, 1.6f},
        {50.99f, 1.6f, 1.2f, 1.6f},
        {51, 1.4f, 1.2f, 1.6f}}},
      {"niacin",
       &Allowances::niacin,
       {{0.49f, 6, 6, 6},
        {0.5f, 8, 8, 8},
        {0.99f, 8, 8, 8},
        {1, 9, 9, 9},
        {3.99f, 9, 9, 9},
        {4, 11, 11, 11},
        {6.99f, 11, 11, 11},
        {7, 16, 16, 16},
        {10.99f, 16, 16, 16},
        {11, 18, 15, 16},
        {18.99f, 18, 15, 16},
        {19, 19, 15, 16},
        {22.99f, 19, 15, 16},
        {23, 18, 13, 16},
        {50.99f, 18, 13, 16},
        {51, 16, 13, 16}}},
      {"vitaminB6",
       &Allowances::vitaminB6,
       {{0.49f, 0.3f, 0.3f, 0.3f},
        {0.5f, 0.6f, 0.6f, 0.6f},
        {0.99f, 0.6f, 0.6f, 0.6f},
        {1, 0.9f, 0.9f, 0.9f},
        {3.99f, 0.9f, 0.9f, 0.9f},
        {4, 1.3f, 1.3f, 1.3f},
        {6.99f, 1.3f, 1.3f, 1.3f},
        {7, 1.6f, 1.6f, 1.6f},
        {10.99f, 1.6f, 1.6f, 1.6f},
        {11, 1.8f, 1.8f, 2.6f},
        {14.99f, 1.8f, 1.8f, 2.6f},
        {15, 2, 2, 2.6f}}},
      {"folacin",
       &Allowances::folacin,
       {{0.49f, 30, 30, 30},
        {0.5f, 45, 45, 45},
        {0.99f, 45, 45, 45},
        {1, 100, 100, 100},
        {3.99f, 100, 100, 100},
        {4, 200, 200, 200},
        {6.99f, 200, 200, 200},
        {7, 300, 300, 300},
        {10.99f, 300, 300, 300},
        {11, 400, 400, 800}}},
      {"vitaminB12",
       &Allowances::vitaminB12,
       {{0.49f, 0.5f, 0.5f, 4},
        {0.5f, 1.5f, 1.5f, 4},
        {0.99f, 1.5f, 1.5f, 4},
        {1, 2, 2, 4},
        {3.99f, 2, 2, 4},
        {4, 2.5f, 2.5f, 4},
        {6.99f, 2.5f, 2.5f, 4},
        {7, 3, 3, 4}}},
      {"vitaminA",
       &Allowances::vitaminA,
       {{0.49f, 1400, 1400, 5000},
        {0.5f, 2000, 2000, 5000},
        {3.99f, 2000, 2000, 5000},
        {4, 2500, 2500, 5000},
        {6.99f, 2500, 2500, 5000},
        {7, 3300, 3300, 5000},
        {10.99f, 3300, 3300, 5000},
        {11, 5000, 4000, 5000}}},
      {"vitaminD",
       &Allowances::vitaminD,
       {{18, 400, 400, 600},
        {18.01f, 300, 300, 500},
        {18.99f, 300, 300, 500},
        {19, 300, 300, 500},
        {22, 300, 300, 500},
        {22.01f, 200, 200, 400},
        {22.99f, 200, 200, 400},
        {23, 200, 200, 400}}},
      {"vitaminE",
       &Allowances::vitaminE,
       {{0.49f, 3, 3, 3},
        {0.5f, 4, 4, 4},
        {0.99f, 4, 4, 4},
        {1, 5, 5, 5},
        {3.99f, 5, 5, 5},
        {4, 6, 6, 6},
        {6.99f, 6, 6, 6},
        {7, 7, 7, 7},
        {10.99f, 7, 7, 7},
        {11, 8, 8, 10},
        {14.99f, 8, 8, 10},
        {15, 10, 8, 10}}},
  };
  // A nutrient added to Allowances is not covered until it gets an entry in the table.
  for (const NutrientEdges& n : table) {
    for (const EdgeRow& row : n.rows) {
      // Without the nutrient and age in the trace, a failure would give only the numbers, as each
      // row runs through the same three checks.
      SCOPED_TRACE(std::string(n.nutrient) + " at " + std::to_string(row.age));
      // The call comes before the member access, so the member is read from the returned
      // Allowances.
      EXPECT_FLOAT_EQ(computeAllowances(person(row.age, "M", "N", "N")).*n.allowance, row.man);
      EXPECT_FLOAT_EQ(computeAllowances(person(row.age, "F", "N", "N")).*n.allowance, row.woman);
      // Differs from the check above in the pregnancy answer only, so any difference between the
      // two columns is due to the pregnancy rules.
      EXPECT_FLOAT_EQ(computeAllowances(person(row.age, "F", "Y", "N")).*n.allowance,
                      row.pregnantWoman);
    }
  }
}

// The note lines take the same room on a page whichever set they describe: three lines that do
// not wrap on the screen at the supplement tables' indent.
TEST(AllowanceNotes, BothSetsHaveThreeLinesWithinTheScreen) {
  // Both sets go through the same checks, so a longer note in either would fail here.
  for (AllowanceSet set : {AllowanceSet::k1989, AllowanceSet::kDri}) {
    const std::vector<std::string> notes = allowanceNoteLines(set, 8);
    ASSERT_EQ(notes.size(), 3u);
    // The size includes the 8 blanks, which leaves at most 72 characters for the text of a note.
    for (const std::string& note : notes) EXPECT_LE(note.size(), 80u) << note;
  }
  // Looks for the name within the first line, so the text must not be broken across lines there.
  EXPECT_NE(allowanceNoteLines(AllowanceSet::kDri, 3)[0].find("Dietary Reference Intakes"),
            std::string::npos);
  // Compares a whole line, and so also proves that exactly three blanks precede the text for an
  // indent of 3.
  EXPECT_EQ(allowanceNoteLines(AllowanceSet::k1989, 3)[2],
            "   they are 'Safe and Adequate' values established by a national committee.");
}

}  // namespace
}  // namespace vt
