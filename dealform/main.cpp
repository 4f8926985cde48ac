#include "common/run.h"
#include "dealform/dealform.h"
#include "printing/pdf_printer.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone, vt::printing::pdfPrinter},
                        vt::dealform::runDealform);
}
