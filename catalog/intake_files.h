// The food intake files of a test in VANTDATA, written by meallog and read back by meallog (a
// continued intake) and by the nutrient calculation. For each day d: the food-list file E<d>,
// the day's food lines one a line, those of meal slot 1 first; the meal-count file F<d>, six
// lines telling how many of those lines belong to slots 1 to 6. Once per intake: the day-count
// file G, the number of the last day recorded. Counts stand in the file number form.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalog/meal_slots.h"
#include "common/run.h"

namespace vt::catalog {

// The counts of one day's meal slots, slot 1 first.
using MealCounts = std::array<float, kMealSlots>;

// "VANTDATA\" + stem + "E" + day digits ("VANTDATA\12345678.9E2"); likewise F; G has no day.
std::string foodListFile(const std::string& stem, int day);
std::string mealCountFile(const std::string& stem, int day);
std::string dayCountFile(const std::string& stem);

void writeFoodList(Run& run, const std::string& stem, int day,
                   const std::vector<std::string>& foodLines);
void writeMealCounts(Run& run, const std::string& stem, int day, const MealCounts& counts);
void writeDayCount(Run& run, const std::string& stem, int dayCount);

// The day count as stored; what a reader accepts as a count is its own affair.
std::string readDayCount(Run& run, const std::string& stem);
// The six count lines of a day as stored; a file of fewer lines is input past its end.
std::array<std::string, kMealSlots> readMealCounts(Run& run, const std::string& stem, int day);
std::vector<std::string> readFoodList(Run& run, const std::string& stem, int day);

}  // namespace vt::catalog
