/*
 * Names, writes and reads the intake files of a test. Writers and readers take each name from the
 * same three functions, so they agree on where a file lies, and all access goes through the given
 * Run. Counts are formatted on writing but handed back as text, leaving their conversion to the
 * caller.
 */
#include "catalog/intake_files.h"

#include "common/data_store.h"
#include "common/dos_error.h"
#include "common/number_form.h"

namespace vt::catalog {

std::string foodListFile(const std::string& stem, int day) {
  return answerPath("", stem, "E" + std::to_string(day));
}

std::string mealCountFile(const std::string& stem, int day) {
  return answerPath("", stem, "F" + std::to_string(day));
}

std::string dayCountFile(const std::string& stem) {
  return answerPath("", stem, "G");
}

void writeFoodList(Run& run, const std::string& stem, int day,
                   const std::vector<std::string>& foodLines) {
  run.writeLines(foodListFile(stem, day), foodLines);
}

void writeMealCounts(Run& run, const std::string& stem, int day, const MealCounts& counts) {
  std::vector<std::string> lines;
  // One line per slot in array order, which readMealCounts relies on when it takes line n as slot
  // n.
  for (float count : counts) lines.push_back(numberFileText(count));
  run.writeLines(mealCountFile(stem, day), lines);
}

void writeDayCount(Run& run, const std::string& stem, int dayCount) {
  run.writeLines(dayCountFile(stem), {numberFileText(static_cast<float>(dayCount))});
}

std::string readDayCount(Run& run, const std::string& stem) {
  return run.readValue(dayCountFile(stem));
}

std::array<std::string, kMealSlots> readMealCounts(Run& run, const std::string& stem, int day) {
  const std::string name = mealCountFile(stem, day);
  const std::vector<std::string> lines = run.readLines(name);
  // Checked before the lines are indexed below; lines after the sixth are ignored.
  if (lines.size() < kMealSlots) throw DosError(kErrPastEnd, name);
  std::array<std::string, kMealSlots> counts;
  for (size_t slot = 0; slot < counts.size(); ++slot) counts[slot] = lines[slot];
  return counts;
}

std::vector<std::string> readFoodList(Run& run, const std::string& stem, int day) {
  return run.readLines(foodListFile(stem, day));
}

}  // namespace vt::catalog
