// The first analysis program's scenario tests share these: the answers of a healthy woman as
// the symptom programs leave them, and the report they give.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace vt::testing::assess1 {

// A complete answer set of a healthy woman who has gone through menopause: every scale answer at
// its lowest, every yes-or-no answer "N".
inline std::vector<std::string> healthyAnswers(const std::map<int, std::string>& changes = {}) {
  std::vector<std::string> a(136, "N");
  a[0] = "";
  a[1] = "Smith, Jane";
  a[2] = "F";
  const std::map<int, std::string> scales = {
      {4, "5"},   {5, "165"}, {6, "130"},  {7, "1"},    {9, "NA"},   {10, "1"},  {11, "NA"},
      {12, "NA"}, {13, "NA"}, {14, "NA"},  {15, "1"},   {16, "1"},   {17, "1"},  {18, "1"},
      {20, "2"},  {21, "1"},  {22, "1"},   {23, "1"},   {24, "1"},   {26, "3"},  {41, "1"},
      {43, "1"},  {54, "NA"}, {56, "1"},   {57, "2"},   {61, "1"},   {62, "1"},  {70, "1"},
      {81, "1"},  {82, "1"},  {101, "NA"}, {107, "NA"}, {108, "NA"}, {112, "45"}};
  for (auto& [k, v] : scales) a[static_cast<size_t>(k)] = v;
  for (auto& [k, v] : changes) a[static_cast<size_t>(k)] = v;
  return a;
}

inline void putTest(Scenario& s, const std::vector<std::string>& a,
                    const std::string& dir = "VANTDATA", const std::string& stem = "12345678.9") {
  auto range = [&](int first, int last) {
    return std::vector<std::string>(a.begin() + first, a.begin() + last + 1);
  };
  s.write(dir + "/" + stem + "A1", range(1, 50));
  s.write(dir + "/" + stem + "A2", range(51, 100));
  s.write(dir + "/" + stem + "A3", range(101, 135));
  s.write(dir + "/" + stem + "D3", {" 312.5 ", "", "", "", "03-25-1992"});
}

inline std::vector<std::string> zeros() {
  return std::vector<std::string>(25, " 0 ");
}

// A report of `count` lines, empty but for the lines given (0 is report line 1).
inline std::vector<std::string> reportOf(size_t count, const std::map<size_t, std::string>& lines) {
  std::vector<std::string> report(count);
  for (const auto& [i, text] : lines) report.at(i) = text;
  return report;
}

// The report of healthyAnswers(): each group's heading and nothing else.
inline std::vector<std::string> healthyReport() {
  return reportOf(
      63,
      {{0, "*VITAMIN C:  Smith, Jane does not indicate a vitamin C deficiency."},
       {9,
        "*ALCOHOL:  Smith, Jane says she doesns't drink at all, and lists the behavioral factors "
        "of an occasional moderate drinker."},
       {13, "*CALCIUM, MAGNESIUM & VITAMIN D:  Smith, Jane indicates sufficient calcium."},
       {25,
        "*VITAMIN E:  Smith, Jane does not have a complaint correlated with vitamin E "
        "deficiency."},
       {47, "*IRON:  Smith, Jane does not indicate an iron deficiency."},
       {50,
        "*SODIUM, POTASSIUM AND CHLORINE:  Smith, Jane's responses indicated no problem in "
        "her sodium/potassium balance."}});
}

}  // namespace vt::testing::assess1
