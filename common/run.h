// What a program gets at start: screen, keyboard, clock, date, pauses, printer, files and the
// screen log, configured once from the automation settings, plus the run-time error handler.
// Every file, printer and keyboard operation of a program goes through here.
#pragma once

#include <ctime>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dos_error.h"
#include "common/dos_fs.h"
#include "common/keyboard.h"
#include "common/printer.h"
#include "common/screen.h"
#include "common/terminfo.h"

namespace vt {

class Terminal;
class Run;

// How a program reacts to a failing operation.
enum class ErrorHandling {
  kNone,                  // the platform's error report ends the program (status 1)
  kStandard,              // messages, key and retry; unforeseen errors restart the program
  kStandardWithNotFound,  // as kStandard, and a file not found gets its own message and a retry
};

// Builds the PDF printer of a run for its ".pdf" target (pdfPrinter, common/printer_pdf.h).
// Only the programs that print install it; the others never print.
using PdfPrinterFactory = std::unique_ptr<Printer> (*)(Run& run);

// Settings of the automation contract, read from the environment once.
struct RunSettings {
  std::optional<std::string> keysFile;   // VANTIRO_KEYS
  std::optional<std::string> screenLog;  // VANTIRO_SCREEN_LOG
  long pauseMicros = 250;                // VANTIRO_PAUSE_US per pause step
  std::optional<double> clockStep;       // VANTIRO_CLOCK_STEP
  std::optional<std::string> date;       // VANTIRO_DATE
  std::string printer = "printer.txt";   // VANTIRO_PRINTER
  Paper paper = Paper::kLetter;          // VANTIRO_PAPER ("a4", else Letter)
  std::optional<std::string> printNote;  // VANTIRO_PRINT_NOTE (set by the driver for its programs)
  std::map<char, std::string> drives;    // VANTIRO_DRIVE_A ... _Z
  std::string codeWord = "kestrovin";    // VANTIRO_CODEWORD
  std::string faults;                    // VANTIRO_FAULT
  bool nested = false;                   // VANTIRO_NESTED (set by the driver for its programs)
  std::optional<int> lockFd;             // VANTIRO_LOCK_FD (set by the driver for its programs)
  TerminfoSearch terminfo;               // TERM, TERMINFO, HOME, TERMINFO_DIRS
  static RunSettings fromEnvironment();
};

class Run {
 public:
  // keyboard == nullptr: keystrokes as the settings say (file, terminal or standard input).
  Run(RunSettings settings, ErrorHandling handling, std::unique_ptr<Keyboard> keyboard = nullptr,
      bool useTerminal = true);
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  const RunSettings& settings() const { return settings_; }
  ErrorHandling handling() const { return handling_; }
  void setHandling(ErrorHandling h) { handling_ = h; }

  // --- console ---
  Screen& screen() { return screen_; }
  void cls() { screen_.clear(); }
  void locate(int row, int col) { screen_.locate(row, col); }
  void print(std::string_view text) { screen_.print(text); }
  void printLine(std::string_view text = "") { screen_.printLine(text); }
  void printZone(std::string_view text) { screen_.printZone(text); }
  void setColours(int fg, int bg) { screen_.setColours(fg, bg); }
  // Prints each line with printLine.
  void printLines(const std::vector<std::string>& lines);
  void printLines(std::initializer_list<std::string_view> lines);

  // One key without echo; the result is the key code (a character, or kKeyUp and so on).
  int waitKey();
  // One key on a screen that asks for it "and press return": as waitKey, and at a terminal the
  // Return typed right after the key is taken with it instead of acting on the next screen.
  int waitKeyAndReturn();
  // As the run ends: takes the Return that still belongs to the last such key (see Keyboard).
  void settleKeys();
  // A plain line with echo and Backspace, without its end.
  std::string readLine();
  // Shows prompt + "? ", reads a line; leading and trailing blanks dropped.
  std::string readPrompted(std::string_view prompt);
  // Whether a person reads this screen and types the keys: it is drawn on a terminal and the
  // keys come from one.
  bool atTerminal();
  // Busy pause of n steps (VANTIRO_PAUSE_US each); typed keys stay queued.
  void pause(long steps);
  // Draw the screen on the terminal now (done by itself before every wait).
  void refresh();

  // --- clock and date ---
  // Seconds since midnight, single precision.
  float clock();
  // end - start, with a day added when the interval crosses midnight (never negative).
  static float elapsed(float start, float end);
  // mm-dd-yyyy
  std::string date();
  // The current year (from the date above).
  int year();

  // --- files (suite names; every operation goes through the error handler) ---
  // All lines of a file (one open, one read per line).
  std::vector<std::string> readLines(const std::string& dosName);
  // First value of a file: its first line with leading blanks removed ("" for an empty file
  // is error 62, input past end).
  std::string readValue(const std::string& dosName);
  // Replace a file with the given lines (one open, one write per line, atomic commit).
  void writeLines(const std::string& dosName, const std::vector<std::string>& lines);
  void writeValue(const std::string& dosName, const std::string& value) {
    writeLines(dosName, {value});
  }
  bool fileExists(const std::string& dosName);
  DosFs& fs() { return fs_; }

  // --- printer ---
  void printerLine(std::string_view text);
  void printerFormFeed();
  // A chart page after the lines printed so far (drawn only by the PDF printer).
  void printerChart(const IntakeChart& chart);
  // Completes what was printed since the last call (closes the file or the command, writes the
  // PDF document) and, for the driver, notes where it went. Returns that place ("" when nothing
  // was printed). The program runner calls it as every run ends.
  std::string endPrinting();
  // A program that prints installs the PDF printer, chosen for a target ending in ".pdf".
  void installPdfPrinter(PdfPrinterFactory factory) { pdfPrinter_ = factory; }

  // Runs an operation under the error handler: retried after its message and a key, skipped
  // for error 4, restarted or reported as the handling says. Programs use it for their own
  // steps that may fail with a DosError.
  void guard(const std::function<void()>& op);

  // --- used by the program runner ---
  // Appends a screen snapshot of the given kind ("key", "line", "pause", "end").
  void logScreen(const char* kind);
  void restoreTerminal();
  Terminal* terminal() { return terminal_.get(); }

 private:
  // Returns true when the operation should be tried again.
  bool handle(const DosError& e);
  int nextKeyOrEnd();
  // The printer of the target, made at its first use.
  Printer& printer();
  // localtime_r of a second. The last second's is kept: the clock is read for every answer,
  // many times a second in a scripted run, and each conversion looks up the time zone's rules.
  const tm& localTime(time_t secs);

  RunSettings settings_;
  ErrorHandling handling_;
  Screen screen_;
  std::unique_ptr<Terminal> terminal_;
  std::unique_ptr<Keyboard> keyboard_;
  FaultPlan faults_;
  DosFs fs_;
  PdfPrinterFactory pdfPrinter_ = nullptr;
  std::unique_ptr<Printer> printer_;
  long snapshots_ = 0;
  bool clockStarted_ = false;
  double clockValue_ = 0;
  time_t localSecond_ = -1;
  tm local_{};
  time_t dateSecond_ = -1;
  std::string dateText_;
};

// The process's current directory, absolute ("." when it cannot be told).
std::string workingDirectory();

// The lines each handled error number prints (empty for a restart or no message).
std::vector<std::string> handlerMessage(int number, ErrorHandling handling);

// The platform's report of an error that ends a program, one line each: first
// "<text> (error <n>): <suite name>" as the suite always wrote it (scripts read it), then, for
// a file, "  file: <its path on this machine>" and, where the cause is plain, "  hint: ...".
std::vector<std::string> errorReport(Run& run, int number, const std::string& file);

// Options of a program.
struct ProgramOptions {
  ErrorHandling handling = ErrorHandling::kNone;
  PdfPrinterFactory pdfPrinter = nullptr;  // the programs that print: vt::pdfPrinter
  // The program uses the scratch files of TEMPSTOR, so it holds the test lock while it runs.
  bool usesScratchFiles = true;
};

// main() of every program: takes the test lock (see common/test_lock.h) before anything is read
// or written, or ends with its one line and status 1 when another test is under way; builds the
// run, runs the body (again after a restart), reports a fatal error, restores the terminal and
// returns the exit status (0, 1 or 3).
int runProgram(const ProgramOptions& options, const std::function<void(Run&)>& body);

// The signals every program and the driver ignore: SIGPIPE (a printer command that ended early
// fails the print) and SIGXFSZ (a write over the file size limit fails as a full disk, error 61,
// through the normal handling instead of ending the process without a word).
void ignoreWriteSignals();

// The same with a given run (tests).
int runProgramWith(Run& run, const std::function<void(Run&)>& body);

}  // namespace vt
