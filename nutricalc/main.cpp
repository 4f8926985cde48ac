// nutricalc: turns the food intake files of the test under way into its nutrient files.
#include "nutricalc/nutricalc.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone}, vt::nutricalc::runNutrientCalculation);
}
