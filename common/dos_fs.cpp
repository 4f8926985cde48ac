#include "common/dos_fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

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
  std::stringstream items(plan);
  std::string item;
  while (std::getline(items, item, ',')) {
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
    else
      continue;
    char* end = nullptr;
    long n = std::strtol(item.c_str() + a + 1, &end, 10);
    long err = std::strtol(item.c_str() + b + 1, nullptr, 10);
    if (n <= 0 || err <= 0) continue;
    items_.push_back({kind, n, static_cast<int>(err)});
  }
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

bool isDir(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of `dir` whose name matches `name` without regard to case (exact match first).
std::string findEntry(const std::string& dir, const std::string& name, bool* found) {
  *found = false;
  struct stat st {};
  if (::lstat((dir + "/" + name).c_str(), &st) == 0) {
    *found = true;
    return name;
  }
  DIR* d = ::opendir(dir.c_str());
  if (!d) return name;
  std::string match = name;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      match = e->d_name;
      *found = true;
      break;
    }
  }
  ::closedir(d);
  return match;
}

}  // namespace

DosFs::DosFs(std::string workDir, std::map<char, std::string> drives, FaultPlan* faults)
    : workDir_(std::move(workDir)), drives_(std::move(drives)), faults_(faults) {}

std::string DosFs::driveDir(char letter) const {
  auto it = drives_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  if (it != drives_.end() && !it->second.empty()) return it->second;
  return workDir_;
}

std::string DosFs::hostPath(const std::string& dosName) const {
  std::string rest = dosName;
  std::string base = workDir_;
  if (rest.size() >= 2 && rest[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(rest[0])))
      throw DosError(kErrBadFileName, dosName);
    base = driveDir(rest[0]);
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
  std::string path = base;
  for (const std::string& p : parts) {
    bool found = false;
    path += "/" + findEntry(path, p, &found);
  }
  return path;
}

bool DosFs::exists(const std::string& dosName) const {
  try {
    struct stat st {};
    return ::stat(hostPath(dosName).c_str(), &st) == 0 && S_ISREG(st.st_mode);
  } catch (const DosError&) {
    return false;
  }
}

std::vector<std::string> DosFs::readFile(const std::string& dosName) {
  faults_->count(FaultPlan::kOpen, dosName);
  std::string path = hostPath(dosName);
  std::string dir = path.substr(0, path.rfind('/'));
  if (!isDir(dir)) throw DosError(kErrPathNotFound, dosName);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw DosError(errno == ENOENT ? kErrFileNotFound : errnoToDos(errno), dosName);
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw DosError(kErrPathAccess, dosName);
  }
  std::string bytes;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int e = errno;
      ::close(fd);
      throw DosError(errnoToDos(e), dosName);
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return splitLines(bytes);
}

void DosFs::checkWritable(const std::string& dosName) {
  faults_->count(FaultPlan::kOpen, dosName);
  std::string path = hostPath(dosName);
  std::string dir = path.substr(0, path.rfind('/'));
  if (!isDir(dir)) throw DosError(kErrPathNotFound, dosName);
  if (isDir(path)) throw DosError(kErrPathAccess, dosName);
  if (::access(dir.c_str(), W_OK) != 0) throw DosError(errnoToDos(errno), dosName);
}

void DosFs::commitFile(const std::string& dosName, const std::vector<std::string>& lines) {
  std::string path = hostPath(dosName);
  size_t slash = path.rfind('/');
  std::string dir = path.substr(0, slash);
  if (!isDir(dir)) throw DosError(kErrPathNotFound, dosName);
  std::string tmpl = dir + "/." + path.substr(slash + 1) + ".XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());  // created with mode 0600
  if (fd < 0) throw DosError(errnoToDos(errno), dosName);
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int e = n < 0 ? errno : ENOSPC;
      ::close(fd);
      ::unlink(name.data());
      throw DosError(errnoToDos(e), dosName);
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) {
    int e = errno;
    ::unlink(name.data());
    throw DosError(errnoToDos(e), dosName);
  }
  if (::rename(name.data(), path.c_str()) != 0) {
    int e = errno;
    ::unlink(name.data());
    throw DosError(errnoToDos(e), dosName);
  }
}

std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    char ch = bytes[i];
    if (ch == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += ch;
    }
  }
  if (!line.empty()) {
    if (line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace vt
