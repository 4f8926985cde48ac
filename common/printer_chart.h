// A chart of intake against allowances, as a program hands it to the printer: one row per
// nutrient, one bar per test in each row. Only a printer that can draw (the PDF printer) shows
// it; the text printer ignores it, so the printed lines stay as they are.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vt {

// One bar: an intake and the allowance it is measured against (none: no bar, the intake is
// listed as it is).
struct IntakeBar {
  float intake = 0;
  std::optional<float> allowance;
  bool operator==(const IntakeBar&) const = default;
};

struct IntakeChartRow {
  std::string nutrient;         // "CALCIUM"
  std::string unit;             // "MILLIGRAMS"
  std::vector<IntakeBar> bars;  // one per series, in the order of IntakeChart::series
  bool operator==(const IntakeChartRow&) const = default;
};

struct IntakeChart {
  std::string title;
  // What each bar of a row stands for (a test's date, say); one bar without a label needs none.
  std::vector<std::string> series;
  std::vector<IntakeChartRow> rows;
  bool operator==(const IntakeChart&) const = default;
};

}  // namespace vt
