// The whole tests of the archive share this: a test of each kind through the driver and a
// test's files in a folder.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/driver_scenario.h"
#include "tests/support/scenario.h"
#include "tests/support/whole_test_keys.h"

namespace vt::testing::archive_test {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// A test of each kind for a person, the report on the screen. `stored`: the number holds an
// earlier test, so a key goes to the notice that says whose test stays in the history.
inline std::string symptomTest(const std::string& name, bool stored = false) {
  return "1\r" + symptom1Keys(Person{.name = name, .sex = "M"}, "2") + (stored ? " " : "") +
         symptom2QuestionKeys() + answered("N") + symptom3Keys("M", "46") + "1\r" +
         pagesThenLeave();
}
inline std::string foodTest(const std::string& name, bool stored = false) {
  return "1\r" + foodOnlySetUpKeys(Person{.name = name, .sex = "F"}, "30\rN\rN\r1\rN\r") +
         (stored ? " " : "") + emptyIntakeKeys() + "1\r" + pagesThenLeave();
}
inline std::string bothTest(const std::string& name, bool stored = false) {
  return "1\r" + symptom1Keys(Person{.name = name, .sex = "M"}, "1") + (stored ? " " : "") +
         symptom2QuestionKeys() + answered("N") + symptom3Keys("M", "46") + emptyIntakeKeys() +
         "1\r" + std::string(300, '\r') + "1\r" + pagesThenLeave();
}

// The names of the files of the test 123456789 in a folder of a scenario, sorted by suffix.
inline Lines testFilesOf(Scenario& s, const std::string& folder) {
  Lines names;
  for (const auto& e : fs::directory_iterator(s.path(folder))) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("12345678.9")) names.push_back(name.substr(10));
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct ArchiveScenario : DriverScenario {
  Lines sql(const std::string& query) { return sqlRows(s, query); }
  Lines testFiles(const std::string& folder) { return testFilesOf(s, folder); }
  RunResult command(const std::vector<std::string>& args) { return s.runWith("vantiro", args); }
  std::string backup() { return s.dir() + "/backup"; }
};

inline bool hasLine(const RunResult& r, const std::string& text) {
  return r.find(text) >= 0;
}

}  // namespace vt::testing::archive_test
