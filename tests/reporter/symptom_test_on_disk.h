// A finished symptom test on disk as the reporter reads it: the answers, the supplement amounts
// and the analysis results. Shared by the scenario tests that run the reporter.
#pragma once

#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace vt::testing {

inline const std::string kStem = "VANTDATA/12345678.9";
inline const std::string kManyKeys(80, ' ');

// A finished symptom test of a man of 30 who takes supplements, with the analysis results.
struct SymptomTest {
  Scenario s;
  std::vector<std::string> answers = std::vector<std::string>(136, "1");
  std::vector<std::string> a4 = std::vector<std::string>(30, "0");
  std::vector<std::string> nutrient = std::vector<std::string>(25, " 0 ");
  std::vector<std::string> strfile = {
      "*VITAMIN C:  JOHN DOE does not indicate a vitamin C deficiency.", "",
      "*ALCOHOL:  JOHN DOE does not drink alcohol."};

  int count = -1;  // the count file's number; -1: the strfile's lines

  SymptomTest() {
    answers[1] = "JOHN DOE";
    answers[3] = "M";
    answers[40] = "NA";
    answers[89] = "Y";
    answers[112] = "30";  // item 22, the age
    answers[135] = "N";
    a4[9] = "500";  // item 10, calcium
    a4[21] = "30";
    nutrient[9] = " 600 ";  // betaine HCL
    nutrient[15] = " 1000 ";
    s.write("TEMPSTOR/xprntcod", {"1"});
    s.write("TEMPSTOR/SSN", {"123456789"});
    s.write("TEMPSTOR/estrogen", {"NA"});
    s.write("TEMPSTOR/menopaus", {""});
  }

  void exactMode() { s.write(kStem + "A5", {"1"}); }
  void approximateMode() { s.write(kStem + "A5", {"0"}); }

  RunResult run(const std::string& keys = kManyKeys) {
    s.write(kStem + "A1", {answers.begin() + 1, answers.begin() + 51});
    s.write(kStem + "A2", {answers.begin() + 51, answers.begin() + 101});
    s.write(kStem + "A3", {answers.begin() + 101, answers.end()});
    s.write(kStem + "D3", {" 12.5 ", "", "", "", "03-25-1992"});
    if (!s.exists(kStem + "A4")) s.write(kStem + "A4", a4);
    const int n = count >= 0 ? count : static_cast<int>(strfile.size());
    s.write("TEMPSTOR/count", {" " + std::to_string(n) + " "});
    s.write("TEMPSTOR/strfile", strfile);
    s.write("TEMPSTOR/nutrient", nutrient);
    return s.run("reporter", keys);
  }
};

}  // namespace vt::testing
