// The menu's choice of the allowances the reports compare with: the suite's own (1989) or the
// Dietary Reference Intakes, kept in xrda of the installation directory.
#pragma once

#include "common/run.h"

namespace vt::driver {

// The menu line that leads here.
inline constexpr const char* kAllowanceSettingMenuLine =
    "Allowances: the suite's own or the Dietary Reference Intakes";

// Shows the set in use and offers the other; 1 writes "1989" to xrda, 2 writes "DRI", a bare
// Enter leaves the file as it is. Runs in the installation directory.
void chooseAllowanceSet(Run& run);

}  // namespace vt::driver
