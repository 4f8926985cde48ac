#include "reporter/text_output.h"

#include <string>

#include "common/printer_page.h"
#include "common/run.h"
#include "common/settings.h"

namespace vt::reporter {

namespace {

constexpr int kScreenCountLimit = 21;  // entry 0 and twenty lines make the first page
constexpr int kFirstBreak = 52;
constexpr int kPageLines = 54;
// The last page is filled to a fixed length before its footer: the heading block and 52 lines
// on the first page; on a later one its five empty lines and 53 lines, since its line count
// starts again from 0 at its first line.
constexpr int kFirstPageLength = 60;
constexpr int kLaterPageLength = 58;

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
  PrinterPage page(run);
  page.skip(3);
  page.line(std::string(29, ' ') + "VANTIRO (TM)");
  // The practice's name and address, where the maker's two lines stood.
  const PrintHeading heading = readPrintHeading(run);
  page.line(heading[0].empty() ? "" : std::string(30, ' ') + heading[0]);
  page.line(heading[1].empty() ? "" : std::string(29, ' ') + heading[1]);
  page.skip(2);
  int pageNumber = 0;
  bool firstPage = true;
  for (int q = 1; q <= text.organisedLineCount; ++q) {
    if (textPageBreakBefore(q)) {
      page.numberedFooter(pageNumber);
      page.skip(5);
      firstPage = false;
    }
    page.line(std::string(8, ' ') + text.line(q));
  }
  page.fillTo(firstPage ? kFirstPageLength : kLaterPageLength);
  page.numberedFooter(pageNumber);
}

}  // namespace vt::reporter
