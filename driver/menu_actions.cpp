// The menu's entries that take, continue and review tests (the installation's settings, the
// export, the documents and the comparison: menu_settings.cpp; those that exchange tests with a
// folder: menu_folders.cpp; the list to pick a test from: menu_pick.cpp).
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "common/data_store.h"
#include "driver/driver.h"
#include "driver/file_stamps.h"
#include "driver/menu_text.h"
#include "driver/stored_tests.h"

namespace fs = std::filesystem;

namespace vt::driver {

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
  const bool finished = runSteps(steps, id, &analysed, stem);
  recordRun(stem, finished, analysed);
  if (finished) message({"The test is complete.", "Its answer files are stored under " + id + "."});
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
  const bool finished = runSteps(stepsForContinuedIntake(), id, &analysed, testStem(id));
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

}  // namespace vt::driver
