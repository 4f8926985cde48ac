// The saved report files of a test in VANTDATA, written by the report program after the report
// and read by whatever keeps a test's results for later: P1 the organised analysis text, P3 its
// line count, P2 the first 22 recommendation lines (the date, the title block and the supplement
// lines up to magnesium), P4 the amounts of recommendation lines 7 to 24 (zinc is not saved).
// The layout of the recommendation lines lives here too, since P4 is defined by it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "common/run.h"

namespace vt::analysis {

// One supplement line of the recommendations (lines 7 to 25): its name, the amount it shows and
// the unit.
struct RecommendationLine {
  const char* name;
  Amount amount;
  const char* unit;
};
inline constexpr int kRecommendationSupplements = 19;
extern const RecommendationLine kRecommendationLayout[kRecommendationSupplements];

// How many recommendation lines P2 keeps and how many amounts P4 keeps (lines 7 to 24).
inline constexpr int kSavedTextLines = 22;
inline constexpr int kSavedAmounts = 18;

// The nutrient-file line (1 to 25) that carries an amount: its last line in the layout (20 for
// riboflavin and 25 for thiamine, the lines a reader of the file takes).
int supplementLineOf(Amount amount);

// One saved file: its suffix and lines.
struct ReportFile {
  std::string suffix;
  std::vector<std::string> lines;
};
// The four files in the order they are written: P1, P3, P2, P4. organisedLines holds lines 1 to
// organisedLineCount (taken over as P1's lines); recommendationLines entries 1 to 25 (entry 0
// unused).
std::vector<ReportFile> savedReportFiles(std::vector<std::string> organisedLines,
                                         const std::vector<std::string>& recommendationLines,
                                         const SupplementTable& table);

// What the saved files of a test hold, each part read only when its file is there.
struct SavedReport {
  std::optional<std::vector<std::string>> organisedLines;  // P1, as many lines as P3 says
  // The amounts of P4 by the nutrient-file line that carries each (index 0 is line 1); the
  // lines P4 does not keep stay empty.
  std::optional<std::vector<std::optional<float>>> supplementLines;
};
// Reads P1 (with P3) and P4 of a test. A file that is there but shorter than its layout ends
// the run (readLinesAtLeast), as any short file does.
SavedReport readSavedReport(Run& run, const std::string& dataPrefix, const std::string& stem,
                            const std::string& dir = "VANTDATA");

}  // namespace vt::analysis
