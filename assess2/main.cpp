#include "assess2/assess2.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kStandard},
                        [](vt::Run& run) { vt::assess2::assess2Program(run); });
}
