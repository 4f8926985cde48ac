// The installation directory of the suite: where it is, and creating it on first use.
#pragma once

#include <optional>
#include <string>

namespace vt::driver {

// DIR from the command line, else $VANTIRO_HOME, else $XDG_DATA_HOME/vantiro, else
// ~/.local/share/vantiro. `env` looks up an environment variable.
std::string installationDirectory(const std::optional<std::string>& argument,
                                  std::optional<std::string> (*env)(const char*));

// Makes sure the directory holds xcolor, xdisk, TEMPSTOR and VANTDATA; creates what is missing
// (files 0600, directories 0700: they hold health answers). Returns true when it created the
// installation. Throws std::runtime_error with a readable reason when it cannot.
bool ensureInstallation(const std::string& dir);

// The installation directory of the command line, made absolute, ready to use and entered
// (the working directory of the driver and its programs); when no test is under way there, the
// temporary files of interrupted writes are removed from TEMPSTOR and VANTDATA. Throws
// std::runtime_error with one readable line when it names something that is not a folder or cannot
// be made.
struct Installation {
  std::string dir;
  bool created = false;
};
Installation enterInstallation(const std::optional<std::string>& argument);

}  // namespace vt::driver
