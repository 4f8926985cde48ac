// The menu's entry that backs a stored test up to a folder, and erases the stored files (and,
// if the person wishes, the test's history) once every copy compares equal.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/data_store.h"
#include "driver/driver.h"
#include "driver/menu_text.h"
#include "driver/stored_tests.h"

namespace fs = std::filesystem;

namespace vt::driver {

// Holds the test lock until it returns and works in a fixed order: copy, compare, ask, erase.
// Every early return comes before eraseTest, so a cancelled or failed backup leaves the stored
// files where they are.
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
  // The two paths are compared as file system objects, not as text, so the storage folder is also
  // recognised through a link or another spelling of its path. askFolder has already made sure
  // that the chosen folder exists.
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
  // When ownWrite reports failure the entry ends here, before the comparison and the question
  // about erasing.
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
  // The count stays 0 if the archive cannot be used. The question about the history is then
  // skipped and `history` stays false, so nothing is removed from the archive unless the person
  // has said yes.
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
  // Called after the erasure, so that the archive takes note of VANTDATA as it stands without
  // these files.
  withArchive([&](archive::Archive& a) { a.noteVantdata(stem); });
  std::vector<std::string> lines = {std::to_string(erased) + " file(s) of test " + id +
                                    " were erased."};
  int removed = 0;
  // The history is touched only after a yes, and the line that reports it is added only when
  // withArchive succeeds. The message about the erased files is shown either way.
  if (history && withArchive([&](archive::Archive& a) { removed = a.eraseHistory(stem); }))
    lines.push_back("Its history was erased from the archive as well: " + entries(removed) + ".");
  lines.push_back("They can be retrieved from the backup folder.");
  message(lines);
}

}  // namespace vt::driver
