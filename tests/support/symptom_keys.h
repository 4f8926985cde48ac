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

// The person of a test, as the set-up asks for them.
struct Person {
  std::string name = "PAT DOE";
  std::string idNumber = "123456789";
  std::string sex = "F";
  std::string month = "5";
  std::string day = "12";
  std::string year = "1950";
};

// symptom1's title key and personal data: each answer confirmed, the identification number
// (which has no confirmation) only typed.
inline std::string setUpKeys(const Person& p) {
  return "x" + answered(p.name) + p.idNumber + "\r" + answered(p.sex) + answered(p.month) +
         answered(p.day) + answered(p.year);
}

// symptom1 for a food-only test: the set-up, choice 3, then the facts as typed (the age, and a
// woman's pregnancy, nursing, menopause and estrogen answers).
inline std::string foodOnlySetUpKeys(const Person& p, const std::string& facts) {
  return setUpKeys(p) + "3\r" + facts;
}

// A food-only set-up of a woman of 30 who is neither pregnant nor nursing, before menopause.
inline std::string foodOnlySetUpKeys(const std::string& idNumber) {
  return foodOnlySetUpKeys(Person{.idNumber = idNumber, .sex = "F"}, "30\rN\rN\r1\rN\r");
}

// symptom1 for a new test: the set-up, the choice, positions 7 to 50 (no vitamin C, no drinking;
// a woman answers the menopause question 1, so 38 and 40 are asked, 40 as `pregnant` says).
inline std::string symptom1Keys(const Person& p, const std::string& choice, bool pregnant = false) {
  const bool woman = p.sex == "F";
  std::string keys = setUpKeys(p) + choice + "\r";
  keys += answeredAll({"1", "N", "1"});                      // 7, 8, 10
  keys += answeredAll({"1", "1", "1", "1", "N"});            // 15 to 19
  keys += answeredAll({"1", "1", "1", "1", "N", "N"});       // 20 to 25
  if (woman) keys += answered("1");                          // 26
  keys += answeredAll({"N", "N", "N", "N"});                 // 27 to 30
  if (!woman) keys += answered("N");                         // 31
  keys += answeredAll({"N", "N", "N", "N", "N", "N"});       // 32 to 37
  if (woman) keys += answered("N");                          // 38
  keys += answered("N");                                     // 39
  if (woman) keys += answered(pregnant ? "Y" : "N");         // 40
  keys += answeredAll({"1", "N", "1"});                      // 41 to 43
  keys += answeredAll({"N", "N", "N", "N", "N", "N", "N"});  // 44 to 50
  return keys;
}

inline std::string symptom1Keys(const std::string& idNumber, const std::string& sex,
                                const std::string& choice) {
  return symptom1Keys(Person{.idNumber = idNumber, .sex = sex}, choice);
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

// symptom2 up to its supplement questions: positions 51 to 88 as above, supplements taken,
// amounts known, then the answer on the mode screen.
inline std::string supplementModeKeys(const std::string& mode) {
  return symptom2QuestionKeys() + answeredAll({"Y", "Y", mode});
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

// symptom3 positions 121 to 135 after the supplement section: a man answers 130 and 131, a woman
// 134 (estrogen therapy) and the nursing question, which may take several tries.
inline std::string lastQuestionKeys(const std::string& sex, const std::string& estrogen = "N",
                                    const std::vector<std::string>& nursing = {"N"}) {
  std::string keys = answeredAll({"1", "2", "3", "N", "N", "N", "N", "N", "N"});
  if (sex == "M") keys += answeredAll({"N", "N"});
  keys += answeredAll({"2", "N"});
  if (sex == "F") keys += answered(estrogen) + answeredAll(nursing);
  return keys;
}

// symptom3 without supplements: the age, then positions 121 to 135.
inline std::string symptom3Keys(const std::string& sex, const std::string& age) {
  return answered(age) + lastQuestionKeys(sex);
}

// The scratch files symptom1 leaves for a symptom test, in `dir` of the scenario.
inline void writeSymptom1Scratch(Scenario& s, const std::string& idNumber, const std::string& sex,
                                 const std::string& choice, const std::string& dir = "TEMPSTOR") {
  s.write(dir + "/SSN", {idNumber});
  s.write(dir + "/CHOICE", {choice});
  s.write(dir + "/xname", {"PAT DOE"});
  s.write(dir + "/sex", {sex});
  s.write(dir + "/indicatr", {""});
}

}  // namespace vt::testing
