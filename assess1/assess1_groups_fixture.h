// The first analysis program's rule-group tests share these: a case of answers and its
// supplement table, and a check that the lines from a place on are empty.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "assess1/assess1_groups.h"

namespace vt::assess1 {

// Answers of a person named Pat; every position not given is empty.
struct Case {
  explicit Case(std::map<int, std::string> given, const std::string& sex = "M") {
    answers.setText(1, "Pat");
    answers.setText(3, sex);
    for (auto& [k, v] : given) answers.setText(k, v);
  }
  Person person() const { return analysis::personOf(answers); }
  analysis::Answers answers;
  SupplementTable table;
};

inline bool allEmpty(const std::vector<std::string>& lines, size_t from) {
  for (size_t i = from; i < lines.size(); ++i)
    if (!lines[i].empty()) return false;
  return true;
}

}  // namespace vt::assess1
