/*
 * Hands runNutritab to the shared program runner with the PDF printer.
 */
#include "common/printer_pdf.h"
#include "common/run.h"
#include "nutritab/nutritab.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone, vt::pdfPrinter}, vt::nutritab::runNutritab);
}
