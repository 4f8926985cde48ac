#include "common/run.h"
#include "guide/guide.h"
#include "printing/pdf_printer.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone, vt::printing::pdfPrinter}, vt::guide::runGuide);
}
