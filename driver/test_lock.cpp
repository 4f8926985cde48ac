/*
 * Takes, probes and releases an flock on the lock file of TEMPSTOR, whose content is the holder's
 * pid. take and holder each open the file anew, and flock treats separate opens as rivals, so
 * holder also reports a lock that this very process has.
 */
#include "driver/test_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace vt::driver {

namespace {

int openLockFile(const std::string& tempstorDir) {
  // Not closed on exec: the programs started while the lock is held inherit it.
  int fd = ::open((tempstorDir + "/lock").c_str(), O_RDWR | O_CREAT, 0600);
  if (fd >= 0) ::fchmod(fd, 0600);
  return fd;
}

pid_t pidIn(int fd) {
  char buf[32] = {};
  ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
  return n > 0 ? static_cast<pid_t>(std::atol(buf)) : 0;
}

}  // namespace

std::optional<TestLock> TestLock::take(const std::string& tempstorDir, pid_t* holder) {
  if (holder) *holder = 0;
  int fd = openLockFile(tempstorDir);
  // Without a lock file (a read-only installation) nothing can be shared either.
  if (fd < 0) return TestLock(-1);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (holder) *holder = pidIn(fd);
    ::close(fd);
    return std::nullopt;
  }
  // Written only once the lock is held, so a failed attempt leaves the holder's pid intact.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    (void)written;
  }
  ::setenv(kLockFdSetting, std::to_string(fd).c_str(), 1);
  return TestLock(fd);
}

pid_t TestLock::holder(const std::string& tempstorDir) {
  int fd = openLockFile(tempstorDir);
  if (fd < 0) return 0;
  pid_t pid = 0;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    pid = pidIn(fd);
    // Held, but the pid cannot be read; 0 would mean that the lock is free.
    if (pid == 0) pid = -1;
  } else {
    ::flock(fd, LOCK_UN);
  }
  ::close(fd);
  return pid;
}

// The explicit unlock matters: closing alone would keep the lock for as long as a started program
// still has the inherited descriptor.
TestLock::~TestLock() {
  if (fd_ < 0) return;
  ::unsetenv(kLockFdSetting);
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

}  // namespace vt::driver
