// The answer files of a food intake in VANTDATA: the food-list file E and the meal-count file F
// of each day, and the day-count file G.
#pragma once

#include <string>

#include "common/run.h"
#include "meallog/intake.h"

namespace vt::meallog {

// "VANTDATA\" + stem + letter + day digits ("VANTDATA\12345678.9E2"); day 0: no digits.
std::string intakeFileName(const std::string& stem, char letter, int day = 0);

// Writes the food lines of the current day, slot 1 first, and empties the day's slot lists.
void writeFoodList(Run& run, Intake& intake);

// Writes the meal-count files of days 1 to dayNumber and the day-count file, then marks the
// intake finished.
void finishIntake(Run& run, Intake& intake);

// Reads the day count and the meal counts of a stored intake into `intake`; returns the number
// of days stored. A day count that is no whole number from 0 to 7 cannot name the day files:
// the run ends with a message and status 1.
int readBackIntake(Run& run, Intake& intake);

}  // namespace vt::meallog
