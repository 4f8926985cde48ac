#include "driver/heading_setting.h"

#include <string>

#include "common/settings.h"

namespace vt::driver {

namespace {

void showHeading(Run& run, int row, const PrintHeading& heading) {
  for (const std::string& line : heading) {
    run.locate(row++, 10);
    run.printLine(line);
  }
}

}  // namespace

void setPrintHeading(Run& run) {
  run.cls();
  run.locate(3, 5);
  run.printLine("The printed report and every PDF printout are headed by these two lines:");
  showHeading(run, 5, readPrintHeading(run));
  run.locate(9, 5);
  run.printLine("Type the practice's name, then its address with telephone, up to 50");
  run.locate(10, 5);
  run.printLine("characters each; a line left empty stays empty on the printouts.");
  run.locate(11, 5);
  run.printLine("Just press return at the name to keep the lines as they are.");
  run.locate(14, 5);
  const std::string name = printHeadingLine(run.readPrompted("Name"));
  if (name.empty()) return;
  run.locate(15, 5);
  const std::string address = printHeadingLine(run.readPrompted("Address and telephone"));
  run.writeLines("xprhead", {name, address});

  run.cls();
  run.locate(8, 5);
  run.printLine("The printouts are now headed by:");
  showHeading(run, 10, readPrintHeading(run));
  run.locate(13, 5);
  run.print("Press any key to return to the menu.");
  run.waitKey();
}

}  // namespace vt::driver
