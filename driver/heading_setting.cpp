/*
 * Shows the heading as it stands, asks for its two lines, writes both to xprhead and shows the
 * heading as read anew.
 */
#include "driver/heading_setting.h"

#include <string>
#include <vector>

#include "common/settings.h"

namespace vt::driver {

namespace {

// Lines from row `row` on, each starting in column `col`.
void showLines(Run& run, int row, int col, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    // Three lines from row 9 take rows 9, 10 and 11, clear of the prompt at row 14.
    run.locate(row++, col);
    run.printLine(line);
  }
}

void showHeading(Run& run, int row, const PrintHeading& heading) {
  showLines(run, row, 10, {heading.begin(), heading.end()});
}

}  // namespace

void setPrintHeading(Run& run) {
  run.cls();
  showLines(run, 3, 5,
            {"The printed report and every PDF printout are headed by these two lines:"});
  showHeading(run, 5, readPrintHeading(run));
  showLines(run, 9, 5,
            {"Type the practice's name, then its address with telephone, up to 50",
             "characters each; a line left empty stays empty on the printouts.",
             "Just press return at the name to keep the lines as they are."});
  run.locate(14, 5);
  const std::string name = printHeadingLine(run.readPrompted("Name"));
  // Leaves before the address is asked or anything is written, so changing the address alone means
  // typing the name again.
  if (name.empty()) return;
  run.locate(15, 5);
  const std::string address = printHeadingLine(run.readPrompted("Address and telephone"));
  // An empty address is written too and replaces the old one; only an empty name cancels.
  run.writeLines("xprhead", {name, address});

  run.cls();
  showLines(run, 8, 5, {"The printouts are now headed by:"});
  showHeading(run, 10, readPrintHeading(run));
  run.locate(13, 5);
  run.print("Press any key to return to the menu.");
  run.waitKey();
}

}  // namespace vt::driver
