// The report of a symptom test: supplement intake, organised analysis text and the daily
// supplement recommendations, shown or printed, then saved as answer files P1 to P4.
#pragma once

#include "common/run.h"

namespace vt::reporter {

// The program body.
void runReporter(Run& run);

}  // namespace vt::reporter
