/*
 * Lists the recommended amounts that exceed a tolerable upper intake level and shows or prints the
 * list. The mean food intake is read from the nutrient files when all of them exist;
 * upperLevelLines adds it to an amount where the level counts food, compares the sum with the
 * level and lays out the rows. The finished lines then go to outputUpperLevels, so the text is the
 * same on screen and on paper.
 */
#include "reporter/upper_levels.h"

#include "analysis/saved_report.h"
#include "catalog/nutrient_files.h"
#include "common/data_store.h"
#include "common/number_form.h"
#include "common/printer_page.h"
#include "reporter/recommendations.h"
#include "reporter/supplement_tables.h"

namespace vt::reporter {

namespace {

using analysis::Amount;

// The recommended amounts that have an upper level, and the food component that adds to them
// where the level counts food as well.
struct LevelOf {
  Amount amount;
  // A pointer to member, so one table serves any person: it is applied to the UpperLevels passed
  // in.
  UpperLevel UpperLevels::*level;
  std::optional<catalog::Component> food;
};

const LevelOf kLevels[] = {
    {Amount::kVitaminA, &UpperLevels::vitaminA, std::nullopt},
    {Amount::kVitaminC, &UpperLevels::vitaminC, catalog::kVitaminC},
    {Amount::kVitaminD, &UpperLevels::vitaminD, std::nullopt},
    {Amount::kVitaminE, &UpperLevels::vitaminE, std::nullopt},
    {Amount::kNiacin, &UpperLevels::niacin, std::nullopt},
    {Amount::kVitaminB6, &UpperLevels::vitaminB6, catalog::kVitaminB6},
    {Amount::kCholine, &UpperLevels::choline, std::nullopt},
    {Amount::kCalcium, &UpperLevels::calcium, catalog::kCalcium},
    {Amount::kIron, &UpperLevels::iron, catalog::kIron},
    {Amount::kMagnesium, &UpperLevels::magnesium, std::nullopt},
    {Amount::kManganese, &UpperLevels::manganese, std::nullopt},
    {Amount::kZinc, &UpperLevels::zinc, catalog::kZinc},
};

// Null for an amount without an upper level; the caller passes over such lines.
const LevelOf* levelOf(Amount amount) {
  for (const LevelOf& l : kLevels)
    if (l.amount == amount) return &l;
  return nullptr;
}

// Columns ending at 16, 30, 42 and 55, the unit after two blanks.
std::string row(const std::string& name, const std::string& recommended,
                const std::string& withFood, const std::string& level, const std::string& unit) {
  // A text longer than its column is not cut and pushes the columns after it to the right.
  return column(name, 16) + column(recommended, 14) + column(withFood, 12) + column(level, 13) +
         "  " + unit;
}

const char* const kNotes[] = {
    "     The levels are the tolerable upper intake levels of the Dietary Reference",
    "     Intakes for the person's age, sex, pregnancy and nursing.  WITH FOOD adds",
    "     the mean daily intake from food to the recommended amount where the level",
    "     counts food as well; \"alone\" marks a level that counts supplements only",
    "     (for vitamin A, retinol at 3.33 units a microgram): the amount alone.",
};

// The page holds as many lines as the recommendation page before its footer.
constexpr int kPrintedLines = 59;

}  // namespace

std::optional<catalog::Components> readMeanIntake(Run& run, const std::string& stem) {
  // All four files are needed. If one is absent the result is empty, and upperLevelLines then
  // compares the amounts without food.
  for (char file : {'N', 'H', 'L', 'M'})
    if (!run.fileExists(catalog::nutrientFile(stem, file))) return std::nullopt;
  return catalog::readNutrientFiles(stem,
                                    [&run](const std::string& name, size_t needed) {
                                      return readLinesAtLeast(run, name,
                                                              static_cast<double>(needed));
                                    })
      .mean;
}

std::vector<std::string> upperLevelLines(const std::string& name,
                                         const analysis::SupplementTable& table,
                                         const UpperLevels& levels,
                                         const std::optional<catalog::Components>& meanIntake) {
  std::vector<std::string> rows;
  // The rows follow the order of the recommendation layout, not that of kLevels.
  for (const analysis::RecommendationLine& line : analysis::kRecommendationLayout) {
    const LevelOf* of = levelOf(line.amount);
    if (!of) continue;
    const UpperLevel& level = levels.*of->level;
    // Zero or less means there is no level to compare with; without this test every positive
    // amount would be listed as above it.
    if (level.amount <= 0) continue;
    const float recommended = table.get(line.amount);
    float compared = recommended;
    std::string withFood;
    // Tested before the food, so a component named in kLevels is left out when this person's level
    // counts supplements only. If food counts but no component or intake is at hand, WITH FOOD
    // stays blank and the amount is compared alone.
    if (level.counts == UpperLevelCounts::kSupplementsOnly) {
      withFood = "alone";
    } else if (of->food && meanIntake) {
      // Added without conversion, so the component must be in the unit of the amount. With 1500
      // recommended, 1200 from food and a level of 2500, the sum 2700 is listed, though 1500 alone
      // would not be.
      compared += (*meanIntake)[*of->food];
      withFood = numberText(compared);
    }
    // An amount equal to its level is not listed.
    if (compared > level.amount)
      rows.push_back(
          row(line.name, numberText(recommended), withFood, numberText(level.amount), line.unit));
  }
  std::vector<std::string> lines = {"              AMOUNTS ABOVE AN UPPER INTAKE LEVEL FOR " + name,
                                    ""};
  if (rows.empty()) {
    lines.push_back("No recommended amount is above an upper intake level.");
  } else {
    lines.push_back(row("NUTRIENT", "RECOMMENDED", "WITH FOOD", "UPPER LEVEL", "UNIT"));
    lines.push_back("");
    lines.insert(lines.end(), rows.begin(), rows.end());
  }
  lines.push_back("");
  for (const char* note : kNotes) lines.push_back(note);
  return lines;
}

void outputUpperLevels(Run& run, const std::vector<std::string>& lines, int outputChoice,
                       int& pageNumber) {
  // Only 2 prints; any other choice goes to the screen.
  if (outputChoice == 2) {
    PrinterPage page(run);
    page.skip(5);
    page.lines(lines);
    // Filling up first puts the footer at the same height however many rows there are.
    page.fillTo(kPrintedLines);
    page.numberedFooter(pageNumber);
    return;
  }
  run.cls();
  // All lines are shown at once, with a single wait after them.
  run.printLines(lines);
  run.printLine();
  run.printLine("Press any key to continue.");
  run.waitKey();
}

}  // namespace vt::reporter
