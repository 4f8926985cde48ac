#include "common/run.h"
#include "nutritab/nutritab.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone},
                        [](vt::Run& run) { vt::nutritab::runNutritab(run); });
}
