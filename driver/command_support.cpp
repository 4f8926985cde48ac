// The pieces the commands of the command line share (command_support.h).
#include "driver/command_support.h"

#include <unistd.h>

#include "common/terminal.h"
#include "driver/commands.h"

namespace vt::driver {

// A reader that went away ends the text quietly, as it ended a stream's.
void printOut(const std::string& text) {
  writeFully(STDOUT_FILENO, text);
}

void printError(const std::string& text) {
  writeFully(STDERR_FILENO, text);
}

void printProblem(const std::string& text) {
  printError("vantiro: " + visibleControls(text) + "\n");
}

int usageError() {
  printError(usage());
  return 2;
}

Installation enter(const std::optional<std::string>& dir) {
  try {
    // Any standard exception becomes CommandFailed, because runCommandLine catches only that and
    // ArchiveError.
    return enterInstallation(dir);
  } catch (const std::exception& e) {
    throw CommandFailed(e.what());
  }
}

std::unique_ptr<archive::Archive> archiveOf(const std::optional<std::string>& dir) {
  const Installation inst = enter(dir);
  std::string notice;
  std::unique_ptr<archive::Archive> a = archive::Archive::open(inst.dir, &notice);
  // A notice does not stop the command: it is shown on standard error, and the work goes on with
  // the archive that was opened.
  if (!notice.empty()) printProblem(notice);
  a->recordVantdata();
  return a;
}

// An index past the end gives nullopt, which enter takes as the default installation.
std::optional<std::string> optionalArg(const std::vector<std::string>& args, size_t i) {
  return i < args.size() ? std::optional<std::string>(args[i]) : std::nullopt;
}

TestLock lockTests(const std::string& installDir) {
  pid_t holder = 0;
  // When the lock is refused, holder is what the message about the test under way is made from.
  // Otherwise the lock passes to the caller, who must keep it for as long as the tests are being
  // changed.
  std::optional<TestLock> lock =
      TestLock::take(archive::existingEntry(installDir, "TEMPSTOR"), &holder);
  if (!lock) throw CommandFailed(testUnderWay(holder));
  return std::move(*lock);
}

}  // namespace vt::driver
