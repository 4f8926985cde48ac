// The menu's entries that change the installation's settings, export the stored tests, show the
// documentation and the distributor form, and compare a person's tests.
#include <algorithm>
#include <string>
#include <vector>

#include "archive/compare.h"
#include "common/id_number.h"
#include "driver/allowance_setting.h"
#include "driver/driver.h"
#include "driver/export_menu.h"
#include "driver/heading_setting.h"
#include "driver/menu_text.h"
#include "driver/printed_output.h"

namespace vt::driver {

// The settings of the installation that a person may want to change, each in its own file.
void Driver::settings() {
  struct Setting {
    const char* text;
    void (*change)(Run&);
  };
  // The position in this table gives both the number shown and the entry called. The list starts
  // at row 6 and the hint stands at row 10, so there is room for four entries; the message below
  // names "1 or 2" literally and must change with the table.
  static const Setting kSettings[] = {
      {kHeadingMenuLine, setPrintHeading},
      {kAllowanceSettingMenuLine, chooseAllowanceSet},
  };
  for (;;) {
    run_.cls();
    run_.locate(3, 5);
    run_.printLine("Settings of this installation");
    for (size_t i = 0; i < std::size(kSettings); ++i) {
      run_.locate(6 + static_cast<int>(i), 10);
      run_.printLine(std::to_string(i + 1) + ". " + kSettings[i].text);
    }
    run_.locate(10, 5);
    run_.printLine("(or just press return to go back to the menu)");
    run_.locate(12, 5);
    const std::string answer = run_.readPrompted("Type the number of a setting and press return");
    if (answer.empty()) return;
    // An answer that is no whole number becomes 0, which falls outside the range and leads to the
    // message below.
    const int choice = wholeNumber(answer);
    if (choice >= 1 && choice <= static_cast<int>(std::size(kSettings))) {
      kSettings[static_cast<size_t>(choice - 1)].change(run_);
      return;
    }
    run_.cls();
    run_.locate(12, 5);
    run_.printLine("Please type 1 or 2, or just press return.");
    run_.pause(5000);
  }
}

void Driver::exportTests() {
  exportStoredTests(run_, archive_, startDir_);
}

void Driver::readGuide() {
  runOne("guide");
}

void Driver::distributorForm() {
  runOne("dealform");
}

// The list comes from the archive, not from VANTDATA, so a number can be compared as long as its
// history is kept. Both reads leave their vector empty if the archive cannot be used, which ends
// in an empty list or in the message that no test was found.
void Driver::compareTests() {
  std::vector<archive::EntrySummary> numbers;
  withArchive([&](archive::Archive& a) { numbers = a.archivedNumbers(); });
  std::string id = pickTest("Whose tests do you want to compare?", numbers);
  if (id.empty()) return;
  std::vector<archive::EntryResults> tests;
  withArchive([&](archive::Archive& a) {
    for (const archive::EntrySummary& e : a.entriesOf(testStem(id)))
      tests.push_back(a.results(e.id));
  });
  if (tests.empty()) {
    message({"No archived test was found for " + id + "."});
    return;
  }
  const std::vector<std::string> lines = archive::comparisonLines(tests);
  // Only the printed comparison has the chart, which follows the text after a form feed.
  // endPrinting closes the printout and gives the place that is then shown, so it must come after
  // the last printer call.
  if (askScreenOrPrinter("the comparison") == 2) {
    for (const std::string& l : lines) run_.printerLine(l);
    run_.printerFormFeed();
    run_.printerChart(archive::comparisonChart(tests));
    showWhereItWent(run_, run_.endPrinting());
    message({"The comparison of the tests of " + id + " was printed."});
    return;
  }
  // Rows 1 to 22 hold text and row 24 the prompt. A comparison of 50 lines is shown as 22, 22 and
  // 6.
  constexpr size_t kPageLines = 22;
  for (size_t start = 0; start < lines.size(); start += kPageLines) {
    run_.cls();
    for (size_t i = start; i < std::min(lines.size(), start + kPageLines); ++i)
      run_.printLine(lines[i]);
    run_.locate(24, 1);
    run_.print("Press any key to continue.");
    run_.waitKey();
  }
}

}  // namespace vt::driver
