// The second analysis program's scenario tests share these: a test's answers as the symptom
// programs leave them, and the hand-off files of the first analysis put in place.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace vt::testing::assess2 {

inline const std::string kId = "123456789";
inline const std::string kData = "VANTDATA/12345678.9";

// 135 answers: a man without findings except those the test names.
inline std::map<int, std::string> quietAnswers() {
  std::map<int, std::string> a;
  for (int k = 1; k <= 135; ++k) a[k] = "N";
  a[1] = "Smith, Jo";
  a[2] = "40";
  a[3] = "M";
  a[26] = "NA";
  a[54] = "NA";
  a[56] = "1";
  a[57] = "2";
  for (int k : {61, 62, 70}) a[k] = "1";
  a[81] = "1";
  a[82] = "1";
  a[112] = "40";
  a[134] = "NA";
  return a;
}

inline void writeAnswers(Scenario& s, const std::map<int, std::string>& a) {
  auto range = [&](int first, int last) {
    std::vector<std::string> lines;
    for (int k = first; k <= last; ++k) lines.push_back(a.at(k));
    return lines;
  };
  s.write(kData + "A1", range(1, 50));
  s.write(kData + "A2", range(51, 100));
  s.write(kData + "A3", range(101, 135));
  s.write(kData + "D3", {" 120.5 ", "", "", "", "03-25-1992"});
}

inline std::vector<std::string> zeroAmounts() {
  return std::vector<std::string>(25, " 0 ");
}

// A test set up as the first analysis leaves it.
inline void handOff(Scenario& s, const std::vector<std::string>& lines,
                    const std::vector<std::string>& amounts) {
  s.write("TEMPSTOR/ssn", {kId});
  s.write("TEMPSTOR/count)", {" " + std::to_string(lines.size()) + " "});
  s.write("TEMPSTOR/strfile", lines);
  s.write("TEMPSTOR/nutrient", amounts);
}

}  // namespace vt::testing::assess2
