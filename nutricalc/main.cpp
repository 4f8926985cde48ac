/*
 * Starts the nutrient calculation through runProgram, whose result is the exit status.
 */
#include "common/run.h"
#include "nutricalc/nutricalc.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone}, vt::nutricalc::runNutricalc);
}
