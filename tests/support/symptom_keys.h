// Keystrokes and files of a symptom test as the three symptom programs meet them: the answers of
// each program in the order they are asked, and the scratch files the first program leaves.
#pragma once

#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace vt::testing {

// An answer typed, Enter, and a confirmation key other than N.
std::string answered(const std::string& answer);

std::string answeredAll(const std::vector<std::string>& answers);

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
std::string setUpKeys(const Person& p);

// symptom1 for a food-only test: the set-up, choice 3, then the facts as typed (the age, and a
// woman's pregnancy, nursing, menopause and estrogen answers).
std::string foodOnlySetUpKeys(const Person& p, const std::string& facts);

// A food-only set-up of a woman of 30 who is neither pregnant nor nursing, before menopause.
std::string foodOnlySetUpKeys(const std::string& idNumber);

// symptom1 for a new test: the set-up, the choice, positions 7 to 50 (no vitamin C, no drinking;
// a woman answers the menopause question 1, so 38 and 40 are asked, 40 as `pregnant` says).
std::string symptom1Keys(const Person& p, const std::string& choice, bool pregnant = false);

std::string symptom1Keys(const std::string& idNumber, const std::string& sex,
                         const std::string& choice);

// symptom2 positions 51 to 88 after the chills answers given (52, then 53 and 54 as asked).
std::string symptom2QuestionKeys(const std::vector<std::string>& chills = {"N"},
                                 const std::vector<std::string>& meals = {"3"});

// symptom2 up to its supplement questions: positions 51 to 88 as above, supplements taken,
// amounts known, then the answer on the mode screen.
std::string supplementModeKeys(const std::string& mode);

// The answers A2 holds for positions 51 to 88 with the defaults above and no chills.
std::vector<std::string> symptom2DefaultAnswers();

// symptom3 positions 121 to 135 after the supplement section: a man answers 130 and 131, a woman
// 134 (estrogen therapy) and the nursing question, which may take several tries.
std::string lastQuestionKeys(const std::string& sex, const std::string& estrogen = "N",
                             const std::vector<std::string>& nursing = {"N"});

// symptom3 without supplements: the age, then positions 121 to 135.
std::string symptom3Keys(const std::string& sex, const std::string& age);

// The scratch files symptom1 leaves for a symptom test, in `dir` of the scenario.
// (Inline: the benchmarks type these keys but have no scenario to write in.)
inline void writeSymptom1Scratch(Scenario& s, const std::string& idNumber, const std::string& sex,
                                 const std::string& choice, const std::string& dir = "TEMPSTOR") {
  s.write(dir + "/SSN", {idNumber});
  s.write(dir + "/CHOICE", {choice});
  s.write(dir + "/xname", {"PAT DOE"});
  s.write(dir + "/sex", {sex});
  s.write(dir + "/indicatr", {""});
}

}  // namespace vt::testing
