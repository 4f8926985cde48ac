#include "driver/driver.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "common/data_store.h"
#include "common/number_form.h"
#include "driver/heading_setting.h"
#include "driver/install.h"
#include "driver/printed_output.h"
#include "driver/stored_tests.h"
#include "printing/pdf_printer.h"

namespace fs = std::filesystem;

namespace vt::driver {

namespace {

constexpr const char* kMenuLines[] = {
    "1. Take a new test",
    "2. Continue an earlier food intake",
    "3. Review an earlier test (on the screen or printed)",
    "4. Retrieve test files from a folder",
    "5. Back up test files to a folder",
    "6. Read the documentation",
    "7. Distributor agreement form",
    "8. Leave",
};
constexpr int kMenuChoices = 8;

// The whole-number value of an answer, or 0 when it is not one.
int wholeNumber(const std::string& text) {
  if (!hasLeadingNumber(text)) return 0;
  double v = leadingNumber(text);
  return v == static_cast<int>(v) ? static_cast<int>(v) : 0;
}

std::string clip(const std::string& s) {
  return s.size() > 74 ? "..." + s.substr(s.size() - 71) : s;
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

}  // namespace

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
  bool announce = created_;
  for (;;) {
    run_.cls();
    run_.locate(2, 22);
    run_.printLine("VANTIRO (TM)  Nutrition Analysis Suite");
    run_.locate(4, 5);
    run_.printLine("Installation: " + clip(installDir_));
    for (int i = 0; i < kMenuChoices; ++i) {
      run_.locate(7 + i, 10);
      run_.printLine(kMenuLines[i]);
    }
    run_.locate(7 + kMenuChoices, 10);
    run_.printLine(kHeadingMenuLine);
    if (announce) {
      run_.locate(21, 5);
      run_.printLine("A new installation was made here, with the settings files xcolor and xdisk");
      run_.locate(22, 5);
      run_.printLine("and the folders TEMPSTOR (tests under way) and VANTDATA (stored tests).");
      announce = false;
    }
    run_.locate(17, 5);
    const std::string answer = run_.readPrompted("Type the number of your choice and press return");
    if (answer == kHeadingChoice) {
      setPrintHeading(run_);
      continue;
    }
    switch (wholeNumber(answer)) {
      case 1:
        newTest();
        break;
      case 2:
        continueIntake();
        break;
      case 3:
        review();
        break;
      case 4:
        retrieve();
        break;
      case 5:
        backUp();
        break;
      case 6:
        runOne("guide");
        break;
      case 7:
        runOne("dealform");
        break;
      case 8:
        return;
      default:
        run_.cls();
        run_.locate(12, 5);
        run_.printLine("Please type a number from 1 to 8 and press return.");
        run_.pause(5000);
    }
  }
}

bool Driver::runOne(const std::string& program) {
  PrintedOutput printed;
  int status = launcher_.launch(program);
  if (status == 3) throw ProgramExit{3};  // the keystrokes ran out inside the program
  printed.tell(run_);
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

void Driver::askOutput(const std::string& program) {
  const std::string what = program == "reporter" ? "the analysis report" : "the dietary analysis";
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
    if (choice == 1 || choice == 2) {
      run_.writeValue("TEMPSTOR\\xprntcod", std::to_string(choice));
      return;
    }
    run_.cls();
    run_.locate(12, 5);
    run_.printLine("Please type 1 for the screen or 2 for the printer.");
    run_.pause(5000);
  }
}

bool Driver::runSteps(const std::vector<Step>& steps, const std::string& idNumber) {
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::kProgram:
        if (!runOne(step.program)) return false;
        break;
      case Step::kAskOutput:
        askOutput(step.program);
        break;
      case Step::kPersonalData:
        restorePersonalData(run_, idNumber);
        break;
    }
  }
  return true;
}

// TEMPSTOR\CHOICE is removed first so that a set-up ended at the information screen, which
// writes nothing, is not mistaken for the choice of an earlier test.
void Driver::startTest(const char* startMode) {
  run_.writeValue("TEMPSTOR\\special", startMode);
  std::error_code ec;
  fs::remove(run_.fs().hostPath("TEMPSTOR\\CHOICE"), ec);
}

void Driver::newTest() {
  startTest("0");
  if (!runOne("symptom1")) return;
  if (!run_.fileExists("TEMPSTOR\\CHOICE")) return;
  int choice = wholeNumber(run_.readValue("TEMPSTOR\\CHOICE"));
  std::vector<Step> steps = stepsForChoice(choice);
  if (steps.empty()) return;
  std::string id = run_.readValue("TEMPSTOR\\SSN");
  if (runSteps(steps, id))
    message({"The test is complete.", "Its answer files are stored under " + id + "."});
}

std::string Driver::askIdNumber(const std::string& question) {
  for (;;) {
    run_.cls();
    run_.locate(5, 5);
    run_.printLine(question);
    run_.locate(7, 5);
    run_.printLine("(nine characters, or just press return to go back to the menu)");
    run_.locate(10, 5);
    std::string id = run_.readPrompted("Identification number");
    if (id.empty()) return "";
    if (idNumberAcceptable(id)) return id;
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
  std::string id = askIdNumber("Which test's food intake do you want to continue?");
  if (id.empty()) return;
  if (!run_.fileExists(answerPath("", testStem(id), "G"))) {
    message({"No stored food intake was found for " + id + "."});
    return;
  }
  startTest("4");
  if (!runOne("symptom1")) return;
  run_.writeValue("TEMPSTOR\\SSN", id);
  if (runSteps(stepsForContinuedIntake(), id))
    message({"The food intake of " + id + " is complete."});
}

void Driver::review() {
  std::string id = askIdNumber("Which test do you want to review?");
  if (id.empty()) return;
  const std::string stem = testStem(id);
  auto has = [&](const char* suffix) { return run_.fileExists(answerPath("", stem, suffix)); };
  bool symptomTest = has("A1") && has("A2") && has("A3") && has("D3");
  bool foodIntake = has("G");
  bool nutrientFiles = has("N") && has("H") && has("L") && has("M");
  if (!symptomTest && !foodIntake && !nutrientFiles) {
    message({"No stored test was found for " + id + "."});
    return;
  }
  if (runSteps(stepsForReview(symptomTest, foodIntake, nutrientFiles), id))
    message({"The review of " + id + " is complete."});
}

void Driver::retrieve() {
  std::string folder = askFolder("From which folder do you want to retrieve test files?");
  if (folder.empty()) return;
  std::string id = askIdNumber("Which test do you want to retrieve from " + clip(folder) + "?");
  if (id.empty()) return;
  int n = copyTestFiles(folder, hostDir("VANTDATA"), testStem(id));
  if (n == 0) {
    message({"No files of test " + id + " were found in", clip(folder)});
  } else {
    message({std::to_string(n) + " file(s) of test " + id + " were retrieved."});
  }
}

void Driver::backUp() {
  std::string id = askIdNumber("Which test do you want to back up?");
  if (id.empty()) return;
  const std::string stem = testStem(id);
  const std::string data = hostDir("VANTDATA");
  if (testFiles(data, stem).empty()) {
    message({"No stored files were found for " + id + "."});
    return;
  }
  std::string folder = askFolder("To which folder do you want to back up test " + id + "?");
  if (folder.empty()) return;
  if (fs::equivalent(folder, data)) {
    message({"That is the folder the tests are stored in; please choose another one."});
    return;
  }
  int n = copyTestFiles(data, folder, stem);
  run_.cls();
  run_.locate(5, 5);
  run_.printLine(std::to_string(n) + " file(s) of test " + id + " were copied to");
  run_.locate(6, 5);
  run_.printLine(clip(folder));
  if (askYesNo("Erase them from the installation now")) {
    int erased = eraseTestFiles(data, stem);
    message({std::to_string(erased) + " file(s) of test " + id + " were erased.",
             "They can be retrieved from the backup folder."});
  } else {
    message({"The stored files of test " + id + " were kept."});
  }
}

int runDriver(const std::optional<std::string>& installArgument) {
  const std::string startDir = fs::current_path().string();
  std::string dir = fs::absolute(installationDirectory(installArgument, env)).lexically_normal();
  bool created = false;
  try {
    created = ensureInstallation(dir);
  } catch (const std::exception& e) {
    std::cerr << "vantiro: " << e.what() << "\n";
    return 1;
  }
  anchorSettingPaths();
  if (::chdir(dir.c_str()) != 0) {
    std::cerr << "vantiro: cannot enter " << dir << "\n";
    return 1;
  }
  ::signal(SIGPIPE, SIG_IGN);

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
  run.installPdfPrinter(printing::pdfPrinter);
  Launcher launcher(run, keys, executableDir(), dir);
  return runProgramWith(run, [&](Run& r) {
    if (r.readValue("xcolor") == "Y") r.setColours(7, 1);
    Driver driver(r, launcher, dir, startDir, created);
    driver.menu();
  });
}

}  // namespace vt::driver
