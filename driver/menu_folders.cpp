// The menu's entries that exchange tests with a folder: retrieve a test from one, back one up
// to one (and erase the stored files afterwards if the person wishes).
#include <cstdlib>
#include <filesystem>

#include "common/data_store.h"
#include "driver/driver.h"
#include "driver/menu_text.h"
#include "driver/stored_tests.h"

namespace fs = std::filesystem;

namespace vt::driver {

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

}  // namespace vt::driver
