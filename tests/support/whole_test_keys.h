// Keystrokes of whole tests taken through the menu driver, program after program.
#pragma once

#include <string>

#include "tests/support/symptom_keys.h"

namespace vt::testing {

// The three symptom programs of a test without supplements.
inline std::string symptomProgramKeys(const std::string& id, const std::string& sex,
                                      const std::string& choice) {
  return symptom1Keys(id, sex, choice) + symptom2QuestionKeys() + answered("N") +
         symptom3Keys(sex, "46");
}

// A food intake of one day that is ended at once (nothing eaten is recorded).
inline std::string emptyIntakeKeys() {
  return "1\r3\r\r\r\r4";
}

// The same intake typed at a terminal as a person types it: Return after the meals key and after
// the choice too, as those screens ask (at a terminal each Return goes with its key).
inline std::string emptyIntakeKeysAtTerminal() {
  return "1\r3\r\r\r\r\r4\r";
}

// Keys for the pages of a report (any key turns a page), the driver's closing message, and
// then leaving the menu: an Enter the report does not take is an empty, refused menu answer.
inline std::string pagesThenLeave() {
  return std::string(400, '\r') + "8\r";
}

}  // namespace vt::testing
