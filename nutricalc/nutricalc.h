// The nutrient calculation program: reads the food intake files of the test under way
// (TEMPSTOR\SSN names it) and writes its nutrient files. On a food line it cannot count it
// shows the message, writes nothing and ends with status 1.
#pragma once

#include "common/run.h"

namespace vt::nutricalc {

void runNutricalc(Run& run);

}  // namespace vt::nutricalc
