// The nutrient calculation: food lines of the intake files turned into the 26 component
// totals per day, per meal slot and per day on average. Pure functions over text, so the
// program around them only reads and writes files.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/food_line.h"
#include "catalog/meal_slots.h"
#include "catalog/nutrient_files.h"
#include "nutricalc/food_table.h"

namespace vt::nutricalc {

inline constexpr double kGramsPerOunce = 28.35;

// The catalog food of a name and code: the entry itself, else the first food with that
// code (a name the catalog does not know); nullptr for an unknown code.
const FoodRow* findFood(std::string_view name, std::string_view code);

// Grams of one measure of a food.
double gramsOf(const FoodRow& food, catalog::Measure measure);

using Totals = std::array<double, catalog::kComponents>;

// A food line that cannot be counted; the message names what is wrong with it.
class FoodLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The nutrients of one food line (split by meallog's fixed columns). Throws FoodLineError
// for a line too short to hold a measure, an unknown code or measure, or a portion factor
// that is not a positive number.
Totals nutrientsOf(std::string_view line);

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

// What the nutrient files hold: per-day totals (day 1 first), the mean daily intake from
// each meal slot, and the mean daily intake (the slot means summed).
struct NutrientResult {
  std::vector<Totals> days;
  std::array<Totals, catalog::kMealSlots> slotMeans{};
  Totals mean{};
};

// Sums the foods of every day by meal slot. Means are over all days, days without food
// included; with no day at all they are 0. Throws IntakeError naming the day and line of
// a food line that cannot be counted, or the day whose counts and lines disagree.
NutrientResult calculate(const std::vector<DayIntake>& days);

// What the nutrient files hold of a result: every amount rounded to two decimals, the mean
// daily intake summed from the six rounded slot records, so that it is their sum as written.
catalog::NutrientFiles nutrientFiles(const NutrientResult& result);

}  // namespace vt::nutricalc
