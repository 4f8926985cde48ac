// Keystrokes and files of a symptom test as the three symptom programs meet them: the answers of
// each program in the order they are asked, and the scratch files the first program leaves.
#pragma once

#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace vt::testing {

// An answer typed, Enter, and a confirmation key other than N.
inline std::string answered(const std::string& answer) {
  return answer + "\r" + "y";
}

inline std::string answeredAll(const std::vector<std::string>& answers) {
  std::string keys;
  for (const std::string& a : answers) keys += answered(a);
  return keys;
}

// symptom1 for a new test: title key, personal data, choice, positions 7 to 50 (no vitamin C,
// no drinking; a woman answers the menopause question 1, so 38 and 40 are asked).
inline std::string symptom1Keys(const std::string& idNumber, const std::string& sex,
                                const std::string& choice) {
  const bool woman = sex == "F";
  std::string keys = "x";
  keys += answered("PAT DOE");
  keys += idNumber + "\r";
  keys += answered(sex) + answered("5") + answered("12") + answered("1950");
  keys += choice + "\r";
  keys += answeredAll({"1", "N", "1"});                      // 7, 8, 10
  keys += answeredAll({"1", "1", "1", "1", "N"});            // 15 to 19
  keys += answeredAll({"1", "1", "1", "1", "N", "N"});       // 20 to 25
  if (woman) keys += answered("1");                          // 26
  keys += answeredAll({"N", "N", "N", "N"});                 // 27 to 30
  if (!woman) keys += answered("N");                         // 31
  keys += answeredAll({"N", "N", "N", "N", "N", "N"});       // 32 to 37
  if (woman) keys += answered("N");                          // 38
  keys += answered("N");                                     // 39
  if (woman) keys += answered("N");                          // 40
  keys += answeredAll({"1", "N", "1"});                      // 41 to 43
  keys += answeredAll({"N", "N", "N", "N", "N", "N", "N"});  // 44 to 50
  return keys;
}

// symptom2 positions 51 to 88 after the chills answers given (52, then 53 and 54 as asked).
inline std::string symptom2QuestionKeys(const std::vector<std::string>& chills = {"N"},
                                        const std::vector<std::string>& meals = {"3"}) {
  std::string keys = answered("Y");  // 51
  keys += answeredAll(chills);
  keys += answeredAll({"Y", "2", "1", "N", "Y", "N", "3", "2"});            // 55 to 62
  keys += answeredAll({"N", "N", "N", "N", "N", "N", "N"});                 // 63 to 69
  keys += answered("2");                                                    // 70
  keys += answeredAll({"N", "N", "N", "N", "N", "N", "N", "N", "N", "N"});  // 71 to 80
  keys += answeredAll({"1", "5"});                                          // 81, 82
  keys += answeredAll({"N", "N", "N", "N"});                                // 83 to 86
  keys += answeredAll(meals);                                               // 87
  keys += answered("0");                                                    // 88
  return keys;
}

// The answers A2 holds for positions 51 to 88 with the defaults above and no chills.
inline std::vector<std::string> symptom2DefaultAnswers() {
  std::vector<std::string> a = {"Y", "N", "NA", "NA", "Y", "2", "1", "N", "Y", "N", "3", "2"};
  for (int i = 0; i < 7; ++i) a.push_back("N");
  a.push_back("2");
  for (int i = 0; i < 10; ++i) a.push_back("N");
  a.insert(a.end(), {"1", "5", "N", "N", "N", "N", "3", "0"});
  return a;
}

// The scratch files symptom1 leaves for a symptom test.
inline void writeSymptom1Scratch(Scenario& s, const std::string& idNumber, const std::string& sex,
                                 const std::string& choice) {
  s.write("TEMPSTOR/SSN", {idNumber});
  s.write("TEMPSTOR/CHOICE", {choice});
  s.write("TEMPSTOR/xname", {"PAT DOE"});
  s.write("TEMPSTOR/sex", {sex});
  s.write("TEMPSTOR/indicatr", {""});
}

}  // namespace vt::testing
