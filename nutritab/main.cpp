#include "common/run.h"
#include "nutritab/nutritab.h"
#include "printing/pdf_printer.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone, vt::printing::pdfPrinter},
                        vt::nutritab::runNutritab);
}
