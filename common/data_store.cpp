#include "common/data_store.h"

#include "common/dos_error.h"
#include "common/number_form.h"

namespace vt {

std::string scratchPath(const std::string& prefix, const std::string& name,
                        const std::string& dir) {
  return prefix + dir + "\\" + name;
}

std::string answerPath(const std::string& prefix, const std::string& stem,
                       const std::string& suffix, const std::string& dir) {
  return prefix + dir + "\\" + stem + suffix;
}

std::vector<std::string> answerLines(const AnswerLists& lists, int first, int last) {
  std::vector<std::string> lines;
  for (int i = first; i <= last; ++i) lines.push_back(lists.answers[static_cast<size_t>(i)]);
  return lines;
}

std::vector<std::string> timeLines(const std::vector<float>& times, int first, int last) {
  std::vector<std::string> lines;
  for (int i = first; i <= last; ++i)
    lines.push_back(numberFileText(times[static_cast<size_t>(i)]));
  return lines;
}

std::vector<std::string> ClosingRecord::lines() const {
  return {numberFileText(elapsed), userIdentifier, makerContact, versionText, date};
}

void writeAnswerLists(Run& run, const std::string& dataPrefix, const std::string& stem,
                      char programDigit, const AnswerLists& lists, int first, int last) {
  const std::string digit(1, programDigit);
  run.writeLines(answerPath(dataPrefix, stem, "A" + digit), answerLines(lists, first, last));
  run.writeLines(answerPath(dataPrefix, stem, "B" + digit),
                 timeLines(lists.answerTimes, first, last));
  run.writeLines(answerPath(dataPrefix, stem, "C" + digit),
                 timeLines(lists.confirmTimes, first, last));
}

void writeAnswerFiles(Run& run, const std::string& dataPrefix, const std::string& stem,
                      char programDigit, const AnswerLists& lists, int first, int last,
                      const ClosingRecord& record) {
  writeAnswerLists(run, dataPrefix, stem, programDigit, lists, first, last);
  run.writeLines(answerPath(dataPrefix, stem, std::string("D") + programDigit), record.lines());
}

PersonalFacts PersonalFacts::fromLines(const std::vector<std::string>& lines) {
  return PersonalFacts{valueOf(lines.at(0)), valueOf(lines.at(1)), valueOf(lines.at(2)),
                       valueOf(lines.at(3)), valueOf(lines.at(4)), valueOf(lines.at(5)),
                       valueOf(lines.at(6))};
}

std::string valueOf(const std::string& line) {
  size_t i = line.find_first_not_of(' ');
  return i == std::string::npos ? "" : line.substr(i);
}

}  // namespace vt
