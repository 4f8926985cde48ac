#include "common/run.h"
#include "guide/guide.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone}, vt::guide::runGuide);
}
