// The second symptom program: positions 51 to 100, the supplement section and its files.
#pragma once

#include "common/run.h"

namespace vt::symptom2 {

// One run of the program, from the clock reading at start to the last disk prompt.
void runSymptom2(Run& run);

}  // namespace vt::symptom2
