#include "allowances/allowances.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

AllowanceInputs person(float age, const char* sex, const char* pregnant, const char* nursing,
                       const char* estrogen = "N", const char* menopause = "1") {
  return {age, sex, pregnant, nursing, estrogen, menopause};
}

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
  EXPECT_FLOAT_EQ(r.thiamine, 1.4f);
  EXPECT_FLOAT_EQ(r.riboflavin, 1.6f);
  EXPECT_FLOAT_EQ(r.niacin, 18);
  EXPECT_FLOAT_EQ(r.vitaminB6, 2);
  EXPECT_FLOAT_EQ(r.folacin, 400);
  EXPECT_FLOAT_EQ(r.vitaminB12, 3);
  EXPECT_FLOAT_EQ(r.vitaminA, 5000);
  EXPECT_FLOAT_EQ(r.vitaminD, 200);
  EXPECT_FLOAT_EQ(r.vitaminE, 10);
}

TEST(Allowances, PregnantWomanOfSeventeen) {
  // A lower-case pregnancy answer counts as its capital.
  for (const char* pregnant : {"Y", "y"}) {
    SCOPED_TRACE(pregnant);
    Allowances r = computeAllowances(person(17, "F", pregnant, "N"));
    EXPECT_FLOAT_EQ(r.calcium, 1200);
    EXPECT_FLOAT_EQ(r.iron, 45);
    EXPECT_FLOAT_EQ(r.magnesium, 450);
    EXPECT_FLOAT_EQ(r.phosphorus, 1600);
    EXPECT_FLOAT_EQ(r.zinc, 20);
    EXPECT_FLOAT_EQ(r.vitaminC, 80);
    EXPECT_FLOAT_EQ(r.thiamine, 1.5f);
    EXPECT_FLOAT_EQ(r.riboflavin, 1.6f);
    EXPECT_FLOAT_EQ(r.niacin, 16);
    EXPECT_FLOAT_EQ(r.vitaminB6, 2.6f);
    EXPECT_FLOAT_EQ(r.folacin, 800);
    EXPECT_FLOAT_EQ(r.vitaminB12, 4);
    EXPECT_FLOAT_EQ(r.vitaminA, 5000);
    EXPECT_FLOAT_EQ(r.vitaminD, 600);
    EXPECT_FLOAT_EQ(r.vitaminE, 10);
  }
}

TEST(Allowances, CalciumOfWomanAfterMenopause) {
  EXPECT_FLOAT_EQ(computeAllowances(person(55, "F", "N", "N", "N", "3")).calcium, 1500);
  EXPECT_FLOAT_EQ(computeAllowances(person(55, "F", "N", "N", "Y", "3")).calcium, 1000);
  EXPECT_FLOAT_EQ(computeAllowances(person(55, "F", "N", "N", "N", "2")).calcium, 800);
  // The rule is the women's only.
  EXPECT_FLOAT_EQ(computeAllowances(person(55, "M", "N", "N", "N", "3")).calcium, 800);
}

TEST(Allowances, AgeEighteenAndAHalfMeetsBothBands) {
  Allowances woman = computeAllowances(person(18.5f, "F", "N", "N"));
  EXPECT_FLOAT_EQ(woman.vitaminD, 300);
  EXPECT_FLOAT_EQ(woman.calcium, 800);      // "greater than 18" comes after 11-19
  EXPECT_FLOAT_EQ(woman.phosphorus, 1200);  // 11-19 still applies
  Allowances man = computeAllowances(person(18.5f, "M", "N", "N"));
  EXPECT_FLOAT_EQ(man.calcium, 1200);
  EXPECT_FLOAT_EQ(man.vitaminD, 300);
}

TEST(Allowances, PregnancyAnswerNaLeavesTheTestedRulesUnmatched) {
  Allowances r = computeAllowances(person(30, "F", "NA", "N"));
  EXPECT_FLOAT_EQ(r.magnesium, 0);
  EXPECT_FLOAT_EQ(r.thiamine, 0);
  EXPECT_FLOAT_EQ(r.niacin, 0);
  EXPECT_FLOAT_EQ(r.vitaminB6, 0);
  EXPECT_FLOAT_EQ(r.folacin, 0);
  EXPECT_FLOAT_EQ(r.vitaminE, 0);
  EXPECT_FLOAT_EQ(r.iron, 18);
  EXPECT_FLOAT_EQ(r.riboflavin, 1.2f);
  EXPECT_FLOAT_EQ(r.vitaminA, 4000);
}

TEST(Allowances, AgeZeroGivesTheInfantBand) {
  Allowances r = computeAllowances(person(0, "M", "N", "N"));
  EXPECT_FLOAT_EQ(r.calcium, 360);
  EXPECT_FLOAT_EQ(r.iron, 10);
  EXPECT_FLOAT_EQ(r.magnesium, 50);
  EXPECT_FLOAT_EQ(r.phosphorus, 240);
  EXPECT_FLOAT_EQ(r.potassium, 637);
  EXPECT_FLOAT_EQ(r.sodium, 230);
  EXPECT_FLOAT_EQ(r.zinc, 3);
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

TEST(Allowances, UnknownSexFromElevenLeavesSexRulesAtZero) {
  Allowances r = computeAllowances(person(30, "X", "N", "N"));
  EXPECT_FLOAT_EQ(r.calcium, 0);
  EXPECT_FLOAT_EQ(r.potassium, 0);
  EXPECT_FLOAT_EQ(r.vitaminA, 0);
  EXPECT_FLOAT_EQ(r.zinc, 15);  // no sex test
  // Lower-case sex counts for vitamin A only.
  Allowances m = computeAllowances(person(30, "m", "N", "N"));
  EXPECT_FLOAT_EQ(m.vitaminA, 5000);
  EXPECT_FLOAT_EQ(m.calcium, 0);
}

TEST(Allowances, NursingWoman) {
  Allowances r = computeAllowances(person(25, "F", "N", "Y"));
  EXPECT_FLOAT_EQ(r.zinc, 25);
  EXPECT_FLOAT_EQ(r.vitaminC, 100);
  EXPECT_FLOAT_EQ(r.thiamine, 1.6f);
  EXPECT_FLOAT_EQ(r.riboflavin, 1.8f);
  EXPECT_FLOAT_EQ(r.niacin, 19);
  EXPECT_FLOAT_EQ(r.vitaminB6, 2.5f);
  EXPECT_FLOAT_EQ(r.folacin, 500);
  EXPECT_FLOAT_EQ(r.vitaminE, 11);
  EXPECT_FLOAT_EQ(r.vitaminD, 400);
  EXPECT_FLOAT_EQ(r.phosphorus, 1200);
}

TEST(Allowances, NutritabVariant) {
  Allowances r = computeAllowances(person(30, "F", "N", "y"), AllowanceVariant::kNutritab);
  EXPECT_FLOAT_EQ(r.vitaminD, 0);
  EXPECT_FLOAT_EQ(r.vitaminA, 5000);  // a nursing "y" counts for vitamin A here
  EXPECT_FLOAT_EQ(r.zinc, 15);        // and nowhere else
  Allowances reporter = computeAllowances(person(30, "F", "N", "y"));
  EXPECT_FLOAT_EQ(reporter.vitaminA, 4000);
}

}  // namespace
}  // namespace vt
