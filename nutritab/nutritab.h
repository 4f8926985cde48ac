// The dietary analysis print: reads the test's personal data and nutrient files and shows or
// prints the intake table.
#pragma once

#include <string>

#include "common/run.h"

namespace vt::nutritab {

void runNutritab(Run& run);

}  // namespace vt::nutritab
