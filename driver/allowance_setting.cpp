/*
 * Asks which set of allowances the reports compare with and stores the answer as a value in the
 * settings file. The question comes back until it gets 1, 2 or an empty answer.
 */
#include "driver/allowance_setting.h"

#include "common/settings.h"

namespace vt::driver {

namespace {

// Worded to fit both after "Now in use: " and alone as a line of the confirmation.
const char* describe(AllowanceSet set) {
  return set == AllowanceSet::kDri ? "the Dietary Reference Intakes, with upper intake levels"
                                   : "the suite's own allowances (1989)";
}

}  // namespace

void chooseAllowanceSet(Run& run) {
  for (;;) {
    run.cls();
    run.locate(5, 5);
    run.printLine("Which allowances should the reports compare with?");
    run.locate(8, 10);
    run.printLine("1. The suite's own allowances (1989)");
    run.locate(9, 10);
    run.printLine("2. The Dietary Reference Intakes, with upper intake levels");
    run.locate(12, 5);
    // Read again on each pass, so the screen shows what is stored rather than a remembered choice.
    run.printLine(std::string("Now in use: ") + describe(readAllowanceSetting(run)) + ".");
    run.locate(15, 5);
    const std::string answer =
        run.readPrompted("Type 1 or 2 and press return (just return keeps it)");
    if (answer.empty()) return;
    // The whole answer must match: "12" or "1 " falls through to the reminder and another pass.
    if (answer == "1" || answer == "2") {
      const AllowanceSet set = answer == "2" ? AllowanceSet::kDri : AllowanceSet::k1989;
      run.writeValue(kAllowanceSettingFile, allowanceSetValue(set));
      run.cls();
      run.locate(8, 5);
      run.printLine("The reports now compare with");
      run.locate(9, 5);
      run.printLine(std::string(describe(set)) + ".");
      run.locate(11, 5);
      run.print("Press any key to return to the menu.");
      run.waitKey();
      return;
    }
    run.cls();
    run.locate(12, 5);
    run.printLine("Please type 1 or 2, or just press return.");
    run.pause(5000);
  }
}

}  // namespace vt::driver
