/*
 * Joins prefix, folder and name into suite file names, and turns lines into values;
 * readLinesAtLeast can supply the length check fromLines leaves to its caller.
 */
#include "common/data_store.h"

#include "common/dos_error.h"

namespace vt {

std::string scratchPath(const std::string& prefix, const std::string& name,
                        const std::string& dir) {
  // The prefix brings its own colon: "B:" and "sex" give B:TEMPSTOR\sex.
  return prefix + dir + "\\" + name;
}

std::string answerPath(const std::string& prefix, const std::string& stem,
                       const std::string& suffix, const std::string& dir) {
  return prefix + dir + "\\" + stem + suffix;
}

PersonalFacts PersonalFacts::fromLines(const std::vector<std::string>& lines) {
  // Positional, so the order must match the member declarations.
  return PersonalFacts{valueOf(lines.at(0)), valueOf(lines.at(1)), valueOf(lines.at(2)),
                       valueOf(lines.at(3)), valueOf(lines.at(4)), valueOf(lines.at(5)),
                       valueOf(lines.at(6))};
}

std::string valueOf(const std::string& line) {
  size_t i = line.find_first_not_of(' ');
  // Trailing blanks and tabs stay; an all-blank line becomes empty.
  return i == std::string::npos ? "" : line.substr(i);
}

std::vector<std::string> readLinesAtLeast(Run& run, const std::string& name, double needed) {
  std::vector<std::string> lines = run.readLines(name);
  // Compared as double, so 6.5 demands seven lines.
  if (static_cast<double>(lines.size()) < needed) throw FatalError{kErrPastEnd, name};
  return lines;
}

}  // namespace vt
