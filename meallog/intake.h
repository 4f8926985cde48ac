// The intake state of one run of the food intake questionnaire, shared by the start-up, the food
// selection and the day control, and how it is stored in the food intake files.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalog/intake_files.h"
#include "catalog/meal_slots.h"
#include "common/run.h"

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
  int mealSlot = 0;  // 1 to 6; 0 until the first daily reminder screen
  // The food lines of the current day, slot 1 at index 0.
  std::array<std::vector<std::string>, catalog::kMealSlots> slotFoods;
  // slotCounts[day], days 1 to 7 and the day after them.
  std::array<catalog::MealCounts, kMaxDays + 2> slotCounts{};
  int slotChoices = 0;

  // Records a food line in the current meal slot of the current day.
  void record(const std::string& foodLine);
  // The food lines recorded for a meal slot (1 to 6) of the current day.
  const std::vector<std::string>& foodsOf(int slot) const;
};

// Writes the food lines of the current day, slot 1 first, and empties the day's slot lists.
void writeFoodList(Run& run, Intake& intake);

// Writes the meal-count files of days 1 to dayNumber and the day-count file: the intake is
// finished.
void finishIntake(Run& run, Intake& intake);

// Reads the day count and the meal counts of a stored intake into `intake`; returns the number
// of days stored. A day count that is no whole number from 0 to 7 cannot name the day files:
// the run ends with a message and status 1.
int readBackIntake(Run& run, Intake& intake);

}  // namespace vt::meallog
