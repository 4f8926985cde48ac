// The third symptom program: the remaining supplements, the age, positions 121 to 135, the
// closing message and the last answer files.
#pragma once

#include "common/run.h"

namespace vt::symptom3 {

// One run of the program, from the clock reading at start to the scratch files at the end.
void runSymptom3(Run& run);

}  // namespace vt::symptom3
