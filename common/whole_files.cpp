// The suite's files on the host below its names: the error numbers, the plan of injected faults,
// the writing of a file whole through a temporary file, and the sweep of unfinished ones.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/dos_error.h"
#include "common/dos_fs.h"

namespace vt {

std::string errorText(int number) {
  switch (number) {
    case 4:
      return "Out of DATA";
    case 25:
      return "Device fault";
    case 27:
      return "Out of paper";
    case 52:
      return "Bad file name or number";
    case 53:
      return "File not found";
    case 57:
      return "Device I/O error";
    case 61:
      return "Disk full";
    case 62:
      return "Input past end of file";
    case 70:
      return "Permission denied";
    case 71:
      return "Disk not ready";
    case 75:
      return "Path/File access error";
    case 76:
      return "Path not found";
    default:
      return "Unprintable error";
  }
}

FaultPlan::FaultPlan(const std::string& plan) {
  for (size_t start = 0; start < plan.size();) {
    size_t stop = plan.find(',', start);
    if (stop == std::string::npos) stop = plan.size();
    const std::string item = plan.substr(start, stop - start);
    start = stop + 1;
    size_t a = item.find(':');
    size_t b = a == std::string::npos ? a : item.find(':', a + 1);
    if (b == std::string::npos) continue;
    std::string op = item.substr(0, a);
    Op kind;
    if (op == "open")
      kind = kOpen;
    else if (op == "read")
      kind = kRead;
    else if (op == "write")
      kind = kWrite;
    else if (op == "print")
      kind = kPrint;
    else if (op == "sync")
      kind = kSync;
    else
      continue;
    char* end = nullptr;
    long n = std::strtol(item.c_str() + a + 1, &end, 10);
    long err = std::strtol(item.c_str() + b + 1, nullptr, 10);
    if (n <= 0 || err <= 0) continue;
    items_.push_back({kind, n, static_cast<int>(err)});
  }
}

bool FaultPlan::mayFail(Op op) const {
  for (const Item& item : items_)
    if (item.op == op && item.n > counts_[op]) return true;
  return false;
}

void FaultPlan::count(Op op, const std::string& file) {
  long n = ++counts_[op];
  for (const Item& item : items_)
    if (item.op == op && item.n == n) throw DosError(item.err, file);
}

int errnoToDos(int e) {
  switch (e) {
    case ENOENT:
      return kErrPathNotFound;
    case ENOTDIR:
      return kErrPathNotFound;
    case ENOSPC:
      return kErrDiskFull;
    case EDQUOT:
      return kErrDiskFull;
    case EFBIG:  // over the file size limit (SIGXFSZ is ignored): as a full disk
      return kErrDiskFull;
    case EACCES:
      return kErrPermission;
    case EPERM:
      return kErrPermission;
    case EROFS:
      return kErrPermission;
    case EIO:
      return kErrDeviceIo;
    case ENAMETOOLONG:
      return kErrBadFileName;
    default:
      return kErrPathAccess;
  }
}

namespace {

bool writeAll(int fd, const std::string& bytes, int* error) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *error = n < 0 ? errno : ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// One sync, counted for the fault plan first (an injected failure is the planned error number).
void sync(int fd, FaultPlan* faults, const std::string& label) {
  if (faults) faults->count(FaultPlan::kSync, label);
  if (::fsync(fd) != 0) throw DosError(errnoToDos(errno), label);
}

// The bytes written to a new file and synced; a DosError naming `label` when either fails.
void writeSynced(int fd, const std::string& bytes, FaultPlan* faults, const std::string& label) {
  int error = 0;
  if (!writeAll(fd, bytes, &error)) throw DosError(errnoToDos(error), label);
  sync(fd, faults, label);
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& target, const std::string& bytes, FaultPlan* faults,
                             std::string label, bool fileSyncCounted)
    : target_(target), label_(std::move(label)), faults_(faults) {
  if (label_.empty()) label_ = target;
  // The folder, then "." and the name: made in place in one string, which mkostemp fills in.
  const size_t slash = target.find_last_of('/');
  std::string pattern;
  pattern.reserve(target.size() + 10);
  if (slash == std::string::npos) {
    pattern += "./.";
    pattern += target;
  } else {
    // A file at the root is named below "/" + "/", as the folder and its name always made it.
    if (slash == 0) pattern += '/';
    pattern.append(target, 0, slash + 1);
    pattern += '.';
    pattern.append(target, slash + 1);
  }
  pattern += ".XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) throw DosError(errnoToDos(errno), label_);
  path_ = std::move(pattern);
  try {
    writeSynced(fd, bytes, fileSyncCounted ? nullptr : faults_, label_);
  } catch (...) {
    ::close(fd);
    ::unlink(path_.c_str());
    path_.clear();
    throw;
  }
  if (::close(fd) != 0) {
    const int e = errno;
    ::unlink(path_.c_str());
    path_.clear();
    throw DosError(errnoToDos(e), label_);
  }
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : target_(std::move(other.target_)),
      path_(std::move(other.path_)),
      label_(std::move(other.label_)),
      faults_(other.faults_) {
  other.path_.clear();
}

TemporaryFile::~TemporaryFile() {
  if (!path_.empty()) ::unlink(path_.c_str());
}

namespace {

// The sync of the target's folder after its new name was made: `folderFd` when open (>= 0),
// else the folder opened by its path.
void syncFolder(const std::string& target, int folderFd, FaultPlan* faults,
                const std::string& label) {
  if (folderFd >= 0) {
    sync(folderFd, faults, label);
    return;
  }
  const int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) throw DosError(errnoToDos(errno), label);
  try {
    sync(dir, faults, label);
  } catch (...) {
    ::close(dir);
    throw;
  }
  ::close(dir);
}

// Whether this process makes new files without a name and links them in: cleared at the first
// file system or kernel that cannot (no O_TMPFILE; a link of the descriptor refused, as kernels
// before 6.10 refuse it to all but privileged processes), and the run names its files the other
// way from then on.
bool linkingNewFiles = true;

enum class Linked { kYes, kNo, kNoAfterSync };

// A new file made without a name (O_TMPFILE, mode 0600), written, synced and then linked in
// under the target's name: it appears whole, as a renamed one does, with one name made instead
// of a temporary one and a rename. kNo and kNoAfterSync (its sync counted already): not made,
// for the caller to write it through a TemporaryFile, which also reports any error of the
// folder with its own numbers; the name may have been taken since it was looked for, too.
Linked linkNewFile(const std::string& target, const std::string& bytes, FaultPlan* faults,
                   const std::string& label, int folderFd) {
  const int fd = ::open(folderOf(target).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) linkingNewFiles = false;
    return Linked::kNo;
  }
  try {
    writeSynced(fd, bytes, faults, label);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::linkat(fd, "", AT_FDCWD, target.c_str(), AT_EMPTY_PATH) != 0) {
    if (errno != EEXIST) linkingNewFiles = false;
    ::close(fd);
    return Linked::kNoAfterSync;
  }
  ::close(fd);  // the data is synced and linked: a late error of the close cannot lose it
  syncFolder(target, folderFd, faults, label);
  return Linked::kYes;
}

}  // namespace

void TemporaryFile::commit(int folderFd) {
  if (::rename(path_.c_str(), target_.c_str()) != 0) throw DosError(errnoToDos(errno), label_);
  path_.clear();
  syncFolder(target_, folderFd, faults_, label_);
}

void writeFileWhole(const std::string& target, const std::string& bytes, FaultPlan* faults,
                    const std::string& label, int folderFd, bool targetIsNew) {
  Linked linked = Linked::kNo;
  if (targetIsNew && linkingNewFiles) {
    linked = linkNewFile(target, bytes, faults, label.empty() ? target : label, folderFd);
    if (linked == Linked::kYes) return;
  }
  TemporaryFile(target, bytes, faults, label, linked == Linked::kNoAfterSync).commit(folderFd);
}

off_t appendOwnerOnly(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  if ((st.st_mode & 07777) != 0600) ::fchmod(fd, 0600);
  return st.st_size;
}

std::string temporaryTarget(const std::string& name) {
  // "." + the target's name + "." + the six letters and digits mkostemp puts in.
  constexpr size_t kRandom = 6;
  if (name.size() < 2 + 1 + kRandom || name[0] != '.') return "";
  const size_t dot = name.size() - kRandom - 1;
  if (name[dot] != '.') return "";
  for (size_t i = dot + 1; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return "";
  return name.substr(1, dot - 1);
}

int removeInterruptedWrites(const std::string& dir, std::time_t before) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return 0;
  int removed = 0;
  while (dirent* e = ::readdir(d)) {
    if (temporaryTarget(e->d_name).empty()) continue;
    const std::string path = dir + "/" + e->d_name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_mtime >= before) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(d);
  return removed;
}

}  // namespace vt
