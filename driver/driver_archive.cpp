// The driver's use of the archive: opening it, recording the tests run through the menu, and
// the questions the menu asks of it; a failure of the archive never stops a test.
#include <algorithm>
#include <cctype>
#include <utility>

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

namespace {

// The test's files as testInFolder finds them, from their stamps: sorted, with the newest
// change and the total size.
archive::FolderTest testOfStamps(const std::string& stem, const Listing& files) {
  archive::FolderTest test{stem, {}, 0, 0};
  for (const auto& [name, stamp] : files) {
    if (test.files.empty()) test.stem = name.substr(0, name.find('.') + 2);
    test.files.push_back(name);
    test.newestChange = std::max(test.newestChange, stamp.changed);
    test.totalSize += stamp.size;
  }
  return test;
}

}  // namespace

// Of TEMPSTOR a record takes only the analysis's hand-off files, and only when it ran.
Driver::RecordSource Driver::recordSource(const std::string& stem, bool analysed) {
  RecordSource source{
      stem,
      analysed,
      run_.date(),
      listing(hostDir("VANTDATA"),
              [&](const std::string& name) { return archive::isFileOfTest(name, stem); }),
      {}};
  if (analysed) source.scratch = listing(hostDir("TEMPSTOR"), archive::isScratchFile);
  return source;
}

archive::TestRecord Driver::readRun(const std::string& data, const archive::FolderTest& files,
                                    bool analysed) {
  return archive::readTest(
      data, files,
      analysed ? std::optional<archive::ScratchSource>(archive::ScratchSource{installDir_})
               : std::nullopt,
      run_.date(), installationAllowanceSet(installDir_));
}

void Driver::recordRun(const std::string& stem, bool finished, bool analysed) {
  std::optional<RecordedAhead> ahead = std::exchange(ahead_, std::nullopt);
  if (ahead && ahead->source.stem != stem) ahead.reset();
  std::optional<RecordSource> now;
  if (ahead) now = recordSource(stem, analysed);
  if (ahead && ahead->source == *now) {
    if (finished) withArchive([&](archive::Archive& a) { a.markFinished(ahead->entryId); });
    return;
  }
  // One look at the test's files serves the record and the note of what VANTDATA holds.
  const std::string data = hostDir("VANTDATA");
  const archive::FolderTest files =
      now ? testOfStamps(stem, now->data) : archive::testInFolder(data, stem);
  withArchive([&](archive::Archive& a) {
    if (files.files.empty()) {
      if (ahead) a.forget(ahead->entryId);
      return;
    }
    archive::TestRecord test = readRun(data, files, analysed);
    test.finished = finished;
    if (ahead) {
      a.replaceSeen(ahead->entryId, test, files);
    } else {
      a.recordSeen(test, files);
    }
  });
}

// Whatever fails here (the launcher drops it) leaves no entry noted: recordRun then records the
// test as it always does, and says what failed.
void Driver::recordAhead(const std::string& stem, bool analysed) {
  if (!archive_) return;
  // Taken before the files are read: any file written from here on differs afterwards.
  RecordedAhead ahead{recordSource(stem, analysed), 0};
  const std::string data = hostDir("VANTDATA");
  const archive::FolderTest files = testOfStamps(stem, ahead.source.data);
  if (files.files.empty()) return;
  archive::TestRecord test = readRun(data, files, analysed);
  test.finished = false;
  ahead.entryId = archive_->recordSeen(test, files);
  ahead_ = std::move(ahead);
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
