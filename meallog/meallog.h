// The food intake questionnaire: start-up, the continuation of an earlier intake, the
// instruction screens with the two planning questions, and the intake loop.
#pragma once

#include "common/run.h"

namespace vt::meallog {

void runMeallog(Run& run);

}  // namespace vt::meallog
