// The hand-off files of the analysis that just ran, read into a test's record.
#include <strings.h>

#include <filesystem>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/handoff.h"
#include "archive/folder_entries.h"
#include "archive/test_reader.h"

namespace vt::archive {

namespace {

const char* const kHandOff[] = {analysis::kFinalCountFile, analysis::kReportFile,
                                analysis::kNutrientFile};

}  // namespace

bool isScratchFile(const std::string& name) {
  for (const char* file : kHandOff)
    if (::strcasecmp(name.c_str(), file) == 0) return true;
  return false;
}

void readScratch(const ScratchSource& scratch, TestRecord& r) {
  const std::string tempstor = existingEntry(scratch.installDir, "TEMPSTOR");
  // One listing of TEMPSTOR finds the three files, and one opening of it reads them.
  const std::vector<std::string> entries = entryNames(tempstor);
  std::vector<std::string> names;
  for (const char* name : kHandOff) names.push_back(entryNamed(entries, name));
  std::vector<StoredFile> read = readFiles(tempstor, names);
  // The formats below read them again: from the bytes just read.
  Reader reader(scratch.installDir, "TEMPSTOR");
  reader.hold(std::filesystem::path(tempstor).filename().string(), read);
  size_t next = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    if (next >= read.size() || read[next].name != names[i]) continue;  // missing or unreadable
    r.files.push_back(
        {std::string("tempstor\\") + kHandOff[i], std::move(read[next++].bytes), true});
  }
  tryRead([&] {
    const analysis::SupplementTable table = analysis::readSupplementTable(*reader.run, "Z:");
    std::vector<std::optional<float>> lines;
    for (analysis::Amount a : analysis::kSupplementLayout) lines.push_back(table.get(a));
    r.supplements = std::move(lines);
  });
  if (!r.reportLines)
    tryRead([&] {
      r.reportLines =
          analysis::readReport(*reader.run, "Z:", analysis::kFinalCountFile).reportLines;
      r.reportSource = kFromScratch;
    });
}

}  // namespace vt::archive
