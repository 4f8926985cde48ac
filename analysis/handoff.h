// The files of the analysis programs: the answers of a test, read through the answer-file
// module, and the hand-off files in TEMPSTOR that carry the report lines and the supplement
// amounts from one analysis program to the next and to the report program.
#pragma once

#include <string>

#include "analysis/analysis.h"
#include "common/run.h"
#include "common/settings.h"

namespace vt::analysis {

// Names of the hand-off files in TEMPSTOR. The first analysis program counts the lines of the
// report so far in the interim count file, whose name ends in a closing parenthesis; the second
// counts the lines of the finished report in the final count file.
inline constexpr const char* kInterimCountFile = "count)";
inline constexpr const char* kFinalCountFile = "count";
inline constexpr const char* kReportFile = "strfile";
inline constexpr const char* kNutrientFile = "nutrient";

// What both analysis programs show when TEMPSTOR\SSN holds no usable identification number.
inline constexpr const char* kIdNumberIncorrect =
    "The social security number retrieved from disk is incorrect.  Data analysis is aborted.";

// The program-disk prompt before the hand-off files are read or written: it stands lower on a
// one-drive installation than on a two-drive one.
void showHandOffDiskPrompt(Run& run, const Xdisk& xdisk);

// prefix + "tempstor\" + name, the case as the analysis programs write it.
std::string handOffPath(const std::string& programPrefix, const std::string& name);

// Answers 1 to 135 of the test (readAnswers of the answer-file module); `dir` is VANTDATA in the
// caller's letter case.
Answers loadAnswers(Run& run, const std::string& dataPrefix, const std::string& stem,
                    const std::string& dir = "VANTDATA");

// Writes countName (the reportLineCount), strfile (each report line whole) and nutrient (the 25
// amount lines), in this order, each replaced, under the run's error handler.
void writeHandOff(Run& run, const std::string& programPrefix, const std::string& countName,
                  const Report& report, const SupplementTable& table);

// Report lines 1 to n from strfile, whole lines, where n is the leading number of the count
// file's first line (0 when it is not positive). strfile is opened even for n = 0. An empty
// count file, or a strfile with fewer than n lines, ends the program (readLinesAtLeast).
Report readReport(Run& run, const std::string& programPrefix, const std::string& countName);

// The amounts of nutrient's 25 lines; a shorter file ends the program (readLinesAtLeast).
SupplementTable readSupplementTable(Run& run, const std::string& programPrefix);

}  // namespace vt::analysis
