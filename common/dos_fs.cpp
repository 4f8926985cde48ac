#include "common/dos_fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/dos_error.h"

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

namespace {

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

// Opens for reading without marking the access time, which would write the inode of every file
// and directory the suite reads after writing it; only files of others refuse that.
int openToRead(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_RDONLY | O_CLOEXEC | O_NOATIME);
  if (fd < 0 && errno == EPERM) fd = ::open(path.c_str(), flags | O_RDONLY | O_CLOEXEC);
  return fd;
}

// path = dir + "/" + name, in the string's own storage when it has room.
void setJoined(std::string& path, const std::string& dir, const std::string& name) {
  path.clear();
  path.reserve(dir.size() + 1 + name.size());
  path += dir;
  path += '/';
  path += name;
}

// Reads a file from where it stands to its end, or until it holds more than `most` bytes, into
// `bytes` itself: a buffer on the stack would take the program's stack pages further down than
// anything else it does, each a new page the kernel has to provide. False (errno set) when a
// read fails; what was read stays.
bool readToEnd(int fd, std::string& bytes, size_t most) {
  size_t used = bytes.size();
  for (;;) {
    if (bytes.size() < used + 4096) bytes.resize(std::max(used + 4096, bytes.size() * 2));
    const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      bytes.resize(used);
      errno = e;
      return false;
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
    if (used > most) break;
  }
  bytes.resize(used);
  return true;
}

bool isDir(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// The entry named `name`, else the first whose name matches it without regard to case (an
// empty name when there is none).
DosFs::Known DosFs::entryLike(const std::vector<Known>& entries, const std::string& name) {
  Known like;
  for (const Known& entry : entries) {
    if (::strcasecmp(entry.name.c_str(), name.c_str()) != 0) continue;
    if (entry.name == name) return entry;
    if (like.name.empty()) like = entry;
  }
  return like;
}

// Lists a directory in its order, keeping it open (a directory that cannot be read to its end
// counts as read); false when it cannot be opened (errno says why). Read with getdents64 into a
// buffer of its own: fdopendir would check the descriptor (fstat, two fcntl) and allocate a
// buffer at every listing, and most files a program writes are new, so looked for.
bool DosFs::readListing(const std::string& dir, Listing* listing) {
  listing->fd = openToRead(dir, O_DIRECTORY);
  if (listing->fd < 0) return false;
  alignas(dirent64) char buf[16384];
  for (ssize_t n; (n = ::getdents64(listing->fd, buf, sizeof buf)) > 0;) {
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const dirent64*>(buf + at);
      listing->entries.push_back({e->d_name, e->d_type});
      at += e->d_reclen;
    }
  }
  return true;
}

DosFs::DosFs(std::string workDir, std::map<char, std::string> drives, FaultPlan* faults,
             bool workDirIsCurrent)
    : workDir_(std::move(workDir)),
      here_(workDirIsCurrent ? "." : workDir_),
      drives_(std::move(drives)),
      faults_(faults) {}

DosFs::~DosFs() {
  closeKeptDir();
  forgetListings();
}

void DosFs::forgetListings() const {
  for (auto& [dir, listing] : listings_) ::close(listing.fd);
  listings_.clear();
}

const DosFs::Listing* DosFs::keptListing(const std::string& dir) const {
  if (auto it = listings_.find(dir); it != listings_.end()) return &it->second;
  Listing listing;
  if (!readListing(dir, &listing)) return nullptr;
  return &listings_.emplace(dir, std::move(listing)).first->second;
}

void DosFs::closeKeptDir() const {
  if (keptDirFd_ >= 0) ::close(keptDirFd_);
  keptDirFd_ = -1;
  keptDir_.clear();
}

std::string DosFs::driveDir(char letter) const {
  auto it = drives_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  if (it != drives_.end() && !it->second.empty()) return it->second;
  return workDir_;
}

void DosFs::resolve(const std::string& dir, const std::string& part, Lookup& l,
                    Purpose purpose) const {
  l.found = l.trusted = false;
  if (l.dirState != DirState::kMissing) {
    if (auto d = known_.find(dir); d != known_.end()) {
      if (auto k = d->second.find(part); k != d->second.end()) {
        l.found = l.trusted = true;
        l.type = k->second.type;
        setJoined(l.path, dir, k->second.name);
        l.dirState = DirState::kListed;
        return;
      }
    }
  }
  setJoined(l.path, dir, part);
  if (l.dirState == DirState::kMissing) return;  // nothing is below a name that is not there
  Known known;
  struct stat st {};
  if (purpose == Purpose::kRead) {
    // Most files read are there under their exact name; any failure to open one is looked into
    // as before.
    l.fd = openToRead(l.path, 0);
    if (l.fd >= 0) {
      l.found = true;
      l.type = DT_UNKNOWN;
      l.dirState = DirState::kListed;
      known_[dir][part] = {part, DT_UNKNOWN};
      return;
    }
  }
  const bool toWrite = purpose == Purpose::kWrite;
  if (!toWrite && ::lstat(l.path.c_str(), &st) == 0) {
    known = {part, static_cast<unsigned char>(IFTODT(st.st_mode))};
  } else {
    Listing read;
    const Listing* listing =
        keepListings_ ? keptListing(dir) : (readListing(dir, &read) ? &read : nullptr);
    if (!listing) {
      l.dirState = errno == ENOENT || errno == ENOTDIR ? DirState::kMissing : DirState::kUnreadable;
      return;
    }
    known = entryLike(listing->entries, part);
    if (!keepListings_) {
      if (toWrite) {
        keptDirFd_ = read.fd;
        keptDir_ = dir;
      } else {
        ::close(read.fd);
      }
    }
    l.dirState = DirState::kListed;
    if (known.name.empty()) return;
    // From a listing kept since: checked as a kept name is before a write.
    l.trusted = keepListings_;
  }
  l.found = true;
  l.type = known.type;
  if (known.name != part) setJoined(l.path, dir, known.name);
  l.dirState = DirState::kListed;
  known_[dir][part] = std::move(known);
}

DosFs::Lookup DosFs::lookUp(const std::string& dosName, Purpose purpose) const {
  ++lookups_;
  closeKeptDir();
  std::string rest = dosName;
  std::string base = here_;
  if (rest.size() >= 2 && rest[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(rest[0])))
      throw DosError(kErrBadFileName, dosName);
    base = baseDir(rest[0]);
    rest.erase(0, 2);
  }
  if (rest.empty()) throw DosError(kErrBadFileName, dosName);
  std::vector<std::string> parts;
  std::string part;
  for (char ch : rest) {
    unsigned char u = static_cast<unsigned char>(ch);
    if (u < 32 || u == 127 || ch == '/' || ch == ':') throw DosError(kErrBadFileName, dosName);
    if (ch == '\\') {
      parts.push_back(part);
      part.clear();
    } else {
      part += ch;
    }
  }
  parts.push_back(part);
  for (const std::string& p : parts)
    if (p.empty() || p == "." || p == "..") throw DosError(kErrBadFileName, dosName);

  for (int attempt = 0;; ++attempt) {
    Lookup l;
    l.path = base;
    bool stale = false;
    for (const std::string& p : parts) {
      const bool inTrusted = l.found && l.trusted;
      l.dir = l.path;
      // The state of a directory is what resolving it in its parent found; it is listed only
      // when something has to be searched in it.
      if (l.dirState == DirState::kUnreadable) l.dirState = DirState::kListed;
      resolve(l.dir, p, l, &p == &parts.back() ? purpose : Purpose::kLook);
      // A directory found among the kept names has gone: they are out of date.
      if (inTrusted && l.dirState == DirState::kMissing) stale = true;
      if (!l.found && l.dirState == DirState::kListed && &p != &parts.back())
        l.dirState = DirState::kMissing;
    }
    if (!stale || attempt > 0) return l;
    forget();
  }
}

std::string DosFs::baseDir(char letter) const {
  std::string dir = driveDir(letter);
  return dir == workDir_ ? here_ : dir;
}

void DosFs::preload(char drive, const std::string& folder,
                    std::vector<std::pair<std::string, std::string>> files) {
  const std::string base = baseDir(drive);
  const std::string dir = base + "/" + folder;
  known_[base][folder] = {folder, DT_DIR};
  for (auto& [name, bytes] : files) {
    known_[dir][name] = {name, DT_REG};
    preloaded_[dir + "/" + name] = std::move(bytes);
  }
}

std::string DosFs::hostPath(const std::string& dosName) const {
  return absolute(lookUp(dosName).path);
}

std::string DosFs::absolute(const std::string& path) const {
  if (here_ == "." && path.compare(0, 2, "./") == 0) return workDir_ + path.substr(1);
  return path;
}

std::string DosFs::reportPath(const std::string& dosName) const {
  try {
    std::string path = hostPath(dosName);
    return path.empty() || path[0] == '/' ? path : workDir_ + "/" + path;
  } catch (const DosError&) {
    return "";
  }
}

void DosFs::requireDirectory(const Lookup& l, const std::string& dosName) const {
  if (l.dirState == DirState::kMissing || (l.dirState == DirState::kUnreadable && !isDir(l.dir)))
    throw DosError(kErrPathNotFound, dosName);
}

bool DosFs::isDirectory(const Lookup& l) const {
  if (l.found && l.type == DT_DIR) return true;
  if (l.found && l.type == DT_REG) return false;
  // A fresh miss is no directory; a link, an unknown type or an unlisted directory is asked.
  if (!l.found && l.dirState == DirState::kListed) return false;
  return isDir(l.path);
}

void DosFs::noteFile(const Lookup& l) const {
  auto d = known_.find(l.dir);
  if (d == known_.end()) return;
  const std::string name = l.path.substr(l.dir.size() + 1);
  for (auto& [part, known] : d->second)
    if (known.name == name && known.type == DT_UNKNOWN) known.type = DT_REG;
}

void DosFs::noteWritten(const Lookup& l, const std::string& dosName) {
  const std::string part = dosName.substr(dosName.find_last_of("\\:") + 1);
  const std::string name = l.path.substr(l.dir.size() + 1);
  known_[l.dir][part] = {name, DT_REG};
  if (auto it = listings_.find(l.dir); it != listings_.end()) {
    std::vector<Known>& entries = it->second.entries;
    if (std::none_of(entries.begin(), entries.end(),
                     [&](const Known& e) { return e.name == name; }))
      entries.push_back({name, DT_REG});
  }
}

bool DosFs::exists(const std::string& dosName) const {
  try {
    for (int attempt = 0; attempt < 2; ++attempt) {
      Lookup l = lookUp(dosName);
      if (!l.found && l.dirState != DirState::kUnreadable) return false;
      struct stat st {};
      if (::stat(l.path.c_str(), &st) == 0) return S_ISREG(st.st_mode);
      if (errno != ENOENT || !l.trusted) return false;
      forget();
    }
  } catch (const DosError&) {
  }
  return false;
}

std::vector<std::string> DosFs::readFile(const std::string& dosName) {
  faults_->count(FaultPlan::kOpen, dosName);
  int fd = -1;
  Lookup l;
  for (int attempt = 0; fd < 0; ++attempt) {
    l = lookUp(dosName, Purpose::kRead);
    if (auto it = preloaded_.find(l.path); it != preloaded_.end()) {
      if (l.fd >= 0) ::close(l.fd);
      return splitLines(it->second);
    }
    fd = l.fd;
    if (fd >= 0) break;
    requireDirectory(l, dosName);
    fd = openToRead(l.path, 0);
    if (fd >= 0) break;
    const int e = errno;
    if (e == ENOENT && l.trusted && attempt == 0) {
      forget();
      continue;
    }
    throw DosError(e == ENOENT ? kErrFileNotFound : errnoToDos(e), dosName);
  }
  std::string bytes;
  if (!readToEnd(fd, bytes, SIZE_MAX)) {
    // A directory opened by this name reads as EISDIR: error 75, as for any other path.
    int e = errno;
    ::close(fd);
    throw DosError(errnoToDos(e), dosName);
  }
  ::close(fd);
  // Opened at once, it was not looked at: what was read is no directory.
  if (l.type == DT_UNKNOWN) noteFile(l);
  return splitLines(bytes);
}

DosFs::Lookup DosFs::lookUpToWrite(const std::string& dosName) const {
  Lookup l = lookUp(dosName, Purpose::kWrite);
  // A file is replaced under the name it has now: a kept name is checked first.
  struct stat st {};
  if (l.found && l.trusted && ::lstat(l.path.c_str(), &st) != 0 && errno == ENOENT) {
    forget();
    l = lookUp(dosName, Purpose::kWrite);
  }
  return l;
}

void DosFs::checkWritable(const std::string& dosName) {
  faults_->count(FaultPlan::kOpen, dosName);
  Lookup l = lookUpToWrite(dosName);
  // A planned failure of a line's write stops between the two steps for a key, and the disk may
  // be changed meanwhile: the folder is opened again for its sync then.
  if (faults_->mayFail(FaultPlan::kWrite)) closeKeptDir();
  requireDirectory(l, dosName);
  if (isDirectory(l)) throw DosError(kErrPathAccess, dosName);
  // Also tells a directory that has gone since it was listed (76, as above). A kept listing
  // keeps the answer too, until the program waits; a folder made read-only meanwhile then fails
  // the write itself, with the same error.
  auto kept = listings_.find(l.dir);
  if (kept == listings_.end() || !kept->second.writable) {
    if (::access(l.dir.c_str(), W_OK) != 0) throw DosError(errnoToDos(errno), dosName);
    if (kept != listings_.end()) kept->second.writable = true;
  }
  writableName_ = dosName;
  writable_ = l;
  writableAt_ = lookups_;
}

void DosFs::commitFile(const std::string& dosName, const std::vector<std::string>& lines) {
  const bool sameWrite = writableAt_ == lookups_ && writableName_ == dosName;
  writableAt_ = -1;
  Lookup l = sameWrite ? writable_ : lookUpToWrite(dosName);
  requireDirectory(l, dosName);
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  int folder = keptDirFd_ >= 0 && keptDir_ == l.dir ? keptDirFd_ : -1;
  if (auto it = listings_.find(l.dir); folder < 0 && it != listings_.end()) folder = it->second.fd;
  try {
    writeFileWhole(l.path, bytes, faults_, dosName, folder);
  } catch (...) {
    closeKeptDir();
    throw;
  }
  closeKeptDir();
  noteWritten(l, dosName);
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

std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& target, const std::string& bytes, FaultPlan* faults,
                             std::string label)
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
    int error = 0;
    if (!writeAll(fd, bytes, &error)) throw DosError(errnoToDos(error), label_);
    sync(fd, faults_, label_);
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

void TemporaryFile::commit(int folderFd) {
  if (::rename(path_.c_str(), target_.c_str()) != 0) throw DosError(errnoToDos(errno), label_);
  path_.clear();
  if (folderFd >= 0) {
    sync(folderFd, faults_, label_);
    return;
  }
  const int dir = ::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) throw DosError(errnoToDos(errno), label_);
  try {
    sync(dir, faults_, label_);
  } catch (...) {
    ::close(dir);
    throw;
  }
  ::close(dir);
}

void writeFileWhole(const std::string& target, const std::string& bytes, FaultPlan* faults,
                    const std::string& label, int folderFd) {
  TemporaryFile(target, bytes, faults, label).commit(folderFd);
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

std::vector<std::string> splitLines(const std::string& bytes) {
  // Each line is made once from its bytes, found by its end: the reading programs split every
  // answer file they take.
  std::vector<std::string> lines;
  const char* const data = bytes.data();
  const size_t size = bytes.size();
  size_t start = 0;
  auto take = [&](size_t end) {
    size_t length = end - start;
    if (length > 0 && data[start + length - 1] == '\r') --length;
    lines.emplace_back(data + start, length);
  };
  while (start < size) {
    const void* found = std::memchr(data + start, '\n', size - start);
    if (!found) {
      take(size);  // a last line without its end
      break;
    }
    const auto end = static_cast<size_t>(static_cast<const char*>(found) - data);
    take(end);
    start = end + 1;
  }
  return lines;
}

std::optional<std::string> hostFileBytes(const std::string& path, size_t most) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  readToEnd(fd, bytes, most);
  ::close(fd);
  if (bytes.size() > most) return std::nullopt;
  return bytes;
}

}  // namespace vt
