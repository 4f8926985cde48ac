// The driver's use of the archive: opening it, recording the tests run through the menu, and
// the questions the menu asks of it; a failure of the archive never stops a test.
#include <cctype>

#include "archive/archive.h"
#include "common/allowance_set.h"
#include "driver/driver.h"
#include "driver/menu_text.h"

namespace vt::driver {

namespace {

// The menu's one-line notice of a failed archive: the tests go on without it.
std::string goOnWithout(const archive::ArchiveError& e) {
  std::string what = e.what();
  if (!what.empty()) what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
  return what + "; the tests go on.";
}

}  // namespace

bool Driver::withArchive(const std::function<void(archive::Archive&)>& op) {
  if (!archive_) return false;
  try {
    op(*archive_);
    return true;
  } catch (const archive::ArchiveError& e) {
    notice_ = goOnWithout(e);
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

OpenedArchive openArchive(const std::string& installDir) {
  OpenedArchive opened;
  try {
    opened.archive = archive::Archive::open(installDir, &opened.notice);
    opened.archive->recordVantdata();
  } catch (const archive::ArchiveError& e) {
    opened.notice = goOnWithout(e);
  }
  return opened;
}

}  // namespace vt::driver
