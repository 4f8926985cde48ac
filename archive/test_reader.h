// The reading of a test's files through the suite's format modules, shared by the parts of
// readTest (test_files.cpp, test_answers.cpp, test_scratch.cpp).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "archive/test_files.h"
#include "common/dos_error.h"
#include "common/keyboard.h"
#include "common/run.h"

namespace vt::archive {

// A run that reads the suite's files: drive Z is `driveDir`, so every format module reads a folder
// as it reads VANTDATA (prefix "Z:", directory `dir`). It has no terminal, no keys and no planned
// faults, and a failing read ends only what was being read (FatalError).
struct Reader {
  Reader(const std::string& driveDir, std::string folderName) : dir(std::move(folderName)) {
    RunSettings settings = RunSettings::fromEnvironment();
    settings.faults.clear();
    settings.keysFile.reset();
    settings.screenLog.reset();
    settings.printer = "/dev/null";
    settings.drives['Z'] = driveDir;
    run = std::make_unique<Run>(settings, ErrorHandling::kNone,
                                std::make_unique<Keyboard>(std::make_unique<MemorySource>("")),
                                false);
  }
  // A reader of the folder itself.
  static Reader of(const std::string& folder);
  // Files of the folder `folderName` (its name on the host) just read whole: the formats read
  // them from these bytes, not from the folder again.
  void hold(const std::string& folderName, const std::vector<StoredFile>& files) {
    std::vector<std::pair<std::string, std::string>> held;
    held.reserve(files.size());
    for (const StoredFile& f : files) held.emplace_back(f.name, f.bytes);
    run->fs().preload(prefix[0], folderName, std::move(held));
  }
  const std::string prefix = "Z:";
  std::string dir;
  std::unique_ptr<Run> run;
};

// Runs a read; a file that is missing, short or unreadable leaves its part out.
template <typename F>
bool tryRead(F&& read) {
  try {
    read();
    return true;
  } catch (const FatalError&) {
  } catch (const DosError&) {
  }
  return false;
}

// The answers of the test and, from them or from its FQ record, the person's name and sex.
void readAnswersAndPerson(Reader& reader, TestRecord& r);
// The mean daily intake of the test's nutrient files, beside the allowances of its person.
void readIntake(Reader& reader, TestRecord& r);
// The hand-off files of the analysis that just ran: kept whole; the amounts of all 25 lines come
// from them, and so do the report lines when the report saved none.
void readScratch(const ScratchSource& scratch, TestRecord& r);

}  // namespace vt::archive
