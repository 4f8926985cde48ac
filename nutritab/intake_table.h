// The nutrient intake table: 26 rows of mean daily intake set beside the allowances, and the
// share of calories obtained from fat.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "allowances/allowances.h"
#include "catalog/nutrients.h"

namespace vt::nutritab {

// The mean daily intake of the 26 components, as read from the L file.
using MeanIntake = catalog::Components;

// Half away from zero.
float roundAmount(float value);

// Fat grams times 900 over calories; 0 when there are no calories.
float fatShare(const MeanIntake& meanIntake);

// The 26 printed rows: name, amount, unit, allowance and difference in columns ending at 14,
// 26, 38, 50 and 62. Amounts are rounded to whole numbers except riboflavin, whose rounded
// value is used only for its difference.
std::vector<std::string> tableRows(const MeanIntake& meanIntake, const Allowances& allowances);

inline constexpr const char* kTitle = "AVERAGE (MEAN) DAILY NUTRIENT INTAKE FROM FOOD FOR ";
inline constexpr const char* kHeading =
    "      NUTRIENT      AMOUNT        UNIT         RDA  AMOUNT-RDA";

}  // namespace vt::nutritab
