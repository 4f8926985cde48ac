/*
 * Takes up the report lines and supplement amounts left in the scratch files, extends them with
 * what five rule groups make of the stored answers, and writes them out for the next program.
 * assess2Program drives the sequence: ID number, hand-off, answers, rules, output. One Analysis
 * value carries the report and the table through it, and the groups that need amounts are handed
 * that same table in a fixed order. The hand-off files are written only after all input has been
 * read and checked, so damaged input ends the run before that point.
 */
#include "program.h"

#include <array>
#include <cmath>

#include "data_store.h"
#include "dos_error.h"
#include "number_form.h"
#include "rule_groups.h"
#include "settings.h"

namespace vt::assess2 {

namespace {

constexpr DiskPromptSite kProgramDiskOneDrive{8, "Place your program 1 disk in drive ", nullptr, 4,
                                              "Press any key to continue."};
constexpr DiskPromptSite kProgramDiskTwoDrives{
    5, nullptr, "Please assure that your program 1 disk is in drive ", 4,
    "Press any key to continue."};

// The 25 lines of the nutrient file; riboflavin and thiamine stand twice.
constexpr std::array<Amount, 25> kNutrientLayout = {
    Amount::kThiamine,  Amount::kRiboflavin, Amount::kMagnesium, Amount::kCalcium,
    Amount::kVitaminE,  Amount::kNiacin,     Amount::kExtraB1,   Amount::kExtraB2,
    Amount::kVitaminB6, Amount::kBetaineHcl, Amount::kIron,      Amount::kSpare1,
    Amount::kCholine,   Amount::kInositol,   Amount::kSpare2,    Amount::kVitaminC,
    Amount::kYeast,     Amount::kManganese,  Amount::kBComplex,  Amount::kRiboflavin,
    Amount::kChromium,  Amount::kVitaminD,   Amount::kVitaminA,  Amount::kZinc,
    Amount::kThiamine};

// Damaged hand-off or answer data end the program with the platform's one-line report.
[[noreturn]] void damaged(const std::string& file) {
  throw FatalError{kErrPastEnd, file};
}

// Called before the hand-off is read and again before it is written, because the prompt for the
// answer files comes in between and may have led to a change of disk.
void programDiskPrompt(Run& run, const Xdisk& xdisk) {
  showDiskPrompt(run, xdisk, kProgramDiskOneDrive);
  showDiskPrompt(run, xdisk, kProgramDiskTwoDrives);
}

// The report lines and amounts the first analysis program left.
Analysis readHandoff(Run& run, const std::string& prefix) {
  // These files exist only when the first analysis ran: say so, and let the user retry.
  run.setHandling(ErrorHandling::kStandardWithNotFound);
  const std::string countFile = scratchPath(prefix, "count)", "tempstor");
  const std::string strFile = scratchPath(prefix, "strfile", "tempstor");
  const std::string nutrientFile = scratchPath(prefix, "nutrient", "tempstor");
  // All three files are read before any content is checked, so a file that is not there is met
  // while the not-found handling is still set.
  std::vector<std::string> countLines = run.readLines(countFile);
  std::vector<std::string> lines = run.readLines(strFile);
  std::vector<std::string> amounts = run.readLines(nutrientFile);
  run.setHandling(ErrorHandling::kStandard);

  if (countLines.empty()) damaged(countFile);
  const double count = leadingNumber(countLines[0]);
  // A fraction is refused as well as a negative number: 2.5 differs from its floor, 2.
  if (count < 0 || count != std::floor(count)) damaged(countFile);
  // Compared as a double, before the conversion below, so the end of the copied range can't pass
  // the last line. Surplus lines are allowed and dropped: a count of 40 with 43 lines keeps the
  // first 40.
  if (count > static_cast<double>(lines.size())) damaged(strFile);
  if (amounts.size() < kNutrientLayout.size()) damaged(nutrientFile);

  Analysis analysis;
  analysis.reportLines.assign(lines.begin(), lines.begin() + static_cast<long>(count));
  for (size_t i = 0; i < kNutrientLayout.size(); ++i)
    analysis.table.set(kNutrientLayout[i], static_cast<float>(leadingNumber(amounts[i])));
  return analysis;
}

// One whole line per answer position, leading blanks removed.
void readAnswerFile(Run& run, const std::string& file, int first, int last, Answers& answers) {
  std::vector<std::string> lines = run.readLines(file);
  if (lines.size() < static_cast<size_t>(last - first + 1)) damaged(file);
  for (int k = first; k <= last; ++k)
    answers.setText(k, valueOf(lines[static_cast<size_t>(k - first)]));
}

Answers readAnswers(Run& run, const std::string& dataPrefix, const std::string& stem) {
  Answers answers;
  // The three ranges join without a gap, so every position from 1 to kAnswerPositions has been set
  // when this returns.
  readAnswerFile(run, answerPath(dataPrefix, stem, "A1"), 1, 50, answers);
  readAnswerFile(run, answerPath(dataPrefix, stem, "A2"), 51, 100, answers);
  readAnswerFile(run, answerPath(dataPrefix, stem, "A3"), 101, kAnswerPositions, answers);
  // The closing record is not used; it only has to be there with its five values.
  const std::string closing = answerPath(dataPrefix, stem, "D3");
  if (run.readLines(closing).size() < 5) damaged(closing);
  return answers;
}

std::vector<std::string> nutrientLines(const SupplementTable& table) {
  std::vector<std::string> lines;
  for (Amount a : kNutrientLayout) lines.push_back(numberFileText(table.get(a)));
  return lines;
}

void append(Analysis& analysis, const std::vector<std::string>& block) {
  analysis.reportLines.insert(analysis.reportLines.end(), block.begin(), block.end());
}

}  // namespace

// Appends the groups' lines in report order, which is also the order in which the groups get the
// shared table. Answer 1 supplies the name and answer 3 the sex that selects the pronouns.
void runRuleGroups(const Answers& answers, Analysis& analysis) {
  const Person person{answers, answers.text(1), Pronouns::forSex(answers.text(3))};
  SupplementTable& table = analysis.table;
  append(analysis, iodineGroup(person));
  append(analysis, traceMineralGroup(person, table));
  // Worked out once, from the answers alone, and used by both the B-complex and the thiamine
  // group, so the two can't disagree about it.
  const int score = bComplexScore(answers);
  append(analysis, bComplexGroup(person, score, table));
  append(analysis, riboflavinGroup(person, table));
  append(analysis, thiamineGroup(person, score, table));
}

void assess2Program(Run& run) {
  const Xdisk xdisk = readXdisk(run);
  colourSetUp(run, 7, 1);

  std::vector<std::string> ssn = run.readLines("TEMPSTOR\\ssn");
  const std::string idNumber = ssn.empty() ? "" : ssn[0];
  // An empty file gives an empty number and fails on its length. The length is tested first, so
  // idNumberNamesFile sees nine characters only. The return comes before any hand-off or answer
  // file is touched.
  if (idNumber.size() != 9 || !idNumberNamesFile(idNumber)) {
    run.printLine(
        "The social security number retrieved from disk is incorrect.  Data analysis is "
        "aborted.");
    return;
  }
  const std::string stem = testStem(idNumber);
  const std::string prefix = xdisk.programPrefix();

  programDiskPrompt(run, xdisk);
  Analysis analysis = readHandoff(run, prefix);

  showDiskPrompt(run, xdisk, prompts::kBeforeAnswerFiles);
  const Answers answers = readAnswers(run, xdisk.dataPrefix(), stem);

  runRuleGroups(answers, analysis);

  programDiskPrompt(run, xdisk);
  // Taken from the vector after the rule groups have run, so the count matches the lines written
  // next to it.
  const float count = static_cast<float>(analysis.reportLines.size());
  run.writeValue(scratchPath(prefix, "count", "tempstor"), numberFileText(count));
  run.writeLines(scratchPath(prefix, "strfile", "tempstor"), analysis.reportLines);
  run.writeLines(scratchPath(prefix, "nutrient", "tempstor"), nutrientLines(analysis.table));
  // Answers 26 and 134 are passed on as their text, unchanged, in a file of their own each.
  run.writeValue(scratchPath(prefix, "menopaus", "tempstor"), answers.text(26));
  run.writeValue(scratchPath(prefix, "estrogen", "tempstor"), answers.text(134));
}

}  // namespace vt::assess2
