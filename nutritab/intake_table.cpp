/*
 * Lays the mean intake out as fixed-width text rows and works out the share of calories from fat.
 * For each component tableRows rounds the amount, looks up the allowance through allowanceOf and
 * sets the texts in right-aligned fields.
 */
#include "nutritab/intake_table.h"

#include <cmath>
#include <optional>

#include "common/number_form.h"

namespace vt::nutritab {

std::optional<float> allowanceOf(catalog::Component component, const Allowances& a) {
  switch (component) {
    case catalog::kCalcium:
      return a.calcium;
    case catalog::kIron:
      return a.iron;
    case catalog::kMagnesium:
      return a.magnesium;
    case catalog::kPhosphorus:
      return a.phosphorus;
    case catalog::kPotassium:
      return a.potassium;
    case catalog::kSodium:
      return a.sodium;
    case catalog::kZinc:
      return a.zinc;
    case catalog::kVitaminC:
      return a.vitaminC;
    case catalog::kThiamine:
      return a.thiamine;
    case catalog::kRiboflavin:
      return a.riboflavin;
    case catalog::kNiacin:
      return a.niacin;
    case catalog::kVitaminB6:
      return a.vitaminB6;
    case catalog::kFolacin:
      return a.folacin;
    case catalog::kVitaminB12:
      return a.vitaminB12;
    case catalog::kVitaminA:
      return a.vitaminA;
    case catalog::kVitaminE:
      return a.vitaminE;
    // A component without a case has no allowance and shows NA; an allowance of 0 is still a value
    // and prints as 0.
    default:
      return std::nullopt;
  }
}

namespace {

// Twelve columns, right-aligned; a longer text is kept whole.
std::string field(std::string_view text) {
  // The size test also guards the subtraction, which is unsigned and would wrap for a longer text.
  return text.size() >= 12 ? std::string(text)
                           : std::string(12 - text.size(), ' ') + std::string(text);
}

}  // namespace

float roundAmount(float value) {
  return std::round(value);
}

float fatShare(const MeanIntake& meanIntake) {
  if (meanIntake[catalog::kCalories] == 0) return 0;
  // Nine calories per gram of fat, times 100 for percent: 70 g in 2000 calories gives 31.5.
  return meanIntake[catalog::kFat] * 900 / meanIntake[catalog::kCalories];
}

std::vector<std::string> tableRows(const MeanIntake& meanIntake, const Allowances& allowances) {
  std::vector<std::string> rows;
  // One row per component, in their order.
  for (int c = 0; c < catalog::kComponents; ++c) {
    const auto component = static_cast<catalog::Component>(c);
    const float read = meanIntake[component];
    const float rounded = roundAmount(read);
    // Riboflavin keeps its fraction on show; only its difference is taken from the whole number.
    const float shown = component == catalog::kRiboflavin ? read : rounded;
    std::string rda = "NA", difference = "NA";
    if (const std::optional<float> allowance = allowanceOf(component, allowances)) {
      rda = numberText(*allowance);
      // Negative when the intake falls short: 650 against 800 gives -150.
      difference = numberText(rounded - *allowance);
    }
    const catalog::ComponentTexts& texts = catalog::kComponentTexts[component];
    // The name does not go through field, so its text must already be twelve wide for the columns
    // to line up.
    rows.push_back("  " + std::string(texts.name) + field(numberText(shown)) + field(texts.unit) +
                   field(rda) + field(difference));
  }
  return rows;
}

}  // namespace vt::nutritab
