/*
 * Turns the rows of an intake chart into lines, rectangles and texts at page coordinates, without
 * drawing on a page itself. layoutChart works from the top of the area downwards: a running y
 * passes the headings, an optional legend and the scale's labels, and the rows share what is left
 * above the bottom edge. percentOfAllowance decides whether an intake gets a bar or is listed as
 * an amount, and hasBar carries that decision over to a whole row, so that the grid lines and the
 * rows agree.
 */
#include "printing/chart_layout.h"

#include <algorithm>
#include <cmath>

#include "common/number_form.h"

namespace vt::printing {

const Colour kSeriesColours[4] = {
    {0.20f, 0.42f, 0.70f}, {0.90f, 0.55f, 0.10f}, {0.30f, 0.62f, 0.30f}, {0.55f, 0.35f, 0.65f}};

namespace {

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kGrey{0.45f, 0.45f, 0.45f};
constexpr Colour kLightGrey{0.82f, 0.82f, 0.82f};

constexpr float kLabelWidth = 112;  // nutrient names, right-aligned before the bars
constexpr float kValueWidth = 52;   // the value written behind a bar that reaches the edge
constexpr float kLargestRowHeight = 24;
constexpr float kTextSize = 9;
// Helvetica's digits and capitals are about this wide per point of size; enough to lay out the
// legend, whose labels are short.
constexpr float kAverageCharWidth = 0.56f;

// An intake as a person reads it in a list: whole numbers from ten on, else one decimal.
std::string amountText(float intake) {
  // 1850.6 gives 1851 and 3.14 gives 3.1. The limit is tested before rounding, so 9.96 takes the
  // one-decimal branch and still comes out as 10.
  const float shown = std::fabs(intake) >= 10 ? std::round(intake) : std::round(intake * 10) / 10;
  std::string text = numberText(shown);
  // Drops one leading blank, so that amounts joined by " / " show no double space.
  return text[0] == ' ' ? text.substr(1) : text;
}

bool hasBar(const IntakeChartRow& row) {
  // The test is whether a percent exists, not whether it is above zero: an intake of 0 against an
  // allowance of 8 still counts as a bar.
  for (const IntakeBar& bar : row.bars)
    if (percentOfAllowance(bar)) return true;
  return false;
}

const Colour& seriesColour(size_t series) {
  return kSeriesColours[series % std::size(kSeriesColours)];
}

}  // namespace

std::optional<float> percentOfAllowance(const IntakeBar& bar) {
  if (!bar.allowance || *bar.allowance <= 0) return std::nullopt;
  return bar.intake / *bar.allowance * 100;
}

std::string percentText(float percent) {
  return std::to_string(std::lround(percent)) + " %";
}

ChartDrawing layoutChart(const IntakeChart& chart, const PrintHeading& heading,
                         const ChartArea& area) {
  ChartDrawing d;
  const float centre = area.left + area.width / 2;
  float y = area.bottom + area.height;

  // The practice's heading, the title and what the bars measure.
  d.texts.push_back({centre, y - 11, 11, true, ChartText::kCentre, heading[0], kBlack});
  d.texts.push_back({centre, y - 24, 10, false, ChartText::kCentre, heading[1], kBlack});
  d.lines.push_back({area.left, y - 31, area.left + area.width, y - 31, 0.5f, kGrey});
  d.texts.push_back({centre, y - 48, 11, true, ChartText::kCentre, chart.title, kBlack});
  d.texts.push_back({centre, y - 62, kTextSize, false, ChartText::kCentre,
                     "Intake as percent of the Recommended Daily Allowance (RDA)", kBlack});
  y -= 62;

  const float barLeft = area.left + kLabelWidth;
  const float barWidth = area.width - kLabelWidth - kValueWidth;
  // In an area 504 wide that starts at 54, the bars start at 166 and the scale is 340 long, so 100
  // % stands at 336 and 200 % at 506.
  auto xAt = [&](float percent) { return barLeft + barWidth * percent / kScaleEndPercent; };

  // One swatch and label per series, in rows as wide as the bars.
  const bool legend =
      chart.series.size() > 1 || (chart.series.size() == 1 && !chart.series[0].empty());
  if (legend) {
    y -= 16;
    float x = barLeft;
    for (size_t s = 0; s < chart.series.size(); ++s) {
      // Ten characters come to 12 + 0.56 * 9 * 10 = 62.4 points, with the swatch and its gap in
      // the 12.
      const float width =
          12 + kAverageCharWidth * kTextSize * static_cast<float>(chart.series[s].size());
      // Wraps before a label that would pass the bars' right edge. A label wider than a whole row
      // stays at the row's start, where wrapping would only leave an empty row.
      if (x > barLeft && x + width > barLeft + barWidth) {
        x = barLeft;
        y -= 13;
      }
      d.rects.push_back({x, y - 1, 8, 8, seriesColour(s)});
      d.texts.push_back({x + 12, y, kTextSize, false, ChartText::kLeft, chart.series[s], kBlack});
      x += width + 16;
    }
  }

  // The scale above the bars.
  y -= 18;
  for (float percent = 0; percent <= kScaleEndPercent; percent += 50) {
    const bool full = percent == 100;
    d.texts.push_back({xAt(percent), y, 8, full, ChartText::kCentre, percentText(percent),
                       full ? kFullAllowanceColour : kGrey});
  }
  const float rowsTop = y - 6;
  // At least 1, because the row height divides by it.
  const size_t rowCount = std::max<size_t>(chart.rows.size(), 1);
  // Rows shrink once they no longer fit at full height: with 652 points to share, 5 rows take 24
  // each and 40 rows 16.3.
  const float rowHeight =
      std::min(kLargestRowHeight, (rowsTop - area.bottom) / static_cast<float>(rowCount));
  auto rowTop = [&](size_t r) { return rowsTop - rowHeight * static_cast<float>(r); };

  // The scale's lines run beside the bars only, so that they cross no listed intake.
  for (size_t first = 0; first < chart.rows.size();) {
    if (!hasBar(chart.rows[first])) {
      ++first;
      continue;
    }
    // A run goes from first up to, but not including, end. Bars in rows 0, 1, 3 and 4 make two
    // runs, each with its own set of lines.
    size_t end = first;
    while (end < chart.rows.size() && hasBar(chart.rows[end])) ++end;
    const float top = rowTop(first), bottom = rowTop(end);
    for (float percent : {50.0f, 150.0f, kScaleEndPercent})
      d.lines.push_back({xAt(percent), top, xAt(percent), bottom, 0.5f, kLightGrey});
    d.lines.push_back({barLeft, top, barLeft, bottom, 0.6f, kGrey});
    d.lines.push_back({xAt(100), top, xAt(100), bottom, 1.2f, kFullAllowanceColour});
    first = end;
  }

  for (size_t r = 0; r < chart.rows.size(); ++r) {
    const IntakeChartRow& row = chart.rows[r];
    const float middle = rowTop(r) - rowHeight / 2;
    d.texts.push_back(
        {barLeft - 6, middle - 3, kTextSize, false, ChartText::kRight, row.nutrient, kBlack});
    if (!hasBar(row)) {
      // Listed on one line, the tests' intakes side by side.
      std::string amounts;
      for (const IntakeBar& bar : row.bars)
        amounts += (amounts.empty() ? "" : " / ") + amountText(bar.intake);
      if (!row.bars.empty())
        d.texts.push_back({barLeft + 4, middle - 3, kTextSize, false, ChartText::kLeft,
                           amounts + " " + row.unit + "   (no allowance)", kGrey});
      continue;
    }
    const float band = rowHeight * 0.64f;
    // hasBar held for this row, so there is at least one bar to divide by. Two bars in a 24-point
    // row get 7.68 points each.
    const float barHeight = band / static_cast<float>(row.bars.size());
    const float valueSize = row.bars.size() > 1 ? 7 : kTextSize;
    for (size_t b = 0; b < row.bars.size(); ++b) {
      const IntakeBar& bar = row.bars[b];
      const float top = middle + band / 2 - barHeight * static_cast<float>(b);
      const float baseline = top - barHeight / 2 - valueSize * 0.35f;
      const std::optional<float> percent = percentOfAllowance(bar);
      // The slot stays reserved, so the bars after it keep the place and colour of their series.
      if (!percent) {
        d.texts.push_back({barLeft + 4, baseline, valueSize, false, ChartText::kLeft,
                           amountText(bar.intake) + " " + row.unit + "   (no allowance)", kGrey});
        continue;
      }
      const bool beyondScale = *percent > kScaleEndPercent;
      // 300 against an allowance of 60 is 500 %: the bar stops at the full scale length while its
      // text says 500 % in bold. A negative percent gives length 0 and no rectangle.
      const float length = xAt(std::clamp(*percent, 0.0f, kScaleEndPercent)) - barLeft;
      // The gap comes off a bar's lower edge, so the top edges stay evenly spaced.
      const float gap = row.bars.size() > 1 ? 1 : 0;
      if (length > 0)
        d.rects.push_back(
            {barLeft, top - barHeight + gap, length, barHeight - gap, seriesColour(b)});
      d.texts.push_back({barLeft + length + 4, baseline, valueSize, beyondScale, ChartText::kLeft,
                         percentText(*percent), kBlack});
    }
  }
  return d;
}

}  // namespace vt::printing
