/*
 * Carries the report and supplement amounts of the first analysis from its hand-off files through
 * the rule groups and back out again. An identity number that fails its check ends the run before
 * any disk prompt or hand-off read. Otherwise the hand-off is read first, then the answers, and
 * analyse changes report and table in place before both are written out with two of the answers.
 */
#include "assess2/assess2.h"

#include "analysis/handoff.h"
#include "assess2/assess2_groups.h"
#include "common/answer_positions.h"
#include "common/data_store.h"
#include "common/settings.h"

namespace vt::assess2 {

namespace {

using analysis::handOffPath;
using analysis::Report;

// What the first analysis left: its report lines and the amounts.
struct HandOff {
  Report report;
  SupplementTable table;
};

HandOff readHandOff(Run& run, const std::string& prefix) {
  // These files exist only once the first analysis has run: say so and let the user retry.
  run.setHandling(ErrorHandling::kStandardWithNotFound);
  // Braced initialisers run left to right, so the report is read before the amounts.
  HandOff handOff{analysis::readReport(run, prefix, analysis::kInterimCountFile),
                  analysis::readSupplementTable(run, prefix)};
  run.setHandling(ErrorHandling::kStandard);
  return handOff;
}

}  // namespace

void runAssess2(Run& run) {
  const Xdisk xdisk = readXdisk(run);
  colourSetUp(run, 7, 1);

  std::vector<std::string> ssn = run.readLines("TEMPSTOR\\ssn");
  const std::string idNumber = ssn.empty() ? "" : ssn[0];
  if (!idNumberUsable(idNumber)) {
    run.printLine(analysis::kIdNumberIncorrect);
    return;
  }
  const std::string prefix = xdisk.programPrefix();

  analysis::showHandOffDiskPrompt(run, xdisk);
  HandOff handOff = readHandOff(run, prefix);

  showDiskPrompt(run, xdisk, dataDiskPrompt(5));
  const Answers answers = analysis::loadAnswers(run, xdisk.dataPrefix(), testStem(idNumber));

  analyse(answers, handOff.report, handOff.table);

  // The answers had their own disk prompt, so the hand-off disk is asked for again before writing.
  analysis::showHandOffDiskPrompt(run, xdisk);
  analysis::writeHandOff(run, prefix, analysis::kFinalCountFile, handOff.report, handOff.table);
  run.writeValue(handOffPath(prefix, kMenopauseFile), answers.text(answer::kMenopause));
  run.writeValue(handOffPath(prefix, kEstrogenFile), answers.text(answer::kEstrogenTherapy));
}

}  // namespace vt::assess2
