// The menu function that sets the heading of the printouts: the practice's name and its address
// with telephone, kept in the installation's file xprhead.
#pragma once

#include "common/run.h"

namespace vt::driver {

// The settings menu's text for it.
inline constexpr const char* kHeadingMenuLine = "Heading of the printouts (your practice)";

// Shows the heading as it stands and asks for the two new lines; Enter at the first keeps it.
void setPrintHeading(Run& run);

}  // namespace vt::driver
