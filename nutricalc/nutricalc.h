// The files of one test that the nutrient calculation reads (TEMPSTOR\SSN, the day-count
// file G, the meal-count files F and the food-list files E) and writes (N, M, H and L).
#pragma once

#include <vector>

#include "common/run.h"
#include "nutricalc/nutrient_calc.h"

namespace vt::nutricalc {

// Reads the recorded intake: one entry per day of the day-count file. A count that is no
// whole number throws IntakeError; a missing or short file is the platform's error.
std::vector<DayIntake> readIntake(Run& run, const std::string& stem);

// The whole program: reads the intake, calculates and writes; on a food line that cannot
// be counted shows the message, writes nothing and ends with status 1.
void runNutrientCalculation(Run& run);

}  // namespace vt::nutricalc
