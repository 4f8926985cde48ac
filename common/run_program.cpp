// How a program runs and ends: its body under the error handling, the report of an error that
// ends it, and the test lock taken before anything is read.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/dos_error.h"
#include "common/number_form.h"
#include "common/run.h"
#include "common/terminal.h"
#include "common/test_lock.h"

namespace vt {

namespace {

bool isDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder part of a suite name ("VANTDATA" of "C:vantdata\\x.A1"), in upper case; "" when
// the name has none.
std::string folderOf(const std::string& dosName) {
  const size_t end = dosName.find_last_of('\\');
  if (end == std::string::npos) return "";
  const size_t colon = dosName.find(':');
  const size_t start = colon != std::string::npos && colon < end ? colon + 1 : 0;
  std::string folder = dosName.substr(start, end - start);
  for (char& c : folder) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return folder;
}

// A symptom answer file A1, A2 or A3 of VANTDATA.
bool isSymptomAnswerFile(const std::string& dosName) {
  if (folderOf(dosName) != "VANTDATA" || dosName.size() < 2) return false;
  const std::string suffix = dosName.substr(dosName.size() - 2);
  return suffix == "A1" || suffix == "A2" || suffix == "A3" || suffix == "a1" || suffix == "a2" ||
         suffix == "a3";
}

// What the failure means, where its cause is plain ("" otherwise). Reads only what is there:
// nothing is counted as an operation of the run.
std::string errorHint(Run& run, int number, const std::string& dosName, const std::string& path) {
  DosFs& fs = run.fs();
  if (!fs.exists("xcolor")) return "this folder is not a VANTIRO installation (no xcolor)";
  const std::string folder = folderOf(dosName);
  if (!path.empty() && (folder == "TEMPSTOR" || folder == "VANTDATA") &&
      !isDirectory(path.substr(0, path.find_last_of('/')))) {
    return "this installation has no " + folder + " folder (" +
           (folder == "TEMPSTOR" ? "the test under way" : "the stored tests") + ")";
  }
  if (number == kErrFileNotFound && isSymptomAnswerFile(dosName)) {
    const std::vector<std::string> ssn =
        splitLines(hostFileBytes(fs.reportPath("TEMPSTOR\\SSN")).value_or(""));
    if (!ssn.empty() && !trimBlanks(ssn[0]).empty())
      return "the test under way has no symptom answers";
  }
  return "";
}

// The report's lines on the screen: the first at the cursor, each other one below it when it
// fits without scrolling the first away.
void showReport(Screen& screen, const std::vector<std::string>& report) {
  screen.printLine(report[0]);
  for (size_t i = 1; i < report.size(); ++i) {
    const int rows = std::max(1, static_cast<int>((report[i].size() + kCols - 1) / kCols));
    if (screen.col() == 1 && screen.row() + rows <= kRows - 1) screen.printLine(report[i]);
  }
}

}  // namespace

std::vector<std::string> errorReport(Run& run, int number, const std::string& file) {
  std::vector<std::string> report{errorText(number) + " (error " + std::to_string(number) + ")"};
  if (file.empty()) return report;
  report[0] += ": " + file;
  std::string path;
  if (file == run.settings().printer) {
    // The printer's target is a host path already, or a command.
    if (file[0] != '|') path = file[0] == '/' ? file : workingDirectory() + "/" + file;
  } else {
    path = run.fs().reportPath(file);
  }
  if (!path.empty()) report.push_back("  file: " + path);
  if (file != run.settings().printer)
    if (std::string hint = errorHint(run, number, file, path); !hint.empty())
      report.push_back("  hint: " + hint);
  return report;
}

int runProgramWith(Run& run, const std::function<void(Run&)>& body) {
  const ErrorHandling handling = run.handling();
  int status = 0;
  bool inputEnded = false;
  bool printingEnded = false;
  std::vector<std::string> report;
  for (;;) {
    try {
      body(run);
      printingEnded = true;
      run.endPrinting();
      status = 0;
    } catch (const RestartProgram&) {
      run.setHandling(handling);
      run.screen().resetColours();
      continue;
    } catch (const FatalError& f) {
      report = errorReport(run, f.number, f.file);
      status = 1;
    } catch (const DosError& e) {
      report = errorReport(run, e.number(), e.file());
      status = 1;
    } catch (const InputEnded&) {
      status = 3;
      inputEnded = true;
    } catch (const ProgramExit& e) {
      status = e.status;
    } catch (const std::exception& e) {
      report = {std::string("Internal error: ") + e.what()};
      status = 1;
    }
    break;
  }
  if (!inputEnded) run.settleKeys();
  // What was printed before a failure stands at its target too, as on a text printer; a failure
  // in completing it is not reported over the first one.
  if (!printingEnded) {
    try {
      run.endPrinting();
    } catch (...) {
    }
  }
  if (!report.empty()) {
    showReport(run.screen(), report);
    run.refresh();
  }
  run.logScreen("end");
  run.restoreTerminal();
  std::string reportText;
  for (const std::string& line : report) reportText += visibleControls(line) + "\n";
  writeFully(STDERR_FILENO, reportText);
  // A driver passing on a program's status 3 has had the message said by that program.
  if (inputEnded) writeFully(STDERR_FILENO, "input ended\n");
  return status;
}

void ignoreWriteSignals() {
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

int runProgram(const ProgramOptions& options, const std::function<void(Run&)>& body) {
  ignoreWriteSignals();
  RunSettings settings = RunSettings::fromEnvironment();
  // Before the colour set-up reads xcolor: two tests in one TEMPSTOR would mix two persons.
  pid_t holder = 0;
  const std::optional<TestLock> lock =
      options.usesScratchFiles
          ? TestLock::forProgram(DosFs(workingDirectory(), {}, nullptr).hostPath("TEMPSTOR"),
                                 settings.lockFd, &holder)
          : std::nullopt;
  if (options.usesScratchFiles && !lock) {
    writeFully(STDERR_FILENO, testUnderWay(holder) + "\n");
    return 1;
  }
  Run run(std::move(settings), options.handling);
  run.installPdfPrinter(options.pdfPrinter);
  run.fs().keepListings();
  // Scripted without a terminal and without a screen log, no screen is ever shown: a program
  // then keeps only its cursor, which its output and messages are laid out by.
  if (!run.settings().screenLog && !(run.terminal() && run.terminal()->active()))
    run.screen().setUnseen(true);
  return runProgramWith(run, body);
}

}  // namespace vt
