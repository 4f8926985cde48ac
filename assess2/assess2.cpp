#include "assess2/assess2.h"

#include <algorithm>
#include <cmath>

#include "analysis/handoff.h"
#include "assess2/assess2_groups.h"
#include "common/data_store.h"
#include "common/dos_error.h"
#include "common/number_form.h"
#include "common/settings.h"

namespace vt::assess2 {

namespace {

using analysis::handOffPath;
using analysis::Report;

// The program-disk prompt stands lower on a one-drive installation than on a two-drive one.
void showProgramDiskPrompt(Run& run, const Xdisk& xdisk) {
  showDiskPrompt(run, xdisk, programDiskPrompt(xdisk.oneDrive() ? 8 : 5));
}

// What the first analysis left: its report lines and the amounts.
struct HandOff {
  Report report;
  SupplementTable table;
};

HandOff readHandOff(Run& run, const std::string& prefix) {
  // These files exist only once the first analysis has run: say so and let the user retry.
  run.setHandling(ErrorHandling::kStandardWithNotFound);
  const std::string countFile = handOffPath(prefix, analysis::kCountFileAssess1);
  std::vector<std::string> countLines = run.readLines(countFile);
  // Damaged data end the program with the one-line report naming the file, never a loop.
  if (countLines.empty()) throw FatalError{kErrPastEnd, countFile};
  const double n = leadingNumber(countLines[0]);
  const int count = n > 0 ? static_cast<int>(std::min(std::floor(n), 1e9)) : 0;
  HandOff handOff;
  handOff.report = analysis::readReportLines(run, prefix, count);
  const std::string nutrientFile = handOffPath(prefix, analysis::kNutrientFile);
  std::vector<std::string> amounts = run.readLines(nutrientFile);
  // Rewriting a short file would turn the missing amounts into zeros for good.
  if (amounts.size() < static_cast<size_t>(analysis::kSupplementLines))
    throw FatalError{kErrPastEnd, nutrientFile};
  handOff.table = SupplementTable::fromLines(amounts);
  run.setHandling(ErrorHandling::kStandard);
  return handOff;
}

}  // namespace

void runRuleGroups(const Answers& answers, Report& report, SupplementTable& table) {
  const Person person = analysis::personOf(answers);
  report.append(iodineGroup(person));
  report.append(traceMineralGroup(person, table));
  const int score = bComplexScore(answers);
  report.append(bComplexGroup(person, score, table));
  report.append(riboflavinGroup(person, table));
  report.append(thiamineGroup(person, score, table));
}

void assess2Program(Run& run) {
  const Xdisk xdisk = readXdisk(run);
  colourSetUp(run, 7, 1);

  std::vector<std::string> ssn = run.readLines("TEMPSTOR\\ssn");
  const std::string idNumber = ssn.empty() ? "" : ssn[0];
  if (!idNumberUsable(idNumber)) {
    run.printLine(
        "The social security number retrieved from disk is incorrect.  Data analysis is "
        "aborted.");
    return;
  }
  const std::string prefix = xdisk.programPrefix();

  showProgramDiskPrompt(run, xdisk);
  HandOff handOff = readHandOff(run, prefix);

  showDiskPrompt(run, xdisk, dataDiskPrompt(5));
  const Answers answers = analysis::loadAnswers(run, xdisk.dataPrefix(), testStem(idNumber));

  runRuleGroups(answers, handOff.report, handOff.table);

  showProgramDiskPrompt(run, xdisk);
  analysis::writeHandOff(run, prefix, analysis::kCountFileAssess2, handOff.report, handOff.table);
  run.writeValue(handOffPath(prefix, "menopaus"), answers.text(26));
  run.writeValue(handOffPath(prefix, "estrogen"), answers.text(134));
}

}  // namespace vt::assess2
