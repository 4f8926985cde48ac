/*
 * Works out a person's daily nutrient allowances from constant tables of rules, and supplies the
 * note lines that go under such a table. computeAllowances wraps the inputs in a Person, which
 * turns the yes/no answers into flags once; apply then walks a rule table from top to bottom and
 * writes the value of each matching rule through its member pointer. Since a later match
 * overwrites an earlier one, the order of rules within a nutrient is part of the data. Vitamin D
 * has its own table so that an option can leave it out. The reference intakes bypass the rules and
 * come from referenceIntakes.
 */
#include "allowances/allowances.h"

#include <limits>

#include "allowances/reference_intakes.h"

namespace vt {

namespace {

// Stands for an open limit on either side, negated for the lower one. Ages::contain tests for it
// by equality, so an open side needs no comparison with the age.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// The ages a rule applies to: from its lower limit (included, or excluded for a rule that says
// "greater than") to its upper limit (excluded).
struct Ages {
  // Limits are in years, as AllowanceInputs::age is. The member order matters because the helpers
  // below fill the struct by position.
  float from;
  float to;
  // The default lets a two-value initializer mean an included lower limit; only over and
  // overAndBelow pass false.
  bool fromIncluded = true;
  // Both sides must hold, and an open side holds by itself. For {18, 23, false}, age 18 fails
  // because 18 > 18 is false, 18.5 passes, and 23 fails because the upper limit is excluded.
  bool contain(float a) const {
    return (from == -kNoLimit || (fromIncluded ? a >= from : a > from)) &&
           (to == kNoLimit || a < to);
  }
};
// "11-19": 11 or more and less than 19.
constexpr Ages band(float from, float to) {
  // Bands that share an edge neither overlap nor leave a gap: 4 belongs to band(4, 7) and not to
  // band(1, 4).
  return {from, to};
}
// With no lower limit, age 0 falls in the youngest band, and so would a negative age.
constexpr Ages below(float to) {
  return {-kNoLimit, to};
}
// Meets a band that ends at the same number without overlap: 18.99 is in band(11, 19), and 19 is
// the first age in atLeast(19).
constexpr Ages atLeast(float from) {
  return {from, kNoLimit};
}
// Overlaps a band that runs past the number: at 18.5 both band(11, 19) and over(18) match, and the
// table order decides which value stays.
constexpr Ages over(float from) {
  return {from, kNoLimit, false};
}
// Both limits are excluded: overAndBelow(18, 23) takes 18.01 and 22.99 but neither 18 nor 23.
constexpr Ages overAndBelow(float from, float to) {
  return {from, to, false};
}
// Both limits are open, so contain is true whatever the age, and the rule depends on its Who and
// When alone.
constexpr Ages kAnyAge = below(kNoLimit);

// Whom a rule applies to.
enum class Who {
  // Holds for an empty or unknown sex too, so such a person still gets the values of rules without
  // a sex test.
  kAnyone,
  kMan,         // sex "M"
  kWoman,       // sex "F"
  kManOrWoman,  // sex "M" or "F"
  kMaleForA,    // sex "M" or "m", for vitamin A
  kFemaleForA,  // sex "F" or "f", for vitamin A
};

// What a rule asks of pregnancy and nursing (pregnant P, nursing N), of estrogen therapy and of
// menopause.
enum class When {
  kAlways,
  kPregnant,                 // P "Y"
  kNursing,                  // N "Y"
  kPregnantOrNursing,        // P "Y" or N "Y"
  kNotPregnant,              // P "N"
  // Unlike kNotPregnant this also takes an answer such as "NA". A woman of 55 with "NA" gets the
  // thiamine rule from 51 on, while one of 30 matches none.
  kPregnantNotY,             // P anything but "Y"
  // Looser than kPregnantOnly, which needs nursing to be exactly "N"; here an empty nursing answer
  // passes as well.
  kPregnantNursingNotY,      // P "Y", N anything but "Y"
  kNeither,                  // (N, N)
  kPregnantOnly,             // (Y, N)
  kNursingOnly,              // (N, Y)
  kBoth,                     // (Y, Y)
  kEstrogen,                 // estrogen "Y"
  kPastMenopauseNoEstrogen,  // estrogen "N" and menopause "3"
  kPregnantOrNursingForA,    // P "Y" or N "Y" (or "y" where the options say so)
};

// A rule: the allowance it sets, to whom and when it applies, and the value.
struct Rule {
  // Pointer to the member to set, which lets one table and one loop serve every nutrient.
  float Allowances::*allowance;
  Ages ages;
  Who who;
  When when;
  // In the unit of the member it is written to, for instance milligrams for calcium and micrograms
  // for folacin. It is stored as is, without conversion.
  float value;
};

using A = Allowances;
constexpr Who kAnyone = Who::kAnyone, kMan = Who::kMan, kWoman = Who::kWoman,
              kManOrWoman = Who::kManOrWoman;
constexpr When kAlways = When::kAlways;

// Every rule but vitamin D's, nutrient by nutrient; within a nutrient a later matching rule
// replaces an earlier one.
constexpr Rule kRules[] = {
    {&A::calcium, below(0.5f), kAnyone, kAlways, 360},
    {&A::calcium, band(0.5f, 1), kAnyone, kAlways, 540},
    {&A::calcium, band(1, 11), kAnyone, kAlways, 800},
    {&A::calcium, band(11, 19), kMan, kAlways, 1200},
    {&A::calcium, atLeast(19), kMan, kAlways, 800},
    {&A::calcium, band(11, 19), kWoman, kAlways, 1200},
    {&A::calcium, over(18), kWoman, kAlways, 800},
    {&A::calcium, over(18), kWoman, When::kEstrogen, 1000},
    {&A::calcium, atLeast(11), kWoman, When::kPastMenopauseNoEstrogen, 1500},

    {&A::iron, below(0.5f), kAnyone, kAlways, 10},
    {&A::iron, band(0.5f, 1), kAnyone, kAlways, 15},
    {&A::iron, band(1, 4), kAnyone, kAlways, 15},
    {&A::iron, band(4, 11), kAnyone, kAlways, 10},
    {&A::iron, band(11, 19), kMan, kAlways, 18},
    {&A::iron, atLeast(19), kMan, kAlways, 10},
    {&A::iron, band(11, 51), kWoman, kAlways, 18},
    {&A::iron, atLeast(51), kWoman, kAlways, 10},
    {&A::iron, kAnyAge, kAnyone, When::kPregnantOrNursing, 45},

    {&A::magnesium, below(0.5f), kAnyone, kAlways, 50},
    {&A::magnesium, band(0.5f, 1), kAnyone, kAlways, 70},
    {&A::magnesium, band(1, 4), kAnyone, kAlways, 150},
    {&A::magnesium, band(4, 7), kAnyone, kAlways, 200},
    {&A::magnesium, band(7, 11), kAnyone, kAlways, 250},
    {&A::magnesium, band(11, 15), kMan, kAlways, 350},
    {&A::magnesium, band(15, 19), kMan, kAlways, 400},
    {&A::magnesium, atLeast(19), kMan, kAlways, 350},
    {&A::magnesium, atLeast(11), kWoman, When::kNeither, 300},
    {&A::magnesium, atLeast(11), kWoman, When::kPregnantOnly, 450},
    {&A::magnesium, atLeast(11), kWoman, When::kNursingOnly, 450},
    {&A::magnesium, atLeast(11), kWoman, When::kBoth, 450},

    {&A::phosphorus, below(0.5f), kAnyone, kAlways, 240},
    {&A::phosphorus, band(0.5f, 1), kAnyone, kAlways, 360},
    {&A::phosphorus, band(1, 11), kAnyone, kAlways, 800},
    {&A::phosphorus, band(11, 19), kAnyone, kAlways, 1200},
    {&A::phosphorus, atLeast(19), kAnyone, kAlways, 800},
    {&A::phosphorus, kAnyAge, kAnyone, When::kPregnantOrNursing, 1200},
    {&A::phosphorus, below(19), kAnyone, When::kPregnantOrNursing, 1600},

    {&A::potassium, below(0.5f), kAnyone, kAlways, 637},
    {&A::potassium, band(0.5f, 1), kAnyone, kAlways, 850},
    {&A::potassium, band(1, 4), kAnyone, kAlways, 1100},
    {&A::potassium, band(4, 7), kAnyone, kAlways, 1550},
    {&A::potassium, band(7, 11), kAnyone, kAlways, 2000},
    {&A::potassium, band(11, 19), kManOrWoman, kAlways, 3050},
    {&A::potassium, atLeast(19), kManOrWoman, kAlways, 3750},

    {&A::sodium, below(0.5f), kAnyone, kAlways, 230},
    {&A::sodium, band(0.5f, 1), kAnyone, kAlways, 500},
    {&A::sodium, band(1, 4), kAnyone, kAlways, 750},
    {&A::sodium, band(4, 7), kAnyone, kAlways, 900},
    {&A::sodium, band(7, 11), kAnyone, kAlways, 1200},
    {&A::sodium, band(11, 19), kManOrWoman, kAlways, 1800},
    {&A::sodium, atLeast(19), kManOrWoman, kAlways, 2200},

    {&A::zinc, below(0.5f), kAnyone, kAlways, 3},
    {&A::zinc, band(0.5f, 1), kAnyone, kAlways, 5},
    {&A::zinc, band(1, 11), kAnyone, kAlways, 10},
    {&A::zinc, atLeast(11), kAnyone, kAlways, 15},
    {&A::zinc, kAnyAge, kAnyone, When::kPregnant, 20},
    {&A::zinc, kAnyAge, kAnyone, When::kNursing, 25},

    {&A::vitaminC, below(1), kAnyone, kAlways, 35},
    {&A::vitaminC, band(1, 11), kAnyone, kAlways, 45},
    {&A::vitaminC, band(11, 15), kAnyone, kAlways, 50},
    {&A::vitaminC, atLeast(15), kAnyone, kAlways, 60},
    {&A::vitaminC, kAnyAge, kAnyone, When::kPregnant, 80},
    {&A::vitaminC, kAnyAge, kAnyone, When::kNursing, 100},

    {&A::thiamine, below(0.5f), kAnyone, kAlways, 0.3f},
    {&A::thiamine, band(0.5f, 1), kAnyone, kAlways, 0.5f},
    {&A::thiamine, band(1, 4), kAnyone, kAlways, 0.7f},
    {&A::thiamine, band(4, 7), kAnyone, kAlways, 0.9f},
    {&A::thiamine, band(7, 11), kAnyone, kAlways, 1.2f},
    {&A::thiamine, band(11, 19), kMan, kAlways, 1.4f},
    {&A::thiamine, band(19, 23), kMan, kAlways, 1.5f},
    {&A::thiamine, band(23, 51), kMan, kAlways, 1.4f},
    {&A::thiamine, atLeast(51), kMan, kAlways, 1.2f},
    {&A::thiamine, band(11, 23), kWoman, When::kNotPregnant, 1.1f},
    {&A::thiamine, band(23, 51), kWoman, When::kNotPregnant, 1.0f},
    {&A::thiamine, atLeast(51), kWoman, When::kPregnantNotY, 1.0f},
    {&A::thiamine, atLeast(11), kWoman, When::kPregnantNursingNotY, 1.5f},
    {&A::thiamine, atLeast(11), kWoman, When::kNursingOnly, 1.6f},
    {&A::thiamine, atLeast(11), kWoman, When::kBoth, 1.6f},

    {&A::riboflavin, below(0.5f), kAnyone, kAlways, 0.4f},
    {&A::riboflavin, band(0.5f, 4), kAnyone, kAlways, 0.6f},
    {&A::riboflavin, band(4, 7), kAnyone, kAlways, 0.8f},
    {&A::riboflavin, band(7, 11), kAnyone, kAlways, 1.4f},
    {&A::riboflavin, band(11, 15), kMan, kAlways, 1.6f},
    {&A::riboflavin, band(15, 23), kMan, kAlways, 1.7f},
    {&A::riboflavin, band(23, 51), kMan, kAlways, 1.6f},
    {&A::riboflavin, atLeast(51), kMan, kAlways, 1.4f},
    {&A::riboflavin, band(11, 23), kWoman, kAlways, 1.3f},
    {&A::riboflavin, atLeast(23), kWoman, kAlways, 1.2f},
    {&A::riboflavin, atLeast(11), kWoman, When::kPregnantNursingNotY, 1.6f},
    {&A::riboflavin, atLeast(11), kWoman, When::kNursingOnly, 1.8f},
    {&A::riboflavin, atLeast(11), kWoman, When::kBoth, 1.8f},

    {&A::niacin, below(0.5f), kAnyone, kAlways, 6},
    {&A::niacin, band(0.5f, 1), kAnyone, kAlways, 8},
    {&A::niacin, band(1, 4), kAnyone, kAlways, 9},
    {&A::niacin, band(4, 7), kAnyone, kAlways, 11},
    {&A::niacin, band(7, 11), kAnyone, kAlways, 16},
    {&A::niacin, band(11, 19), kMan, kAlways, 18},
    {&A::niacin, band(19, 23), kMan, kAlways, 19},
    {&A::niacin, band(23, 51), kMan, kAlways, 18},
    {&A::niacin, atLeast(51), kMan, kAlways, 16},
    {&A::niacin, band(11, 23), kWoman, When::kNeither, 15},
    {&A::niacin, atLeast(23), kWoman, When::kNeither, 13},
    {&A::niacin, atLeast(11), kWoman, When::kPregnantOnly, 16},
    {&A::niacin, atLeast(11), kWoman, When::kNursingOnly, 19},
    {&A::niacin, atLeast(11), kWoman, When::kBoth, 19},

    {&A::vitaminB6, below(0.5f), kAnyone, kAlways, 0.3f},
    {&A::vitaminB6, band(0.5f, 1), kAnyone, kAlways, 0.6f},
    {&A::vitaminB6, band(1, 4), kAnyone, kAlways, 0.9f},
    {&A::vitaminB6, band(4, 7), kAnyone, kAlways, 1.3f},
    {&A::vitaminB6, band(7, 11), kAnyone, kAlways, 1.6f},
    {&A::vitaminB6, band(11, 15), kMan, kAlways, 1.8f},
    {&A::vitaminB6, atLeast(15), kMan, kAlways, 2},
    {&A::vitaminB6, band(11, 15), kWoman, When::kNeither, 1.8f},
    {&A::vitaminB6, atLeast(15), kWoman, When::kNeither, 2},
    {&A::vitaminB6, atLeast(11), kWoman, When::kPregnantOnly, 2.6f},
    {&A::vitaminB6, atLeast(11), kWoman, When::kNursingOnly, 2.5f},
    {&A::vitaminB6, atLeast(11), kWoman, When::kBoth, 2.6f},

    {&A::folacin, below(0.5f), kAnyone, kAlways, 30},
    {&A::folacin, band(0.5f, 1), kAnyone, kAlways, 45},
    {&A::folacin, band(1, 4), kAnyone, kAlways, 100},
    {&A::folacin, band(4, 7), kAnyone, kAlways, 200},
    {&A::folacin, band(7, 11), kAnyone, kAlways, 300},
    {&A::folacin, atLeast(11), kMan, kAlways, 400},
    {&A::folacin, atLeast(11), kWoman, When::kNeither, 400},
    {&A::folacin, atLeast(11), kWoman, When::kPregnantOnly, 800},
    {&A::folacin, atLeast(11), kWoman, When::kNursingOnly, 500},
    {&A::folacin, atLeast(11), kWoman, When::kBoth, 800},

    {&A::vitaminB12, below(0.5f), kAnyone, kAlways, 0.5f},
    {&A::vitaminB12, band(0.5f, 1), kAnyone, kAlways, 1.5f},
    {&A::vitaminB12, band(1, 4), kAnyone, kAlways, 2},
    {&A::vitaminB12, band(4, 7), kAnyone, kAlways, 2.5f},
    {&A::vitaminB12, atLeast(7), kAnyone, kAlways, 3},
    {&A::vitaminB12, kAnyAge, kWoman, When::kPregnant, 4},
    {&A::vitaminB12, kAnyAge, kWoman, When::kNursing, 4},

    {&A::vitaminA, below(0.5f), kAnyone, kAlways, 1400},
    {&A::vitaminA, band(0.5f, 4), kAnyone, kAlways, 2000},
    {&A::vitaminA, band(4, 7), kAnyone, kAlways, 2500},
    {&A::vitaminA, band(7, 11), kAnyone, kAlways, 3300},
    {&A::vitaminA, atLeast(11), Who::kMaleForA, kAlways, 5000},
    {&A::vitaminA, atLeast(11), Who::kFemaleForA, kAlways, 4000},
    {&A::vitaminA, kAnyAge, kAnyone, When::kPregnantOrNursingForA, 5000},

    {&A::vitaminE, below(0.5f), kAnyone, kAlways, 3},
    {&A::vitaminE, band(0.5f, 1), kAnyone, kAlways, 4},
    {&A::vitaminE, band(1, 4), kAnyone, kAlways, 5},
    {&A::vitaminE, band(4, 7), kAnyone, kAlways, 6},
    {&A::vitaminE, band(7, 11), kAnyone, kAlways, 7},
    {&A::vitaminE, band(11, 15), kMan, kAlways, 8},
    {&A::vitaminE, atLeast(15), kMan, kAlways, 10},
    {&A::vitaminE, atLeast(11), kWoman, When::kNeither, 8},
    {&A::vitaminE, atLeast(11), kWoman, When::kPregnantOnly, 10},
    {&A::vitaminE, atLeast(11), kWoman, When::kNursingOnly, 11},
    {&A::vitaminE, atLeast(11), kWoman, When::kBoth, 11},
};

// Vitamin D, only where the options ask for it.
constexpr Rule kVitaminDRules[] = {
    {&A::vitaminD, below(19), kAnyone, kAlways, 400},
    {&A::vitaminD, overAndBelow(18, 23), kAnyone, kAlways, 300},
    {&A::vitaminD, over(22), kAnyone, kAlways, 200},
    {&A::vitaminD, below(19), kAnyone, When::kPregnantOrNursing, 600},
    {&A::vitaminD, overAndBelow(18, 23), kAnyone, When::kPregnantOrNursing, 500},
    {&A::vitaminD, over(22), kAnyone, When::kPregnantOrNursing, 400},
};

// The person as the rules see them.
struct Person {
  // Keeps a reference to the inputs, not a copy, so they must outlive the Person. The options are
  // needed only here, because their effect is kept in nursingYForA.
  Person(const AllowanceInputs& in, const AllowanceOptions& options) : in(in) {
    // A lower-case pregnancy answer counts as its capital; nursing stays as stored.
    const std::string& p = in.pregnant;
    // The two pregnancy flags are not opposites: "NA" or an empty answer leaves both false, and
    // then neither the rules that ask for "Y" nor those that ask for "N" match.
    pregnantY = p == "Y" || p == "y";
    pregnantN = p == "N" || p == "n";
    // The case counts here. A nursing "y" sets neither nursingY nor nursingN, so kNeither and
    // kPregnantOnly do not match for it either.
    nursingY = in.nursing == "Y";
    nursingN = in.nursing == "N";
    // Kept apart from nursingY so that the option widens the vitamin A rule and leaves the nursing
    // rules of other nutrients as they are.
    nursingYForA = nursingY || (options.nursingLowerCaseYCountsForVitaminA && in.nursing == "y");
  }
  // Compares the stored text exactly: "m" fails kMan and kManOrWoman but passes kMaleForA, so a
  // lower-case sex reaches the vitamin A rules from age 11 and no other sex rule.
  bool is(Who who) const {
    const std::string& s = in.sex;
    switch (who) {
      case Who::kAnyone:
        return true;
      case Who::kMan:
        return s == "M";
      case Who::kWoman:
        return s == "F";
      case Who::kManOrWoman:
        return s == "M" || s == "F";
      case Who::kMaleForA:
        return s == "M" || s == "m";
      case Who::kFemaleForA:
        return s == "F" || s == "f";
    }
    // Each enumerator returns inside the switch, so this is reached only for a value outside the
    // enumeration. A new enumerator needs its own case, or its rules would never match.
    return false;
  }
  // Tests only the answers; age and sex are checked apart from it, so a rule for anyone that asks
  // for pregnancy applies whatever the sex says.
  bool meets(When when) const {
    switch (when) {
      case When::kAlways:
        return true;
      case When::kPregnant:
        return pregnantY;
      case When::kNursing:
        return nursingY;
      case When::kPregnantOrNursing:
        return pregnantY || nursingY;
      case When::kNotPregnant:
        return pregnantN;
      case When::kPregnantNotY:
        return !pregnantY;
      case When::kPregnantNursingNotY:
        return pregnantY && !nursingY;
      // Needs two definite "N" answers. Someone whose pregnancy answer is "NA" matches none of
      // kNeither, kPregnantOnly, kNursingOnly and kBoth, and a nutrient with only these rules for
      // the person stays 0.
      case When::kNeither:
        return pregnantN && nursingN;
      case When::kPregnantOnly:
        return pregnantY && nursingN;
      case When::kNursingOnly:
        return pregnantN && nursingY;
      case When::kBoth:
        return pregnantY && nursingY;
      // Estrogen and menopause are compared as stored, without the lower-case allowance made for
      // pregnancy.
      case When::kEstrogen:
        return in.estrogen == "Y";
      case When::kPastMenopauseNoEstrogen:
        return in.estrogen == "N" && in.menopause == "3";
      case When::kPregnantOrNursingForA:
        return pregnantY || nursingYForA;
    }
    // As in is, a condition without a case would count as not met.
    return false;
  }
  // Also gives apply the age, which has no flag of its own.
  const AllowanceInputs& in;
  bool pregnantY, pregnantN, nursingY, nursingN, nursingYForA;
};

const char* const kSuiteNotes[] = {
    "The above Recommended Daily Allowances (RDA) figures are either RDA",
    "values considering sex, age and other factors, or where no RDA exists,",
    "they are 'Safe and Adequate' values established by a national committee.",
};
// Must have as many entries as kSuiteNotes: allowanceNoteLines picks between the two arrays with a
// conditional expression and loops over the result, which works only while both have the same
// array type.
const char* const kReferenceIntakeNotes[] = {
    "The above figures are Dietary Reference Intakes: either Recommended",
    "Dietary Allowances (RDA) for sex, age and other factors, or where no",
    "RDA exists, Adequate Intakes (AI) set by the Food and Nutrition Board.",
};

// N is deduced from the table, so rules can be added without a count to update, and tables of
// different lengths share the function.
template <size_t N>
void apply(const Rule (&rules)[N], const Person& person, Allowances& r) {
  // Does not stop at the first match. For a woman of 55 with estrogen "N" and menopause "3",
  // calcium becomes 800 by over(18) and then 1500 by the menopause rule below it; with those two
  // rules swapped she would end at 800.
  for (const Rule& rule : rules)
    if (rule.ages.contain(person.in.age) && person.is(rule.who) && person.meets(rule.when))
      r.*rule.allowance = rule.value;
}

}  // namespace

Allowances computeAllowances(const AllowanceInputs& in, const AllowanceOptions& options,
                             AllowanceSet set) {
  // Sex, pregnancy and nursing are interpreted by referenceIntakes itself on this path, so neither
  // Person nor its treatment of the answers plays a part.
  if (set == AllowanceSet::kDri) {
    Allowances r = referenceIntakes(in);
    // referenceIntakes fills vitamin D along with the rest, so it has to be cleared afterwards for
    // a table without that row.
    if (!options.computesVitaminD) r.vitaminD = 0;
    return r;
  }
  const Person person(in, options);
  // Each member starts at 0, and that is what a nutrient without a matching rule returns.
  Allowances r;
  apply(kRules, person, r);
  // The two tables set different members, so it does not matter which is applied first.
  if (options.computesVitaminD) apply(kVitaminDRules, person, r);
  return r;
}

std::vector<std::string> allowanceNoteLines(AllowanceSet set, size_t indent) {
  std::vector<std::string> lines;
  // Selects one whole array; the indent is put before each line, so a caller's indent counts
  // toward the line length.
  for (const char* note : set == AllowanceSet::kDri ? kReferenceIntakeNotes : kSuiteNotes)
    lines.push_back(std::string(indent, ' ') + note);
  return lines;
}

}  // namespace vt
