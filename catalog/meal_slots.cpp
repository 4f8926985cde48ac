/*
 * Keeps the screen texts of the six meal slots in one constant table and hands out a row by slot
 * number.
 */
#include "catalog/meal_slots.h"

namespace vt::catalog {

namespace {

constexpr MealSlotTexts kSlots[kMealSlots] = {
    {"BREAKFAST", "BREAKFAST:  You are now working on this meal.", "You are working on breakfast."},
    {"LUNCH", "LUNCH:  You are now working on this meal.", "You are working on lunch."},
    {"SUPPER", "SUPPER:  You are now working on this meal.", "You are working on supper."},
    {"MORNING SNACKS", "MORNING SNACKS:  You are now working on these snacks.",
     "You are working on your morning snack."},
    {"AFTERNOON SNACKS", "AFTERNOON SNACKS:  You are now working on these snacks.",
     "You are working on your afternoon snack."},
    {"EVENING SNACKS", "EVENING SNACKS:  You are now working on these snacks.",
     "You are working on your evening snack."},
};

}  // namespace

// Slots count from 1, so slot 6 reads row 5, and the caller must stay within 1 to 6. The reference
// stays valid for the whole run.
const MealSlotTexts& mealSlotTexts(int mealSlot) {
  return kSlots[mealSlot - 1];
}

}  // namespace vt::catalog
