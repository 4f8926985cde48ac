// One test under way per installation: TEMPSTOR holds the scratch files of one test, so the
// driver holds an flock on TEMPSTOR/lock for as long as a test runs (a new test, a continued food
// intake, a review). The lock goes with the process, so a driver that crashed leaves none behind.
// The programs the driver starts inherit the locked descriptor; its number is in the internal
// setting VANTIRO_LOCK_FD.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace vt::driver {

inline constexpr const char* kLockFdSetting = "VANTIRO_LOCK_FD";

class TestLock {
 public:
  // Takes the lock of the installation whose TEMPSTOR is `tempstorDir`; without it, nullopt and
  // the process that holds it in `holder` (0 when unknown).
  static std::optional<TestLock> take(const std::string& tempstorDir, pid_t* holder);
  // The process that holds the lock now, or 0 when it is free.
  static pid_t holder(const std::string& tempstorDir);

  TestLock(TestLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  TestLock& operator=(TestLock&&) = delete;
  ~TestLock();

 private:
  explicit TestLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace vt::driver
