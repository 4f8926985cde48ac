// The recording of a whole test: the keys of each program (the intake's planned here), the
// installation before each, the files each leaves, and the driver's keys for the whole of it
// (the runs of the programs themselves: recorded_runs.cpp).
#include "bench/recorded_test.h"

#include <algorithm>

#include "tests/support/whole_test_keys.h"

namespace vt::bench {

namespace {

const char kId[] = "123456789";
// Enters a program may take beyond its exact keys: report pages, "press any key".
constexpr size_t kSpare = 2000;
// Catalog paths: category, subgroup, food, measure, amount (each confirmed by Enter).
const char* const kFoods[] = {"7\r2\r12\r3\r6\r", "11\r4\r7\r7\r6\r", "3\r1\r11\r6\r8\r"};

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
  checkDriverKeys(bin, work, test);
  return test;
}

}  // namespace vt::bench
