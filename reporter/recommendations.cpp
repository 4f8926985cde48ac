#include "reporter/recommendations.h"

#include "common/number_form.h"
#include "common/run.h"
#include "reporter/page_footer.h"
#include "reporter/supplement_tables.h"

namespace vt {

namespace {

struct SupplementLine {
  const char* name;
  int tableLine;
  const char* unit;
};

const SupplementLine kSupplementLines[] = {
    {"Vitamin A", 23, "Units"},
    {"Vitamin C", 16, "Milligrams"},
    {"Vitamin D", 22, "Units"},
    {"Vitamin E", 5, "International Units"},
    {"Thiamine", 25, "Milligrams"},
    {"Ribolavin", 20, "Milligrams"},
    {"Niacin", 6, "Milligrams"},
    {"Vitamin B6", 9, "Milligrams"},
    {"Choline", 13, "Milligrams"},
    {"Inositol", 14, "Milligrams"},
    {"B Complex", 19, "Milligrams for most"},
    {"Yeast", 17, "Tablespoons"},
    {"Calcium", 4, "Milligrams"},
    {"Chromium", 21, "Micrograms"},
    {"Iron", 11, "Milligrams"},
    {"Magnesium", 3, "Milligrams"},
    {"Manganese", 18, "Milligrams"},
    {"Betaine HCL", 10, "Milligrams"},
    {"Zinc", 24, "Milligrams"},
};

constexpr int kBetaineLine = 10;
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

float amount(const std::vector<float>& table, int line) {
  return table[static_cast<size_t>(line)];
}

}  // namespace

std::vector<std::string> buildRecommendationLines(const std::string& date, const std::string& name,
                                                  const std::vector<float>& supplementTable) {
  std::vector<std::string> lines = {
      "", date,
      "", "              DAILY SUPPLEMENT RECOMMENDATIONS FOR " + name,
      "", "            NUTRIENT              AMOUNT                    UNIT",
      "",
  };
  for (const SupplementLine& s : kSupplementLines)
    lines.push_back(column(s.name, 20) +
                    column(numberText(amount(supplementTable, s.tableLine)), 20) +
                    column(s.unit, 24));
  return lines;
}

void outputRecommendations(Run& run, const std::vector<std::string>& lines,
                           const std::vector<float>& supplementTable, int outputChoice,
                           int& pageNumber) {
  const float betaine = amount(supplementTable, kBetaineLine);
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
  for (int i = 0; i < 5; ++i) run.printerLine("");
  for (int i = 1; i <= 25; ++i) run.printerLine(lines[static_cast<size_t>(i)]);
  for (int i = 0; i < 3; ++i) run.printerLine("");
  // The empty lines keep the footer in place when there are no notes.
  if (betaine > 1) {
    for (const char* note : kBetaineNotes) run.printerLine(note);
  } else if (betaine < 1) {
    for (int i = 0; i < 10; ++i) run.printerLine("");
  }
  for (int i = 0; i < 16; ++i) run.printerLine("");
  printPageFooter(run, pageNumber);
}

std::vector<ReportFile> reportFiles(const OrganisedText& text,
                                    const std::vector<std::string>& recommendationLines,
                                    const std::vector<float>& supplementTable) {
  ReportFile p1{"P1", {}};
  for (int i = 1; i <= text.organisedLineCount; ++i) p1.lines.push_back(text.line(i));
  ReportFile p3{"P3", {numberFileText(static_cast<float>(text.organisedLineCount))}};
  ReportFile p2{"P2", {}};
  for (int i = 1; i <= kSavedTextLines; ++i)
    p2.lines.push_back(recommendationLines[static_cast<size_t>(i)]);
  ReportFile p4{"P4", {}};
  for (int i = 0; i < kSavedAmounts; ++i)
    p4.lines.push_back(numberFileText(amount(supplementTable, kSupplementLines[i].tableLine)));
  return {p1, p3, p2, p4};
}

}  // namespace vt
