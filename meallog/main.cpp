#include "common/run.h"
#include "meallog/meallog.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone},
                        [](vt::Run& run) { vt::meallog::runMeallog(run); });
}
