/*
 * Passes the program body to the shared runner under standard error handling.
 */
#include "assess2/assess2.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kStandard}, vt::assess2::runAssess2);
}
