#include "nutricalc/nutricalc.h"

#include <cmath>
#include <iostream>

#include "catalog/intake_files.h"
#include "common/data_store.h"
#include "common/number_form.h"
#include "common/terminal.h"
#include "nutricalc/nutrient_calc.h"

namespace vt::nutricalc {

namespace {

// A count as meallog writes it (" 3 "): a whole number, 0 or more.
int countOf(const std::string& line, const std::string& where) {
  const double v = leadingNumber(line);
  if (!hasLeadingNumber(line) || v < 0 || v != std::floor(v) || v > 1e6)
    throw IntakeError(where + ": " + "\"" + trimBlanks(line) + "\" is not a count");
  return static_cast<int>(v);
}

// The recorded intake: one entry per day of the day-count file. A count that is no whole
// number throws IntakeError; a missing or short file is the platform's error.
std::vector<DayIntake> readIntake(Run& run, const std::string& stem) {
  const int dayCount = countOf(catalog::readDayCount(run, stem), catalog::dayCountFile(stem));
  std::vector<DayIntake> days;
  for (int d = 1; d <= dayCount; ++d) {
    DayIntake day;
    const auto counts = catalog::readMealCounts(run, stem, d);
    for (int slot = 0; slot < catalog::kMealSlots; ++slot)
      day.slotCounts[slot] = countOf(counts[slot], "Day " + std::to_string(d) + ", meal " +
                                                       std::to_string(slot + 1) + " count");
    day.foodLines = catalog::readFoodList(run, stem, d);
    days.push_back(std::move(day));
  }
  return days;
}

}  // namespace

void runNutricalc(Run& run) {
  run.cls();
  const std::string stem = testStem(run.readValue("TEMPSTOR\\SSN"));
  catalog::NutrientFiles files;
  try {
    files = nutrientFiles(calculate(readIntake(run, stem)));
  } catch (const IntakeError& e) {
    // Nothing is written: the nutrient files of an earlier calculation stay as they were.
    const std::string message = std::string("nutricalc: ") + e.what();
    run.printLine(message);
    std::cerr << visibleControls(message) << std::endl;
    throw ProgramExit{1};
  }
  catalog::writeNutrientFiles(run, stem, files);
}

}  // namespace vt::nutricalc
