// The six meal slots of a recorded day, in their fixed order: the food-list file holds the
// foods of slot 1 first, the meal-count file one count per slot, and the nutrient file H one
// record per slot.
#pragma once

namespace vt::catalog {

inline constexpr int kMealSlots = 6;

// The texts the food intake screens show for a meal slot.
struct MealSlotTexts {
  const char* heading;         // on the daily reminder screen
  const char* currentHeading;  // there, while it is the current slot
  const char* workingOn;       // when work on it starts
};

// Slot 1 breakfast, 2 lunch, 3 supper, 4 morning snacks, 5 afternoon snacks, 6 evening snacks.
const MealSlotTexts& mealSlotTexts(int mealSlot);

}  // namespace vt::catalog
