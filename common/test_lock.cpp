#include "common/test_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace vt {

namespace {

// `closeOnExec` false: the programs started while the lock is held inherit it. The lock file is
// never a link (a link there is not followed).
int openLockFile(const std::string& tempstorDir, bool closeOnExec) {
  int fd = ::open((tempstorDir + "/lock").c_str(),
                  O_RDWR | O_CREAT | O_NOFOLLOW | (closeOnExec ? O_CLOEXEC : 0), 0600);
  if (fd >= 0) ::fchmod(fd, 0600);
  return fd;
}

pid_t pidIn(int fd) {
  char buf[32] = {};
  ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
  return n > 0 ? static_cast<pid_t>(std::atol(buf)) : 0;
}

// Takes the lock on an open lock file and writes this process's id into it; false (the file
// closed, the holder named) when another process holds it.
bool lockAndName(int fd, pid_t* holder) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (holder) *holder = pidIn(fd);
    ::close(fd);
    return false;
  }
  // Written over the holder before, then cut to its length: emptying the file first would free
  // its page and take a new one for the same few bytes.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size())) {
    const int cut = ::ftruncate(fd, static_cast<off_t>(pid.size()));
    (void)cut;
  }
  return true;
}

// Whether the descriptor is open on the lock file of the folder (never a link to it).
bool isLockFile(int fd, const std::string& tempstorDir) {
  struct stat x {
  }, y{};
  return ::fstat(fd, &x) == 0 && ::lstat((tempstorDir + "/lock").c_str(), &y) == 0 &&
         S_ISREG(y.st_mode) && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

}  // namespace

std::optional<TestLock> TestLock::take(const std::string& tempstorDir, pid_t* holder) {
  if (holder) *holder = 0;
  int fd = openLockFile(tempstorDir, false);
  // Without a lock file (a read-only installation) nothing can be shared either.
  if (fd < 0) return TestLock(-1, true);
  if (!lockAndName(fd, holder)) return std::nullopt;
  ::setenv(kLockFdSetting, std::to_string(fd).c_str(), 1);
  // The programs it starts share the descriptor: the lock is let go explicitly.
  return TestLock(fd, true, true);
}

std::optional<TestLock> TestLock::forProgram(const std::string& tempstorDir,
                                             std::optional<int> inherited, pid_t* holder) {
  if (holder) *holder = 0;
  // An flock belongs to the open file the driver made, so the inherited descriptor takes it
  // again at once while the driver holds it, and fails while another process does.
  if (inherited && isLockFile(*inherited, tempstorDir) &&
      ::flock(*inherited, LOCK_EX | LOCK_NB) == 0) {
    // The program's own children (a printer command) do not keep the driver's lock.
    ::fcntl(*inherited, F_SETFD, FD_CLOEXEC);
    return TestLock(*inherited, false);
  }
  int fd = openLockFile(tempstorDir, true);
  if (fd < 0) return TestLock(-1, true);
  if (!lockAndName(fd, holder)) return std::nullopt;
  // Its only descriptor, closed on exec: closing it lets the lock go.
  return TestLock(fd, true);
}

pid_t TestLock::holder(const std::string& tempstorDir) {
  int fd = openLockFile(tempstorDir, true);
  if (fd < 0) return 0;
  pid_t pid = 0;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    pid = pidIn(fd);
    if (pid == 0) pid = -1;
  } else {
    ::flock(fd, LOCK_UN);
  }
  ::close(fd);
  return pid;
}

TestLock::~TestLock() {
  if (fd_ < 0 || !own_) return;
  ::unsetenv(kLockFdSetting);
  if (shared_) ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

std::string testUnderWay(pid_t holder) {
  return "A test is under way in this installation (process " +
         std::to_string(holder > 0 ? holder : 0) + ").";
}

}  // namespace vt
