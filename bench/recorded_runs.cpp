// The runs of the built programs that record a test and replay it: each program started in an
// installation with its keys from a file, and the keys it took or the files it left checked.
#include <fcntl.h>
#include <unistd.h>

#include "bench/recorded_test.h"

namespace vt::bench {

namespace {

Command programCommand(const fs::path& bin, const std::string& program, const fs::path& dir) {
  Command c;
  c.exe = (bin / program).string();
  c.dir = dir;
  c.env["VANTIRO_PAUSE_US"] = "0";
  return c;
}

// The file goes beside the run folder, not in it, so it is never listed among the files a program
// left. For a run folder work/check and the name "short" it is work/keys-check-short; the same
// pair again overwrites it.
fs::path keysFileFor(const fs::path& runDir, const std::string& name, const std::string& keys) {
  fs::path p = runDir.parent_path() / ("keys-" + runDir.filename().string() + "-" + name);
  writeBytes(p, keys);
  return p;
}

}  // namespace

// Resolves the bin folder next to the benchmark's own, so build/bench/x gives build/bin. A folder
// that cannot be resolved and one without the driver end in the same message.
fs::path binDir(const char* argv0) {
  std::error_code ec;
  fs::path bin = fs::canonical(fs::absolute(argv0).parent_path() / ".." / "bin", ec);
  if (ec || !fs::exists(bin / "vantiro"))
    fail("the built programs were not found beside " + std::string(argv0));
  return bin;
}

// Runs in the parent folder and passes the new folder as an argument, since the driver is what
// creates it.
void install(const fs::path& bin, const fs::path& dir) {
  Command c = programCommand(bin, "vantiro", dir.parent_path());
  c.args = {dir.string()};
  c.env["VANTIRO_KEYS"] = keysFileFor(dir, "install", "8\r").string();
  if (runCommand(c).status != 0) fail("the installer did not make " + dir.string());
}

// Writes the exact keys followed by the spare Enters, and reads from the file offset how many were
// taken. With no exact keys, 2000 spare and an offset of 37, the result is 37 Enters.
std::string recordKeys(const fs::path& bin, const std::string& program, const fs::path& dir,
                       const std::string& exact, size_t spare) {
  const std::string given = exact + std::string(spare, '\r');
  const fs::path keys = keysFileFor(dir, program, given);
  int fd = ::open(keys.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail("cannot read " + keys.string());
  Command c = programCommand(bin, program, dir);
  // Handed over as an open descriptor rather than by VANTIRO_KEYS, because the offset read below
  // moves only if both processes share one open file.
  c.stdinFd = fd;
  Outcome o = runCommand(c);
  // The driver's own way to see what a program took: the offset of the shared file.
  off_t used = ::lseek(fd, 0, SEEK_CUR);
  ::close(fd);
  if (o.status != 0) fail(program + " ended with status " + std::to_string(o.status));
  if (used < static_cast<off_t>(exact.size()))
    fail(program + " took " + std::to_string(used) + " of its " + std::to_string(exact.size()) +
         " keys");
  if (spare == 0 && used != static_cast<off_t>(exact.size()))
    fail(program + " did not take its keys exactly");
  return given.substr(0, static_cast<size_t>(used));
}

// Two runs bracket the keys: the full set must succeed, and the set without its last key must end
// with status 3. If the shorter set still succeeded, the last key would be superfluous.
void checkDriverKeys(const fs::path& bin, const fs::path& work, const RecordedTest& test) {
  const fs::path check = work / "check";
  if (replayWhole(bin, test, check).status != 0)
    fail("the driver did not take " + test.name + " whole");
  RecordedTest shorter = test;
  shorter.driverKeys.pop_back();
  // The second run starts from the new installation again, not from what the first one left.
  copyTree(test.pristine, check);
  Command c = programCommand(bin, "vantiro", work);
  c.args = {check.string()};
  c.env["VANTIRO_KEYS"] = keysFileFor(check, "short", shorter.driverKeys).string();
  if (runCommand(c).status != 3) fail("the driver keys of " + test.name + " hold a key too many");
}

// The copying and the key file come before runCommand, so the outcome covers the program's run
// alone.
Outcome replayStep(const fs::path& bin, const Step& step, const fs::path& runDir,
                   const std::vector<std::string>& wrap) {
  copyTree(step.before, runDir);
  Command c = programCommand(bin, step.program, runDir);
  c.wrapper = wrap;
  c.env["VANTIRO_KEYS"] = keysFileFor(runDir, step.program, step.keys).string();
  Outcome o = runCommand(c);
  // A missing file overrides even a status of 0, while the measured times stay in the outcome.
  for (const std::string& f : step.leaves)
    if (!fs::exists(runDir / f)) o.status = -1;
  return o;
}

Outcome replayWhole(const fs::path& bin, const RecordedTest& test, const fs::path& runDir,
                    const std::vector<std::string>& wrap) {
  copyTree(test.pristine, runDir);
  Command c = programCommand(bin, "vantiro", runDir.parent_path());
  c.wrapper = wrap;
  c.args = {runDir.string()};
  c.env["VANTIRO_KEYS"] = keysFileFor(runDir, "whole", test.driverKeys).string();
  Outcome o = runCommand(c);
  // Checks that each file exists, not what it holds.
  for (const std::string& f : filesUnder(test.after))
    if (!fs::exists(runDir / f)) o.status = -1;
  return o;
}

// Adds up wall and processor time over the starts and stops at the first non-zero status, which it
// returns with the sums so far.
Outcome trueStarts(const fs::path& dir, int times) {
  Command c;
  c.exe = "/bin/true";
  c.dir = dir;
  Outcome total;
  total.status = 0;
  for (int i = 0; i < times && total.status == 0; ++i) {
    Outcome o = runCommand(c);
    total.seconds += o.seconds;
    total.cpuSeconds += o.cpuSeconds;
    total.status = o.status;
  }
  return total;
}

}  // namespace vt::bench
