// The menu's entries that exchange tests with a folder: the folder asked for, and a test
// retrieved from one (backing one up to a folder: menu_backup.cpp).
#include <cstdlib>
#include <filesystem>

#include "common/data_store.h"
#include "driver/driver.h"
#include "driver/menu_text.h"
#include "driver/stored_tests.h"

namespace fs = std::filesystem;

namespace vt::driver {

// Asks until the answer names an existing directory, and returns it as a normalized path; "" means
// that the person went back, and callers must stop on it. A relative answer is taken from
// startDir_, not from the process's current directory.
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
    // With HOME set to /home/pat, "~/tests" becomes "/home/pat/tests". Without HOME the "~" stays
    // and is looked up as an ordinary name.
    if (folder[0] == '~') {
      const char* home = std::getenv("HOME");
      if (home) folder = home + folder.substr(1);
    }
    fs::path p(folder);
    if (p.is_relative()) p = fs::path(startDir_) / p;
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as no folder and the question
    // comes again, instead of an exception leaving the menu.
    if (fs::is_directory(p, ec)) return p.lexically_normal().string();
    run_.cls();
    run_.locate(12, 5);
    run_.printLine("There is no folder of that name.");
    run_.pause(5000);
  }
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
  // pickTest also accepts a typed number that is not in its list, so the folder must be checked
  // for that test before anything is replaced.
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
  // The same copy as in backUp with source and destination exchanged. A failure returns before the
  // archive is asked to record the new files.
  if (!ownWrite([&] { n = copyTestFiles(folder, data, stem, &run_.fs().faults()); })) return;
  withArchive([](archive::Archive& a) { a.recordVantdata(); });
  message({std::to_string(n) + " file(s) of test " + id + " were retrieved."});
}

}  // namespace vt::driver
