/*
 * Turns a finished report into the lines of its four saved files and reads three of them back.
 * Amounts are saved in recommendation order but returned in nutrient-file order, with
 * supplementLineOf translating between the two. Writing the files is left to the caller, while
 * reading goes through Run and tolerates absent files.
 */
#include "analysis/saved_report.h"

#include "common/data_store.h"
#include "common/number_form.h"

namespace vt::analysis {

// The order is part of the P4 format: its first 18 entries are the saved amounts, line by line.
// Moving an entry would give amounts already saved to the wrong supplement; zinc stays last
// because it is left out.
const RecommendationLine kRecommendationLayout[kRecommendationSupplements] = {
    {"Vitamin A", Amount::kVitaminA, "Units"},
    {"Vitamin C", Amount::kVitaminC, "Milligrams"},
    {"Vitamin D", Amount::kVitaminD, "Units"},
    {"Vitamin E", Amount::kVitaminE, "International Units"},
    {"Thiamine", Amount::kThiamine, "Milligrams"},
    {"Ribolavin", Amount::kRiboflavin, "Milligrams"},
    {"Niacin", Amount::kNiacin, "Milligrams"},
    {"Vitamin B6", Amount::kVitaminB6, "Milligrams"},
    {"Choline", Amount::kCholine, "Milligrams"},
    {"Inositol", Amount::kInositol, "Milligrams"},
    {"B Complex", Amount::kBComplex, "Milligrams for most"},
    {"Yeast", Amount::kYeast, "Tablespoons"},
    {"Calcium", Amount::kCalcium, "Milligrams"},
    {"Chromium", Amount::kChromium, "Micrograms"},
    {"Iron", Amount::kIron, "Milligrams"},
    {"Magnesium", Amount::kMagnesium, "Milligrams"},
    {"Manganese", Amount::kManganese, "Milligrams"},
    {"Betaine HCL", Amount::kBetaineHcl, "Milligrams"},
    {"Zinc", Amount::kZinc, "Milligrams"},
};

int supplementLineOf(Amount amount) {
  int line = 0;
  for (int i = 0; i < kSupplementLines; ++i)
    if (kSupplementLayout[static_cast<size_t>(i)] == amount) line = i + 1;
  return line;
}

std::vector<ReportFile> savedReportFiles(std::vector<std::string> organisedLines,
                                         const std::vector<std::string>& recommendationLines,
                                         const SupplementTable& table) {
  // Each moved into place: a list of the four would copy every line once more.
  const std::string count = numberFileText(static_cast<float>(organisedLines.size()));
  std::vector<ReportFile> files;
  files.reserve(4);
  // The count was taken above because this move gives the lines away.
  files.push_back({"P1", std::move(organisedLines)});
  files.push_back({"P3", {count}});
  // Skips the unused entry 0 and copies entries 1 to 22, so the list needs at least 23 entries.
  files.push_back(
      {"P2", {recommendationLines.begin() + 1, recommendationLines.begin() + 1 + kSavedTextLines}});
  ReportFile& p4 = files.emplace_back(ReportFile{"P4", {}});
  p4.lines.reserve(kSavedAmounts);
  for (int i = 0; i < kSavedAmounts; ++i)
    p4.lines.push_back(numberFileText(table.get(kRecommendationLayout[i].amount)));
  return files;
}

SavedReport readSavedReport(Run& run, const std::string& dataPrefix, const std::string& stem,
                            const std::string& dir) {
  SavedReport saved;
  const std::string p1 = answerPath(dataPrefix, stem, "P1", dir);
  const std::string p3 = answerPath(dataPrefix, stem, "P3", dir);
  // Without both files the lines stay unset, which differs from a saved report of 0 lines.
  if (run.fileExists(p1) && run.fileExists(p3)) {
    const double count = leadingNumber(run.readValue(p3));
    std::vector<std::string> lines = readLinesAtLeast(run, p1, count);
    // Drops lines beyond the count; a negative count leaves none.
    lines.resize(count > 0 ? static_cast<size_t>(count) : 0);
    saved.organisedLines = std::move(lines);
  }
  const std::string p4 = answerPath(dataPrefix, stem, "P4", dir);
  if (run.fileExists(p4)) {
    const std::vector<std::string> lines = readLinesAtLeast(run, p4, kSavedAmounts);
    std::vector<std::optional<float>> amounts(kSupplementLines);
    for (int i = 0; i < kSavedAmounts; ++i)
      amounts[static_cast<size_t>(supplementLineOf(kRecommendationLayout[i].amount) - 1)] =
          static_cast<float>(leadingNumber(lines[static_cast<size_t>(i)]));
    saved.supplementLines = std::move(amounts);
  }
  return saved;
}

}  // namespace vt::analysis
