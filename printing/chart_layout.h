// The chart page of intake against allowances as a list of shapes and texts in page
// coordinates (points, y upwards from the bottom edge): the drawing is decided here, where it can
// be tested, and the PDF document only carries it out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/printer_chart.h"
#include "common/settings.h"

namespace vt::printing {

struct Colour {
  float r = 0, g = 0, b = 0;
};

// The colours of the bars, one per series; series beyond them take them again.
extern const Colour kSeriesColours[4];
// The mark at 100 % of the allowance.
inline constexpr Colour kFullAllowanceColour{0.75f, 0.08f, 0.08f};

struct ChartRect {
  float x, y, width, height;
  Colour colour;
};

struct ChartLine {
  float x1, y1, x2, y2;
  float width;
  Colour colour;
};

struct ChartText {
  enum Align { kLeft, kCentre, kRight };
  float x, y;  // the baseline at the alignment point
  float size;
  bool bold;
  Align align;
  std::string text;
  Colour colour;
};

struct ChartDrawing {
  // Drawn in this order: the lines lie under the bars, the texts over everything.
  std::vector<ChartLine> lines;
  std::vector<ChartRect> rects;
  std::vector<ChartText> texts;
};

// The area of the page the chart fills.
struct ChartArea {
  float left, bottom, width, height;
};

// The bar scale ends at 200 %: a longer bar is drawn to that edge with its value written.
inline constexpr float kScaleEndPercent = 200;

// Intake as percent of the allowance; none without an allowance above zero.
std::optional<float> percentOfAllowance(const IntakeBar& bar);
// "81 %": the percent to whole numbers.
std::string percentText(float percent);

ChartDrawing layoutChart(const IntakeChart& chart, const PrintHeading& heading,
                         const ChartArea& area);

}  // namespace vt::printing
