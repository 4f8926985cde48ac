/*
 * Builds the chart by walking the components in index order, pairing each one's trimmed name and
 * unit with a single bar of intake and allowance.
 */
#include "nutritab/chart_page.h"

namespace vt::nutritab {

namespace {

std::string withoutBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  // Without this return, a text of blanks alone would make substr start at npos and throw.
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

IntakeChart intakeChart(const std::string& title, const MeanIntake& meanIntake,
                        const Allowances& allowances) {
  IntakeChart chart;
  chart.title = title;
  // One series, to match the single bar in each row.
  chart.series = {""};
  for (int c = 0; c < catalog::kComponents; ++c) {
    const auto component = static_cast<catalog::Component>(c);
    const catalog::ComponentTexts& texts = catalog::kComponentTexts[component];
    chart.rows.push_back({withoutBlanks(texts.name),
                          withoutBlanks(texts.unit),
                          {{meanIntake[component], catalog::allowanceFor(component, allowances)}}});
  }
  return chart;
}

}  // namespace vt::nutritab
