// The suite's file operations by name: a read, the two steps of a write, a look for a file; and
// the reading of host files whole.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/dos_error.h"
#include "common/dos_fs.h"

namespace vt {

// Straight into the string: no buffer to copy from, none of 64 KB on the stack.
bool readToEnd(int fd, std::string& bytes, size_t most) {
  size_t used = bytes.size();
  for (;;) {
    if (used == bytes.size()) bytes.resize(std::max<size_t>(1024, used * 2));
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
    writeFileWhole(l.path, bytes, faults_, dosName, folder, !l.found);
  } catch (...) {
    closeKeptDir();
    throw;
  }
  closeKeptDir();
  noteWritten(l, dosName);
}

std::vector<std::string> splitLines(const std::string& bytes) {
  // Each line is made once from its bytes, found by its end: the reading programs split every
  // answer file they take.
  std::vector<std::string> lines;
  const char* const data = bytes.data();
  const size_t size = bytes.size();
  // Counted first, so that the lines are made in place and never moved as the list grows.
  const size_t ends = static_cast<size_t>(std::count(data, data + size, '\n'));
  lines.reserve(ends + (size > 0 && data[size - 1] != '\n' ? 1 : 0));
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
  const bool read = readToEnd(fd, bytes, most);
  ::close(fd);
  if (!read || bytes.size() > most) return std::nullopt;
  return bytes;
}

}  // namespace vt
