/*
 * Moves a test's answers, times, closing records and supplement amounts between memory and their
 * line files. In memory the answers are indexed by position from 1 to 135, while a file's lines
 * count from 0 within its block, so the functions here shift between the two. Reads of line lists
 * go through readLinesAtLeast, which ends the program on a short file, and the indexing after them
 * depends on that. Writers and readers build their names from the same letter and digit, which
 * keeps both sides on the same file.
 */
#include "common/answer_files.h"

#include <algorithm>
#include <iterator>

#include "common/data_store.h"
#include "common/number_form.h"

namespace vt {

namespace {

// The braces make a two-character string, such as "A1" from 'A' and '1'.
std::string suffix(char letter, char programDigit) {
  return {letter, programDigit};
}

}  // namespace

// Both ends are included: 51 to 100 gives 50 lines. When last is below first the loop adds
// nothing, and the max keeps a negative length from turning into a huge size_t in reserve.
std::vector<std::string> answerLines(const AnswerLists& lists, int first, int last) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(std::max(0, last - first + 1)));
  for (int i = first; i <= last; ++i) lines.push_back(lists.answers[static_cast<size_t>(i)]);
  return lines;
}

std::vector<std::string> timeLines(const std::vector<float>& times, int first, int last) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(std::max(0, last - first + 1)));
  for (int i = first; i <= last; ++i)
    lines.push_back(numberFileText(times[static_cast<size_t>(i)]));
  return lines;
}

// The order here is the file layout; readClosingRecord picks the fields by the same indexes, so
// the two must change together.
std::vector<std::string> ClosingRecord::lines() const {
  return {numberFileText(elapsed), userIdentifier, makerContact, versionText, date};
}

// The same first and last go to all three files, so line n of A, B and C always concerns the same
// position.
void writeAnswerLists(Run& run, const std::string& dataPrefix, const std::string& stem,
                      char programDigit, const AnswerLists& lists, int first, int last) {
  run.writeLines(answerPath(dataPrefix, stem, suffix('A', programDigit)),
                 answerLines(lists, first, last));
  run.writeLines(answerPath(dataPrefix, stem, suffix('B', programDigit)),
                 timeLines(lists.answerTimes, first, last));
  run.writeLines(answerPath(dataPrefix, stem, suffix('C', programDigit)),
                 timeLines(lists.confirmTimes, first, last));
}

void writeAnswerFiles(Run& run, const std::string& dataPrefix, const std::string& stem,
                      char programDigit, const AnswerLists& lists, int first, int last,
                      const ClosingRecord& record) {
  writeAnswerLists(run, dataPrefix, stem, programDigit, lists, first, last);
  writeClosingRecord(run, dataPrefix, stem, programDigit, record);
}

void writeClosingRecord(Run& run, const std::string& dataPrefix, const std::string& stem,
                        char programDigit, const ClosingRecord& record) {
  run.writeLines(answerPath(dataPrefix, stem, suffix('D', programDigit)), record.lines());
}

std::vector<std::string> readAnswers(Run& run, const std::string& dataPrefix,
                                     const std::string& stem, const std::string& dir) {
  // One element more than there are positions, so that a position is its own index and element 0
  // stays empty.
  std::vector<std::string> answers(kAnswerPositions + 1);
  for (const AnswerBlock& block : kAnswerBlocks)
    readAnswerBlock(run, dataPrefix, stem, block, answers, dir);
  // The closing record of the last symptom program is not used; it only has to be there, whole.
  const AnswerBlock& last = kAnswerBlocks[std::size(kAnswerBlocks) - 1];
  // The returned lines are dropped; the call is made for its length check, which ends the program
  // if the record is short.
  readLinesAtLeast(run, answerPath(dataPrefix, stem, suffix('D', last.digit), dir),
                   ClosingRecord::kLines);
  return answers;
}

void readAnswerBlock(Run& run, const std::string& dataPrefix, const std::string& stem,
                     const AnswerBlock& block, std::vector<std::string>& answers,
                     const std::string& dir) {
  const std::vector<std::string> lines = readLinesAtLeast(
      run, answerPath(dataPrefix, stem, suffix('A', block.digit), dir), block.lineCount());
  // This only ever grows the list, so blocks can be read one after another into the same vector
  // without losing earlier ones, and an empty vector is accepted too.
  answers.resize(std::max(answers.size(), static_cast<size_t>(kAnswerPositions + 1)));
  for (int k = block.first; k <= block.last; ++k)
    answers[static_cast<size_t>(k)] = valueOf(lines[static_cast<size_t>(k - block.first)]);
}

ClosingRecord readClosingRecord(Run& run, const std::string& dataPrefix, const std::string& stem,
                                char programDigit, const std::string& dir) {
  const std::vector<std::string> lines = readLinesAtLeast(
      run, answerPath(dataPrefix, stem, suffix('D', programDigit), dir), ClosingRecord::kLines);
  // The elapsed time is parsed as a number and the date goes through valueOf, while the three
  // texts between them are kept exactly as read.
  ClosingRecord record;
  record.elapsed = static_cast<float>(leadingNumber(lines[0]));
  record.userIdentifier = lines[1];
  record.makerContact = lines[2];
  record.versionText = lines[3];
  record.date = valueOf(lines[4]);
  return record;
}

void writeSupplementMode(Run& run, const std::string& dataPrefix, const std::string& stem,
                         const std::string& mode) {
  run.writeValue(answerPath(dataPrefix, stem, "A5"), mode);
}

std::string readSupplementMode(Run& run, const std::string& dataPrefix, const std::string& stem,
                               const std::string& dir) {
  return run.readValue(answerPath(dataPrefix, stem, "A5", dir));
}

// The list goes out as given, one line per element, so it must hold kExactAmountLines amounts for
// readExactAmounts to accept the file.
void writeExactAmounts(Run& run, const std::string& dataPrefix, const std::string& stem,
                       const std::vector<std::string>& amounts) {
  run.writeLines(answerPath(dataPrefix, stem, "A4"), amounts);
}

std::vector<std::string> readExactAmounts(Run& run, const std::string& dataPrefix,
                                          const std::string& stem, const std::string& dir) {
  std::vector<std::string> lines =
      readLinesAtLeast(run, answerPath(dataPrefix, stem, "A4", dir), kExactAmountLines);
  // The length check lets longer files through; cutting here makes the result exactly
  // kExactAmountLines long, with any further lines ignored.
  lines.resize(kExactAmountLines);
  for (std::string& line : lines) line = valueOf(line);
  return lines;
}

}  // namespace vt
