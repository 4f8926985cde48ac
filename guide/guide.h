// The documentation viewer: the output choice, the screen pages, the hard-copy question and the
// two printed pages.
#pragma once

#include <string>
#include <vector>

#include "common/run.h"

namespace vt::guide {

// The 132 printer lines: two pages of 66 (five top lines, 48 text lines with a three-blank
// margin, seven lines, the page number, five bottom lines).
std::vector<std::string> printedDocument();

// The whole program.
void runGuide(Run& run);

}  // namespace vt::guide
