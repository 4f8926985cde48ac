// The flow of the first analysis program: start-up, identification check, notice, disk prompts,
// loading of the answers, the six rule groups and the hand-off files.
#pragma once

#include "common/run.h"
#include "common/settings.h"

namespace vt::assess1 {

// Disk prompts of this program.
inline constexpr DiskPromptSite kDataDiskPrompt{5, "Place your data disk in drive ",
                                                "Please assure that your data disk is in drive ", 5,
                                                "Press any key to continue."};
// The program-disk prompt stands lower on a one-drive installation than on a two-drive one.
inline constexpr DiskPromptSite kProgramDiskPromptOneDrive{
    8, "Place your program 1 disk in drive ", "Please assure that your program 1 disk is in drive ",
    4, "Press any key to continue."};
inline constexpr DiskPromptSite kProgramDiskPromptTwoDrives{
    5, "Place your program 1 disk in drive ", "Please assure that your program 1 disk is in drive ",
    4, "Press any key to continue."};

// The program body (run again from the start after a restart).
void runAssess1(Run& run);

}  // namespace vt::assess1
