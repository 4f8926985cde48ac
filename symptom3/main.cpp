// The third symptom program: the remaining supplements, the age and the last questions.
#include "common/run.h"
#include "symptom3/symptom3.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kStandard},
                        [](vt::Run& run) { vt::symptom3::runSymptom3(run); });
}
