/*
 * Moves answers, report lines and supplement amounts between files and the in-memory types. Writer
 * and readers build their paths through handOffPath, so both sides agree on the location. A reader
 * must be given the same count file name the writer used, because that count decides how much of
 * the report text is taken back.
 */
#include "analysis/handoff.h"

#include <algorithm>
#include <cmath>

#include "common/answer_files.h"
#include "common/data_store.h"
#include "common/number_form.h"

namespace vt::analysis {

void showHandOffDiskPrompt(Run& run, const Xdisk& xdisk) {
  showDiskPrompt(run, xdisk, programDiskPrompt(xdisk.oneDrive() ? 8 : 5));
}

std::string handOffPath(const std::string& programPrefix, const std::string& name) {
  return scratchPath(programPrefix, name, "tempstor");
}

Answers loadAnswers(Run& run, const std::string& dataPrefix, const std::string& stem,
                    const std::string& dir) {
  const std::vector<std::string> texts = readAnswers(run, dataPrefix, stem, dir);
  Answers answers;
  // Positions start at 1 and texts is indexed the same way, so its entry 0 is skipped.
  for (int k = 1; k <= kAnswerPositions; ++k) answers.setText(k, texts[static_cast<size_t>(k)]);
  return answers;
}

void writeHandOff(Run& run, const std::string& programPrefix, const std::string& countName,
                  const Report& report, const SupplementTable& table) {
  run.writeValue(handOffPath(programPrefix, countName),
                 numberFileText(static_cast<float>(report.reportLineCount())));
  run.writeLines(handOffPath(programPrefix, kReportFile), report.reportLines);
  run.writeLines(handOffPath(programPrefix, kNutrientFile), table.lines());
}

Report readReport(Run& run, const std::string& programPrefix, const std::string& countName) {
  // Asking for at least one line makes front() valid. The count is rounded down and a negative one
  // becomes 0: "-2" gives 0.
  const double n =
      leadingNumber(readLinesAtLeast(run, handOffPath(programPrefix, countName), 1).front());
  // Kept within int; a count beyond strfile's lines is caught when the lines are read.
  const int count = n > 0 ? static_cast<int>(std::min(std::floor(n), 1e9)) : 0;
  const std::vector<std::string> lines =
      readLinesAtLeast(run, handOffPath(programPrefix, kReportFile), count);
  Report report;
  // strfile may hold more lines than the count; the surplus is dropped.
  report.reportLines.assign(lines.begin(), lines.begin() + count);
  return report;
}

SupplementTable readSupplementTable(Run& run, const std::string& programPrefix) {
  return SupplementTable::fromLines(
      readLinesAtLeast(run, handOffPath(programPrefix, kNutrientFile), kSupplementLines));
}

}  // namespace vt::analysis
