// The smallest program of the suite: colour set-up, one screen, one key. Used to measure what
// the platform layer costs at start and exit.
#include "common/run.h"
#include "common/settings.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kStandard}, [](vt::Run& run) {
    vt::colourSetUp(run, 7, 1);
    run.cls();
    run.locate(12, 30);
    run.printLine("PRESS ANY KEY TO CONTINUE!");
    run.waitKey();
  });
}
