// Which programs a test runs, in order, for each questionnaire choice.
#pragma once

#include <string>
#include <vector>

namespace vt::driver {

struct Step {
  enum Kind {
    kProgram,       // start the named program
    kAskOutput,     // ask screen or printer for the named program, write TEMPSTOR\xprntcod
    kPersonalData,  // put the stored personal facts of the test back into TEMPSTOR
  };
  Kind kind;
  std::string program;
  // The program only shows or prints the test; it writes none of its files, so the test can be
  // recorded while it runs.
  bool onlyReads = false;
  bool operator==(const Step&) const = default;
};

// The programs after symptom1 for a choice of 1, 2 or 3 (empty for any other choice).
std::vector<Step> stepsForChoice(int choice);
// The programs of a continued food intake, after symptom1 and the identification number.
std::vector<Step> stepsForContinuedIntake();
// A review of a stored test: its analysis and report again, its dietary print again.
std::vector<Step> stepsForReview(bool symptomTest, bool foodIntake, bool nutrientFiles);

}  // namespace vt::driver
