#include "reporter/text_output.h"

#include <string>

#include "common/run.h"
#include "reporter/page_footer.h"

namespace vt {

namespace {

constexpr int kScreenCountLimit = 21;  // entry 0 and twenty lines make the first page
constexpr int kFirstBreak = 52;
constexpr int kPageLines = 54;

void waitForNextScreen(Run& run) {
  run.printLine();
  run.printLine("Press any key to continue.");
  run.waitKey();
  run.cls();
}

}  // namespace

bool textPageBreakBefore(int q) {
  return q >= kFirstBreak && (q - kFirstBreak) % kPageLines == 0;
}

void showOrganisedText(Run& run, const OrganisedText& text) {
  run.cls();
  int count = 0;
  for (int i = 0; i <= text.organisedLineCount; ++i) {
    run.printLine(text.line(i));
    if (++count == kScreenCountLimit) {
      count = 1;
      waitForNextScreen(run);
    }
  }
  waitForNextScreen(run);
}

void printOrganisedText(Run& run, const OrganisedText& text) {
  for (int i = 0; i < 3; ++i) run.printerLine("");
  run.printerLine(std::string(29, ' ') + "VANTIRO (TM)");
  run.printerLine(std::string(30, ' ') + "The VANTIRO developers");
  run.printerLine(std::string(29, ' ') + "(no postal address given)");
  run.printerLine("");
  run.printerLine("");
  int pageNumber = 0;
  int pageCount = 0;
  for (int q = 1; q <= text.organisedLineCount; ++q) {
    ++pageCount;
    if (textPageBreakBefore(q)) {
      pageCount = 0;
      printPageFooter(run, pageNumber);
      for (int i = 0; i < 5; ++i) run.printerLine("");
    }
    run.printerLine(std::string(8, ' ') + text.line(q));
  }
  for (int i = 0; i < kFirstBreak - pageCount; ++i) run.printerLine("");
  printPageFooter(run, pageNumber);
}

}  // namespace vt
