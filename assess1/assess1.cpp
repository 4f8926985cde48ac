/*
 * Takes one test through the first analysis. The identification number waiting in TEMPSTOR names
 * the answers to load, analyse turns them into a report and fills the supplement table passed to
 * it, and writeHandOff writes both out under the interim count name.
 */
#include "assess1/assess1.h"

#include "analysis/analysis.h"
#include "analysis/handoff.h"
#include "assess1/assess1_groups.h"
#include "common/data_store.h"
#include "common/settings.h"

namespace vt::assess1 {

void runAssess1(Run& run) {
  const Xdisk xdisk = readXdisk(run);
  colourSetUp(run, 7, 1);
  run.cls();
  const std::string idNumber = run.readValue(scratchPath("", "ssn", "TEMPSTOR"));

  analysis::Report report;
  analysis::SupplementTable table;
  // A number that cannot name a file is as unusable as one of the wrong length.
  if (!idNumberUsable(idNumber)) {
    run.printLine(analysis::kIdNumberIncorrect);
  } else {
    run.printLine();
    run.printLine();
    run.printLine();
    run.printLine("This analysis program and its texts are the property of their author and are");
    run.printLine("protected by copyright.  All rights reserved.");
    run.printLine();
    run.printLine();
    run.printLine();
    run.printLine("Please be patient.  The analysis takes a few seconds to a few minutes,");
    run.printLine("depending on your computer's speed.");

    showDiskPrompt(run, xdisk, dataDiskPrompt(5));
    const analysis::Answers answers =
        analysis::loadAnswers(run, xdisk.dataPrefix(), testStem(idNumber));
    report = analyse(answers, table);
  }

  // Both paths come through here. After an unusable number the hand-off is still written, with the
  // report and table just as they were constructed.
  analysis::showHandOffDiskPrompt(run, xdisk);
  analysis::writeHandOff(run, xdisk.programPrefix(), analysis::kInterimCountFile, report, table);
}

}  // namespace vt::assess1
