#include "guide/guide.h"

#include <string>

#include "common/printer_page.h"
#include "guide/document.h"

namespace vt::guide {

namespace {

// The printed copy: two pages of 66 lines and no form feed, each with five top lines, 48
// document lines behind a three-blank margin, seven lines, the page number and five bottom lines.
constexpr int kPrintedPageLength = 66;
constexpr int kDocumentLinesPerPage = 48;
constexpr int kPrintedPages = kDocumentLines / kDocumentLinesPerPage;

// Repeats until the key is "1" or "2".
int outputChoice(Run& run) {
  run.cls();
  for (;;) {
    run.cls();
    run.locate(5, 5);
    run.printLine("1.  Print documentation to screen.");
    run.locate(7, 5);
    run.printLine("2.  Print documentation on printer.");
    run.locate(10, 5);
    run.printLine("Which of the above would you prefer?");
    int key = run.waitKey();
    if (key == '1' || key == '2') return key;
  }
}

void showPages(Run& run) {
  for (const PageRange& page : screenPages()) {
    run.cls();
    for (int n = page.first; n <= page.last; ++n) run.printLine(documentLine(n));
    run.locate(23, 1);
    run.printLine("Press any key to continue.");
    run.waitKey();
    run.cls();
  }
}

bool wantsHardCopy(Run& run) {
  run.locate(5, 5);
  run.printLine("If you would now like to have a hard copy of this document file,");
  run.locate(6, 5);
  run.printLine("type Y.  If not, type any other key.");
  int key = run.waitKey();
  return key == 'Y' || key == 'y';
}

void printDocument(Run& run) {
  for (int pageNumber = 1; pageNumber <= kPrintedPages; ++pageNumber) {
    PrinterPage page(run);
    page.skip(5);
    const int first = (pageNumber - 1) * kDocumentLinesPerPage + 1;
    for (int n = first; n < first + kDocumentLinesPerPage; ++n) page.line("   " + documentLine(n));
    page.skip(7);
    page.line(std::string(38, ' ') + std::to_string(pageNumber));
    page.fillTo(kPrintedPageLength);
  }
}

}  // namespace

void runGuide(Run& run) {
  if (outputChoice(run) == '1') {
    showPages(run);
    if (!wantsHardCopy(run)) return;
  }
  printDocument(run);
}

}  // namespace vt::guide
