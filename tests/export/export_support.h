// What the export's tests share: an archive of two tests made through the driver and nutricalc,
// the export run through `vantiro export`, and its files read back by independent readers
// (Python's csv and json modules, the sqlite3 command; read_export.py).
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/driver_scenario.h"
#include "tests/support/scenario.h"

namespace vt::testing::export_test {

using Lines = std::vector<std::string>;

inline const std::string kFoodStem = "98765432.1";
inline const std::string kName = "Doe, \"Pat\" Zo\xC3\xAB";  // Zoë
constexpr int kFoodDays = 3;
constexpr int kFoodLines = 5;

Lines linesOf(const std::string& text);
std::string bytesOf(const std::string& path);

// What read_export.py found in an export.
struct ReadBack {
  std::map<std::string, int> rows;
  std::map<int, std::string> names;
  std::map<std::pair<int, int>, double> means;          // (entry, component 1-26)
  std::map<std::tuple<int, int, int>, double> daySums;  // (entry, day, component)
  std::map<int, int> days;
  Lines bad;
};
ReadBack readBack(const std::string& format, const std::string& path);

struct Format {
  const char* name;
  const char* path;  // in the scenario's folder
};
inline constexpr Format kFormats[] = {{"csv", "out"}, {"json", "out.json"}, {"sqlite", "out.db"}};

struct ExportScenario : DriverScenario {
  // Entry 1: a symptom test through the driver (answers, findings, supplements). Entry 2: a food
  // test of three days, the third without food, counted by nutricalc into its nutrient files.
  void SetUp() override;
  // A test found in VANTDATA without a D1 record is taken on the day its files last changed.
  void setTaken(const std::string& date);
  RunResult exportAs(const std::string& format, const std::string& path,
                     const std::vector<std::string>& more = {});
  Lines sql(const std::string& query);
  int count(const std::string& table);
  // The numbers of a nutrient file of the food test, one a line.
  std::vector<double> numbers(const std::string& letter);
};

}  // namespace vt::testing::export_test
