#include "analysis/handoff.h"

#include <algorithm>
#include <cmath>

#include "common/data_store.h"
#include "common/number_form.h"

namespace vt::analysis {

std::string handOffPath(const std::string& programPrefix, const std::string& name) {
  return scratchPath(programPrefix, name, "tempstor");
}

bool fillAnswers(Answers& answers, int first, int count, const std::vector<std::string>& lines) {
  if (static_cast<int>(lines.size()) < count) return false;
  for (int i = 0; i < count; ++i)
    answers.setText(first + i, valueOf(lines[static_cast<size_t>(i)]));
  return true;
}

Answers loadAnswers(Run& run, const std::string& dataPrefix, const std::string& stem) {
  struct Part {
    const char* suffix;
    int first, count;
  };
  static constexpr Part kParts[] = {{"A1", 1, 50}, {"A2", 51, 50}, {"A3", 101, 35}};
  Answers answers;
  for (const Part& part : kParts) {
    std::string name = answerPath(dataPrefix, stem, part.suffix);
    if (!fillAnswers(answers, part.first, part.count, run.readLines(name)))
      throw FatalError{kErrPastEnd, name};
  }
  // The closing record is not used; it only has to be there, whole.
  std::string closing = answerPath(dataPrefix, stem, "D3");
  if (run.readLines(closing).size() < 5) throw FatalError{kErrPastEnd, closing};
  return answers;
}

void writeHandOff(Run& run, const std::string& programPrefix, const std::string& countName,
                  const Report& report, const SupplementTable& table) {
  run.writeValue(handOffPath(programPrefix, countName),
                 numberFileText(static_cast<float>(report.reportLineCount())));
  run.writeLines(handOffPath(programPrefix, kReportFile), report.reportLines);
  run.writeLines(handOffPath(programPrefix, kNutrientFile), table.lines());
}

int readReportLineCount(Run& run, const std::string& programPrefix, const std::string& countName) {
  double n = leadingNumber(run.readValue(handOffPath(programPrefix, countName)));
  if (!(n > 0)) return 0;
  // Kept within int; a count beyond strfile's lines is caught when the lines are read.
  return static_cast<int>(std::min(std::floor(n), 1e9));
}

Report readReportLines(Run& run, const std::string& programPrefix, int count) {
  Report report;
  if (count <= 0) {
    // strfile is still opened, as every reader of the report does.
    run.readLines(handOffPath(programPrefix, kReportFile));
    return report;
  }
  std::string name = handOffPath(programPrefix, kReportFile);
  std::vector<std::string> lines = run.readLines(name);
  if (static_cast<int>(lines.size()) < count) throw FatalError{kErrPastEnd, name};
  report.reportLines.assign(lines.begin(), lines.begin() + count);
  return report;
}

Report readReport(Run& run, const std::string& programPrefix, const std::string& countName) {
  return readReportLines(run, programPrefix, readReportLineCount(run, programPrefix, countName));
}

SupplementTable readSupplementTable(Run& run, const std::string& programPrefix) {
  return SupplementTable::fromLines(run.readLines(handOffPath(programPrefix, kNutrientFile)));
}

}  // namespace vt::analysis
