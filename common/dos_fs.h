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
  // Whether a later operation of the kind is planned to fail.
  bool mayFail(Op op) const;

 private:
  struct Item {
    Op op;
    long n;
    int err;
  };
  std::vector<Item> items_;
  long counts_[kOpCount] = {0, 0, 0, 0};
};

// Each name is resolved on the host once per run and kept: the exact name first, then the first
// entry of its directory that matches without regard to case. Names that are not there are
// never kept, so a file or directory another process made meanwhile is always found; the run's
// own writes keep the names they made; and when a kept name has gone (the open, stat or, before
// a write, lstat of the file finds nothing, or its directory cannot be listed) every kept name
// is dropped and the operation resolves its name again.
class DosFs {
 public:
  // drives: letter (upper case) -> host directory; workDir: the working directory.
  DosFs(std::string workDir, std::map<char, std::string> drives, FaultPlan* faults);

  // Host path for a suite name ("B:VANTDATA\x.A1", "tempstor\sex"); each component is looked
  // up without regard to case, a missing last component keeps the case written. Throws
  // DosError 52 for a name that could leave its directory (".." or "/" in a component, a
  // control character, an empty component inside the path).
  std::string hostPath(const std::string& dosName) const;
  // The host path an error report names for a suite name: absolute, "" for a name that cannot
  // address a file. Throws nothing.
  std::string reportPath(const std::string& dosName) const;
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
  enum class DirState { kListed, kMissing, kUnreadable };
  // A suite name looked up: its host path, its directory, and what the lookup knew of both.
  struct Lookup {
    std::string path, dir;
    DirState dirState = DirState::kListed;  // kListed: the directory is there
    bool found = false;                     // the last component exists
    bool trusted = false;                   // found among the kept names, not on the host now
    unsigned char type = 0;                 // its d_type when found
  };
  struct Known {
    std::string name;  // the entry on the host
    unsigned char type = 0;
  };
  Lookup lookUp(const std::string& dosName) const;
  Lookup lookUpToWrite(const std::string& dosName) const;
  // Resolves `part` in the host directory `dir` into `l` (path, found, type, dirState).
  void resolve(const std::string& dir, const std::string& part, Lookup& l) const;
  // Drops every kept name: one of them has gone.
  void forget() const { known_.clear(); }
  void noteWritten(const Lookup& l, const std::string& dosName);
  bool isDirectory(const Lookup& l) const;
  // Error 76 unless the directory of the name is there.
  void requireDirectory(const Lookup& l, const std::string& dosName) const;

  std::string workDir_;
  std::map<char, std::string> drives_;
  FaultPlan* faults_;
  // Host directory -> name as the suite writes it -> the entry it resolved to.
  mutable std::map<std::string, std::map<std::string, Known>> known_;
  mutable long lookups_ = 0;
  // The lookup of the last checkWritable, which its commitFile takes over when no other lookup
  // came between them (a write is one operation in two steps).
  std::string writableName_;
  Lookup writable_;
  long writableAt_ = -1;
};

// Lines of a text with CR LF or LF ends; a last line without an end counts.
std::vector<std::string> splitLines(const std::string& bytes);

}  // namespace vt
