// The reading of a test's record from its files: its choice, date, saved report and fingerprints
// here; its answers, person and mean intake in test_answers.cpp, the hand-off files of the
// analysis that just ran in test_scratch.cpp.
#include "archive/test_files.h"

#include <cctype>
#include <ctime>
#include <filesystem>

#include "analysis/saved_report.h"
#include "archive/test_reader.h"
#include "common/answer_files.h"
#include "common/data_store.h"
#include "common/settings.h"

namespace fs = std::filesystem;

namespace vt::archive {

Reader Reader::of(const std::string& folder) {
  fs::path p = fs::path(folder).lexically_normal();
  if (p.filename().empty()) p = p.parent_path();
  return Reader(p.parent_path().string(), p.filename().string());
}

namespace {

std::string dateOfChange(int64_t nanos) {
  const std::time_t t = static_cast<std::time_t>(nanos / 1000000000);
  std::tm tm{};
  ::localtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

}  // namespace

std::string isoDate(const std::string& d) {
  if (d.size() != 10 || d[2] != '-' || d[5] != '-') return "";
  for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
    if (!std::isdigit(static_cast<unsigned char>(d[i]))) return "";
  return d.substr(6, 4) + "-" + d.substr(0, 2) + "-" + d.substr(3, 2);
}

TestRecord readTest(const std::string& dir, const std::string& stem,
                    const std::optional<ScratchSource>& scratch, const std::string& runDate,
                    AllowanceSet allowanceSet) {
  return readTest(dir, testInFolder(dir, stem), scratch, runDate, allowanceSet);
}

TestRecord readTest(const std::string& dir, const FolderTest& folder,
                    const std::optional<ScratchSource>& scratch, const std::string& runDate,
                    AllowanceSet allowanceSet) {
  TestRecord r;
  r.allowanceSet = allowanceSet;
  r.stem = folder.stem;
  r.idNumber = r.stem;
  r.idNumber.erase(r.idNumber.find('.'), 1);
  r.files = readFiles(dir, folder.files);

  // The formats below read the same files again: from the bytes just read.
  Reader reader = Reader::of(dir);
  reader.hold(reader.dir, r.files);
  tryRead([&] {
    r.choice = reader.run->readValue(answerPath(reader.prefix, r.stem, "CH", reader.dir));
  });
  readAnswersAndPerson(reader, r);

  r.taken = isoDate(runDate);
  if (r.taken.empty())
    tryRead([&] {
      r.taken =
          isoDate(readClosingRecord(*reader.run, reader.prefix, r.stem, '1', reader.dir).date);
    });
  if (r.taken.empty()) r.taken = dateOfChange(folder.newestChange);

  analysis::SavedReport saved;
  tryRead(
      [&] { saved = analysis::readSavedReport(*reader.run, reader.prefix, r.stem, reader.dir); });
  if (saved.organisedLines) {
    r.reportLines = saved.organisedLines;
    r.reportSource = kFromSavedReport;
  }
  r.supplements = saved.supplementLines;
  if (scratch) readScratch(*scratch, r);
  readIntake(reader, r);
  // The set's fingerprint leaves the hand-off files out; the entry keeps each file's own too.
  Fingerprints prints = fingerprintsOf(r.files);
  r.fingerprint = std::move(prints.set);
  r.fileFingerprints = std::move(prints.files);
  return r;
}

}  // namespace vt::archive
