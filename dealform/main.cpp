#include "common/printer_pdf.h"
#include "common/run.h"
#include "dealform/dealform.h"

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone, vt::pdfPrinter}, vt::dealform::runDealform);
}
