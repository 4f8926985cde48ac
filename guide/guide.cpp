#include "guide/guide.h"

#include "guide/document.h"

namespace vt::guide {

namespace {

void addEmpty(std::vector<std::string>& out, int count) {
  out.insert(out.end(), static_cast<size_t>(count), std::string());
}

void addPage(std::vector<std::string>& out, int first, int last, const char* pageNumber) {
  for (int n = first; n <= last; ++n) out.push_back("   " + documentLine(n));
  addEmpty(out, 7);
  out.push_back(std::string(38, ' ') + pageNumber);
}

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

}  // namespace

std::vector<std::string> printedDocument() {
  std::vector<std::string> out;
  addEmpty(out, 5);
  addPage(out, 1, 48, "1");
  addEmpty(out, 10);
  addPage(out, 49, 96, "2");
  addEmpty(out, 5);
  return out;
}

void runGuide(Run& run) {
  if (outputChoice(run) == '1') {
    showPages(run);
    if (!wantsHardCopy(run)) return;
  }
  for (const std::string& line : printedDocument()) run.printerLine(line);
}

}  // namespace vt::guide
