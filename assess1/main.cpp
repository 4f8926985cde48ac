#include "program.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kStandardWithNotFound}, vt::assess1::runAssess1);
}
