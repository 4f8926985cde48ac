#include "printing/pdf_printer.h"
#include "reporter/reporter.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone, vt::printing::pdfPrinter},
                        vt::reporter::runReporter);
}
