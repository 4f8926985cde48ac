// The files of the analysis programs: the answers of a test (A1, A2, A3 and the closing record
// D3 in VANTDATA) and the hand-off files in TEMPSTOR that carry the report lines and the
// supplement amounts from one analysis program to the next and to the report program.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "common/run.h"

namespace vt::analysis {

// Names of the hand-off files in TEMPSTOR. The count file of the first analysis program ends in
// a closing parenthesis; the second writes the plain name.
inline constexpr const char* kCountFileAssess1 = "count)";
inline constexpr const char* kCountFileAssess2 = "count";
inline constexpr const char* kReportFile = "strfile";
inline constexpr const char* kNutrientFile = "nutrient";

// prefix + "tempstor\" + name, the case as the analysis programs write it.
std::string handOffPath(const std::string& programPrefix, const std::string& name);

// --- answers ---

// Puts lines[0..count) into positions first..first+count-1, each the whole line with leading
// blanks removed (a name "Smith, John" stays whole). Returns false when the file holds fewer
// lines than that.
bool fillAnswers(Answers& answers, int first, int count, const std::vector<std::string>& lines);

// Reads A1 (1-50), A2 (51-100), A3 (101-135) and D3 (one number, four texts, not used) from
// dataPrefix + "VANTDATA\" + stem + suffix, each through the run's error handler. A file that
// ends before all its values ends the program: FatalError 62 (input past end) naming that file,
// the platform's one-line report and status 1, never the handler's retry or restart.
Answers loadAnswers(Run& run, const std::string& dataPrefix, const std::string& stem);

// --- hand-off files ---

// Writes countName (the reportLineCount), strfile (each report line whole) and nutrient (the 25
// amount lines), in this order, each replaced, under the run's error handler.
void writeHandOff(Run& run, const std::string& programPrefix, const std::string& countName,
                  const Report& report, const SupplementTable& table);

// The count file's number (its first line's leading number; negative counts as 0).
int readReportLineCount(Run& run, const std::string& programPrefix, const std::string& countName);

// Report lines 1 to count from strfile, whole lines. A strfile holding fewer lines than the
// count ends the program like a damaged answer file (FatalError 62 naming strfile).
Report readReportLines(Run& run, const std::string& programPrefix, int count);

// readReportLineCount and readReportLines together.
Report readReport(Run& run, const std::string& programPrefix, const std::string& countName);

// The 25 amount lines of nutrient.
SupplementTable readSupplementTable(Run& run, const std::string& programPrefix);

}  // namespace vt::analysis
