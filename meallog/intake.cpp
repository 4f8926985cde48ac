/*
 * Collects the foods of the current day and moves an intake to and from its stored files. record
 * feeds both the food lists, which hold one day, and the slot counts, which hold all days;
 * writeFoodList empties the former, finishIntake writes the latter, and readBackIntake restores
 * the counts alone.
 */
#include "meallog/intake.h"

#include <unistd.h>

#include <cmath>

#include "common/number_form.h"
#include "common/terminal.h"

namespace vt::meallog {

void Intake::record(const std::string& foodLine) {
  const auto slot = static_cast<size_t>(mealSlot - 1);
  slotFoods[slot].push_back(foodLine);
  // Days index the counts directly, from 1, while slots are shifted to start at 0.
  slotCounts[static_cast<size_t>(dayNumber)][slot] += 1;
}

const std::vector<std::string>& Intake::foodsOf(int slot) const {
  return slotFoods[static_cast<size_t>(slot - 1)];
}

void writeFoodList(Run& run, Intake& intake) {
  const catalog::MealCounts& counts = intake.slotCounts[static_cast<size_t>(intake.dayNumber)];
  std::vector<std::string> lines;
  for (size_t slot = 0; slot < counts.size(); ++slot) {
    if (counts[slot] == 0) continue;
    for (const std::string& line : intake.slotFoods[slot]) lines.push_back(line);
  }
  catalog::writeFoodList(run, intake.stem, intake.dayNumber, lines);
  // Emptied so that these foods cannot turn up again in the next day's list; the counts stay for
  // finishIntake.
  for (auto& foods : intake.slotFoods) foods.clear();
}

void finishIntake(Run& run, Intake& intake) {
  for (int day = 1; day <= intake.dayNumber; ++day)
    catalog::writeMealCounts(run, intake.stem, day, intake.slotCounts[static_cast<size_t>(day)]);
  // This number tells readBackIntake how many days of counts to read, so it must match the loop
  // above.
  catalog::writeDayCount(run, intake.stem, intake.dayNumber);
}

int readBackIntake(Run& run, Intake& intake) {
  const double days = leadingNumber(catalog::readDayCount(run, intake.stem));
  // The comparison with floor turns away fractions such as 2.5, and also NaN, which passes both
  // range tests. The bound keeps the day index below within the days an intake can have.
  if (days < 0 || days > kMaxDays || days != std::floor(days)) {
    const std::string message = "The day count of the stored intake (" +
                                catalog::dayCountFile(intake.stem) +
                                ") is not a number from 0 to 7.";
    run.printLine(message);
    writeFully(STDERR_FILENO, visibleControls(message) + "\n");
    throw ProgramExit{1};
  }
  const int stored = static_cast<int>(days);
  for (int day = 1; day <= stored; ++day) {
    const auto counts = catalog::readMealCounts(run, intake.stem, day);
    for (size_t slot = 0; slot < counts.size(); ++slot)
      intake.slotCounts[static_cast<size_t>(day)][slot] =
          static_cast<float>(leadingNumber(counts[slot]));
  }
  return stored;
}

}  // namespace vt::meallog
