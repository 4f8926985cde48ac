// A whole test of both questionnaires (symptoms, several days of several foods, the report on
// the screen and the dietary table printed), taken once program by program as the menu driver
// runs it, and recorded: the keys each program takes, the installation just before each one
// starts, and the files each one leaves. The benchmarks replay it, whole or one program at a
// time, with exactly the recorded keys, and count a run only when it left those files.
#pragma once

#include <string>
#include <vector>

#include "bench/bench_support.h"

namespace vt::bench {

// Days of food intake and foods a day (up to 25 in each of breakfast, lunch and supper).
struct Intake {
  int days = 1;
  int foodsPerDay = 1;
  int foods() const { return days * foodsPerDay; }
};

// The meallog keys of an intake: the planning questions, then every food through the catalog
// (three catalog paths in turn), the meals in order, and the end of the intake.
std::string intakeKeys(const Intake& intake);

struct Step {
  std::string program;
  std::string keys;                 // exactly the keys it takes
  fs::path before;                  // the installation as it stands when it starts
  std::vector<std::string> leaves;  // the files it creates (relative paths)
};

struct RecordedTest {
  std::string name;
  Intake intake;
  fs::path pristine;  // a new installation, before the test
  fs::path after;     // the installation after the whole test
  std::vector<Step> steps;
  std::string driverKeys;  // the whole test through the menu driver, exactly its keys
  const Step& step(const std::string& program) const;
};

// Where the built programs are (build/bin beside build/bench).
fs::path binDir(const char* argv0);

// Makes a new installation in `dir` with the driver's own installer.
void install(const fs::path& bin, const fs::path& dir);

// Takes the test program by program under `work` and records it; stops the benchmark when a
// program does not take exactly the keys given, fails, or the driver does not take the whole
// test with exactly the recorded keys.
RecordedTest recordTest(const fs::path& bin, const fs::path& work, const std::string& name,
                        const Intake& intake);

// Runs `program` in `dir` with keys given on standard input (a file, as the driver hands them
// on); `exact` keys must all be taken, `spare` Enters may be (pages, "any key"). Returns the
// keys taken; stops the benchmark when the program fails.
std::string recordKeys(const fs::path& bin, const std::string& program, const fs::path& dir,
                       const std::string& exact, size_t spare);

// Stops the benchmark unless the driver takes the whole test under `work` with its driver keys
// and not one key more.
void checkDriverKeys(const fs::path& bin, const fs::path& work, const RecordedTest& test);

// Runs a step again in `runDir` from its starting installation, keys from a file; the status
// is -1 when it did not leave its files. `wrap`: see Command::wrapper.
Outcome replayStep(const fs::path& bin, const Step& step, const fs::path& runDir,
                   const std::vector<std::string>& wrap = {});

// Runs the whole test through the driver in `runDir` from a new installation; the status is
// -1 when any file of the recorded test is missing.
Outcome replayWhole(const fs::path& bin, const RecordedTest& test, const fs::path& runDir,
                    const std::vector<std::string>& wrap = {});

// /bin/true started `times` times in a row in `dir`: the floor of as many process starts.
Outcome trueStarts(const fs::path& dir, int times);

}  // namespace vt::bench
