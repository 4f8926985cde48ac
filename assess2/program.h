// The second analysis program: reloads the report and amounts of the first, loads the answers,
// runs its five rule groups and writes the hand-off files for the report program.
#pragma once

#include <string>
#include <vector>

#include "analysis_types.h"
#include "run.h"

namespace vt::assess2 {

// The report so far and the daily supplement amounts.
struct Analysis {
  std::vector<std::string> reportLines;  // line 1 is element 0; the count is the size
  SupplementTable table;
};

// Runs the five rule groups in their order, appending to the report (22 lines).
void runRuleGroups(const Answers& answers, Analysis& analysis);

// The whole program body (one run).
void assess2Program(Run& run);

}  // namespace vt::assess2
