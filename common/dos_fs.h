// The suite's file names on the host: drive prefixes, backslash separators, names looked up
// without regard to case, atomic replacement, error numbers, and fault injection.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vt {

// Fault injection plan: the N-th operation of a kind fails once with an error number.
class FaultPlan {
 public:
  // kSync: each sync of a file written whole, and of its folder after the rename.
  enum Op { kOpen, kRead, kWrite, kPrint, kSync, kOpCount };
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
  long counts_[kOpCount] = {};
};

// Each name is resolved on the host once per run and kept: the exact name first, then the first
// entry of its directory that matches without regard to case (a name to be written, mostly a new
// one, is looked for in the listing alone, which holds the exact name too). Names that are not
// there are not kept, so a file or directory another process made meanwhile is found (a program
// keeps its folders' listings, and with them what is not there, only until it next waits: see
// keepListings); the run's own writes keep the names they made; and when a kept name has gone
// (the open, stat or, before a write, lstat of the file finds nothing, or its directory cannot be
// listed) every kept name is dropped and the operation resolves its name again.
class DosFs {
 public:
  // drives: letter (upper case) -> host directory; workDir: the working directory.
  // workDirIsCurrent: it is this process's current directory, so the system calls name its
  // files relative to it (the kernel then walks two components of a path, not the seven or so
  // of an installation's absolute path); every path this class returns is still absolute.
  DosFs(std::string workDir, std::map<char, std::string> drives, FaultPlan* faults,
        bool workDirIsCurrent = false);
  ~DosFs();
  DosFs(const DosFs&) = delete;
  DosFs& operator=(const DosFs&) = delete;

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

  // Keeps each directory listed for a name that is not there (or not under its exact name) until
  // forgetListings: then a program's files written one after another in a folder cost one
  // listing of it, not one each. Only for a program, which changes its folders through this
  // class alone; it forgets them whenever it waits (a key, a pause), the only moments at which a
  // person or another process is expected to change a folder under it.
  void keepListings() { keepListings_ = true; }
  void forgetListings() const;

  // Files of the folder `folder` of a drive whose bytes the caller has just read whole, by their
  // names there: a read of one of them takes those bytes, and the lookup of the folder and of
  // those names looks at nothing on the host. For the archive, which reads a test's files whole
  // and then reads the same files through the suite's formats.
  void preload(char drive, const std::string& folder,
               std::vector<std::pair<std::string, std::string>> files);

 private:
  enum class DirState { kListed, kMissing, kUnreadable };
  // A suite name looked up: its host path, its directory, and what the lookup knew of both.
  struct Lookup {
    std::string path, dir;
    DirState dirState = DirState::kListed;  // kListed: the directory is there
    bool found = false;                     // the last component exists
    bool trusted = false;                   // found among the kept names, not on the host now
    unsigned char type = 0;                 // its d_type when found
    int fd = -1;                            // the file, open already (a lookup to read)
  };
  // What a lookup is for: its last component is looked at, opened to be read, or written.
  enum class Purpose { kLook, kRead, kWrite };
  struct Known {
    std::string name;  // the entry on the host
    unsigned char type = 0;
  };
  static Known entryLike(const std::vector<Known>& entries, const std::string& name);
  // Opens for reading without marking the access time, which would write the inode of every
  // file and directory the suite reads after writing it; only files of others refuse that.
  static int openToRead(const std::string& path, int flags);
  Lookup lookUp(const std::string& dosName, Purpose purpose = Purpose::kLook) const;
  Lookup lookUpToWrite(const std::string& dosName) const;
  // Resolves `part` in the host directory `dir` into `l` (path, found, type, dirState), for the
  // purpose of the lookup when it is the last component. kRead: the exact name is opened at
  // once (l.fd), instead of a look at it before its open. kWrite: the directory is listed
  // without a look at the exact name first, and stays open for the write's sync of it
  // (keptDirFd_).
  void resolve(const std::string& dir, const std::string& part, Lookup& l, Purpose purpose) const;
  // Closes the directory kept open by the last write's lookup.
  void closeKeptDir() const;
  // Drops every kept name: one of them has gone.
  void forget() const {
    known_.clear();
    forgetListings();
  }
  // A directory's entries in their order, and the directory open for the sync of a write.
  struct Listing {
    int fd = -1;
    std::vector<Known> entries;
    bool writable = false;  // access() said so
  };
  static bool readListing(const std::string& dir, Listing* listing);
  // The kept listing of `dir`, read now when there is none; nullptr when it cannot be opened
  // (errno says why).
  const Listing* keptListing(const std::string& dir) const;
  void noteWritten(const Lookup& l, const std::string& dosName);
  // The kept name of a file read: a file, not a directory.
  void noteFile(const Lookup& l) const;
  bool isDirectory(const Lookup& l) const;
  // Error 76 unless the directory of the name is there.
  void requireDirectory(const Lookup& l, const std::string& dosName) const;

  // The absolute form of a path of a lookup.
  std::string absolute(const std::string& path) const;
  // The host directory a suite name with this drive letter is looked up from.
  std::string baseDir(char letter) const;

  std::string workDir_;
  std::string here_;  // the working directory as the system calls name it: "." or workDir_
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
  // The directory a write's lookup listed, open from its listing to the sync after the rename,
  // so that a file written costs no second open of its folder; closed as the next lookup starts.
  mutable int keptDirFd_ = -1;
  mutable std::string keptDir_;
  bool keepListings_ = false;
  mutable std::map<std::string, Listing> listings_;
  // Host path -> bytes, of preload.
  std::map<std::string, std::string> preloaded_;
};

// A file written whole, first under a temporary name beside its target: ".<name>.XXXXXX" in the
// target's folder. It is made by mkostemp, that is with O_CREAT|O_EXCL and mode 0600; on Linux
// O_EXCL with O_CREAT refuses any name that exists, a symbolic link included, so it never writes
// through a link (as O_NOFOLLOW would also ensure). The bytes are synced to the disk before the
// file is renamed over the target, which replaces a link standing at the target name instead of
// writing through it; the folder is synced after the rename, so that the new name lasts too.
// Every failure is a DosError naming `label` (a full disk 61), and an unfinished file is removed.
class TemporaryFile {
 public:
  // Writes the bytes, synced. `faults`: each sync counts as an operation of kind kSync, the
  // file's own unless `fileSyncCounted` (an earlier attempt at the write counted it).
  TemporaryFile(const std::string& target, const std::string& bytes, FaultPlan* faults,
                std::string label, bool fileSyncCounted = false);
  ~TemporaryFile();  // removes the file unless it was committed
  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  TemporaryFile& operator=(TemporaryFile&&) = delete;

  // Renames it over the target and syncs the folder; folderFd: the folder, open already (-1: it
  // is opened by its path).
  void commit(int folderFd = -1);
  const std::string& path() const { return path_; }

 private:
  std::string target_, path_, label_;
  FaultPlan* faults_;
};

// Replaces a host file whole with the bytes (mode 0600), through a TemporaryFile. targetIsNew:
// the folder did not hold the name when it was looked for, and the file is made without a name
// and linked in under it where the system allows (one name made instead of two, and the same
// syncs, counted the same); a name taken meanwhile is replaced, as otherwise.
void writeFileWhole(const std::string& target, const std::string& bytes,
                    FaultPlan* faults = nullptr, const std::string& label = "", int folderFd = -1,
                    bool targetIsNew = false);

// A regular file opened to append to is set to mode 0600 (the suite's files name persons and hold
// their answers); a device or a pipe is left as it is. Returns the file's size (0 when unknown).
off_t appendOwnerOnly(int fd);

// The name a temporary file of an unfinished write stands for (".12345678.9A1.cy8Jcs" ->
// "12345678.9A1"); "" for a name that is not one.
std::string temporaryTarget(const std::string& name);
// Removes the temporary files of interrupted writes in a host folder that were last changed
// before `before`; returns how many. Only a caller that knows no write is under way (one that
// holds the test lock) may sweep.
int removeInterruptedWrites(const std::string& dir, std::time_t before);

// Lines of a text with CR LF or LF ends; a last line without an end counts.
std::vector<std::string> splitLines(const std::string& bytes);

// Reads an open file from where it stands to its end, or until it holds more than `most` bytes,
// into `bytes`; false (errno set) when a read fails, what was read kept.
bool readToEnd(int fd, std::string& bytes, size_t most = SIZE_MAX);

// The whole content of a host file, beside the run's own file operations (no fault counts, no
// error handling); nothing when it cannot be read or holds more than `most` bytes. Read with
// plain system calls: a program that uses no streams does not set up their locale at start.
std::optional<std::string> hostFileBytes(const std::string& path, size_t most = SIZE_MAX);

}  // namespace vt
