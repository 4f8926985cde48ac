// The food intake questionnaire's tests share these: the keys of its answers, its example
// foods, the rows a screen shows, and a test with a person's set-up written.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace meallog_test {

using vt::testing::lines;
using vt::testing::RunResult;
using vt::testing::Scenario;
using vt::testing::Snapshot;
using Lines = std::vector<std::string>;

inline constexpr const char* kStem = "VANTDATA/12345678.9";

inline std::string pad(const std::string& text, size_t width) {
  return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// A food line: name to column 60, code to column 80, factor to column 100, measure phrase.
inline std::string row(const std::string& name, const std::string& code, const std::string& factor,
                       const std::string& measure) {
  return pad(name, 60) + pad(code, 20) + pad(factor, 20) + measure;
}

inline const std::string kGroundBeef =
    row("Ground regular; cooked", "239", "1", "a standard serving");
inline const std::string kPoachedEgg = row("Egg; poached.", "497", "2", "a standard serving");
inline const std::string kSalami = row("Salami; beef; cooked", "9", ".25", "an ounce");

// The number-of-days answer, the meals key, the three instruction prompts and the first daily
// reminder screen.
inline std::string start(const std::string& days = "2", char meals = '3') {
  return lines({days}) + meals + "\r\r\r" + "\r";
}

// Choice 1, the menu numbers and list position of a food, its measure and amount, and the
// daily reminder screen that follows.
inline std::string food(const Lines& path, const std::string& measure = "6",
                        const std::string& amount = "6") {
  Lines answers = path;
  answers.push_back(measure);
  answers.push_back(amount);
  return "1" + lines(answers) + "\r";
}
inline const Lines kBeefPath = {"11", "1", "1", "4"};
inline const Lines kEggPath = {"11", "4", "4"};
inline const Lines kSalamiPath = {"11", "5", "7"};

// Choice 1 for a selection begun and abandoned with T on the baby foods list.
inline const std::string kAbandoned = "1" + lines({"1", "T"}) + "\r";

// The rows that printed lines fill on the 80-column screen, trailing blanks removed (a line of
// exactly 80 characters fills one row).
inline Lines layout(const Lines& printed) {
  Lines rows;
  for (const auto& line : printed) {
    if (line.empty()) rows.push_back("");
    for (size_t at = 0; at < line.size(); at += 80) {
      std::string part = line.substr(at, 80);
      part.erase(part.find_last_not_of(' ') + 1);
      rows.push_back(part);
    }
  }
  return rows;
}

// The snapshot's rows from `first` on are the layout of the printed lines.
inline void expectRows(const Snapshot& shot, int first, const Lines& printed) {
  const Lines rows = layout(printed);
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(shot.at(first + static_cast<int>(i)), rows[i]) << "row " << first + i;
}

inline std::string repeat(const std::string& keys, int n) {
  std::string all;
  for (int i = 0; i < n; ++i) all += keys;
  return all;
}

inline std::string counts(const Lines& values) {
  std::string raw;
  for (const auto& v : values) raw += " " + v + " \r\n";
  return raw;
}

struct Meallog : ::testing::Test {
  Scenario s;
  void SetUp() override {
    s.write("TEMPSTOR/SSN", {"123456789"});
    s.write("TEMPSTOR/CHOICE", {"3"});
    s.write("TEMPSTOR/xname", {"Doe, Jane"});
    s.write("TEMPSTOR/sex", {"F"});
  }
  RunResult run(const std::string& keys, const std::map<std::string, std::string>& env = {}) {
    return s.run("meallog", keys, env);
  }
  std::string raw(const std::string& suffix) const { return s.readRaw(kStem + suffix); }
  bool has(const std::string& suffix) const { return s.exists(kStem + suffix); }
  // Stores an intake of earlier runs: the day count and each day's meal counts and food list.
  void storeDays(const std::vector<Lines>& mealCounts) {
    for (size_t d = 1; d <= mealCounts.size(); ++d) {
      Lines shown;
      for (const auto& c : mealCounts[d - 1]) shown.push_back(" " + c + " ");
      s.write(kStem + std::string("F") + std::to_string(d), shown);
      s.write(kStem + std::string("E") + std::to_string(d),
              {"stored food of day " + std::to_string(d)});
    }
    s.write(kStem + std::string("G"), {" " + std::to_string(mealCounts.size()) + " "});
    s.write("TEMPSTOR/CHOICE", {"4"});
  }
};

}  // namespace meallog_test
