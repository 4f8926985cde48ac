// The documentation viewer: the output choice, the screen pages, the hard-copy question and the
// two printed pages.
#pragma once

#include "common/run.h"

namespace vt::guide {

// The whole program.
void runGuide(Run& run);

}  // namespace vt::guide
