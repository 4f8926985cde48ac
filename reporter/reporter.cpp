/*
 * Runs the whole report in one pass: it shows or prints the supplement intake, the organised text
 * and the recommendations, then writes the results as answer files. Under the kDri setting a table
 * of upper levels is added. The order of steps follows the disks: the output choice and the
 * analysis results are read after a program disk prompt, the answers after a data disk prompt, and
 * the files are saved once the data disk has been asked for again.
 */
#include "reporter/reporter.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/handoff.h"
#include "analysis/saved_report.h"
#include "common/answer_positions.h"
#include "common/data_store.h"
#include "common/number_form.h"
#include "common/settings.h"
#include "reporter/recommendations.h"
#include "reporter/supplement_tables.h"
#include "reporter/text_organiser.h"
#include "reporter/text_output.h"
#include "reporter/upper_levels.h"

namespace vt::reporter {

namespace {

constexpr DiskPromptSite kProgramDisk{8, "Replace your PROGRAM 1 disk in drive ",
                                      "Please assure that your PROGRAM 1 disk is in drive ", 4,
                                      "Press any key to continue."};
constexpr DiskPromptSite kDataDisk = dataDiskPrompt(8);
constexpr DiskPromptSite kSaveDisk{8, "Replace your data disk in drive ",
                                   "Please assure that your data disk is in drive ", 5,
                                   "Press any key to continue."};

void startScreen(Run& run) {
  run.cls();
  for (int i = 0; i < 3; ++i) run.printLine();
  run.printLine("VANTIRO (TM) nutrition deficiency questionnaire and analysis suite");
  run.printLine("Report of the analysis and the daily supplement recommendations");
  for (int i = 0; i < 2; ++i) run.printLine();
  run.printLine("While the computer works on the analysis, your present food supplement");
  run.printLine("intake will be printed.");
  for (int i = 0; i < 3; ++i) run.printLine();
  run.printLine("Please be patient.  The rest of the analysis will be printed shortly.");
}

}  // namespace

void runReporter(Run& run) {
  const Xdisk xdisk = readXdisk(run);
  showDiskPrompt(run, xdisk, kProgramDisk);
  const double choice =
      leadingNumber(run.readValue(scratchPath(xdisk.programPrefix(), "xprntcod", "tempstor")));
  // The driver writes 1 or 2; anything else shows the report on the screen.
  const int outputChoice = choice == 2 ? 2 : 1;
  startScreen(run);
  colourSetUp(run, 7, 1);

  // The stem picks the answer files read below and names those written at the end, so both belong
  // to the same test.
  const std::string stem = testStem(run.readValue("tempstor\\SSN"));
  showDiskPrompt(run, xdisk, kDataDisk);
  const analysis::Answers answers =
      analysis::loadAnswers(run, xdisk.dataPrefix(), stem, "vantdata");
  // The upper levels count the food intake, read while the data disk is in.
  const AllowanceSet allowanceSet = readAllowanceSetting(run);
  std::optional<catalog::Components> meanIntake;
  // Stays empty under other settings; the same test further down decides whether it is used.
  if (allowanceSet == AllowanceSet::kDri) meanIntake = readMeanIntake(run, stem);

  const std::string& personName = answers.text(answer::kName);
  // Starts at 0 because the footer adds one before it prints. It is handed on by reference, so
  // numbering runs on from the intake table to the recommendations; the organised text does not
  // get it.
  int pageNumber = 0;
  if (answers.is(answer::kTakesSupplements, "Y") || answers.is(answer::kTakesSupplements, "y"))
    showSupplementIntake(
        run, {personName, answers, xdisk.dataPrefix(), stem, outputChoice, allowanceSet},
        pageNumber);

  // The analysis results, from the current drive.
  showDiskPrompt(run, xdisk, kProgramDisk);
  const analysis::Report report = analysis::readReport(run, "", analysis::kFinalCountFile);
  const analysis::SupplementTable table = analysis::readSupplementTable(run, "");

  run.cls();
  run.locate(5, 5);
  run.printLine("Please be patient.  The organization of the text takes time.");
  // Not const, as its lines are moved out when the report is saved.
  OrganisedText text = organiseText(report.reportLines);
  if (outputChoice == 1) {
    showOrganisedText(run, text);
  } else {
    printOrganisedText(run, text);
  }

  // Built once for both the output and the saved files, so the two agree.
  const std::vector<std::string> recommendationLines =
      buildRecommendationLines(run.date(), personName, table);
  outputRecommendations(run, recommendationLines, table, outputChoice, pageNumber);
  if (allowanceSet == AllowanceSet::kDri) {
    // Takes the age from the main answers, whereas the supplement table takes it from its item
    // list.
    const UpperLevels levels = upperLevels(personInputs(answers, answers.text(answer::kAge)));
    outputUpperLevels(run, upperLevelLines(personName, table, levels, meanIntake), outputChoice,
                      pageNumber);
  }

  // The answer files go to the data drive, so that disk has to be back before the first write.
  showDiskPrompt(run, xdisk, kSaveDisk);
  // Shown already: the lines move on into the saved report.
  const auto first = text.organisedLines.begin() + 1;
  // Skips the unused element 0: with a count of 2, elements 1 and 2 are moved. The lines in text
  // must not be read after this.
  std::vector<std::string> organisedLines(std::make_move_iterator(first),
                                          std::make_move_iterator(first + text.organisedLineCount));
  for (const analysis::ReportFile& file :
       analysis::savedReportFiles(std::move(organisedLines), recommendationLines, table))
    run.writeLines(answerPath(xdisk.dataPrefix(), stem, file.suffix), file.lines);

  run.cls();
  run.locate(5, 5);
  run.printLine("Thank you!  That ends the nutrition deficiency portion of VANTIRO.");
}

}  // namespace vt::reporter
