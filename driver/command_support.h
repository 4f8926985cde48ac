// What the commands of the command line share (commands.cpp runs them from its table):
// entering the installation, opening its archive, taking its test lock, and the failure of a
// command. Each command takes the arguments after its name and returns the exit status.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "common/test_lock.h"
#include "driver/install.h"

namespace vt::driver {

// A command's failure: one line on standard error, exit status 1.
struct CommandFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The usage text on standard error; returns the exit status 2.
int usageError();

// Text to standard output or standard error, written whole at once. The driver uses no streams:
// their set-up cost about 0.1 ms at the start of every run, tests through the menu included.
void printOut(const std::string& text);
void printError(const std::string& text);
// "vantiro: " and the text, its control characters made visible, as a line on standard error.
void printProblem(const std::string& text);

// The installation named by `dir` (the default one when none), entered; CommandFailed when it
// cannot be.
Installation enter(const std::optional<std::string>& dir);

// The archive of the installation named by `dir` (entered first), with VANTDATA recorded in it.
std::unique_ptr<archive::Archive> archiveOf(const std::optional<std::string>& dir);

// The argument at `i`, when there is one.
std::optional<std::string> optionalArg(const std::vector<std::string>& args, size_t i);

// The test lock of the entered installation, for a command that changes its tests.
TestLock lockTests(const std::string& installDir);

// The commands on the archive (archive_commands.cpp).
int listCommand(const std::vector<std::string>& args);
int restoreCommand(const std::vector<std::string>& args);
int checkCommand(const std::vector<std::string>& args);
int exportCommand(const std::vector<std::string>& args);

// The commands that exchange a test with a folder (folder_commands.cpp).
int backupCommand(const std::vector<std::string>& given);
int retrieveCommand(const std::vector<std::string>& given);

}  // namespace vt::driver
