// The second analysis program: reloads the report and amounts of the first, loads the answers,
// runs its five rule groups and writes the hand-off files for the report program.
#pragma once

#include "common/run.h"

namespace vt::assess2 {

// The program body (run again from the start after a restart).
void runAssess2(Run& run);

}  // namespace vt::assess2
