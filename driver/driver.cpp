#include "driver/driver.h"

#include <dirent.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "archive/compare.h"
#include "common/data_store.h"
#include "common/number_form.h"
#include "common/printer_pdf.h"
#include "common/terminal.h"
#include "driver/allowance_setting.h"
#include "driver/export_menu.h"
#include "driver/heading_setting.h"
#include "driver/install.h"
#include "driver/printed_output.h"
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

// How many stored tests a page of a list shows.
constexpr size_t kListLines = 12;

// The whole-number value of an answer, or 0 when it is not one.
int wholeNumber(const std::string& text) {
  if (!hasLeadingNumber(text)) return 0;
  double v = leadingNumber(text);
  return v == static_cast<int>(v) ? static_cast<int>(v) : 0;
}

std::string clip(const std::string& s, size_t width = 74) {
  return s.size() > width ? "..." + s.substr(s.size() - (width - 3)) : s;
}

std::string clipEnd(const std::string& s, size_t width) {
  return s.size() > width ? s.substr(0, width - 3) + "..." : s;
}

std::string fitted(const std::string& s, size_t width) {
  return s.size() > width ? s.substr(0, width) : s + std::string(width - s.size(), ' ');
}

std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

// Paths of the automation settings are taken relative to where the driver was started, also
// for the programs it runs in the installation directory.
void anchorSettingPaths() {
  std::vector<std::string> names = {"VANTIRO_KEYS", "VANTIRO_SCREEN_LOG", "VANTIRO_PRINTER"};
  for (char d = 'A'; d <= 'Z'; ++d) names.push_back(std::string("VANTIRO_DRIVE_") + d);
  for (const std::string& name : names) {
    auto v = env(name.c_str());
    if (!v || v->empty() || (*v)[0] == '|' || fs::path(*v).is_absolute()) continue;
    ::setenv(name.c_str(), fs::absolute(*v).string().c_str(), 1);
  }
}

// mm-dd-yyyy, as the suite shows dates, from the archive's yyyy-mm-dd.
std::string suiteDate(const std::string& iso) {
  return iso.size() == 10 ? iso.substr(5, 2) + "-" + iso.substr(8, 2) + "-" + iso.substr(0, 4)
                          : iso;
}

std::string kindOf(const archive::EntrySummary& e) {
  std::string kind = e.choice == "1"   ? "both questionnaires"
                     : e.choice == "2" ? "symptoms"
                     : e.choice == "3" ? "food intake"
                                       : "unknown";
  return e.finished ? kind : kind + " (stopped)";
}

// The name, inode and modification time of every file in VANTDATA.
struct FileStamp {
  ino_t inode;
  int64_t changed;
};
using Listing = std::map<std::string, FileStamp>;

Listing listing(const std::string& dir) {
  Listing files;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return files;
  while (const dirent* entry = ::readdir(d)) {
    struct stat st {};
    if (::fstatat(::dirfd(d), entry->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
    files[entry->d_name] = {
        st.st_ino, static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  }
  ::closedir(d);
  return files;
}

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

bool Driver::runOne(const std::string& program) {
  if (!printed_) printed_ = std::make_unique<PrintedOutput>();
  int status = launcher_.launch(program);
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

bool Driver::runSteps(const std::vector<Step>& steps, const std::string& idNumber, bool* analysed) {
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::kProgram:
        if (!runOne(step.program)) return false;
        if (analysed && step.program == "assess2") *analysed = true;
        break;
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

bool Driver::withArchive(const std::function<void(archive::Archive&)>& op) {
  if (!archive_) return false;
  try {
    op(*archive_);
    return true;
  } catch (const archive::ArchiveError& e) {
    std::string what = e.what();
    if (!what.empty())
      what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
    notice_ = what + "; the tests go on.";
  }
  return false;
}

std::vector<archive::EntrySummary> Driver::storedTests() {
  std::vector<archive::EntrySummary> tests;
  withArchive([&](archive::Archive& a) { tests = a.storedTests(); });
  return tests;
}

void Driver::recordRun(const std::string& stem, bool finished, bool analysed) {
  const std::string data = hostDir("VANTDATA");
  // One look at the test's files serves the record and the note of what VANTDATA holds.
  const archive::FolderTest files = archive::testInFolder(data, stem);
  if (files.files.empty()) return;
  withArchive([&](archive::Archive& a) {
    archive::TestRecord test = archive::readTest(
        data, files,
        analysed ? std::optional<archive::ScratchSource>(archive::ScratchSource{installDir_})
                 : std::nullopt,
        run_.date(), installationAllowanceSet(installDir_));
    test.finished = finished;
    a.recordSeen(test, files);
  });
}

std::string Driver::whoseTest(const std::string& stem) {
  std::optional<archive::EntrySummary> newest;
  withArchive([&](archive::Archive& a) { newest = a.newestOf(stem); });
  if (!newest) return "an earlier test";
  return (newest->name.empty() ? std::string("an unnamed person") : newest->name) + "'s test of " +
         suiteDate(newest->taken);
}

archive::EntrySummary Driver::folderTest(const std::string& folder, const std::string& stem) {
  const archive::TestRecord r = archive::readTest(folder, stem);
  archive::EntrySummary test{0, r.idNumber, r.stem, r.taken, r.name, r.choice, true};
  // A copy of an archived test carries the date it was taken, which its files may not.
  withArchive([&](archive::Archive& a) {
    if (std::optional<archive::EntrySummary> e = a.entryWithFiles(stem, r.fingerprint)) test = *e;
  });
  return test;
}

void Driver::newTest() {
  std::optional<TestLock> lock = lockForTest();
  if (!lock) return;
  // Every test in VANTDATA is in the archive before this one can replace any of its files.
  const bool kept = withArchive([](archive::Archive& a) { a.recordVantdata(); });
  const std::string data = hostDir("VANTDATA");
  const Listing before = listing(data);
  if (!startTest("0") || !runOne("symptom1")) return;
  if (!run_.fileExists("TEMPSTOR\\CHOICE")) return;
  int choice = wholeNumber(run_.readValue("TEMPSTOR\\CHOICE"));
  std::vector<Step> steps = stepsForChoice(choice);
  if (steps.empty()) return;
  std::string id = run_.readValue("TEMPSTOR\\SSN");
  const std::string stem = testStem(id);

  // The files of the earlier test of this number that symptom1 did not write anew go, so that
  // none of them reaches this test; the archive keeps them. One listing of VANTDATA tells both
  // which files are the test's and how each stands.
  const Listing after = listing(data);
  bool earlier = false;
  for (const auto& [name, stamp] : after) {
    if (!archive::isFileOfTest(name, stem)) continue;
    auto it = before.find(name);
    if (it == before.end()) continue;
    earlier = true;
    if (kept && stamp.inode == it->second.inode && stamp.changed == it->second.changed) {
      std::error_code ec;
      fs::remove(fs::path(data) / name, ec);
    }
  }
  if (earlier) {
    run_.cls();
    run_.locate(10, 1);
    run_.printLine(clipEnd(id + " held " + whoseTest(stem) + "; it stays in the history.", 80));
    run_.locate(12, 5);
    run_.print("Press any key to go on with the new test.");
    run_.waitKey();
  }
  bool analysed = false;
  const bool finished = runSteps(steps, id, &analysed);
  recordRun(stem, finished, analysed);
  if (finished) message({"The test is complete.", "Its answer files are stored under " + id + "."});
}

std::string Driver::pickTest(const std::string& question,
                             const std::vector<archive::EntrySummary>& tests) {
  const size_t pages = std::max<size_t>(1, (tests.size() + kListLines - 1) / kListLines);
  size_t page = 0;
  for (;;) {
    run_.cls();
    run_.locate(2, 5);
    run_.printLine(question);
    if (tests.empty()) {
      run_.locate(5, 5);
      run_.printLine("(no tests are stored)");
    } else {
      run_.locate(4, 5);
      run_.printLine(std::string(6, ' ') + fitted("Number", 11) + fitted("Name", 25) +
                     fitted("Date", 12) + "Kind");
      for (size_t i = page * kListLines; i < std::min(tests.size(), (page + 1) * kListLines); ++i) {
        const archive::EntrySummary& t = tests[i];
        run_.locate(5 + static_cast<int>(i - page * kListLines), 5);
        std::string number = std::to_string(i + 1) + ".";
        run_.printLine(std::string(5 - std::min<size_t>(5, number.size()), ' ') + number + " " +
                       fitted(t.idNumber, 10) + " " + fitted(t.name, 24) + " " +
                       fitted(suiteDate(t.taken), 11) + " " + kindOf(t));
      }
      if (pages > 1) {
        run_.locate(18, 5);
        run_.printLine("Page " + std::to_string(page + 1) + " of " + std::to_string(pages) +
                       ": N for the next page, P for the one before.");
      }
    }
    run_.locate(19, 5);
    run_.printLine("(a line number or an identification number of nine characters, or just");
    run_.locate(20, 5);
    run_.printLine("press return to go back to the menu)");
    run_.locate(22, 5);
    std::string answer = run_.readPrompted("Line or identification number");
    if (answer.empty()) return "";
    if (pages > 1 && (answer == "N" || answer == "n")) {
      page = (page + 1) % pages;
      continue;
    }
    if (pages > 1 && (answer == "P" || answer == "p")) {
      page = (page + pages - 1) % pages;
      continue;
    }
    if (idNumberAcceptable(answer)) return answer;
    if (answer.size() < 9 && std::all_of(answer.begin(), answer.end(), ::isdigit)) {
      const size_t line = static_cast<size_t>(std::atol(answer.c_str()));
      if (line >= 1 && line <= tests.size()) return tests[line - 1].idNumber;
    }
    run_.cls();
    run_.locate(12, 5);
    run_.printLine("An identification number has nine characters without spaces or punctuation.");
    run_.pause(5000);
  }
}

std::string Driver::askFolder(const std::string& question) {
  for (;;) {
    run_.cls();
    run_.locate(5, 5);
    run_.printLine(question);
    run_.locate(7, 5);
    run_.printLine("(a folder that exists, or just press return to go back to the menu)");
    run_.locate(10, 1);
    std::string folder = run_.readPrompted("Folder");
    if (folder.empty()) return "";
    if (folder[0] == '~') {
      const char* home = std::getenv("HOME");
      if (home) folder = home + folder.substr(1);
    }
    fs::path p(folder);
    if (p.is_relative()) p = fs::path(startDir_) / p;
    std::error_code ec;
    if (fs::is_directory(p, ec)) return p.lexically_normal().string();
    run_.cls();
    run_.locate(12, 5);
    run_.printLine("There is no folder of that name.");
    run_.pause(5000);
  }
}

bool Driver::askYesNo(const std::string& question) {
  for (;;) {
    run_.locate(16, 5);
    std::string a = run_.readPrompted(question + " (Y/N)");
    if (a == "Y" || a == "y") return true;
    if (a == "N" || a == "n") return false;
    run_.locate(18, 5);
    run_.printLine("Please type Y for yes or N for no.");
  }
}

void Driver::continueIntake() {
  std::optional<TestLock> lock = lockForTest();
  if (!lock) return;
  std::string id = pickTest("Which test's food intake do you want to continue?", storedTests());
  if (id.empty()) return;
  if (!run_.fileExists(answerPath("", testStem(id), "G"))) {
    message({"No stored food intake was found for " + id + "."});
    return;
  }
  withArchive([](archive::Archive& a) { a.recordVantdata(); });
  if (!startTest("4") || !runOne("symptom1")) return;
  bool analysed = false;
  if (!ownWrite([&] { run_.writeValue("TEMPSTOR\\SSN", id); })) return;
  const bool finished = runSteps(stepsForContinuedIntake(), id, &analysed);
  recordRun(testStem(id), finished, analysed);
  if (finished) message({"The food intake of " + id + " is complete."});
}

void Driver::review() {
  std::optional<TestLock> lock = lockForTest();
  if (!lock) return;
  std::string id = pickTest("Which test do you want to review?", storedTests());
  if (id.empty()) return;
  const std::string stem = testStem(id);
  auto has = [&](const char* suffix) { return run_.fileExists(answerPath("", stem, suffix)); };
  // The stored choice says what the test holds; files of another kind under the same number
  // are not this test's.
  const std::string choice = has("CH") ? run_.readValue(answerPath("", stem, "CH")) : "";
  const bool symptoms = choice != "3", food = choice != "2";
  bool symptomTest = symptoms && has("A1") && has("A2") && has("A3") && has("D3");
  bool foodIntake = food && has("G");
  bool nutrientFiles = food && has("N") && has("H") && has("L") && has("M");
  if (!symptomTest && !foodIntake && !nutrientFiles) {
    message({"No stored test was found for " + id + "."});
    return;
  }
  withArchive([](archive::Archive& a) { a.recordVantdata(); });
  const bool finished = runSteps(stepsForReview(symptomTest, foodIntake, nutrientFiles), id);
  // A review writes the saved report again; that is no new test.
  withArchive([&](archive::Archive& a) { a.noteVantdata(stem); });
  if (finished) message({"The review of " + id + " is complete."});
}

void Driver::retrieve() {
  std::optional<TestLock> lock = lockForTest();
  if (!lock) return;
  std::string folder = askFolder("From which folder do you want to retrieve test files?");
  if (folder.empty()) return;
  std::vector<archive::EntrySummary> found;
  for (const archive::FolderTest& t : archive::testsInFolder(folder))
    found.push_back(folderTest(folder, t.stem));
  std::string id =
      pickTest("Which test do you want to retrieve from " + clip(folder, 40) + "?", found);
  if (id.empty()) return;
  const std::string stem = testStem(id);
  const std::string data = hostDir("VANTDATA");
  if (archive::testInFolder(folder, stem).files.empty()) {
    message({"No files of test " + id + " were found in", clip(folder)});
    return;
  }
  if (!archive::testInFolder(data, stem).files.empty()) {
    run_.cls();
    run_.locate(5, 5);
    run_.printLine("The installation holds " + whoseTest(stem) + " under " + id + ".");
    run_.locate(6, 5);
    run_.printLine("Retrieving replaces all of its files; it stays in the history.");
    if (!askYesNo("Replace the stored test")) {
      message({"The stored test of " + id + " was kept."});
      return;
    }
    // The replaced test must be in the archive before its files go.
    if (!withArchive([](archive::Archive& a) { a.recordVantdata(); })) {
      message({"The stored test could not be put in the archive, so it was kept.", clip(notice_)});
      return;
    }
  }
  // The retrieved set replaces the stored one whole, or not at all.
  int n = 0;
  if (!ownWrite([&] { n = copyTestFiles(folder, data, stem, &run_.fs().faults()); })) return;
  withArchive([](archive::Archive& a) { a.recordVantdata(); });
  message({std::to_string(n) + " file(s) of test " + id + " were retrieved."});
}

void Driver::backUp() {
  std::optional<TestLock> lock = lockForTest();
  if (!lock) return;
  std::string id = pickTest("Which test do you want to back up?", storedTests());
  if (id.empty()) return;
  const std::string stem = testStem(id);
  const std::string data = hostDir("VANTDATA");
  const std::vector<std::string> stored = testFiles(data, stem);
  if (stored.empty()) {
    message({"No stored files were found for " + id + "."});
    return;
  }
  std::string folder = askFolder("To which folder do you want to back up test " + id + "?");
  if (folder.empty()) return;
  if (fs::equivalent(folder, data)) {
    message({"That is the folder the tests are stored in; please choose another one."});
    return;
  }
  if (!archive::testInFolder(folder, stem).files.empty()) {
    const archive::EntrySummary old = folderTest(folder, stem);
    run_.cls();
    run_.locate(5, 5);
    run_.printLine("The folder holds a backup of " + id + ": " +
                   (old.name.empty() ? std::string("no name") : old.name) + ", " +
                   suiteDate(old.taken) + ".");
    if (!askYesNo("Replace that backup")) {
      message({"The backup in the folder was kept; nothing was copied."});
      return;
    }
  }
  // The whole older backup goes with the copy, so that no file of it stays beside the new one;
  // a copy that fails leaves it as it was.
  int n = 0;
  if (!ownWrite([&] { n = copyTestFiles(data, folder, stem, &run_.fs().faults()); })) return;
  const bool same = sameTestFiles(data, folder, stem);
  run_.cls();
  run_.locate(5, 5);
  run_.printLine(std::to_string(n) + " file(s) of test " + id + " were copied to");
  run_.locate(6, 5);
  run_.printLine(clip(folder));
  if (!same) {
    message({"The copies in the folder differ from the stored files,",
             "so the stored files were kept."});
    return;
  }
  run_.locate(8, 5);
  run_.printLine("Every copy was compared with its stored file, byte for byte.");
  if (!askYesNo("Erase them from the installation now")) {
    message({"The stored files of test " + id + " were kept."});
    return;
  }
  size_t kept = 0;
  withArchive([&](archive::Archive& a) { kept = a.entriesOf(stem).size(); });
  bool history = false;
  if (kept > 0) {
    run_.cls();
    run_.locate(5, 5);
    run_.printLine("The archive keeps the history of " + id + ": " + std::to_string(kept) +
                   (kept == 1 ? " test." : " tests."));
    run_.locate(6, 5);
    run_.printLine("Erasing it as well removes every entry of that number for good.");
    history = askYesNo("Erase the history from the archive as well");
  }
  const int erased = eraseTest(data, hostDir("TEMPSTOR"), stem);
  withArchive([&](archive::Archive& a) { a.noteVantdata(stem); });
  std::vector<std::string> lines = {std::to_string(erased) + " file(s) of test " + id +
                                    " were erased."};
  int removed = 0;
  if (history && withArchive([&](archive::Archive& a) { removed = a.eraseHistory(stem); }))
    lines.push_back("Its history was erased from the archive as well: " + entries(removed) + ".");
  lines.push_back("They can be retrieved from the backup folder.");
  message(lines);
}

// The settings of the installation that a person may want to change, each in its own file.
void Driver::settings() {
  struct Setting {
    const char* text;
    void (*change)(Run&);
  };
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
  if (askScreenOrPrinter("the comparison") == 2) {
    for (const std::string& l : lines) run_.printerLine(l);
    run_.printerFormFeed();
    run_.printerChart(archive::comparisonChart(tests));
    showWhereItWent(run_, run_.endPrinting());
    message({"The comparison of the tests of " + id + " was printed."});
    return;
  }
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

OpenedArchive openArchive(const std::string& installDir) {
  OpenedArchive opened;
  try {
    opened.archive = archive::Archive::open(installDir, &opened.notice);
    opened.archive->recordVantdata();
  } catch (const archive::ArchiveError& e) {
    std::string what = e.what();
    if (!what.empty())
      what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
    opened.notice = what + "; the tests go on.";
  }
  return opened;
}

int runDriver(const std::optional<std::string>& installArgument) {
  const std::string startDir = fs::current_path().string();
  anchorSettingPaths();
  Installation inst;
  try {
    inst = enterInstallation(installArgument);
  } catch (const std::exception& e) {
    std::cerr << "vantiro: " << visibleControls(e.what()) << "\n";
    return 1;
  }
  OpenedArchive opened = openArchive(inst.dir);

  RunSettings settings = RunSettings::fromEnvironment();
  // Away from a terminal the driver holds the keystrokes itself and hands the rest to each
  // program in turn.
  std::unique_ptr<Keyboard> keyboard;
  MemorySource* keys = nullptr;
  if (settings.keysFile || !::isatty(STDIN_FILENO)) {
    std::stringstream bytes;
    if (settings.keysFile) {
      std::ifstream in(*settings.keysFile, std::ios::binary);
      bytes << in.rdbuf();
    } else {
      bytes << std::cin.rdbuf();
    }
    auto source = std::make_unique<MemorySource>(bytes.str());
    keys = source.get();
    keyboard = std::make_unique<Keyboard>(std::move(source));
  }
  Run run(settings, ErrorHandling::kNone, std::move(keyboard));
  run.installPdfPrinter(pdfPrinter);
  Launcher launcher(run, keys, programDir(), inst.dir);
  return runProgramWith(run, [&](Run& r) {
    if (r.readValue("xcolor") == "Y") r.setColours(7, 1);
    Driver driver(r, launcher, inst.dir, startDir, inst.created, opened.archive.get(),
                  opened.notice);
    driver.menu();
  });
}

}  // namespace vt::driver
