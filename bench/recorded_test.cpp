#include "bench/recorded_test.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "tests/support/whole_test_keys.h"

namespace vt::bench {

namespace {

const char kId[] = "123456789";
// Enters a program may take beyond its exact keys: report pages, "press any key".
constexpr size_t kSpare = 2000;
// Catalog paths: category, subgroup, food, measure, amount (each confirmed by Enter).
const char* const kFoods[] = {"7\r2\r12\r3\r6\r", "11\r4\r7\r7\r6\r", "3\r1\r11\r6\r8\r"};

Command programCommand(const fs::path& bin, const std::string& program, const fs::path& dir) {
  Command c;
  c.exe = (bin / program).string();
  c.dir = dir;
  c.env["VANTIRO_PAUSE_US"] = "0";
  return c;
}

fs::path keysFileFor(const fs::path& runDir, const std::string& name, const std::string& keys) {
  fs::path p = runDir.parent_path() / ("keys-" + runDir.filename().string() + "-" + name);
  writeBytes(p, keys);
  return p;
}

}  // namespace

std::string intakeKeys(const Intake& intake) {
  std::string keys = std::to_string(intake.days) + "\r" + "3" + "\r\r\r";
  bool atMenu = false;  // the daily reminder comes first and is passed with Enter
  auto choose = [&](char choice) {
    if (!atMenu) keys += "\r";
    keys += choice;
    atMenu = true;
  };
  int food = 0;
  for (int day = 1; day <= intake.days; ++day) {
    if (day > 1) choose('3');
    int slot = 0;
    for (int s = 0; s < 3; ++s) {
      const int inSlot = intake.foodsPerDay / 3 + (s < intake.foodsPerDay % 3 ? 1 : 0);
      if (inSlot == 0) continue;
      for (; slot < s; ++slot) choose('2');
      for (int i = 0; i < inSlot; ++i) {
        choose('1');
        keys += kFoods[food++ % 3];
        atMenu = false;
      }
    }
  }
  choose('4');
  return keys;
}

const Step& RecordedTest::step(const std::string& program) const {
  for (const Step& s : steps)
    if (s.program == program) return s;
  fail("no step " + program + " in " + name);
}

fs::path binDir(const char* argv0) {
  std::error_code ec;
  fs::path bin = fs::canonical(fs::absolute(argv0).parent_path() / ".." / "bin", ec);
  if (ec || !fs::exists(bin / "vantiro"))
    fail("the built programs were not found beside " + std::string(argv0));
  return bin;
}

void install(const fs::path& bin, const fs::path& dir) {
  Command c = programCommand(bin, "vantiro", dir.parent_path());
  c.args = {dir.string()};
  c.env["VANTIRO_KEYS"] = keysFileFor(dir, "install", "8\r").string();
  if (runCommand(c).status != 0) fail("the installer did not make " + dir.string());
}

std::string recordKeys(const fs::path& bin, const std::string& program, const fs::path& dir,
                       const std::string& exact, size_t spare) {
  const std::string given = exact + std::string(spare, '\r');
  const fs::path keys = keysFileFor(dir, program, given);
  int fd = ::open(keys.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail("cannot read " + keys.string());
  Command c = programCommand(bin, program, dir);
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

RecordedTest recordTest(const fs::path& bin, const fs::path& work, const std::string& name,
                        const Intake& intake) {
  using namespace vt::testing;
  RecordedTest test;
  test.name = name;
  test.intake = intake;
  test.pristine = work / "pristine";
  install(bin, test.pristine);
  const fs::path stage = work / "stage";
  copyTree(test.pristine, stage);
  // What the driver does before the first program of a new test.
  writeBytes(stage / "TEMPSTOR" / "special", "0\r\n");

  struct Plan {
    const char* program;
    std::string keys;
    size_t spare;
    const char* outputChoice;  // written to TEMPSTOR\xprntcod before it, as the driver asks
  };
  const Plan plans[] = {
      {"symptom1", symptom1Keys(kId, "F", "1"), 0, nullptr},
      {"symptom2", symptom2QuestionKeys() + answered("N"), 0, nullptr},
      {"symptom3", symptom3Keys("F", "46"), 0, nullptr},
      {"meallog", intakeKeys(intake), 0, nullptr},
      {"nutricalc", "", kSpare, nullptr},
      {"assess1", "", kSpare, nullptr},
      {"assess2", "", kSpare, nullptr},
      {"reporter", "", kSpare, "1"},  // the report on the screen, page by page
      {"nutritab", "", kSpare, "2"},  // the dietary table printed
  };
  int index = 0;
  for (const Plan& plan : plans) {
    if (plan.outputChoice)
      writeBytes(stage / "TEMPSTOR" / "xprntcod", std::string(plan.outputChoice) + "\r\n");
    Step step;
    step.program = plan.program;
    step.before = work / ("before-" + std::to_string(++index) + "-" + plan.program);
    copyTree(stage, step.before);
    const std::vector<std::string> had = filesUnder(stage);
    step.keys = recordKeys(bin, plan.program, stage, plan.keys, plan.spare);
    for (const std::string& f : filesUnder(stage))
      if (!std::binary_search(had.begin(), had.end(), f)) step.leaves.push_back(f);
    if (step.leaves.empty()) fail(step.program + " left no new file in " + name);
    test.steps.push_back(step);
  }
  test.after = work / "after";
  copyTree(stage, test.after);

  auto keysOf = [&](const char* program) { return test.step(program).keys; };
  test.driverKeys = "1\r" + keysOf("symptom1") + keysOf("symptom2") + keysOf("symptom3") +
                    keysOf("meallog") + keysOf("nutricalc") + keysOf("assess1") +
                    keysOf("assess2") + "1\r" + keysOf("reporter") + "2\r" + keysOf("nutritab") +
                    " " + "8\r";
  // The driver must take the whole test with these keys and not one key more.
  const fs::path check = work / "check";
  if (replayWhole(bin, test, check).status != 0) fail("the driver did not take " + name + " whole");
  RecordedTest shorter = test;
  shorter.driverKeys.pop_back();
  copyTree(test.pristine, check);
  Command c = programCommand(bin, "vantiro", work);
  c.args = {check.string()};
  c.env["VANTIRO_KEYS"] = keysFileFor(check, "short", shorter.driverKeys).string();
  if (runCommand(c).status != 3) fail("the driver keys of " + name + " hold a key too many");
  return test;
}

Outcome replayStep(const fs::path& bin, const Step& step, const fs::path& runDir,
                   const std::vector<std::string>& wrap) {
  copyTree(step.before, runDir);
  Command c = programCommand(bin, step.program, runDir);
  c.wrapper = wrap;
  c.env["VANTIRO_KEYS"] = keysFileFor(runDir, step.program, step.keys).string();
  Outcome o = runCommand(c);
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
  for (const std::string& f : filesUnder(test.after))
    if (!fs::exists(runDir / f)) o.status = -1;
  return o;
}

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
