// vantiro [DIR]: installs the suite in DIR (or the usual place) on first use and runs its menu.
#include <iostream>
#include <optional>
#include <string>

#include "driver/driver.h"

int main(int argc, char** argv) {
  if (argc > 2 ||
      (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
    std::cerr << "usage: vantiro [DIR]\n"
                 "  Runs the suite's menu in the installation directory DIR (default: "
                 "$VANTIRO_HOME,\n  else $XDG_DATA_HOME/vantiro, else ~/.local/share/vantiro), "
                 "creating it on first use.\n";
    return argc == 2 ? 0 : 2;
  }
  std::optional<std::string> installArgument;
  if (argc == 2) installArgument = argv[1];
  return vt::driver::runDriver(installArgument);
}
