// The intake state of one run of the food intake questionnaire, shared by the start-up, the food
// selection, the day control and the intake files.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalog/meal_slots.h"

namespace vt::meallog {

inline constexpr int kMaxDays = 7;
// Foods per meal slot and day, counted as choices of "1" at the choice menu.
inline constexpr int kSlotLimit = 25;

struct Intake {
  std::string stem;  // testStem of the identification number
  int dayNumber = 1;
  std::string daysPlanned;  // as typed
  float plannedDays = 0;    // its numeric value, 1 to 7
  char mealsPerDay = '0';
  int mealSlot = 0;  // 0 until the first daily reminder screen
  std::array<std::vector<std::string>, catalog::kMealSlots + 1> slotFoods;  // index 1 to 6
  // slotCounts[day][slot], days 1 to 7 and the day after them, slots 1 to 6.
  std::array<std::array<float, catalog::kMealSlots + 1>, kMaxDays + 2> slotCounts{};
  int slotChoices = 0;
  bool finished = false;

  // Records a food line in the current meal slot of the current day.
  void record(const std::string& foodLine) {
    slotFoods[static_cast<size_t>(mealSlot)].push_back(foodLine);
    slotCounts[static_cast<size_t>(dayNumber)][static_cast<size_t>(mealSlot)] += 1;
  }
};

}  // namespace vt::meallog
