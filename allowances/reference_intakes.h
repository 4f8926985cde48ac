// The Dietary Reference Intakes of the Food and Nutrition Board, in the suite's units: the
// allowances (the RDA, or the AI where no RDA exists) by life-stage group, and the tolerable
// upper intake levels of the nutrients the report recommends.
#pragma once

#include "allowances/allowances.h"

namespace vt {

// The published units that differ from the suite's, converted once here: vitamin A in units
// (IU) from micrograms of retinol activity equivalents (the upper level from micrograms of
// retinol, at the same factor), vitamin D in units from micrograms, vitamin E in international
// units from milligrams of alpha-tocopherol. Folate in micrograms of dietary folate equivalents
// is taken as the suite's micrograms of folacin, niacin in milligrams of niacin equivalents as
// milligrams.
inline constexpr double kUnitsPerMicrogramVitaminA = 3.33;
inline constexpr double kUnitsPerMicrogramVitaminD = 40;
inline constexpr double kUnitsPerMilligramVitaminE = 1.49;

// The allowances of the person's life-stage group: infants 0-6 and 7-12 months, children 1-3
// and 4-8 years, men and women 9-13, 14-18, 19-30, 31-50, 51-70 and over 70, pregnancy and
// lactation 14-18 (also younger), 19-30 and 31-50 (also older). A woman who is pregnant and
// nursing at once gets the greater of the two groups' values. Pregnant and nursing count as "Y"
// or "y"; from 9 years on a sex other than "M" or "F" leaves the allowances at 0. Estrogen and
// menopause play no part.
Allowances referenceIntakes(const AllowanceInputs& inputs);

// What an upper intake level counts: everything taken, or only what comes from supplements (so
// the recommended amount alone is set against it).
enum class UpperLevelCounts { kTotalIntake, kSupplementsOnly };

struct UpperLevel {
  float amount = 0;  // in the suite's unit; 0: no level is set for the person's group
  UpperLevelCounts counts = UpperLevelCounts::kTotalIntake;
};

// The upper intake levels of the nutrients of the daily supplement recommendations that have
// one (thiamine, riboflavin, inositol, chromium and the rest have none).
struct UpperLevels {
  UpperLevel vitaminA;   // units of preformed vitamin A (retinol)
  UpperLevel vitaminC;   // milligrams
  UpperLevel vitaminD;   // units
  UpperLevel vitaminE;   // international units of supplemental alpha-tocopherol
  UpperLevel niacin;     // milligrams from supplements
  UpperLevel vitaminB6;  // milligrams
  UpperLevel choline;    // milligrams
  UpperLevel calcium;    // milligrams
  UpperLevel iron;       // milligrams
  UpperLevel magnesium;  // milligrams from supplements
  UpperLevel manganese;  // milligrams
  UpperLevel zinc;       // milligrams
};

// The levels of the person's life-stage group, grouped as for referenceIntakes (a woman who is
// pregnant and nursing at once gets the lower of the two groups' levels).
UpperLevels upperLevels(const AllowanceInputs& inputs);

}  // namespace vt
