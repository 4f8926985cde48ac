// vantiro: the suite's menu in its installation directory (created on first use), and the
// commands for scripts; `vantiro --help` tells them.
#include <string>
#include <vector>

#include "driver/commands.h"

int main(int argc, char** argv) {
  return vt::driver::runCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
