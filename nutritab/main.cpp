#include "common/run.h"
#include "nutritab/nutritab.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone}, vt::nutritab::runNutritab);
}
