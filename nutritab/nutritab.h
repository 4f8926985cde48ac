// The dietary analysis print: reads the test's personal data and nutrient files and shows or
// prints the intake table.
#pragma once

#include <string>

#include "run.h"

namespace vt::nutritab {

// The first item of a line as the reading rule takes it: leading blanks skipped, then up to a
// comma or the line end, or between double quotes when the item opens with one.
std::string firstItem(const std::string& line);

void runNutritab(Run& run);

}  // namespace vt::nutritab
