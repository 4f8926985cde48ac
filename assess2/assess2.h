// The second analysis program: reloads the report and amounts of the first, loads the answers,
// runs its five rule groups and writes the hand-off files for the report program.
#pragma once

#include "analysis/analysis.h"
#include "common/run.h"

namespace vt::assess2 {

// Runs the five rule groups in their order, appending their 22 lines to the report.
void runRuleGroups(const analysis::Answers& answers, analysis::Report& report,
                   analysis::SupplementTable& table);

// The whole program body (one run).
void assess2Program(Run& run);

}  // namespace vt::assess2
