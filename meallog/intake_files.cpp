/*
 * Stores an intake as answer files and reads it back, building each file name from the
 * identification stem, a letter and, where there is one, the day. The foods of the current day go
 * to an E file; finishing writes an F file of meal counts for each day and then G with the number
 * of days. Reading back starts from G, because its value tells which F files to open.
 */
#include "meallog/intake_files.h"

#include <cmath>
#include <iostream>

#include "common/data_store.h"
#include "common/number_form.h"

namespace vt::meallog {

std::string intakeFileName(const std::string& stem, char letter, int day) {
  std::string suffix(1, letter);
  if (day > 0) suffix += std::to_string(day);
  return answerPath("", stem, suffix);
}

void writeFoodList(Run& run, Intake& intake) {
  const auto day = static_cast<size_t>(intake.dayNumber);
  std::vector<std::string> lines;
  for (size_t slot = 1; slot <= catalog::kMealSlots; ++slot) {
    if (intake.slotCounts[day][slot] == 0) continue;
    for (const std::string& line : intake.slotFoods[slot]) lines.push_back(line);
  }
  run.writeLines(intakeFileName(intake.stem, 'E', intake.dayNumber), lines);
  for (auto& foods : intake.slotFoods) foods.clear();
}

void finishIntake(Run& run, Intake& intake) {
  for (int day = 1; day <= intake.dayNumber; ++day) {
    std::vector<std::string> counts;
    for (size_t slot = 1; slot <= catalog::kMealSlots; ++slot)
      counts.push_back(numberFileText(intake.slotCounts[static_cast<size_t>(day)][slot]));
    run.writeLines(intakeFileName(intake.stem, 'F', day), counts);
  }
  // Written after the F files, so the count names days whose meal counts are already stored: with
  // dayNumber 3 the order is F1, F2, F3, G.
  run.writeLines(intakeFileName(intake.stem, 'G'),
                 {numberFileText(static_cast<float>(intake.dayNumber))});
  intake.finished = true;
}

int readBackIntake(Run& run, Intake& intake) {
  const std::string dayCountFile = intakeFileName(intake.stem, 'G');
  const std::string value = run.readValue(dayCountFile);
  const double days = leadingNumber(value);
  // 2.5 fails because its floor is 2; 0 passes and no F file is read.
  if (days < 0 || days > kMaxDays || days != std::floor(days)) {
    const std::string message =
        "The day count of the stored intake (" + dayCountFile + ") is not a number from 0 to 7.";
    run.printLine(message);
    std::cerr << message << std::endl;
    throw ProgramExit{1};
  }
  const int stored = static_cast<int>(days);
  for (int day = 1; day <= stored; ++day) {
    const std::string countFile = intakeFileName(intake.stem, 'F', day);
    const std::vector<std::string> lines = run.readLines(countFile);
    // Must precede the loop, which reads lines up to index kMealSlots - 1; further lines are
    // ignored.
    if (lines.size() < catalog::kMealSlots) throw DosError(kErrPastEnd, countFile);
    for (size_t slot = 1; slot <= catalog::kMealSlots; ++slot)
      intake.slotCounts[static_cast<size_t>(day)][slot] =
          static_cast<float>(leadingNumber(lines[slot - 1]));
  }
  return stored;
}

}  // namespace vt::meallog
