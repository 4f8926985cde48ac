// The daily reminder screen and the choice menu between two food selections: the order of the
// meal slots and days, the limit of 25 foods per meal slot, and when the intake files are
// written.
#pragma once

#include "common/run.h"
#include "meallog/intake.h"

namespace vt::meallog {

// Shows what the current day holds and asks what comes next. True: select a food for the
// current meal slot; false: the intake files are written and the intake is finished.
bool dailyReminder(Run& run, Intake& intake);

}  // namespace vt::meallog
