#include "common/run.h"
#include "guide/guide.h"
#include "printing/pdf_printer.h"

// The documentation uses no scratch file, so it can be read while a test is under way.
int main() {
  return vt::runProgram({.handling = vt::ErrorHandling::kNone,
                         .pdfPrinter = vt::printing::pdfPrinter,
                         .usesScratchFiles = false},
                        vt::guide::runGuide);
}
