// The menu itself and the running of a test's steps: the programs in turn, the driver's own
// writes between them, and the lock of the installation for a test (the archive's part:
// driver_archive.cpp; `vantiro [DIR]` as a whole: run_driver.cpp).
#include "driver/driver.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "driver/menu_text.h"
#include "driver/stored_tests.h"

namespace fs = std::filesystem;

namespace vt::driver {

namespace {

// The menu: the numbers 1 to 8 stay as they always were (scripts type them); new entries take
// the numbers after them.
struct MenuEntry {
  int number;
  const char* text;
  void (Driver::*run)();  // nullptr: leave
};

}  // namespace

Driver::Driver(Run& run, Launcher& launcher, std::string installDir, std::string startDir,
               bool created, archive::Archive* archive, std::string notice)
    : run_(run),
      launcher_(launcher),
      installDir_(std::move(installDir)),
      startDir_(std::move(startDir)),
      created_(created),
      archive_(archive),
      notice_(std::move(notice)) {}

void Driver::message(const std::vector<std::string>& lines) {
  run_.cls();
  int row = 8;
  for (const std::string& l : lines) {
    run_.locate(row++, 5);
    run_.printLine(l);
  }
  run_.locate(row + 1, 5);
  run_.print("Press any key to return to the menu.");
  run_.waitKey();
}

std::string Driver::hostDir(const char* dosDir) {
  return run_.fs().hostPath(dosDir);
}

void Driver::menu() {
  static const MenuEntry kEntries[] = {
      {1, "1. Take a new test", &Driver::newTest},
      {2, "2. Continue an earlier food intake", &Driver::continueIntake},
      {3, "3. Review an earlier test (on the screen or printed)", &Driver::review},
      {4, "4. Retrieve test files from a folder", &Driver::retrieve},
      {5, "5. Back up test files to a folder", &Driver::backUp},
      {6, "6. Read the documentation", &Driver::readGuide},
      {7, "7. Distributor agreement form", &Driver::distributorForm},
      {8, "8. Leave", nullptr},
      {9, "9. Compare a person's tests", &Driver::compareTests},
      {10, "10. Settings: the heading of printouts, the allowances", &Driver::settings},
      {11, "11. Export the stored tests (CSV, JSON or SQLite)", &Driver::exportTests},
  };
  const int count = static_cast<int>(std::size(kEntries));
  bool announce = created_;
  for (;;) {
    run_.cls();
    run_.locate(2, 22);
    run_.printLine("VANTIRO (TM)  Nutrition Analysis Suite");
    run_.locate(4, 5);
    run_.printLine("Installation: " + clip(installDir_));
    for (int i = 0; i < count; ++i) {
      run_.locate(6 + i, 10);
      run_.printLine(kEntries[i].text);
    }
    std::string notice = notice_;
    notice_.clear();
    if (pid_t holder = TestLock::holder(hostDir("TEMPSTOR")); holder != 0)
      notice = testUnderWay(holder);
    // Below the entries (rows 6 to 17): the prompt, then a notice, then the first-use note.
    if (!notice.empty()) {
      run_.locate(21, 1);
      run_.printLine(clipEnd(notice, 80));
    }
    if (announce) {
      run_.locate(23, 5);
      run_.printLine("A new installation was made here, with the settings files xcolor and xdisk");
      run_.locate(24, 5);
      run_.print("and the folders TEMPSTOR (tests under way) and VANTDATA (stored tests).");
      announce = false;
    }
    run_.locate(19, 5);
    int choice = wholeNumber(run_.readPrompted("Type the number of your choice and press return"));
    const MenuEntry* picked = nullptr;
    for (const MenuEntry& e : kEntries)
      if (e.number == choice) picked = &e;
    if (!picked) {
      run_.cls();
      run_.locate(12, 5);
      run_.printLine("Please type a number from 1 to " + std::to_string(count) +
                     " and press return.");
      run_.pause(5000);
      continue;
    }
    if (!picked->run) return;
    // A write of the driver's own that failed (a full disk) ends the entry, not the driver.
    ownWrite([&] { (this->*(picked->run))(); });
  }
}

bool Driver::ownWrite(const std::function<void()>& op) {
  int number = 0;
  std::string file;
  try {
    op();
    return true;
  } catch (const FatalError& f) {
    number = f.number;
    file = f.file;
  } catch (const DosError& e) {
    number = e.number();
    file = e.file();
  }
  const std::string what = errorText(number) + " (error " + std::to_string(number) + "): ";
  const std::string kept = "; the test's files are kept.";
  notice_ = what + clip(file, std::max<size_t>(20, 80 - what.size() - kept.size())) + kept;
  return false;
}

bool Driver::runOne(const std::string& program, const std::function<void()>& meanwhile) {
  if (!printed_) printed_ = std::make_unique<PrintedOutput>();
  int status = launcher_.launch(program, meanwhile);
  if (status == 3) throw ProgramExit{3};  // the keystrokes ran out inside the program
  // Told to end while the program ran: the program has ended, the terminal is restored as the
  // driver ends; the next start records the test as it stands.
  if (launcher_.endingSignal()) throw ProgramExit{128 + launcher_.endingSignal()};
  printed_->tell(run_);
  if (status == 0) return true;
  if (status == 127) {
    message({"The program " + program + " could not be started.",
             "Please check that the suite is completely installed."});
  } else if (status > 128) {
    message({"The program " + program + " was interrupted.", "The test was stopped there."});
  } else {
    message(
        {"The program " + program + " ended with an error (status " + std::to_string(status) + ").",
         "The test was stopped there; its files written so far are kept."});
  }
  return false;
}

int Driver::askScreenOrPrinter(const std::string& what) {
  for (;;) {
    run_.cls();
    run_.locate(5, 5);
    run_.printLine("Do you want " + what + " on the screen or on the printer?");
    run_.locate(8, 10);
    run_.printLine("1. On the screen");
    run_.locate(9, 10);
    run_.printLine("2. On the printer");
    run_.locate(12, 5);
    int choice = wholeNumber(run_.readPrompted("Type 1 or 2 and press return"));
    if (choice == 1 || choice == 2) return choice;
    run_.cls();
    run_.locate(12, 5);
    run_.printLine("Please type 1 for the screen or 2 for the printer.");
    run_.pause(5000);
  }
}

void Driver::askOutput(const std::string& program) {
  const std::string what = program == "reporter" ? "the analysis report" : "the dietary analysis";
  run_.writeValue("TEMPSTOR\\xprntcod", std::to_string(askScreenOrPrinter(what)));
}

bool Driver::runSteps(const std::vector<Step>& steps, const std::string& idNumber, bool* analysed,
                      const std::string& recordStem) {
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::kProgram: {
        std::function<void()> meanwhile;
        if (!recordStem.empty() && step.onlyReads && &step == &steps.back())
          meanwhile = [&] { recordAhead(recordStem, analysed && *analysed); };
        if (!runOne(step.program, meanwhile)) return false;
        if (analysed && step.program == "assess2") *analysed = true;
        break;
      }
      case Step::kAskOutput:
        if (!ownWrite([&] { askOutput(step.program); })) return false;
        break;
      case Step::kPersonalData:
        if (!ownWrite([&] { restorePersonalData(run_, idNumber); })) return false;
        break;
    }
  }
  return true;
}

// TEMPSTOR\CHOICE is removed first so that a set-up ended at the information screen, which
// writes nothing, is not mistaken for the choice of an earlier test.
bool Driver::startTest(const char* startMode) {
  if (!ownWrite([&] { run_.writeValue("TEMPSTOR\\special", startMode); })) return false;
  std::error_code ec;
  fs::remove(run_.fs().hostPath("TEMPSTOR\\CHOICE"), ec);
  return true;
}

std::optional<TestLock> Driver::lockForTest() {
  pid_t holder = 0;
  std::optional<TestLock> lock = TestLock::take(hostDir("TEMPSTOR"), &holder);
  if (!lock)
    message({testUnderWay(holder),
             "Until it ends, only the comparison of tests, the documentation and the",
             "distributor form can be used here."});
  return lock;
}

}  // namespace vt::driver