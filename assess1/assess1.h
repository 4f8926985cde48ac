// The flow of the first analysis program: start-up, identification check, notice, disk prompts,
// loading of the answers, the six rule groups and the hand-off files.
#pragma once

#include "common/run.h"

namespace vt::assess1 {

// The program body (run again from the start after a restart).
void runAssess1(Run& run);

}  // namespace vt::assess1
