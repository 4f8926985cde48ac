// reporter: the report of a symptom test: supplement intake, organised analysis text and the
// daily supplement recommendations, shown or printed, then saved as answer files P1 to P4.
#include <algorithm>
#include <string>
#include <vector>

#include "common/data_store.h"
#include "common/dos_error.h"
#include "common/number_form.h"
#include "common/run.h"
#include "common/settings.h"
#include "reporter/recommendations.h"
#include "reporter/supplement_tables.h"
#include "reporter/text_organiser.h"
#include "reporter/text_output.h"

namespace {

using vt::DiskPromptSite;

constexpr DiskPromptSite kProgramDisk{8, "Replace your PROGRAM 1 disk in drive ",
                                      "Please assure that your PROGRAM 1 disk is in drive ", 4,
                                      "Press any key to continue."};
constexpr DiskPromptSite kDataDisk = vt::dataDiskPrompt(8);
constexpr DiskPromptSite kSaveDisk{8, "Replace your data disk in drive ",
                                   "Please assure that your data disk is in drive ", 5,
                                   "Press any key to continue."};

// The lines of a file, which must hold at least `needed` of them (input past end otherwise).
std::vector<std::string> readAtLeast(vt::Run& run, const std::string& name, size_t needed) {
  std::vector<std::string> lines = run.readLines(name);
  if (lines.size() < needed) throw vt::DosError(vt::kErrPastEnd, name);
  return lines;
}

void startScreen(vt::Run& run) {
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

void report(vt::Run& run) {
  const vt::Xdisk xdisk = vt::readXdisk(run);
  vt::showDiskPrompt(run, xdisk, kProgramDisk);
  const double choice =
      vt::leadingNumber(run.readValue(xdisk.programPrefix() + "tempstor\\xprntcod"));
  // The driver writes 1 or 2; anything else shows the report on the screen.
  const int outputChoice = choice == 2 ? 2 : 1;
  startScreen(run);
  vt::colourSetUp(run, 7, 1);

  const std::string stem = vt::testStem(run.readValue("tempstor\\SSN"));
  vt::showDiskPrompt(run, xdisk, kDataDisk);
  std::vector<std::string> answers(vt::kAnswerPositions + 1);
  std::string name = vt::answerPath(xdisk.dataPrefix(), stem, "A1", "vantdata");
  const struct { int first, count; } files[] = {{1, 50}, {51, 50}, {101, 35}};
  for (int f = 0; f < 3; ++f) {
    if (f > 0) name.back() = static_cast<char>('1' + f);
    const std::vector<std::string> lines =
        readAtLeast(run, name, static_cast<size_t>(files[f].count));
    for (int i = 0; i < files[f].count; ++i)
      answers[static_cast<size_t>(files[f].first + i)] = vt::valueOf(lines[static_cast<size_t>(i)]);
  }
  name.replace(name.size() - 2, 2, "D3");
  readAtLeast(run, name, 5);

  const std::string& personName = answers[1];
  int pageNumber = 0;
  if (answers[89] == "Y" || answers[89] == "y") {
    vt::SupplementSection section{personName, answers, xdisk.dataPrefix(), stem, outputChoice};
    vt::runSupplementSection(run, section, pageNumber);
  }

  vt::showDiskPrompt(run, xdisk, kProgramDisk);
  const double n = vt::leadingNumber(run.readValue("tempstor\\count"));
  // A count beyond any file's length only has to fail the length check below.
  const size_t lineCount = n >= 1 ? static_cast<size_t>(std::min(n, 1e9)) : 0;
  std::vector<std::string> source = readAtLeast(run, "tempstor\\strfile", lineCount);
  source.resize(lineCount);
  const std::vector<std::string> nutrient = readAtLeast(run, "tempstor\\nutrient", 25);
  std::vector<float> supplementTable(vt::kSupplementTableLines + 1, 0.0f);
  for (int i = 1; i <= vt::kSupplementTableLines; ++i)
    supplementTable[static_cast<size_t>(i)] =
        static_cast<float>(vt::leadingNumber(nutrient[static_cast<size_t>(i - 1)]));

  run.cls();
  run.locate(5, 5);
  run.printLine("Please be patient.  The organization of the text takes time.");
  const vt::OrganisedText text = vt::organiseText(source);
  if (outputChoice == 1) {
    vt::showOrganisedText(run, text);
  } else {
    vt::printOrganisedText(run, text);
  }

  const std::vector<std::string> recommendationLines =
      vt::buildRecommendationLines(run.date(), personName, supplementTable);
  vt::outputRecommendations(run, recommendationLines, supplementTable, outputChoice, pageNumber);

  vt::showDiskPrompt(run, xdisk, kSaveDisk);
  for (const vt::ReportFile& file : vt::reportFiles(text, recommendationLines, supplementTable))
    run.writeLines(vt::answerPath(xdisk.dataPrefix(), stem, file.suffix), file.lines);

  run.cls();
  run.locate(5, 5);
  run.printLine("Thank you!  That ends the nutrition deficiency portion of VANTIRO.");
}

}  // namespace

int main() {
  return vt::runProgram({vt::ErrorHandling::kNone}, report);
}
