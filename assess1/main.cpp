/*
 * Hands runAssess1 to runProgram and returns its result as exit status.
 */
#include "assess1/assess1.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kStandardWithNotFound}, vt::assess1::runAssess1);
}
