#include "common/printer_pdf.h"
#include "common/run.h"
#include "guide/guide.h"

// The documentation uses no scratch file, so it can be read while a test is under way.
int main() {
  return vt::runProgram({.handling = vt::ErrorHandling::kNone,
                         .pdfPrinter = vt::pdfPrinter,
                         .usesScratchFiles = false},
                        vt::guide::runGuide);
}
