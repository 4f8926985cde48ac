// The menu function that sets the heading of the printouts: the practice's name and its address
// with telephone, kept in the installation's file xprhead.
#pragma once

#include "common/run.h"

namespace vt::driver {

// The menu's text for it, and the answer that chooses it.
inline constexpr const char* kHeadingMenuLine = "0. Heading of the printouts (your practice)";
inline constexpr const char* kHeadingChoice = "0";

// Shows the heading as it stands and asks for the two new lines; Enter at the first keeps it.
void setPrintHeading(Run& run);

}  // namespace vt::driver
