// The suite's file names on the host: drive prefixes, backslash separators, names looked up
// without regard to case, atomic replacement, error numbers, and fault injection.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vt {

// Fault injection plan: the N-th operation of a kind fails once with an error number.
class FaultPlan {
 public:
  enum Op { kOpen, kRead, kWrite, kPrint, kOpCount };
  FaultPlan() = default;
  // Parses "OP:N:ERR,OP:N:ERR"; unknown or malformed items are ignored.
  explicit FaultPlan(const std::string& plan);
  // Counts one operation of the kind; throws DosError(ERR, file) when it is the planned one.
  void count(Op op, const std::string& file);

 private:
  struct Item {
    Op op;
    long n;
    int err;
  };
  std::vector<Item> items_;
  long counts_[kOpCount] = {0, 0, 0, 0};
};

class DosFs {
 public:
  // drives: letter (upper case) -> host directory; workDir: the working directory.
  DosFs(std::string workDir, std::map<char, std::string> drives, FaultPlan* faults);

  // Host path for a suite name ("B:VANTDATA\x.A1", "tempstor\sex"); each component is looked
  // up without regard to case, a missing last component keeps the case written. Throws
  // DosError 52 for a name that could leave its directory (".." or "/" in a component, a
  // control character, an empty component inside the path).
  std::string hostPath(const std::string& dosName) const;
  // The directory a drive prefix names (empty letter: the working directory).
  std::string driveDir(char letter) const;

  // Whole-file read; lines without their CR LF or LF ends. Counts one open.
  // Errors: 53 missing file, 76 missing directory, 52 bad name, 70 permission.
  std::vector<std::string> readFile(const std::string& dosName);
  // Checks that a file can be created (its directory exists). Counts one open.
  void checkWritable(const std::string& dosName);
  // Replaces a file atomically with the given lines, each ended with CR LF (mode 0600).
  // Does not count as an operation (the lines were counted as they were written).
  void commitFile(const std::string& dosName, const std::vector<std::string>& lines);
  bool exists(const std::string& dosName) const;
  FaultPlan& faults() { return *faults_; }

 private:
  std::string workDir_;
  std::map<char, std::string> drives_;
  FaultPlan* faults_;
};

// Lines of a text with CR LF or LF ends; a last line without an end counts.
std::vector<std::string> splitLines(const std::string& bytes);

}  // namespace vt
