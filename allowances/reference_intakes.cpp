/*
 * Looks up a person's reference intakes and upper levels in constant tables that hold one row per
 * nutrient. For each row, valueFor asks groupsOf which figure or figures belong to the person,
 * settles on one and converts it to the suite's unit. A woman who is both pregnant and nursing
 * belongs to two groups: referenceIntakes then takes the larger figure and upperLevels the
 * smaller, so that both groups are respected. groupsOf depends on the layout of Published, so the
 * arrays and the band functions must change together.
 */
#include "allowances/reference_intakes.h"

#include <algorithm>

namespace vt {

namespace {

// One nutrient's values as a summary table prints them, by life-stage group, in the published
// unit.
struct Published {
  // The members are filled by position in the rows below, and a list that is too short would
  // compile with its remaining figures at 0.
  double infants[2];    // 0-6 and 7-12 months
  double children[2];   // 1-3 and 4-8 years
  // Indexed by adultBand, so the order and number of entries must match its results 0 to 5.
  double males[6];      // 9-13, 14-18, 19-30, 31-50, 51-70 and over 70 years
  double females[6];    // the same bands
  // Indexed by motherBand, as is lactation, with results 0 to 2.
  double pregnancy[3];  // 14-18, 19-30 and 31-50 years
  double lactation[3];  // the same bands
};

constexpr const char* kVitamins = "DRI RDA/AI vitamins table, FNB 2011";
constexpr const char* kElements = "DRI RDA/AI elements table, FNB 2011";
constexpr const char* kSodiumPotassium = "FNB 2019 sodium and potassium";
constexpr const char* kVitaminLevels = "DRI UL vitamins table, FNB 2011";
constexpr const char* kElementLevels = "DRI UL elements table, FNB 2011";

struct AllowanceRow {
  float Allowances::*allowance;
  // 1 where the published unit is already the suite's. Vitamins A, D and E carry a factor because
  // Allowances holds them in units.
  double unitsPerPublished;  // the suite's units per published unit
  const char* source;
  Published values;
};

using A = Allowances;
constexpr double kA = kUnitsPerMicrogramVitaminA, kD = kUnitsPerMicrogramVitaminD,
                 kE = kUnitsPerMilligramVitaminE;

// The RDA, or the AI where no RDA exists (the infants' values, vitamin D's and sodium's and
// potassium's throughout).
constexpr AllowanceRow kAllowanceRows[] = {
    {&A::calcium,
     1,
     kElements,
     {{200, 260},
      {700, 1000},
      {1300, 1300, 1000, 1000, 1000, 1200},
      {1300, 1300, 1000, 1000, 1200, 1200},
      {1300, 1000, 1000},
      {1300, 1000, 1000}}},
    {&A::iron,
     1,
     kElements,
     {{0.27, 11}, {7, 10}, {8, 11, 8, 8, 8, 8}, {8, 15, 18, 18, 8, 8}, {27, 27, 27}, {10, 9, 9}}},
    {&A::magnesium,
     1,
     kElements,
     {{30, 75},
      {80, 130},
      {240, 410, 400, 420, 420, 420},
      {240, 360, 310, 320, 320, 320},
      {400, 350, 360},
      {360, 310, 320}}},
    {&A::phosphorus,
     1,
     kElements,
     {{100, 275},
      {460, 500},
      {1250, 1250, 700, 700, 700, 700},
      {1250, 1250, 700, 700, 700, 700},
      {1250, 700, 700},
      {1250, 700, 700}}},
    {&A::potassium,
     1,
     kSodiumPotassium,
     {{400, 860},
      {2000, 2300},
      {2500, 3000, 3400, 3400, 3400, 3400},
      {2300, 2300, 2600, 2600, 2600, 2600},
      {2600, 2900, 2900},
      {2500, 2800, 2800}}},
    {&A::sodium,
     1,
     kSodiumPotassium,
     {{110, 370},
      {800, 1000},
      {1200, 1500, 1500, 1500, 1500, 1500},
      {1200, 1500, 1500, 1500, 1500, 1500},
      {1500, 1500, 1500},
      {1500, 1500, 1500}}},
    {&A::zinc,
     1,
     kElements,
     {{2, 3}, {3, 5}, {8, 11, 11, 11, 11, 11}, {8, 9, 8, 8, 8, 8}, {12, 11, 11}, {13, 12, 12}}},
    {&A::vitaminC,
     1,
     kVitamins,
     {{40, 50},
      {15, 25},
      {45, 75, 90, 90, 90, 90},
      {45, 65, 75, 75, 75, 75},
      {80, 85, 85},
      {115, 120, 120}}},
    {&A::thiamine,
     1,
     kVitamins,
     {{0.2, 0.3},
      {0.5, 0.6},
      {0.9, 1.2, 1.2, 1.2, 1.2, 1.2},
      {0.9, 1.0, 1.1, 1.1, 1.1, 1.1},
      {1.4, 1.4, 1.4},
      {1.4, 1.4, 1.4}}},
    {&A::riboflavin,
     1,
     kVitamins,
     {{0.3, 0.4},
      {0.5, 0.6},
      {0.9, 1.3, 1.3, 1.3, 1.3, 1.3},
      {0.9, 1.0, 1.1, 1.1, 1.1, 1.1},
      {1.4, 1.4, 1.4},
      {1.6, 1.6, 1.6}}},
    {&A::niacin,
     1,
     kVitamins,
     {{2, 4},
      {6, 8},
      {12, 16, 16, 16, 16, 16},
      {12, 14, 14, 14, 14, 14},
      {18, 18, 18},
      {17, 17, 17}}},
    {&A::vitaminB6,
     1,
     kVitamins,
     {{0.1, 0.3},
      {0.5, 0.6},
      {1.0, 1.3, 1.3, 1.3, 1.7, 1.7},
      {1.0, 1.2, 1.3, 1.3, 1.5, 1.5},
      {1.9, 1.9, 1.9},
      {2.0, 2.0, 2.0}}},
    {&A::folacin,
     1,
     kVitamins,
     {{65, 80},
      {150, 200},
      {300, 400, 400, 400, 400, 400},
      {300, 400, 400, 400, 400, 400},
      {600, 600, 600},
      {500, 500, 500}}},
    {&A::vitaminB12,
     1,
     kVitamins,
     {{0.4, 0.5},
      {0.9, 1.2},
      {1.8, 2.4, 2.4, 2.4, 2.4, 2.4},
      {1.8, 2.4, 2.4, 2.4, 2.4, 2.4},
      {2.6, 2.6, 2.6},
      {2.8, 2.8, 2.8}}},
    {&A::vitaminA,
     kA,
     kVitamins,
     {{400, 500},
      {300, 400},
      {600, 900, 900, 900, 900, 900},
      {600, 700, 700, 700, 700, 700},
      {750, 770, 770},
      {1200, 1300, 1300}}},
    {&A::vitaminD,
     kD,
     kVitamins,
     {{10, 10},
      {15, 15},
      {15, 15, 15, 15, 15, 20},
      {15, 15, 15, 15, 15, 20},
      {15, 15, 15},
      {15, 15, 15}}},
    {&A::vitaminE,
     kE,
     kVitamins,
     {{4, 5},
      {6, 7},
      {11, 15, 15, 15, 15, 15},
      {11, 15, 15, 15, 15, 15},
      {15, 15, 15},
      {19, 19, 19}}},
};

struct LevelRow {
  UpperLevel UpperLevels::*level;
  double unitsPerPublished;
  // Says what intake the level is to be compared with; upperLevels passes it on unchanged beside
  // the number.
  UpperLevelCounts counts;
  const char* source;
  Published values;  // 0: not determinable for the group
};

using U = UpperLevels;
// Total intake sets food and supplements together against the level; the other choice sets only
// the supplement against it.
constexpr UpperLevelCounts kTotal = UpperLevelCounts::kTotalIntake;
constexpr UpperLevelCounts kSupplements = UpperLevelCounts::kSupplementsOnly;

// Vitamin A's level is of preformed vitamin A; the food figures mix retinol with the carotenes
// it leaves out, so only the supplement is set against it. Vitamin E's, niacin's and
// magnesium's levels are of supplements by definition.
constexpr LevelRow kLevelRows[] = {
    {&U::vitaminA,
     kA,
     kSupplements,
     kVitaminLevels,
     {{600, 600},
      {600, 900},
      {1700, 2800, 3000, 3000, 3000, 3000},
      {1700, 2800, 3000, 3000, 3000, 3000},
      {2800, 3000, 3000},
      {2800, 3000, 3000}}},
    {&U::vitaminC,
     1,
     kTotal,
     kVitaminLevels,
     {{0, 0},
      {400, 650},
      {1200, 1800, 2000, 2000, 2000, 2000},
      {1200, 1800, 2000, 2000, 2000, 2000},
      {1800, 2000, 2000},
      {1800, 2000, 2000}}},
    {&U::vitaminD,
     kD,
     kTotal,
     kVitaminLevels,
     {{25, 38},
      {63, 75},
      {100, 100, 100, 100, 100, 100},
      {100, 100, 100, 100, 100, 100},
      {100, 100, 100},
      {100, 100, 100}}},
    {&U::vitaminE,
     kE,
     kSupplements,
     kVitaminLevels,
     {{0, 0},
      {200, 300},
      {600, 800, 1000, 1000, 1000, 1000},
      {600, 800, 1000, 1000, 1000, 1000},
      {800, 1000, 1000},
      {800, 1000, 1000}}},
    {&U::niacin,
     1,
     kSupplements,
     kVitaminLevels,
     {{0, 0},
      {10, 15},
      {20, 30, 35, 35, 35, 35},
      {20, 30, 35, 35, 35, 35},
      {30, 35, 35},
      {30, 35, 35}}},
    {&U::vitaminB6,
     1,
     kTotal,
     kVitaminLevels,
     {{0, 0},
      {30, 40},
      {60, 80, 100, 100, 100, 100},
      {60, 80, 100, 100, 100, 100},
      {80, 100, 100},
      {80, 100, 100}}},
    {&U::choline,
     1,
     kTotal,
     kVitaminLevels,
     {{0, 0},
      {1000, 1000},
      {2000, 3000, 3500, 3500, 3500, 3500},
      {2000, 3000, 3500, 3500, 3500, 3500},
      {3000, 3500, 3500},
      {3000, 3500, 3500}}},
    {&U::calcium,
     1,
     kTotal,
     kElementLevels,
     {{1000, 1500},
      {2500, 2500},
      {3000, 3000, 2500, 2500, 2000, 2000},
      {3000, 3000, 2500, 2500, 2000, 2000},
      {3000, 2500, 2500},
      {3000, 2500, 2500}}},
    {&U::iron,
     1,
     kTotal,
     kElementLevels,
     {{40, 40},
      {40, 40},
      {40, 45, 45, 45, 45, 45},
      {40, 45, 45, 45, 45, 45},
      {45, 45, 45},
      {45, 45, 45}}},
    {&U::magnesium,
     1,
     kSupplements,
     kElementLevels,
     {{0, 0},
      {65, 110},
      {350, 350, 350, 350, 350, 350},
      {350, 350, 350, 350, 350, 350},
      {350, 350, 350},
      {350, 350, 350}}},
    {&U::manganese,
     1,
     kTotal,
     kElementLevels,
     {{0, 0}, {2, 3}, {6, 9, 11, 11, 11, 11}, {6, 9, 11, 11, 11, 11}, {9, 11, 11}, {9, 11, 11}}},
    {&U::zinc,
     1,
     kTotal,
     kElementLevels,
     {{4, 5},
      {7, 12},
      {23, 34, 40, 40, 40, 40},
      {23, 34, 40, 40, 40, 40},
      {34, 40, 40},
      {34, 40, 40}}},
};

// Index of an age from 9 years on in the six bands of men and women, and in the three bands of
// pregnancy and lactation (younger mothers counted with 14-18, older with 31-50).
size_t adultBand(float age) {
  // Each limit is the first age of the next band, so fractions stay with the completed year: 30.9
  // gives 2 and 70.5 gives 4, while 71 gives 5. Ages below 9 would also give 0, so groupsOf must
  // deal with them first.
  return age < 14 ? 0 : age < 19 ? 1 : age < 31 ? 2 : age < 51 ? 3 : age < 71 ? 4 : 5;
}
size_t motherBand(float age) {
  // Has no lower or upper end: a mother of 13 gets index 0 and one of 55 gets index 2, so the
  // result always fits the three entries.
  return age < 19 ? 0 : age < 31 ? 1 : 2;
}

// Anything but "Y" or "y" counts as no. A woman who answered "NA" therefore gets the figures for
// her age band here, where the suite's own rules can leave her at 0; and a nursing "y" counts for
// every nutrient.
bool yes(const std::string& answer) {
  return answer == "Y" || answer == "y";
}

// A person's place in a published row: one group, or the pregnancy and the lactation group of a
// woman who is both; none from 9 years on for a sex that is neither "M" nor "F".
struct Groups {
  // Points into the Published it was chosen from, so it is valid only as long as that row. Null
  // means that no group fits.
  const double* first = nullptr;
  // Set only together with first, for a woman who is both pregnant and nursing.
  const double* second = nullptr;
};

// The age tests run upward, so each needs only its upper limit: 0.5 is no longer below 0.5 and
// gets the second infant figure. Children below 9 are placed before sex or pregnancy is looked at.
Groups groupsOf(const Published& p, const AllowanceInputs& in) {
  const float a = in.age;
  if (a < 0.5f) return {&p.infants[0]};
  if (a < 1) return {&p.infants[1]};
  if (a < 4) return {&p.children[0]};
  if (a < 9) return {&p.children[1]};
  // An exact comparison: "m" or "f" finds no group from age 9 on, and the values become 0.
  if (in.sex == "M") return {&p.males[adultBand(a)]};
  if (in.sex != "F") return {};
  const bool pregnant = yes(in.pregnant), nursing = yes(in.nursing);
  // Must come before the single tests, since the pregnancy test alone would return without the
  // lactation figure.
  if (pregnant && nursing) return {&p.pregnancy[motherBand(a)], &p.lactation[motherBand(a)]};
  if (pregnant) return {&p.pregnancy[motherBand(a)]};
  if (nursing) return {&p.lactation[motherBand(a)]};
  return {&p.females[adultBand(a)]};
}

// pick is called only when there are two figures, so it decides nothing for a person with a single
// group.
template <typename Pick>
float valueFor(const Published& p, const AllowanceInputs& in, double unitsPerPublished, Pick pick) {
  const Groups g = groupsOf(p, in);
  // Without a group the result is 0, the same number a level has when none could be determined.
  if (!g.first) return 0;
  // With the larger figure picked, a woman of 30 who is both gets 27 for iron from 27 and 9, and
  // 120 for vitamin C from 85 and 120.
  const double published = g.second ? pick(*g.first, *g.second) : *g.first;
  // Multiplies in double and narrows once at the end, so rounding to float happens only in the
  // stored result.
  return static_cast<float>(published * unitsPerPublished);
}

}  // namespace

Allowances referenceIntakes(const AllowanceInputs& in) {
  Allowances r;
  // Each member of Allowances has a row, vitamin D included, so none is left at its default. The
  // larger of two figures covers the need of both groups.
  for (const AllowanceRow& row : kAllowanceRows)
    r.*row.allowance = valueFor(row.values, in, row.unitsPerPublished,
                                [](double x, double y) { return std::max(x, y); });
  return r;
}

UpperLevels upperLevels(const AllowanceInputs& in) {
  UpperLevels r;
  // The smaller of two figures keeps to the limit of both groups. The pregnancy and lactation
  // figures are equal in each row here, so the choice would show only once a row has different
  // ones. The kind of intake is set even where the level is 0.
  for (const LevelRow& row : kLevelRows)
    r.*row.level = {valueFor(row.values, in, row.unitsPerPublished,
                             [](double x, double y) { return std::min(x, y); }),
                    row.counts};
  return r;
}

}  // namespace vt
