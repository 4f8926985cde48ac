/*
 * Starts the intake questionnaire through runProgram, whose result is the exit status.
 */
#include "common/run.h"
#include "meallog/meallog.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone}, vt::meallog::runMeallog);
}
