// What symptom1's tests share: the person of most of them, an answer for every position 7 to 50
// and the keys that type them.
#pragma once

#include <map>
#include <set>
#include <string>

#include "tests/support/scenario.h"
#include "tests/support/symptom_keys.h"

namespace vt::testing::symptom1_test {

// The person of most tests here; a man is the same person with another sex.
inline const Person kJane{.name = "Jane Doe", .sex = "F", .month = "6", .day = "25"};

inline const std::set<int> kOneToFive = {7,  9,  10, 12, 13, 14, 15, 16,
                                         17, 18, 20, 21, 22, 23, 41, 43};

// An answer for every position 7 to 50.
inline std::map<int, std::string> everyAnswer() {
  std::map<int, std::string> a;
  for (int p = 7; p <= 50; ++p) a[p] = kOneToFive.count(p) ? "2" : "N";
  a[26] = "1";
  a[10] = "3";
  return a;
}

inline std::string answerKeys(const std::map<int, std::string>& asked) {
  std::string keys;
  for (const auto& [pos, answer] : asked) keys += answered(answer);
  return keys;
}

}  // namespace vt::testing::symptom1_test
