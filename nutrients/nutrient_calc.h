// The nutrient calculation: the food lines of the intake files counted one by one
// (food_nutrients.h) and summed per day, per meal slot and per day on average. Pure functions
// over text, so the program around them only reads and writes files.
#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/meal_slots.h"
#include "catalog/nutrient_files.h"
#include "nutrients/food_nutrients.h"

namespace vt::nutrients {

// One recorded day: its food-list lines and the six meal-slot counts of its meal-count file.
struct DayIntake {
  std::vector<std::string> foodLines;
  std::array<int, catalog::kMealSlots> slotCounts{};
};

// A failure of the intake as a whole: the day and line it concerns and what is wrong.
class IntakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A food line of a day as counted, with the meal slot its place in the file gives it.
struct CountedFood {
  int mealSlot;  // 1 to 6
  FoodNutrients nutrients;
};

// The foods of day `dayNumber` in file order. Throws IntakeError naming the day and line of a
// food line that cannot be counted, or the day when its counts and lines disagree.
std::vector<CountedFood> countDay(const DayIntake& day, int dayNumber);

// What the nutrient files hold: per-day totals (day 1 first), the mean daily intake from
// each meal slot, and the mean daily intake (the slot means summed).
struct NutrientResult {
  std::vector<Totals> days;
  std::array<Totals, catalog::kMealSlots> slotMeans{};
  Totals mean{};
};

// The intake files of a test as some reader gets them, each read as stored: the day count
// (G), the six count lines of a day (F) and the food lines of a day (E). The nutrient
// calculation reads them through the catalog's readers; the archive's export from the files an
// entry keeps.
struct IntakeReader {
  std::function<std::string()> dayCount;
  std::function<std::array<std::string, catalog::kMealSlots>(int day)> mealCounts;
  std::function<std::vector<std::string>(int day)> foodList;
};

// The recorded intake of the test `stem`: one entry per day of the day count, each read in the
// order G, then F and E of day 1, and so on. A count that is no whole number throws IntakeError;
// what the reader throws passes through.
std::vector<DayIntake> readIntake(const IntakeReader& read, const std::string& stem);

// Sums the foods of every day by meal slot. Means are over all days, days without food
// included; with no day at all they are 0. Throws as countDay does.
NutrientResult calculate(const std::vector<DayIntake>& days);

// What the nutrient files hold of a result: every amount rounded to two decimals, the mean
// daily intake summed from the six rounded slot records, so that it is their sum as written.
catalog::NutrientFiles nutrientFiles(const NutrientResult& result);

}  // namespace vt::nutrients
