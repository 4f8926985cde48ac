/*
 * Starts programs as child processes, times them and reports the figures. paired alternates two
 * callers' functions that return an Outcome, normally from runCommand, and reduces the times
 * through spreadOf to the Spread that millis and ratio print. scratch and places create folders
 * under a name holding the process ID, and finish removes that whole level again. Settings come
 * from the environment, and changes made by usePlace and cleanEnvironment reach each command
 * started later. Errors that make a measurement worthless go to fail, which ends the process.
 */
#include "bench/bench_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace vt::bench {

namespace {

// The benchmark's environment with the command's settings on top, as NAME=VALUE strings.
std::vector<std::string> environmentFor(const Command& c) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    // An entry that the command sets itself is left out here, so its name can't appear twice with
    // two values.
    if (!c.env.count(name)) out.push_back(entry);
  }
  for (const auto& [name, value] : c.env) out.push_back(name + "=" + value);
  return out;
}

// The result points into the given strings, which must therefore outlive it and stay unchanged.
// The closing null marks the end of the list for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

Outcome runCommand(const Command& c) {
  // The wrapper comes first and receives the program as its own arguments: strace, its options,
  // then exe and args.
  std::vector<std::string> argStrings = c.wrapper;
  argStrings.push_back(c.exe);
  argStrings.insert(argStrings.end(), c.args.begin(), c.args.end());
  std::vector<std::string> envStrings = environmentFor(c);
  std::vector<char*> argv = pointers(argStrings);
  std::vector<char*> envp = pointers(envStrings);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (c.stdinFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, c.stdinFd, STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The change of directory happens in the child, so the benchmark's own working directory stays
  // as it is.
  if (!c.dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, c.dir.c_str());

  Outcome out;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  // Without a wrapper exe is used as a path; a wrapper is looked up on PATH, so a bare name such
  // as strace will do. Both calls return an error number rather than setting errno.
  int rc =
      c.wrapper.empty()
          ? posix_spawn(&pid, c.exe.c_str(), &actions, nullptr, argv.data(), envp.data())
          : posix_spawnp(&pid, c.wrapper[0].c_str(), &actions, nullptr, argv.data(), envp.data());
  int status = 0;
  rusage usage{};
  // wait4 reports the usage of this one child, including descendants it has waited for, where
  // getrusage would add up all the children so far.
  if (rc == 0) wait4(pid, &status, 0, &usage);
  out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  out.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  posix_spawn_file_actions_destroy(&actions);
  // A failed start or an end by signal leaves the status at -1, which callers treat as not
  // completed.
  if (rc == 0 && WIFEXITED(status)) out.status = WEXITSTATUS(status);
  return out;
}

// Sorts its own copy, so the caller's order is kept. An even count averages the two middle values:
// 1, 2, 4, 10 gives 3, while 1, 2, 4 gives 2. No values give all zeros.
Spread spreadOf(std::vector<double> values) {
  Spread s;
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  s.min = values.front();
  s.max = values.back();
  return s;
}

void cleanEnvironment() {
  // Names are collected first and removed afterwards, since unsetenv changes the very array the
  // loop walks through.
  std::vector<std::string> names;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    // The benchmark's own settings (VANTIRO_BENCH_ROUNDS, _KEEP) stay.
    if (name.rfind("VANTIRO_", 0) == 0 && name.rfind("VANTIRO_BENCH_", 0) != 0)
      names.push_back(name);
  }
  for (const std::string& name : names) ::unsetenv(name.c_str());
}

int rounds() {
  const char* v = std::getenv("VANTIRO_BENCH_ROUNDS");
  int n = v ? std::atoi(v) : 51;
  // A setting that isn't a number reads as 0 and so becomes 5.
  return std::max(5, n);
}

Paired paired(const std::string& what, const std::function<Outcome()>& subject,
              const std::function<Outcome()>& reference) {
  // Untimed rounds first: the reference starts in every round of every figure, a subject only
  // in its own, so its first starts would meet its file's pages and the caches colder.
  for (int i = 0; i < kWarmUpRounds; ++i) {
    subject();
    reference();
  }
  std::vector<double> a, b, r, cpu;
  for (int i = 0; i < rounds(); ++i) {
    Outcome s = subject();
    if (s.status != 0) fail(what + ": a run did not complete");
    Outcome t = reference();
    if (t.status != 0) fail(what + ": a reference run did not complete");
    a.push_back(s.seconds);
    b.push_back(t.seconds);
    // The ratio is taken within a round, so a slow spell of the machine tends to weigh on both
    // sides. The median of these ratios need not equal the ratio of the two medians.
    r.push_back(s.seconds / t.seconds);
    // Processor time can be reported as zero for a very short run; the floor of one microsecond
    // keeps the division finite.
    cpu.push_back(s.cpuSeconds / std::max(t.cpuSeconds, 1e-6));
  }
  return {spreadOf(a), spreadOf(b), spreadOf(r), spreadOf(cpu)};
}

std::string millis(const Spread& s) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.2f ms (%.2f-%.2f)", s.median * 1000, s.min * 1000,
                s.max * 1000);
  return buf;
}

std::string ratio(const Spread& s) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2fx (%.2f-%.2f)", s.median, s.min, s.max);
  return buf;
}

std::string goalWithin(double goal, double measured, const char* unit) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "within %.2f%s: %s", goal, unit,
                measured <= goal ? "met" : "NOT met");
  return buf;
}

void heading(const std::string& title) {
  std::printf("\n== %s\n", title.c_str());
  std::fflush(stdout);
}

void figure(const std::string& name, const std::string& measured, const std::string& goal,
            const std::string& detail) {
  std::printf("  %-34s %-24s goal: %s\n", name.c_str(), measured.c_str(), goal.c_str());
  if (!detail.empty()) std::printf("  %-34s %s\n", "", detail.c_str());
  std::fflush(stdout);
}

// The process ID keeps benchmarks running at the same time apart. Whatever an earlier call left
// under the same name is deleted.
fs::path scratch(const std::string& name) {
  fs::path p = fs::temp_directory_path() / ("vantiro-bench-" + std::to_string(::getpid())) / name;
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

namespace {

std::string fileSystemOf(const fs::path& dir) {
  struct statfs st {};
  if (::statfs(dir.c_str(), &st) != 0) return "unknown";
  // The type field's width and sign differ between platforms, so it is widened to unsigned long
  // before the comparison. An unlisted type is shown as its hexadecimal number.
  switch (static_cast<unsigned long>(st.f_type)) {
    case 0xEF53:
      return "ext4";
    case 0x01021994:
      return "tmpfs";
    case 0x858458F6:
      return "ramfs";
    case 0x58465342:
      return "xfs";
    case 0x9123683E:
      return "btrfs";
    case 0x794C7630:
      return "overlayfs";
    default: {
      char hex[32];
      std::snprintf(hex, sizeof hex, "file system 0x%lx", static_cast<unsigned long>(st.f_type));
      return hex;
    }
  }
}

// Empty PATH entries, which a shell takes as the current directory, are skipped.
bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  return false;
}

}  // namespace

std::vector<Place> places(const std::string& name, std::string* memoryMissing) {
  std::vector<Place> out;
  const fs::path disk = scratch(name);
  out.push_back({"disk", disk, fileSystemOf(disk)});
  const fs::path shm = "/dev/shm";
  std::error_code ec;
  const fs::path memory = shm / ("vantiro-bench-" + std::to_string(::getpid())) / name;
  // The old folder has to go first: create_directories returns true only when it creates
  // something, so a leftover folder would look like a failure. The error code keeps a missing or
  // read-only /dev/shm from throwing.
  if (fs::is_directory(shm, ec) &&
      (fs::remove_all(memory, ec), fs::create_directories(memory, ec))) {
    out.push_back({"memory", memory, fileSystemOf(memory)});
  } else if (memoryMissing) {
    *memoryMissing = "not available (no writable /dev/shm)";
  }
  return out;
}

void usePlace(const Place& place) {
  ::setenv("TMPDIR", place.dir.c_str(), 1);
}

void finish(const std::vector<Place>& places) {
  for (const Place& place : places) finish(place.dir);
}

SyncCount countSyncs(const fs::path& traceFile,
                     const std::function<Outcome(const std::vector<std::string>& wrap)>& run) {
  // Without strace the run is not started at all, and `counted` stays false to tell this from a
  // count of zero.
  if (!onPath("strace")) return {};
  const Outcome o =
      run({"strace", "-f", "-qq", "-e", "trace=fsync,fdatasync", "-o", traceFile.string()});
  if (o.status != 0) fail("a run under strace did not complete");
  SyncCount count{true, 0};
  std::stringstream trace(readBytes(traceFile));
  // The text "fsync(" does not occur in "fdatasync(", so both are searched for. A call that strace
  // splits in two is counted once, because its "resumed" line lacks the opening bracket.
  for (std::string line; std::getline(trace, line);)
    if (line.find("fsync(") != std::string::npos || line.find("fdatasync(") != std::string::npos)
      ++count.syncs;
  fs::remove(traceFile);
  return count;
}

void finish(const fs::path& work) {
  if (std::getenv("VANTIRO_BENCH_KEEP")) {
    std::printf("\nThe recorded tests are kept in %s\n", work.c_str());
    return;
  }
  // Removes the parent, the level named after the process, and with it every sibling folder. So
  // work must be a folder directly below that level, as scratch returns it.
  fs::remove_all(work.parent_path());
}

void copyTree(const fs::path& from, const fs::path& to) {
  // Deleting the target first keeps files that `from` no longer has from surviving in the copy.
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

std::vector<std::string> filesUnder(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) out.push_back(fs::relative(e.path(), dir).string());
  // Directory iteration has no defined order; sorting makes two listings comparable.
  std::sort(out.begin(), out.end());
  return out;
}

void writeBytes(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) fail("cannot write " + p.string());
}

// A file that can't be opened reads as an empty string, not as an error.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void fail(const std::string& why) {
  std::fprintf(stderr, "benchmark stopped: %s\n", why.c_str());
  // std::exit does not unwind the stack, so callers' locals are not destroyed and the benchmark's
  // folders stay where they are.
  std::exit(1);
}

}  // namespace vt::bench
