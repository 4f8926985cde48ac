// The distributor agreement form: 66 lines, one printed page; lines 1 to 5 and 55 to 66 are
// empty margins.
#pragma once

#include <string>
#include <vector>

#include "common/run.h"

namespace vt::dealform {

inline constexpr int kFormLines = 66;

// formLines 1 to 66 (index 0 unused).
std::vector<std::string> formLines();

// The whole program: three screen pages, the question, the printed page on request.
void runDealform(Run& run);

}  // namespace vt::dealform
