#include "dealform/dealform.h"

#include <string>
#include <vector>

#include "dealform/form.h"

namespace vt::dealform {

namespace {

// First and last form line of each screen page. Lines 56 to 66 are the printed page's bottom
// margin and never shown.
struct PageRange {
  int first;
  int last;
};
constexpr PageRange kScreenPages[] = {{1, 17}, {18, 34}, {35, 55}};

// The printed page sets every form line, the empty margins too, behind seven blanks.
constexpr const char* kPrinterIndent = "       ";

void showPages(Run& run, const std::vector<std::string>& lines) {
  for (const PageRange& page : kScreenPages) {
    run.cls();
    for (int n = page.first; n <= page.last; ++n) run.printLine(lines[static_cast<size_t>(n)]);
    run.printLine("Press any key to continue.");
    run.waitKey();
  }
}

bool wantsPrintedCopy(Run& run) {
  run.cls();
  run.locate(10, 5);
  run.printLine("Do you want a printed copy of this form (Y/N)?");
  const int key = run.waitKey();
  return key == 'Y' || key == 'y';
}

}  // namespace

void runDealform(Run& run) {
  run.cls();
  const std::vector<std::string> lines = formLines();
  showPages(run, lines);
  if (!wantsPrintedCopy(run)) return;
  for (int n = 1; n <= kFormLines; ++n)
    run.printerLine(kPrinterIndent + lines[static_cast<size_t>(n)]);
}

}  // namespace vt::dealform
