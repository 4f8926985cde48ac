#include "nutritab/intake_table.h"

#include <cmath>

#include "common/data_store.h"
#include "common/number_form.h"

namespace vt::nutritab {

namespace {

// Which allowance a row compares with; kNone rows show "NA".
enum class Rda {
  kNone,
  kCalcium,
  kIron,
  kMagnesium,
  kPhosphorus,
  kPotassium,
  kSodium,
  kZinc,
  kVitaminC,
  kThiamine,
  kRiboflavin,
  kNiacin,
  kVitaminB6,
  kFolacin,
  kVitaminB12,
  kVitaminA,
  kVitaminE,
};

// A row of the table, in printed order: the component it shows and the allowance beside it.
struct Row {
  catalog::Component component;
  Rda rda;
};

constexpr Row kRows[catalog::kComponents] = {
    {catalog::kWater, Rda::kNone},
    {catalog::kCalories, Rda::kNone},
    {catalog::kProtein, Rda::kNone},
    {catalog::kFat, Rda::kNone},
    {catalog::kCarbohydrate, Rda::kNone},
    {catalog::kCalcium, Rda::kCalcium},
    {catalog::kIron, Rda::kIron},
    {catalog::kMagnesium, Rda::kMagnesium},
    {catalog::kPhosphorus, Rda::kPhosphorus},
    {catalog::kPotassium, Rda::kPotassium},
    {catalog::kSodium, Rda::kSodium},
    {catalog::kZinc, Rda::kZinc},
    {catalog::kVitaminC, Rda::kVitaminC},
    {catalog::kThiamine, Rda::kThiamine},
    {catalog::kRiboflavin, Rda::kRiboflavin},
    {catalog::kNiacin, Rda::kNiacin},
    {catalog::kVitaminB6, Rda::kVitaminB6},
    {catalog::kFolacin, Rda::kFolacin},
    {catalog::kVitaminB12, Rda::kVitaminB12},
    {catalog::kVitaminA, Rda::kVitaminA},
    {catalog::kVitaminE, Rda::kVitaminE},
    {catalog::kSaturatedFat, Rda::kNone},
    {catalog::kMonounsaturatedFat, Rda::kNone},
    {catalog::kPolyunsaturatedFat, Rda::kNone},
    {catalog::kCholesterol, Rda::kNone},
    {catalog::kAlcohol, Rda::kNone},
};

float allowanceOf(Rda rda, const Allowances& a) {
  switch (rda) {
    case Rda::kCalcium:
      return a.calcium;
    case Rda::kIron:
      return a.iron;
    case Rda::kMagnesium:
      return a.magnesium;
    case Rda::kPhosphorus:
      return a.phosphorus;
    case Rda::kPotassium:
      return a.potassium;
    case Rda::kSodium:
      return a.sodium;
    case Rda::kZinc:
      return a.zinc;
    case Rda::kVitaminC:
      return a.vitaminC;
    case Rda::kThiamine:
      return a.thiamine;
    case Rda::kRiboflavin:
      return a.riboflavin;
    case Rda::kNiacin:
      return a.niacin;
    case Rda::kVitaminB6:
      return a.vitaminB6;
    case Rda::kFolacin:
      return a.folacin;
    case Rda::kVitaminB12:
      return a.vitaminB12;
    case Rda::kVitaminA:
      return a.vitaminA;
    case Rda::kVitaminE:
      return a.vitaminE;
    case Rda::kNone:
      break;
  }
  return 0;
}

// Twelve columns, right-aligned; a longer text is kept whole.
std::string field(std::string_view text) {
  return text.size() >= 12 ? std::string(text)
                           : std::string(12 - text.size(), ' ') + std::string(text);
}

}  // namespace

float roundAmount(float value) {
  return std::round(value);
}

float fatShare(const MeanIntake& meanIntake) {
  if (meanIntake[catalog::kCalories] == 0) return 0;
  return meanIntake[catalog::kFat] * 900 / meanIntake[catalog::kCalories];
}

std::vector<std::string> tableRows(const MeanIntake& meanIntake, const Allowances& allowances) {
  std::vector<std::string> rows;
  for (const Row& row : kRows) {
    const float read = meanIntake[row.component];
    const float rounded = roundAmount(read);
    // Riboflavin keeps its fraction on show; only its difference is taken from the whole number.
    const float shown = row.component == catalog::kRiboflavin ? read : rounded;
    std::string rda = "NA", difference = "NA";
    if (row.rda != Rda::kNone) {
      const float allowance = allowanceOf(row.rda, allowances);
      rda = numberText(allowance);
      difference = numberText(rounded - allowance);
    }
    const catalog::ComponentTexts& texts = catalog::kComponentTexts[row.component];
    rows.push_back("  " + std::string(texts.name) + field(numberText(shown)) + field(texts.unit) +
                   field(rda) + field(difference));
  }
  return rows;
}

}  // namespace vt::nutritab
