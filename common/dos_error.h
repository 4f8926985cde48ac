// Failures of the suite carry the error numbers its error handler reacts to.
#pragma once

#include <stdexcept>
#include <string>

namespace vt {

// Error numbers raised by the platform layer.
enum ErrorNumber : int {
  kErrOutOfData = 4,      // read past the end of built-in data
  kErrPrinterFault = 25,  // printer fault (not on, not reachable)
  kErrOutOfPaper = 27,    // printer out of paper
  kErrBadFileName = 52,   // name that cannot address a file of the suite
  kErrFileNotFound = 53,  // file opened for reading does not exist
  kErrDeviceIo = 57,      // device input/output error
  kErrDiskFull = 61,      // no space left on the disk
  kErrPastEnd = 62,       // input past end of file
  kErrPermission = 70,    // permission denied
  kErrDiskNotReady = 71,  // drive not ready
  kErrPathAccess = 75,    // path or file access error
  kErrPathNotFound = 76,  // directory path not found
};

// Short description of an error number, as the platform's error report names it.
std::string errorText(int number);
// The error number of a failed system call, by its errno.
int errnoToDos(int e);

// A failed file, disk or printer operation (or a program step that declares one).
class DosError : public std::runtime_error {
 public:
  DosError(int number, std::string file = "")
      : std::runtime_error(errorText(number)), number_(number), file_(std::move(file)) {}
  int number() const { return number_; }
  const std::string& file() const { return file_; }

 private:
  int number_;
  std::string file_;
};

// Thrown when the keystrokes run out at a keyboard wait (exit status 3).
struct InputEnded {};

// Thrown by the error handler to start the program over as a fresh run.
struct RestartProgram {};

// Thrown to end the program with the platform's error report (exit status 1).
struct FatalError {
  int number;
  std::string file;
};

// Thrown to end the program at once with a given exit status (after its own message).
struct ProgramExit {
  int status;
};

}  // namespace vt
