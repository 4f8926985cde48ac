// One food selection: the category menu and the subgroup menus of the catalog, the food list,
// the measure and the amount; the chosen food is recorded as a food line in the current meal
// slot of the current day.
#pragma once

#include "common/run.h"
#include "meallog/intake.h"

namespace vt::meallog {

// True when a food was recorded; false when the selection was abandoned (T on a food list, or
// a category number without a category).
bool selectFood(Run& run, Intake& intake);

}  // namespace vt::meallog
