// The distributor agreement form program: three screen pages, the question, the printed page on
// request.
#pragma once

#include "common/run.h"

namespace vt::dealform {

// The whole program.
void runDealform(Run& run);

}  // namespace vt::dealform
