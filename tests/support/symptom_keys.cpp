// Keystrokes and files of a symptom test: compiled once for all the tests that type them.
#include "tests/support/symptom_keys.h"

namespace vt::testing {

// For "N" this gives three keystrokes: N, Return, y.
std::string answered(const std::string& answer) {
  return answer + "\r" + "y";
}

std::string answeredAll(const std::vector<std::string>& answers) {
  std::string keys;
  for (const std::string& a : answers) keys += answered(a);
  return keys;
}

// The identification number gets a Return but no y, since a spare y would run into the sex answer
// that follows. The leading x is the key for the title screen.
std::string setUpKeys(const Person& p) {
  return "x" + answered(p.name) + p.idNumber + "\r" + answered(p.sex) + answered(p.month) +
         answered(p.day) + answered(p.year);
}

std::string foodOnlySetUpKeys(const Person& p, const std::string& facts) {
  return setUpKeys(p) + "3\r" + facts;
}

// The facts end in Return alone, without the y that answered() adds.
std::string foodOnlySetUpKeys(const std::string& idNumber) {
  return foodOnlySetUpKeys(Person{.idNumber = idNumber, .sex = "F"}, "30\rN\rN\r1\rN\r");
}

// Keys are matched to questions by order alone, so one answer too many or too few shifts all the
// later ones. A woman types 38 answers here and a man 36, because 26, 38 and 40 are hers and 31 is
// his.
std::string symptom1Keys(const Person& p, const std::string& choice, bool pregnant) {
  // Any sex other than exactly "F" takes the man's path.
  const bool woman = p.sex == "F";
  std::string keys = setUpKeys(p) + choice + "\r";
  // With N at 8 and 1 at 10, no keys are typed for 9 or for 11 to 14.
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

std::string symptom1Keys(const std::string& idNumber, const std::string& sex,
                         const std::string& choice) {
  return symptom1Keys(Person{.idNumber = idNumber, .sex = sex}, choice);
}

// The number of chills entries must match what is asked: a lone N at 52 leaves out 53 and 54,
// while another answer there may need entries for them.
std::string symptom2QuestionKeys(const std::vector<std::string>& chills,
                                 const std::vector<std::string>& meals) {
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

std::string supplementModeKeys(const std::string& mode) {
  return symptom2QuestionKeys() + answeredAll({"Y", "Y", mode});
}

// Entry i stands for position 51 + i, 38 entries in all. The keys of symptom2QuestionKeys() type
// only 36 answers, as 53 and 54 are not asked after N at 52 and are held as NA. A changed default
// there needs the same change here.
std::vector<std::string> symptom2DefaultAnswers() {
  std::vector<std::string> a = {"Y", "N", "NA", "NA", "Y", "2", "1", "N", "Y", "N", "3", "2"};
  for (int i = 0; i < 7; ++i) a.push_back("N");
  a.push_back("2");
  for (int i = 0; i < 10; ++i) a.push_back("N");
  // Positions 81 to 88; the 3 is the default meals answer at 87.
  a.insert(a.end(), {"1", "5", "N", "N", "N", "N", "3", "0"});
  return a;
}

// Nine answers cover 121 to 129 and two cover 132 and 133; those that depend on sex go before and
// after that pair. Each nursing entry is one try with its own confirmation.
std::string lastQuestionKeys(const std::string& sex, const std::string& estrogen,
                             const std::vector<std::string>& nursing) {
  std::string keys = answeredAll({"1", "2", "3", "N", "N", "N", "N", "N", "N"});
  if (sex == "M") keys += answeredAll({"N", "N"});
  keys += answeredAll({"2", "N"});
  if (sex == "F") keys += answered(estrogen) + answeredAll(nursing);
  return keys;
}

std::string symptom3Keys(const std::string& sex, const std::string& age) {
  return answered(age) + lastQuestionKeys(sex);
}

}  // namespace vt::testing
