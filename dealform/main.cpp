#include "common/run.h"
#include "dealform/form.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone},
                        [](vt::Run& run) { vt::dealform::runDealform(run); });
}
