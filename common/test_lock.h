// One test under way per installation: TEMPSTOR holds the scratch files of one test, so whoever
// uses them holds an flock on TEMPSTOR/lock, which holds its process id: the driver for as long
// as a test runs (a new test, a continued food intake, a review, a retrieval, a backup), and a
// program started alone for the whole of its run. The lock goes with the process, so one that
// crashed leaves none behind. The programs the driver starts inherit its locked descriptor; its
// number is in the internal setting VANTIRO_LOCK_FD.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace vt {

inline constexpr const char* kLockFdSetting = "VANTIRO_LOCK_FD";

class TestLock {
 public:
  // The driver's lock for a test, on a descriptor the programs it starts inherit (named in
  // VANTIRO_LOCK_FD while it is held); without it, nullopt and the process that holds it in
  // `holder` (0 when unknown).
  static std::optional<TestLock> take(const std::string& tempstorDir, pid_t* holder);
  // A program's lock: the descriptor its driver handed down (`inherited`) when that one holds
  // the lock of this TEMPSTOR, else a lock of its own; nullopt, with the holder, when another
  // process holds it. Without a TEMPSTOR or a lock file there is nothing to share, and the
  // program goes on without a lock.
  static std::optional<TestLock> forProgram(const std::string& tempstorDir,
                                            std::optional<int> inherited, pid_t* holder);
  // The process that holds the lock now, or 0 when it is free (-1: held, holder unknown).
  static pid_t holder(const std::string& tempstorDir);

  TestLock(TestLock&& other) noexcept : fd_(other.fd_), own_(other.own_), shared_(other.shared_) {
    other.fd_ = -1;
  }
  TestLock& operator=(TestLock&&) = delete;
  ~TestLock();

 private:
  TestLock(int fd, bool own, bool shared = false) : fd_(fd), own_(own), shared_(shared) {}
  int fd_;
  bool own_;     // false: the driver's descriptor, which stays locked for the driver
  bool shared_;  // the driver's own lock, on a descriptor its programs inherit
};

// "A test is under way in this installation (process 1234)."
std::string testUnderWay(pid_t holder);

}  // namespace vt
