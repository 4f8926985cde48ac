// The second symptom program: symptom questions 51 to 88 and the supplement section.
#include "common/run.h"
#include "symptom2/symptom2.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kStandard},
                        [](vt::Run& run) { vt::symptom2::runSymptom2(run); });
}
