#include "common/run.h"
#include "guide/guide.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone}, [](vt::Run& run) { vt::guide::runGuide(run); });
}
