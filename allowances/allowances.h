// Recommended daily allowances by age, sex, pregnancy and nursing (and, for calcium, estrogen
// therapy and menopause): the one rule set of both output programs.
#pragma once

#include <string>
#include <vector>

#include "common/settings.h"

namespace vt {

// What the allowances of the two tables differ in.
struct AllowanceOptions {
  bool computesVitaminD = true;  // without it the vitamin D allowance stays 0
  bool nursingLowerCaseYCountsForVitaminA = false;
};
// The supplement intake table has a vitamin D row; the nutrient intake table has none, and its
// vitamin A pregnancy rule also takes a nursing "y".
inline constexpr AllowanceOptions kSupplementTableOptions{};
inline constexpr AllowanceOptions kNutrientTableOptions{false, true};

struct AllowanceInputs {
  float age = 0;          // years; fractions allowed (the infant bands need them)
  std::string sex;        // "M" or "F" ("m" and "f" count for vitamin A only)
  std::string pregnant;   // "Y" or "N"; "y" and "n" are taken as "Y" and "N" by the rules
  std::string nursing;    // "Y" or "N", as stored
  std::string estrogen;   // "Y" or "N" (estrogen replacement therapy)
  std::string menopause;  // "3": menopause already past
};

// One allowance per nutrient. An input that matches none of a nutrient's rules leaves 0.
struct Allowances {
  float calcium = 0;     // milligrams
  float iron = 0;        // milligrams
  float magnesium = 0;   // milligrams
  float phosphorus = 0;  // milligrams
  float potassium = 0;   // milligrams
  float sodium = 0;      // milligrams
  float zinc = 0;        // milligrams
  float vitaminC = 0;    // milligrams
  float thiamine = 0;    // milligrams
  float riboflavin = 0;  // milligrams
  float niacin = 0;      // milligrams
  float vitaminB6 = 0;   // milligrams
  float folacin = 0;     // micrograms
  float vitaminB12 = 0;  // micrograms
  float vitaminA = 0;    // units
  float vitaminD = 0;    // units
  float vitaminE = 0;    // international units
};

// All allowances from the inputs. The suite's own set: each nutrient's rules apply in order; a
// later matching rule replaces the value of an earlier one. The Dietary Reference Intakes: the
// values of the person's life-stage group (allowances/reference_intakes.h); of the options
// only the vitamin D switch counts there.
Allowances computeAllowances(const AllowanceInputs& inputs,
                             const AllowanceOptions& options = kSupplementTableOptions,
                             AllowanceSet set = AllowanceSet::k1989);

// The three note lines under a table of allowances that say what its figures are, each after
// `indent` blanks. Both sets have three lines, none longer than 80 columns at an indent of 8, so a
// page looks the same whichever set it shows.
std::vector<std::string> allowanceNoteLines(AllowanceSet set, size_t indent);

}  // namespace vt
