#include "reporter/recommendations.h"

#include "common/number_form.h"
#include "common/printer_page.h"
#include "reporter/supplement_tables.h"

namespace vt::reporter {

namespace {

using analysis::Amount;
using analysis::SupplementTable;

const SupplementLine kSupplementLines[] = {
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

constexpr int kSavedTextLines = 22;  // P2 stops after the magnesium line
constexpr int kSavedAmounts = 18;    // P4: lines 7 to 24, zinc not saved

const char* const kBetaineNotes[] = {
    "          The suggested intake of betaine hydrochloride is based upon an",
    "     indication of insufficient hydrochloric acid.  If betain hydrochloride",
    "     is taken, you should monitor it carefully and reduce or eliminate it",
    "     at the first sign of stomach upset.  If there is any reason to doubt",
    "     an inadequacy of stomach hydrochloric acid, then exercise caution.",
    "",
    "          The above suggested amount for betaine hydrochloride is a daily",
    "     total assuming three meals.  The actual amount taken with any meal is",
    "     one-third of the daily supplement, and should not be taken in the",
    "     absence of food.",
};

}  // namespace

std::span<const SupplementLine> supplementLines() {
  return kSupplementLines;
}

std::vector<std::string> buildRecommendationLines(const std::string& date, const std::string& name,
                                                  const SupplementTable& table) {
  std::vector<std::string> lines = {
      "", date,
      "", "              DAILY SUPPLEMENT RECOMMENDATIONS FOR " + name,
      "", "            NUTRIENT              AMOUNT                    UNIT",
      "",
  };
  for (const SupplementLine& s : kSupplementLines)
    lines.push_back(column(s.name, 20) + column(numberText(table.get(s.amount)), 20) +
                    column(s.unit, 24));
  return lines;
}

void outputRecommendations(Run& run, const std::vector<std::string>& lines,
                           const SupplementTable& table, int outputChoice, int& pageNumber) {
  const float betaine = table.get(Amount::kBetaineHcl);
  if (outputChoice == 1) {
    run.cls();
    for (int i = 1; i <= 25; ++i) {
      run.printLine(lines[static_cast<size_t>(i)]);
      if (i == 20) {
        run.printLine();
        run.printLine("Press any key to continue.");
        run.waitKey();
      }
    }
    if (betaine > 1)
      for (const char* note : kBetaineNotes) run.printLine(note);
    run.printLine();
    run.printLine("Press any key to continue.");
    run.waitKey();
    return;
  }
  PrinterPage page(run);
  page.skip(5);
  for (int i = 1; i <= 25; ++i) page.line(lines[static_cast<size_t>(i)]);
  page.skip(3);
  // The empty lines keep the footer in place when there are no notes.
  if (betaine > 1) {
    page.lines(kBetaineNotes);
  } else if (betaine < 1) {
    page.skip(10);
  }
  page.skip(16);
  page.numberedFooter(pageNumber);
}

std::vector<ReportFile> reportFiles(const OrganisedText& text,
                                    const std::vector<std::string>& recommendationLines,
                                    const SupplementTable& table) {
  ReportFile p1{"P1", {}};
  for (int i = 1; i <= text.organisedLineCount; ++i) p1.lines.push_back(text.line(i));
  ReportFile p3{"P3", {numberFileText(static_cast<float>(text.organisedLineCount))}};
  ReportFile p2{"P2", {}};
  for (int i = 1; i <= kSavedTextLines; ++i)
    p2.lines.push_back(recommendationLines[static_cast<size_t>(i)]);
  ReportFile p4{"P4", {}};
  for (int i = 0; i < kSavedAmounts; ++i)
    p4.lines.push_back(numberFileText(table.get(kSupplementLines[i].amount)));
  return {p1, p3, p2, p4};
}

}  // namespace vt::reporter
