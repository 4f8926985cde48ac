// The command line of vantiro: the usage text, and the table of subcommands that runs each
// command (the commands themselves: archive_commands.cpp, folder_commands.cpp).
#include "driver/commands.h"

#include "common/run.h"
#include "common/terminal.h"
#include "driver/command_support.h"
#include "driver/driver.h"

#ifndef VANTIRO_VERSION
#error "VANTIRO_VERSION names the project version"
#endif

namespace vt::driver {

namespace {

// One command: the word that selects it, the fewest and most arguments allowed after that word,
// and the function that runs it.
struct Subcommand {
  const char* name;
  size_t minArgs, maxArgs;
  int (*run)(const std::vector<std::string>& args);
};

// The limits count options and their values as well. For export, --format F --out PATH makes the
// minimum of 4; --number N, --since with its date, --force and DIR add 6 for the maximum of 10. A
// new option needs its limit raised here.
const Subcommand kSubcommands[] = {
    {"list", 0, 1, listCommand},     {"restore", 1, 2, restoreCommand},
    {"check", 0, 1, checkCommand},   {"export", 4, 10, exportCommand},
    {"backup", 2, 5, backupCommand}, {"retrieve", 2, 4, retrieveCommand},
};

}  // namespace

// Goes to standard output for --help and to standard error through usageError.
std::string usage() {
  return "usage: vantiro [DIR]            the suite's menu\n"
         "       vantiro list [DIR]       one line per archived test: entry, number, date, name,\n"
         "                                choice, finished or stopped (tab-separated)\n"
         "       vantiro restore ENTRY [DIR]  puts an archived test's files back into VANTDATA\n"
         "       vantiro check [DIR]      verifies the archive; exit status 0 when it is sound\n"
         "       vantiro export --format csv|json|sqlite --out PATH [--number N]\n"
         "                      [--since yyyy-mm-dd] [--force] [DIR]\n"
         "                                the archived tests for other programs: CSV files in\n"
         "                                the new folder PATH, or the new file PATH\n"
         "       vantiro backup [--erase [--with-history]] NUMBER FOLDER [DIR]\n"
         "                                copies a test to a folder and compares the copies;\n"
         "                                --erase then erases it from the installation, and\n"
         "                                --with-history from the archive too\n"
         "       vantiro retrieve [--replace] NUMBER FOLDER [DIR]\n"
         "                                copies a test from a folder into the installation;\n"
         "                                --replace replaces the test stored under NUMBER\n"
         "       vantiro --help | --version\n"
         "  DIR is the installation directory (default: $VANTIRO_HOME, else\n"
         "  $XDG_DATA_HOME/vantiro, else ~/.local/share/vantiro), created on first use;\n"
         "  `vantiro -- DIR` takes a DIR named like a command.\n";
}

int runCommandLine(const std::vector<std::string>& args) {
  // Comes before every branch, so it holds for the menu and the commands alike.
  ignoreWriteSignals();
  if (args.empty()) return runDriver(std::nullopt);
  const std::string& first = args[0];
  if (first == "-h" || first == "--help") {
    printOut(usage());
    return 0;
  }
  if (first == "--version") {
    printOut("vantiro " VANTIRO_VERSION "\n");
    return 0;
  }
  // Skips the table, so "vantiro -- list" opens the menu on a directory called list.
  if (first == "--") {
    if (args.size() != 2) return usageError();
    return runDriver(args[1]);
  }
  if (first.size() > 1 && first[0] == '-') return usageError();
  for (const Subcommand& c : kSubcommands) {
    if (first != c.name) continue;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // The commands rely on this check: restoreCommand reads args[0] without looking at the size.
    if (rest.size() < c.minArgs || rest.size() > c.maxArgs) return usageError();
    try {
      return c.run(rest);
    } catch (const CommandFailed& e) {
      printProblem(e.what());
    } catch (const archive::ArchiveError& e) {
      printProblem(e.what());
    }
    // Reached from both handlers: a command that failed gives 1, while wrong usage gives 2.
    return 1;
  }
  // A single word that matches no command is taken as the installation directory, so a mistyped
  // command name is too; with more words after it, it is a usage error.
  if (args.size() > 1) return usageError();
  return runDriver(first);
}

}  // namespace vt::driver
