#include "common/printer_pdf.h"
#include "common/run.h"
#include "guide/guide.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone, vt::pdfPrinter}, vt::guide::runGuide);
}
