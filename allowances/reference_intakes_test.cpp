/*
 * Checks the allowances and the upper levels against reference tables, one table row per group.
 * Each Person row carries the key of the row it should land in; inputsOf turns the person into
 * call inputs, and the expected figures are looked up by that key. Allowances are reached through
 * computeAllowances with AllowanceSet::kDri, upper levels by calling upperLevels directly. The
 * tables stay in the published units, so vitamins A, D and E are converted at the comparison. The
 * factors for that are declared here instead of taken from the header, so the expected values do
 * not follow a change to the header's constants.
 */
#include "allowances/reference_intakes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vt {
namespace {

// The published values, typed here group by group as the summary tables print them (the code
// holds them nutrient by nutrient), in the published units: vitamin A in micrograms RAE (the
// upper level in micrograms of retinol), vitamin D in micrograms, vitamin E in milligrams.
constexpr double kIuPerMicrogramA = 3.33, kIuPerMicrogramD = 40, kIuPerMilligramE = 1.49;

// The elements table (potassium and sodium from the 2019 update) and the vitamins table.
struct Elements {
  // The rows of kElements fill these members by position, so their order must stay the column
  // order of the table. All are doubles, so two swapped columns would still compile and would only
  // show as wrong expected values.
  double calcium, iron, magnesium, phosphorus, potassium, sodium, zinc;
};
struct Vitamins {
  // Also filled by position, from the rows of kVitamins. Vitamins A, D and E are the three columns
  // that need a factor before they can be compared; the other seven are compared as they stand.
  double vitaminA, vitaminC, vitaminD, vitaminE, thiamine, riboflavin, niacin, vitaminB6, folate,
      vitaminB12;
};

// clang-format off
const std::map<std::string, Elements> kElements = {
    // group         Ca    Fe   Mg     P     K    Na  Zn
    {"0-6 mo",    { 200, 0.27,  30,  100,  400,  110,  2}},
    {"7-12 mo",   { 260,   11,  75,  275,  860,  370,  3}},
    {"1-3",       { 700,    7,  80,  460, 2000,  800,  3}},
    {"4-8",       {1000,   10, 130,  500, 2300, 1000,  5}},
    {"M 9-13",    {1300,    8, 240, 1250, 2500, 1200,  8}},
    {"M 14-18",   {1300,   11, 410, 1250, 3000, 1500, 11}},
    {"M 19-30",   {1000,    8, 400,  700, 3400, 1500, 11}},
    {"M 31-50",   {1000,    8, 420,  700, 3400, 1500, 11}},
    {"M 51-70",   {1000,    8, 420,  700, 3400, 1500, 11}},
    {"M >70",     {1200,    8, 420,  700, 3400, 1500, 11}},
    {"F 9-13",    {1300,    8, 240, 1250, 2300, 1200,  8}},
    {"F 14-18",   {1300,   15, 360, 1250, 2300, 1500,  9}},
    {"F 19-30",   {1000,   18, 310,  700, 2600, 1500,  8}},
    {"F 31-50",   {1000,   18, 320,  700, 2600, 1500,  8}},
    {"F 51-70",   {1200,    8, 320,  700, 2600, 1500,  8}},
    {"F >70",     {1200,    8, 320,  700, 2600, 1500,  8}},
    {"Preg 14-18",{1300,   27, 400, 1250, 2600, 1500, 12}},
    {"Preg 19-30",{1000,   27, 350,  700, 2900, 1500, 11}},
    {"Preg 31-50",{1000,   27, 360,  700, 2900, 1500, 11}},
    {"Lact 14-18",{1300,   10, 360, 1250, 2500, 1500, 13}},
    {"Lact 19-30",{1000,    9, 310,  700, 2800, 1500, 12}},
    {"Lact 31-50",{1000,    9, 320,  700, 2800, 1500, 12}},
    // A woman both pregnant and nursing: the greater value of each column.
    {"Both 19-30",{1000,   27, 350,  700, 2900, 1500, 12}},
    {"none",      {   0,    0,   0,    0,    0,    0,  0}},
};

// Holds the same keys as kElements, because one group name is looked up in both maps. A group
// added to one must be added to the other. In the row for both conditions the greater value is
// picked per column: niacin 18 and folate 600 come from pregnancy, vitamin C 120 and vitamin B12
// 2.8 from lactation.
const std::map<std::string, Vitamins> kVitamins = {
    // group          A    C   D   E   B1   B2  B3   B6  Fol  B12
    {"0-6 mo",    { 400,  40, 10,  4, 0.2, 0.3,  2, 0.1,  65, 0.4}},
    {"7-12 mo",   { 500,  50, 10,  5, 0.3, 0.4,  4, 0.3,  80, 0.5}},
    {"1-3",       { 300,  15, 15,  6, 0.5, 0.5,  6, 0.5, 150, 0.9}},
    {"4-8",       { 400,  25, 15,  7, 0.6, 0.6,  8, 0.6, 200, 1.2}},
    {"M 9-13",    { 600,  45, 15, 11, 0.9, 0.9, 12, 1.0, 300, 1.8}},
    {"M 14-18",   { 900,  75, 15, 15, 1.2, 1.3, 16, 1.3, 400, 2.4}},
    {"M 19-30",   { 900,  90, 15, 15, 1.2, 1.3, 16, 1.3, 400, 2.4}},
    {"M 31-50",   { 900,  90, 15, 15, 1.2, 1.3, 16, 1.3, 400, 2.4}},
    {"M 51-70",   { 900,  90, 15, 15, 1.2, 1.3, 16, 1.7, 400, 2.4}},
    {"M >70",     { 900,  90, 20, 15, 1.2, 1.3, 16, 1.7, 400, 2.4}},
    {"F 9-13",    { 600,  45, 15, 11, 0.9, 0.9, 12, 1.0, 300, 1.8}},
    {"F 14-18",   { 700,  65, 15, 15, 1.0, 1.0, 14, 1.2, 400, 2.4}},
    {"F 19-30",   { 700,  75, 15, 15, 1.1, 1.1, 14, 1.3, 400, 2.4}},
    {"F 31-50",   { 700,  75, 15, 15, 1.1, 1.1, 14, 1.3, 400, 2.4}},
    {"F 51-70",   { 700,  75, 15, 15, 1.1, 1.1, 14, 1.5, 400, 2.4}},
    {"F >70",     { 700,  75, 20, 15, 1.1, 1.1, 14, 1.5, 400, 2.4}},
    {"Preg 14-18",{ 750,  80, 15, 15, 1.4, 1.4, 18, 1.9, 600, 2.6}},
    {"Preg 19-30",{ 770,  85, 15, 15, 1.4, 1.4, 18, 1.9, 600, 2.6}},
    {"Preg 31-50",{ 770,  85, 15, 15, 1.4, 1.4, 18, 1.9, 600, 2.6}},
    {"Lact 14-18",{1200, 115, 15, 19, 1.4, 1.6, 17, 2.0, 500, 2.8}},
    {"Lact 19-30",{1300, 120, 15, 19, 1.4, 1.6, 17, 2.0, 500, 2.8}},
    {"Lact 31-50",{1300, 120, 15, 19, 1.4, 1.6, 17, 2.0, 500, 2.8}},
    // A woman both pregnant and nursing: the greater value of each column.
    {"Both 19-30",{1300, 120, 15, 19, 1.4, 1.6, 18, 2.0, 600, 2.8}},
    {"none",      {   0,   0,  0,  0,   0,   0,  0,   0,   0,   0}},
};
// clang-format on

struct Person {
  float age;
  const char* sex;
  const char* pregnant;
  const char* nursing;
  // Key of the expected row, which must match a map key character for character. The allowance
  // test looks it up in kElements and kVitamins, the upper level test in kPublishedLevels, whose
  // keys from 9 years on carry no sex, so a row cannot simply be moved from one person list to the
  // other.
  const char* group;
};

// Each band edge on both sides, for men and women; pregnancy and lactation by age, with the
// mothers younger than 14 and older than 50 in the nearest band.
const Person kPersons[] = {
    {0, "M", "NA", "NA", "0-6 mo"},
    {0.49f, "F", "N", "N", "0-6 mo"},
    {0.5f, "M", "NA", "NA", "7-12 mo"},
    {0.99f, "F", "N", "N", "7-12 mo"},
    {1, "M", "NA", "NA", "1-3"},
    {3.99f, "F", "N", "N", "1-3"},
    {4, "F", "N", "N", "4-8"},
    {8.99f, "M", "NA", "NA", "4-8"},
    {8.99f, "X", "NA", "NA", "4-8"},
    {9, "M", "NA", "NA", "M 9-13"},
    {13.99f, "M", "NA", "NA", "M 9-13"},
    {14, "M", "NA", "NA", "M 14-18"},
    {18.99f, "M", "NA", "NA", "M 14-18"},
    {19, "M", "NA", "NA", "M 19-30"},
    {30.99f, "M", "NA", "NA", "M 19-30"},
    {31, "M", "NA", "NA", "M 31-50"},
    {50.99f, "M", "NA", "NA", "M 31-50"},
    {51, "M", "NA", "NA", "M 51-70"},
    {70.99f, "M", "NA", "NA", "M 51-70"},
    {71, "M", "NA", "NA", "M >70"},
    {95, "M", "Y", "NA", "M >70"},
    {9, "F", "N", "N", "F 9-13"},
    {13.99f, "F", "N", "N", "F 9-13"},
    {14, "F", "N", "N", "F 14-18"},
    {18.99f, "F", "N", "N", "F 14-18"},
    {19, "F", "N", "N", "F 19-30"},
    {30.99f, "F", "N", "N", "F 19-30"},
    {31, "F", "N", "N", "F 31-50"},
    {50.99f, "F", "N", "N", "F 31-50"},
    {51, "F", "N", "N", "F 51-70"},
    {70.99f, "F", "N", "N", "F 51-70"},
    {71, "F", "N", "N", "F >70"},
    {88, "F", "NA", "NA", "F >70"},
    {13, "F", "Y", "N", "Preg 14-18"},
    {14, "F", "Y", "N", "Preg 14-18"},
    {18.99f, "F", "y", "N", "Preg 14-18"},
    {19, "F", "Y", "N", "Preg 19-30"},
    {30.99f, "F", "Y", "N", "Preg 19-30"},
    {31, "F", "Y", "N", "Preg 31-50"},
    {50.99f, "F", "Y", "N", "Preg 31-50"},
    {52, "F", "Y", "N", "Preg 31-50"},
    {13, "F", "N", "Y", "Lact 14-18"},
    {18.99f, "F", "N", "Y", "Lact 14-18"},
    {19, "F", "N", "y", "Lact 19-30"},
    {30.99f, "F", "N", "Y", "Lact 19-30"},
    {31, "F", "N", "Y", "Lact 31-50"},
    {55, "F", "N", "Y", "Lact 31-50"},
    {25, "F", "Y", "Y", "Both 19-30"},
    {30, "X", "N", "N", "none"},
    {30, "m", "N", "N", "none"},
};

// The last two inputs are the same for every person, so differences between results come only from
// age, sex, pregnancy and nursing. The values are given by position and must follow the member
// order of AllowanceInputs.
AllowanceInputs inputsOf(const Person& p) {
  return {p.age, p.sex, p.pregnant, p.nursing, "N", "3"};
}

// Label for failure messages. std::to_string writes six decimals, so the first woman of 0.49 years
// reads "0.490000 F N/N".
std::string what(const Person& p) {
  return std::to_string(p.age) + " " + p.sex + " " + p.pregnant + "/" + p.nursing;
}

// Besides the age edges, the list pins which answers matter when. Sex "X" at 8.99 still gives the
// 4-8 row, but at 30 it gives zeros, as does a lower-case "m". A man of 95 with pregnancy "Y"
// keeps his own row. A pregnant woman of 52 is held to the 31-50 pregnancy row, so her iron is 27
// and not the 8 of women 51-70.
TEST(ReferenceIntakes, EveryLifeStageGroupAndBandEdgeGivesThePublishedValues) {
  for (const Person& p : kPersons) {
    // The expectations below do not stop the test, so one run can report several people and
    // nutrients; the trace adds the person to each message.
    SCOPED_TRACE(what(p));
    // at() throws on an unknown key, so a misspelled group fails the test, where operator[] would
    // not even compile on a const map.
    const Elements& e = kElements.at(p.group);
    const Vitamins& v = kVitamins.at(p.group);
    const Allowances r =
        computeAllowances(inputsOf(p), kSupplementTableOptions, AllowanceSet::kDri);
    // The tables hold doubles and the results are floats. Narrowing the expected value first gives
    // both sides the same rounding, which matters for figures such as 0.27 that have no exact
    // binary form.
    EXPECT_FLOAT_EQ(r.calcium, static_cast<float>(e.calcium));
    EXPECT_FLOAT_EQ(r.iron, static_cast<float>(e.iron));
    EXPECT_FLOAT_EQ(r.magnesium, static_cast<float>(e.magnesium));
    EXPECT_FLOAT_EQ(r.phosphorus, static_cast<float>(e.phosphorus));
    EXPECT_FLOAT_EQ(r.potassium, static_cast<float>(e.potassium));
    EXPECT_FLOAT_EQ(r.sodium, static_cast<float>(e.sodium));
    EXPECT_FLOAT_EQ(r.zinc, static_cast<float>(e.zinc));
    EXPECT_FLOAT_EQ(r.vitaminC, static_cast<float>(v.vitaminC));
    EXPECT_FLOAT_EQ(r.thiamine, static_cast<float>(v.thiamine));
    EXPECT_FLOAT_EQ(r.riboflavin, static_cast<float>(v.riboflavin));
    EXPECT_FLOAT_EQ(r.niacin, static_cast<float>(v.niacin));
    EXPECT_FLOAT_EQ(r.vitaminB6, static_cast<float>(v.vitaminB6));
    EXPECT_FLOAT_EQ(r.folacin, static_cast<float>(v.folate));
    EXPECT_FLOAT_EQ(r.vitaminB12, static_cast<float>(v.vitaminB12));
    // The product is formed in double and narrowed once at the end: 700 micrograms times 3.33
    // gives 2331 units.
    EXPECT_FLOAT_EQ(r.vitaminA, static_cast<float>(v.vitaminA * kIuPerMicrogramA));
    EXPECT_FLOAT_EQ(r.vitaminD, static_cast<float>(v.vitaminD * kIuPerMicrogramD));
    EXPECT_FLOAT_EQ(r.vitaminE, static_cast<float>(v.vitaminE * kIuPerMilligramE));
  }
}

// Expected figures are written out in the suite's units instead of being computed from the tables,
// so this test also holds the conversion factors to fixed results.
TEST(ReferenceIntakes, TheIssuesExamplesInTheSuitesUnits) {
  const Allowances woman =
      computeAllowances({34, "F", "N", "N", "N", "1"}, kSupplementTableOptions, AllowanceSet::kDri);
  EXPECT_FLOAT_EQ(woman.calcium, 1000);
  EXPECT_FLOAT_EQ(woman.vitaminC, 75);
  EXPECT_FLOAT_EQ(woman.vitaminA, 2331);  // 700 micrograms
  // 15 milligrams times 1.49.
  EXPECT_FLOAT_EQ(woman.vitaminE, 22.35f);
  const Allowances man = computeAllowances({40, "M", "NA", "NA", "NA", ""}, kSupplementTableOptions,
                                           AllowanceSet::kDri);
  EXPECT_FLOAT_EQ(man.vitaminC, 90);
  EXPECT_FLOAT_EQ(man.iron, 8);
  EXPECT_FLOAT_EQ(man.potassium, 3400);
  EXPECT_FLOAT_EQ(man.sodium, 1500);
  // 15 micrograms times 40.
  EXPECT_FLOAT_EQ(man.vitaminD, 600);
}

// Same allowance set as above but with the other options value, which must drop vitamin D while
// vitamins A and C still come from the lactation row. The lower-case "y" has to count as nursing
// for those figures to appear.
TEST(ReferenceIntakes, NutrientTableOptionsLeaveOnlyVitaminDOut) {
  const AllowanceInputs nursing{30, "F", "N", "y", "N", "1"};
  const Allowances r = computeAllowances(nursing, kNutrientTableOptions, AllowanceSet::kDri);
  // The lactation row has 15 micrograms, which would be 600 units if vitamin D were not left out.
  EXPECT_FLOAT_EQ(r.vitaminD, 0);
  EXPECT_FLOAT_EQ(r.vitaminA, 4329);  // 1300 micrograms: lactation, as for every other row
  EXPECT_FLOAT_EQ(r.vitaminC, 120);
}

// The upper levels, group by group, in the published units (0: not determinable).
struct Levels {
  // Filled by position from the rows of kPublishedLevels, so the member order is the column order
  // there.
  double vitaminA, vitaminC, vitaminD, vitaminE, niacin, vitaminB6, choline, calcium, iron,
      magnesium, manganese, zinc;
};

// clang-format off
const std::map<std::string, Levels> kPublishedLevels = {
    // group       A     C    D     E  B3   B6  Chol    Ca  Fe   Mg  Mn  Zn
    {"0-6 mo", { 600,    0,  25,    0,  0,   0,    0, 1000, 40,   0,  0,  4}},
    {"7-12 mo",{ 600,    0,  38,    0,  0,   0,    0, 1500, 40,   0,  0,  5}},
    {"1-3",    { 600,  400,  63,  200, 10,  30, 1000, 2500, 40,  65,  2,  7}},
    {"4-8",    { 900,  650,  75,  300, 15,  40, 1000, 2500, 40, 110,  3, 12}},
    {"9-13",   {1700, 1200, 100,  600, 20,  60, 2000, 3000, 40, 350,  6, 23}},
    {"14-18",  {2800, 1800, 100,  800, 30,  80, 3000, 3000, 45, 350,  9, 34}},
    {"19-50",  {3000, 2000, 100, 1000, 35, 100, 3500, 2500, 45, 350, 11, 40}},
    {"51+",    {3000, 2000, 100, 1000, 35, 100, 3500, 2000, 45, 350, 11, 40}},
    {"none",   {   0,    0,   0,    0,  0,   0,    0,    0,  0,   0,  0,  0}},
};
// clang-format on

TEST(UpperLevels, EveryGroupAndBandEdgeGivesThePublishedLevels) {
  // Pregnant and nursing women share the rows of other adults, except that a mother over 50 stays
  // in 19-50. The nursing woman of 55 must therefore get calcium 2500, while the woman of 51 who
  // is neither gets 2000.
  const Person persons[] = {
      {0.49f, "F", "N", "N", "0-6 mo"}, {0.5f, "M", "NA", "NA", "7-12 mo"},
      {1, "M", "NA", "NA", "1-3"},      {3.99f, "F", "N", "N", "1-3"},
      {4, "M", "NA", "NA", "4-8"},      {8.99f, "F", "N", "N", "4-8"},
      {9, "M", "NA", "NA", "9-13"},     {13.99f, "F", "N", "N", "9-13"},
      {14, "F", "N", "N", "14-18"},     {18.99f, "M", "NA", "NA", "14-18"},
      {19, "M", "NA", "NA", "19-50"},   {50.99f, "F", "N", "N", "19-50"},
      {51, "F", "N", "N", "51+"},       {80, "M", "NA", "NA", "51+"},
      {17, "F", "Y", "N", "14-18"},     {18.99f, "F", "N", "Y", "14-18"},
      {19, "F", "Y", "N", "19-50"},     {45, "F", "Y", "Y", "19-50"},
      {55, "F", "N", "Y", "19-50"},     {30, "X", "N", "N", "none"},
  };
  for (const Person& p : persons) {
    SCOPED_TRACE(what(p));
    const Levels& e = kPublishedLevels.at(p.group);
    const UpperLevels r = upperLevels(inputsOf(p));
    // A level of 0 stays 0 through the factor, so groups without a level need no special case
    // here. For adults 3000 micrograms become 9990 units.
    EXPECT_FLOAT_EQ(r.vitaminA.amount, static_cast<float>(e.vitaminA * kIuPerMicrogramA));
    EXPECT_FLOAT_EQ(r.vitaminC.amount, static_cast<float>(e.vitaminC));
    EXPECT_FLOAT_EQ(r.vitaminD.amount, static_cast<float>(e.vitaminD * kIuPerMicrogramD));
    EXPECT_FLOAT_EQ(r.vitaminE.amount, static_cast<float>(e.vitaminE * kIuPerMilligramE));
    EXPECT_FLOAT_EQ(r.niacin.amount, static_cast<float>(e.niacin));
    EXPECT_FLOAT_EQ(r.vitaminB6.amount, static_cast<float>(e.vitaminB6));
    EXPECT_FLOAT_EQ(r.choline.amount, static_cast<float>(e.choline));
    EXPECT_FLOAT_EQ(r.calcium.amount, static_cast<float>(e.calcium));
    EXPECT_FLOAT_EQ(r.iron.amount, static_cast<float>(e.iron));
    EXPECT_FLOAT_EQ(r.magnesium.amount, static_cast<float>(e.magnesium));
    EXPECT_FLOAT_EQ(r.manganese.amount, static_cast<float>(e.manganese));
    EXPECT_FLOAT_EQ(r.zinc.amount, static_cast<float>(e.zinc));
  }
}

// The four checks and the eight in the loop together cover all twelve members of UpperLevels. A
// nutrient added to that struct needs a line in one of the two groups.
TEST(UpperLevels, NiacinMagnesiumAndTheFatSolubleVitaminsCountSupplementsOnly) {
  const UpperLevels r = upperLevels({30, "M", "NA", "NA", "NA", ""});
  const UpperLevelCounts only = UpperLevelCounts::kSupplementsOnly;
  const UpperLevelCounts total = UpperLevelCounts::kTotalIntake;
  EXPECT_EQ(r.niacin.counts, only);
  EXPECT_EQ(r.magnesium.counts, only);
  EXPECT_EQ(r.vitaminE.counts, only);  // supplemental alpha-tocopherol
  EXPECT_EQ(r.vitaminA.counts, only);  // retinol, which the food figures do not tell apart
  // The list holds addresses of members of r, which outlives the loop, so no level is copied.
  for (const UpperLevel* level : {&r.vitaminC, &r.vitaminD, &r.vitaminB6, &r.choline, &r.calcium,
                                  &r.iron, &r.manganese, &r.zinc})
    EXPECT_EQ(level->counts, total);
}

}  // namespace
}  // namespace vt
