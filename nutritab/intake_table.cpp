#include "nutritab/intake_table.h"

#include <cmath>
#include <optional>

#include "common/number_form.h"

namespace vt::nutritab {

namespace {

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
  // One row per component, in their order.
  for (int c = 0; c < catalog::kComponents; ++c) {
    const auto component = static_cast<catalog::Component>(c);
    const float read = meanIntake[component];
    const float rounded = roundAmount(read);
    // Riboflavin keeps its fraction on show; only its difference is taken from the whole number.
    const float shown = component == catalog::kRiboflavin ? read : rounded;
    std::string rda = "NA", difference = "NA";
    if (const std::optional<float> allowance = catalog::allowanceFor(component, allowances)) {
      rda = numberText(*allowance);
      difference = numberText(rounded - *allowance);
    }
    const catalog::ComponentTexts& texts = catalog::kComponentTexts[component];
    rows.push_back("  " + std::string(texts.name) + field(numberText(shown)) + field(texts.unit) +
                   field(rda) + field(difference));
  }
  return rows;
}

}  // namespace vt::nutritab
