// What the benchmarks share: starting a built program as the driver does, timing it against a
// reference in alternation (A B A B ...), and printing each figure beside its goal.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vt::bench {

namespace fs = std::filesystem;

// One process to start.
struct Command {
  std::string exe;
  std::vector<std::string> args;
  fs::path dir;                            // working directory
  std::map<std::string, std::string> env;  // set on top of the benchmark's environment
  int stdinFd = -1;                        // -1: /dev/null
  std::vector<std::string> wrapper;        // started through this command line (strace ...)
};

// Wall time of a start to exit, the processor time it took (user and system; it leaves out
// the waits for a processor that a busy machine adds), and the exit status (-1 when it did not
// exit normally).
struct Outcome {
  double seconds = 0;
  double cpuSeconds = 0;
  int status = -1;
};

// Starts the command with standard output and error on /dev/null, so that nothing is drawn,
// and waits for it.
Outcome runCommand(const Command& c);

struct Spread {
  double median = 0, min = 0, max = 0;
};
Spread spreadOf(std::vector<double> values);

// Subject and reference timed in alternation; ratio is each round's subject over its reference
// in wall time, cpuRatio the same in processor time.
struct Paired {
  Spread subject, reference, ratio, cpuRatio;
};

// Removes the automation settings of the benchmark's own environment (keystrokes, screen log,
// faults ...), so that every run gets only the settings it is given.
void cleanEnvironment();

// Rounds of every paired figure: VANTIRO_BENCH_ROUNDS, at least 5 (default 51), after
// kWarmUpRounds untimed ones.
int rounds();
inline constexpr int kWarmUpRounds = 3;

// Runs subject, reference, subject, reference ... `rounds` times each. A run that does not
// end with status 0 stops the benchmark with `what`.
Paired paired(const std::string& what, const std::function<Outcome()>& subject,
              const std::function<Outcome()>& reference);

// "median (min-max)" in milliseconds, or as a plain ratio.
std::string millis(const Spread& s);
std::string ratio(const Spread& s);
void heading(const std::string& title);
// One figure: its name, what was measured, the goal it is held against, and a line of detail.
void figure(const std::string& name, const std::string& measured, const std::string& goal,
            const std::string& detail = "");
// "within 1.50x: met" (or NOT met).
std::string goalWithin(double goal, double measured, const char* unit = "x");

// A fresh, empty directory of the benchmark under the temporary directory.
fs::path scratch(const std::string& name);
// Removes the benchmark's directories, or with VANTIRO_BENCH_KEEP set keeps them (the recorded
// test, the keys and the installation before each program) and says where.
void finish(const fs::path& work);
// Replaces `to` with a copy of `from` (files and folders, modes kept).
void copyTree(const fs::path& from, const fs::path& to);
// Every file under `dir`, as paths relative to it.
std::vector<std::string> filesUnder(const fs::path& dir);
void writeBytes(const fs::path& p, const std::string& bytes);
std::string readBytes(const fs::path& p);

// Where the benchmark puts the installations it times: in the temporary directory as it is
// given (TMPDIR, on the disk as a person's installation is), and in a memory folder, where a
// sync costs nothing and a run shows the programs' own work.
struct Place {
  std::string name;  // "disk" or "memory"
  fs::path dir;      // the benchmark's folder there
  std::string kind;  // its file system ("ext4", "tmpfs", ...)
};
// The places: the temporary directory first, then /dev/shm when it is there (`memoryMissing`
// says so when it is not).
std::vector<Place> places(const std::string& name, std::string* memoryMissing);
// The programs started from now on keep their own temporary files in the place (TMPDIR).
void usePlace(const Place& place);
// Removes the folders of every place (see finish).
void finish(const std::vector<Place>& places);

// The syncs (fsync, fdatasync) of a run and of every process it starts, counted by strace; the
// counting stops the benchmark when the run does not end with status 0.
struct SyncCount {
  bool counted = false;  // false: no strace on this machine
  long syncs = 0;
};
// Runs `run` with the command it starts wrapped by `wrap` (see Command::wrapper).
SyncCount countSyncs(const fs::path& traceFile,
                     const std::function<Outcome(const std::vector<std::string>& wrap)>& run);

// Stops the benchmark with a message (a benchmark that cannot measure says why).
[[noreturn]] void fail(const std::string& why);

}  // namespace vt::bench
