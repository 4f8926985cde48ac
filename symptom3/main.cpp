/*
 * Runs the third symptom program through runProgram with standard error handling; its result is
 * the exit status.
 */
#include "common/run.h"
#include "symptom3/symptom3.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kStandard}, vt::symptom3::runSymptom3);
}
