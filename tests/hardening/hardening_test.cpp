// The suite under what a shared machine does to it: a second test started in the same
// installation, links planted in a backup folder, writes cut short, signals, full disks and
// file size limits. Each case ends with the installation as sound as it began.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/driver_scenario.h"
#include "tests/support/scenario.h"
#include "tests/support/whole_test_keys.h"

namespace fs = std::filesystem;

namespace vt::testing {
namespace {

using Lines = std::vector<std::string>;

// The test lock of an installation held as the driver holds it while a test runs: an flock on
// TEMPSTOR/lock, which names this process, on a descriptor the programs started from here inherit.
struct HeldLock {
  explicit HeldLock(const Scenario& s) {
    fd = ::open(s.path("TEMPSTOR/lock").c_str(), O_RDWR | O_CREAT, 0600);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const std::string pid = std::to_string(::getpid()) + "\n";
    EXPECT_EQ(::pwrite(fd, pid.data(), pid.size(), 0), static_cast<ssize_t>(pid.size()));
  }
  ~HeldLock() { ::close(fd); }
  int fd;
};

// Every file of an installation with its bytes, the scenario's own files (.keys, .screens, ...)
// aside.
std::map<std::string, std::string> filesOf(const Scenario& s) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(s.dir())) {
    const std::string rel = fs::relative(e.path(), s.dir()).string();
    if (e.is_regular_file() && rel[0] != '.') files[rel] = s.readRaw(rel);
  }
  return files;
}

// The scratch files of a test under way: the first person's, which a second test must not touch.
void putScratchFilesOfATest(Scenario& s) {
  s.write("TEMPSTOR/SSN", {"123456789"});
  s.write("TEMPSTOR/CHOICE", {"2"});
  s.write("TEMPSTOR/xname", {"PAT DOE"});
  s.write("TEMPSTOR/sex", {"F"});
  s.write("TEMPSTOR/indicatr", {""});
  s.write("TEMPSTOR/special", {"0"});
}

// A program started by hand while a test is under way says so in one line and ends before it
// reads or writes anything; the programs the driver starts share its lock; the documentation and
// the form use no scratch file and run meanwhile; a holder that died is never in the way.
TEST(OneTestAtATime, ASecondProgramLeavesTheTestUnderWayAlone) {
  Scenario s;
  putScratchFilesOfATest(s);
  const std::string line =
      "A test is under way in this installation (process " + std::to_string(::getpid()) + ").\n";
  {
    HeldLock lock(s);
    const auto before = filesOf(s);
    for (const char* program : {"symptom1", "symptom2", "symptom3", "meallog", "nutricalc",
                                "assess1", "assess2", "reporter", "nutritab"}) {
      RunResult r = s.run(program, "x\rSAM ROE\ry987654321\r");
      EXPECT_EQ(r.status, 1) << program;
      EXPECT_EQ(r.errorOutput, line) << program;
      EXPECT_TRUE(r.screens.empty()) << program;  // not even the screen log was begun
    }
    EXPECT_EQ(filesOf(s), before);

    RunResult started = s.run("symptom1", "", {{"VANTIRO_LOCK_FD", std::to_string(lock.fd)}});
    EXPECT_EQ(started.status, 3) << started.errorOutput;  // it ran up to its first key
    EXPECT_EQ(s.run("guide", "").status, 3);
    EXPECT_EQ(s.run("dealform", "").status, 3);
  }
  const pid_t died = ::fork();
  if (died == 0) {
    const int fd = ::open(s.path("TEMPSTOR/lock").c_str(), O_RDWR);
    ::flock(fd, LOCK_EX);
    ::pause();
  }
  // The holder is killed once it holds the lock (its id is not written: a crash may come first).
  for (int i = 0; i < 1000; ++i) {
    const int fd = ::open(s.path("TEMPSTOR/lock").c_str(), O_RDWR);
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    if (held) break;
    ::usleep(1000);
  }
  ::kill(died, SIGKILL);
  ::waitpid(died, nullptr, 0);
  RunResult after = s.run("symptom1", "");
  EXPECT_EQ(after.status, 3) << after.errorOutput;
}

}  // namespace
}  // namespace vt::testing
