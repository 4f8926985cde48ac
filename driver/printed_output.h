// Where a printout went, said on the driver's screen after the program that printed it, so that
// a person is never left to guess: "Printed to /home/.../printer.pdf" or "Sent to the command
// lp".
#pragma once

#include <string>

#include "common/run.h"

namespace vt::driver {

// Watches the programs the driver runs: a program, when it prints, notes where its printout
// went in a file named by VANTIRO_PRINT_NOTE, which is set while the watch lasts. One file serves
// every program of the driver's run. A note is its first line, written over the start of the
// file; a taken note's first line is made empty. Nothing truncates the file: on a journalled
// disk (TMPDIR) a truncation costs 0.1 to 0.3 ms, a write over the first byte 1 us.
class PrintedOutput {
 public:
  PrintedOutput();
  ~PrintedOutput();
  PrintedOutput(const PrintedOutput&) = delete;
  PrintedOutput& operator=(const PrintedOutput&) = delete;

  // After a program: where its printout went ("" when it printed nothing); the note is empty
  // again for the next program.
  std::string take();
  // After a program: says where its printout went, if it printed.
  void tell(Run& run);

 private:
  std::string note_;
  int fd_ = -1;
};

// The line for a place the printer names (a host path, or "|COMMAND"), cut to the screen.
std::string whereItWent(const std::string& place);
// Shows that line for a pause (also after what the driver prints itself).
void showWhereItWent(Run& run, const std::string& place);

}  // namespace vt::driver
