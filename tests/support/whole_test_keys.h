// Keystrokes of whole tests taken through the menu driver, program after program.
#pragma once

#include <string>

#include "tests/support/symptom_keys.h"

namespace vt::testing {

// symptom3 without supplements: the age, then positions 121 to 135 (a man answers 130 and 131,
// a woman 134 and the nursing question).
inline std::string symptom3Keys(const std::string& sex, const std::string& age) {
  std::string keys = answered(age);
  keys += answeredAll({"1", "2", "3", "N", "N", "N", "N", "N", "N"});
  if (sex == "M") keys += answeredAll({"N", "N"});
  keys += answeredAll({"2", "N"});
  if (sex == "F") keys += answeredAll({"N", "N"});
  return keys;
}

// The three symptom programs of a test without supplements.
inline std::string symptomProgramKeys(const std::string& id, const std::string& sex,
                                      const std::string& choice) {
  return symptom1Keys(id, sex, choice) + symptom2QuestionKeys() + answered("N") +
         symptom3Keys(sex, "46");
}

// A food-only set-up of a woman of 30 who is neither pregnant nor nursing, before menopause.
inline std::string foodOnlySetUpKeys(const std::string& id) {
  std::string keys = "x";
  keys += answered("PAT DOE");
  keys += id + "\r";
  keys += answered("F") + answered("5") + answered("12") + answered("1950");
  keys += "3\r";
  keys += "30\rN\rN\r1\rN\r";
  return keys;
}

// A food intake of one day that is ended at once (nothing eaten is recorded).
inline std::string emptyIntakeKeys() {
  return "1\r3\r\r\r\r4";
}

// Keys for the pages of a report (any key turns a page), the driver's closing message, and
// then leaving the menu: an Enter the report does not take is an empty, refused menu answer.
inline std::string pagesThenLeave() {
  return std::string(400, '\r') + "8\r";
}

}  // namespace vt::testing
