#include "reporter/reporter.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone}, vt::reporter::runReporter);
}
