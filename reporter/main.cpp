/*
 * Runs the reporter body with the PDF printer and ErrorHandling::kNone.
 */
#include "common/printer_pdf.h"
#include "reporter/reporter.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone, vt::pdfPrinter}, vt::reporter::runReporter);
}
