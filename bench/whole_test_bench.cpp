// Prints the wall time of whole scripted tests through the menu driver, pauses off, against the
// same number of trivial process starts.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/whole_test_keys.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace vt::testing;

namespace {

// Starts exe, waits for it to end and returns the wall time in seconds. A failed start, an exit
// code other than 0 and an end by signal all come back as -1, which no real time can be.
double run(const std::string& exe, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(exe.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  // posix_spawn finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status;
  waitpid(pid, &status, 0);
  std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? d.count() : -1;
}

struct Case {
  const char* name;
  std::string keys;
  int programs;  // the driver and every program it starts
};

}  // namespace

int main(int, char** argv) {
  const fs::path bin = fs::absolute(fs::path(argv[0]).parent_path() / ".." / "bin");
  // The process id keeps two benchmarks that run at once out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("vantiro-whole-" + std::to_string(::getpid()));
  ::setenv("VANTIRO_PAUSE_US", "0", 1);
  ::setenv("VANTIRO_PRINTER", (dir / "printer.txt").c_str(), 1);
  ::unsetenv("VANTIRO_SCREEN_LOG");
  const Case cases[] = {
      {"choice 2 (symptoms)",
       "1\r" + symptomProgramKeys("123456789", "M", "2") + "1\r" + pagesThenLeave(), 7},
      {"choice 3 (food)",
       "1\r" + foodOnlySetUpKeys("123456789") + emptyIntakeKeys() + "1\r" + pagesThenLeave(), 5},
      {"choice 1 (both)",
       "1\r" + symptomProgramKeys("123456789", "F", "1") + emptyIntakeKeys() + "1\r" +
           std::string(300, '\r') + "1\r" + pagesThenLeave(),
       10},
  };
  const int rounds = 10;
  for (const Case& c : cases) {
    double whole = 0, trivial = 0;
    bool ok = true;
    for (int i = 0; i < rounds && ok; ++i) {
      // Each round starts from an empty directory, so files left by one test cannot change the
      // work of the next.
      fs::remove_all(dir);
      fs::create_directories(dir);
      // The unnamed stream closes at the end of this statement, so the keys are written out before
      // the driver starts.
      std::ofstream(dir / "keys", std::ios::binary) << c.keys;
      ::setenv("VANTIRO_KEYS", (dir / "keys").c_str(), 1);
      double t = run((bin / "vantiro").string(), {dir.string()});
      // A failed run ends the rounds of this case. Its -1 still enters the sum, but that sum is
      // not printed.
      ok = t >= 0;
      whole += t;
      for (int p = 0; p < c.programs; ++p) trivial += run("/bin/true", {});
    }
    if (!ok) {
      std::printf("%-22s did not complete\n", c.name);
      continue;
    }
    // The sums are seconds over all rounds: 1.5 s in 10 rounds prints as 150.00 ms.
    std::printf("%-22s %8.2f ms per test, %2d trivial starts %6.2f ms, ratio %6.1f\n", c.name,
                whole * 1000 / rounds, c.programs, trivial * 1000 / rounds, whole / trivial);
  }
  fs::remove_all(dir);
  return 0;
}
