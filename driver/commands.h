// The command line of vantiro: the menu (`vantiro [DIR]`) and the commands for scripts, as a
// table of subcommands.
#pragma once

#include <string>
#include <vector>

namespace vt::driver {

// Runs the command line (the arguments after the program name); returns the exit status.
int runCommandLine(const std::vector<std::string>& args);

// The usage text.
std::string usage();

}  // namespace vt::driver
