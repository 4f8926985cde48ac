/*
 * Runs the second symptom program through runProgram with standard error handling; its result is
 * the exit status.
 */
#include "common/run.h"
#include "symptom2/symptom2.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kStandard}, vt::symptom2::runSymptom2);
}
