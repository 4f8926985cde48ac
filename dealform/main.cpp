#include "common/run.h"
#include "dealform/dealform.h"
#include "printing/pdf_printer.h"

// The form uses no scratch file, so it can be shown while a test is under way.
int main() {
  return vt::runProgram({.handling = vt::ErrorHandling::kNone,
                         .pdfPrinter = vt::printing::pdfPrinter,
                         .usesScratchFiles = false},
                        vt::dealform::runDealform);
}
