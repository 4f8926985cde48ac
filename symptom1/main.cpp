#include "common/run.h"
#include "symptom1/symptom1.h"

// The error handler is installed only after the colour set-up, so the body starts without it.
int main() {
  return vt::runProgram({vt::ErrorHandling::kNone}, vt::symptom1::runSymptom1);
}
