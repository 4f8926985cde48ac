#include "meallog.h"
#include "run.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone},
                        [](vt::Run& run) { vt::meallog::runMeallog(run); });
}
