#include "form.h"
#include "run.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone},
                        [](vt::Run& run) { vt::dealform::runDealform(run); });
}
