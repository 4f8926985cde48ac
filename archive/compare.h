// A person's tests side by side: for one number, the archived tests from the oldest to the
// newest shown (the four newest at most, to fit a screen's width), with the date, the 25 daily
// supplement recommendations, the 26 mean daily intakes as percent of their allowance, and the
// analysis headings that appeared or went away since the test before each.
#pragma once

#include <string>
#include <vector>

#include "archive/archive.h"
#include "common/printer_chart.h"

namespace vt::archive {

inline constexpr size_t kComparedTests = 4;

// The heading of each topic of the report lines ("*VITAMIN C:"), in the order they stand.
std::vector<std::string> analysisHeadings(const std::vector<std::string>& reportLines);

// The lines of the comparison of `tests` (all entries of one number, oldest first), each at most
// 78 characters.
std::vector<std::string> comparisonLines(const std::vector<EntryResults>& tests);

// The intake chart of the same tests: one row per nutrient component, one bar per test shown
// (its date), each the mean intake against its allowance; a test without a food intake has no
// bar in any row.
IntakeChart comparisonChart(const std::vector<EntryResults>& tests);

}  // namespace vt::archive
