#include "common/printer_pdf.h"
#include "common/run.h"
#include "dealform/dealform.h"

// The form uses no scratch file, so it can be shown while a test is under way.
int main() {
  return vt::runProgram({.handling = vt::ErrorHandling::kNone,
                         .pdfPrinter = vt::pdfPrinter,
                         .usesScratchFiles = false},
                        vt::dealform::runDealform);
}
