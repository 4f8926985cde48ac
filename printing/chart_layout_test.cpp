#include "printing/chart_layout.h"

#include <gtest/gtest.h>

namespace vt::printing {
namespace {

const ChartArea kArea{54, 27, 504, 738};
const PrintHeading kHeading = {"Practice", "Address"};

bool sameColour(const Colour& a, const Colour& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

const ChartText* textOf(const ChartDrawing& d, const std::string& text) {
  for (const ChartText& t : d.texts)
    if (t.text == text) return &t;
  return nullptr;
}

TEST(ChartLayout, PercentOfTheAllowance) {
  EXPECT_FLOAT_EQ(*percentOfAllowance({650, 800}), 81.25f);
  EXPECT_FALSE(percentOfAllowance({650, std::nullopt}));
  EXPECT_FALSE(percentOfAllowance({650, 0.0f}));  // no bar rather than a division by zero
  EXPECT_EQ(percentText(81.25f), "81 %");
  EXPECT_EQ(percentText(99.5f), "100 %");
  EXPECT_EQ(percentText(0), "0 %");
}

// Bars are proportional to the percent up to the scale's end, where a longer one stops with its
// value written beside the edge; a row without an allowance lists its intake and has no bar.
TEST(ChartLayout, BarsAreTheirPercentOnTheScale) {
  IntakeChart chart;
  chart.title = "FOR JANE DOE";
  chart.series = {""};
  chart.rows = {{"CALCIUM", "MILLIGRAMS", {{600, 800.0f}}},
                {"VITAMIN C", "MILLIGRAMS", {{300, 60.0f}}},
                {"WATER", "GRAMS", {{1850.6f, std::nullopt}}},
                {"IRON", "MILLIGRAMS", {{18, 18.0f}}},
                {"VITAMIN E", "IU", {{0, 8.0f}}}};
  const ChartDrawing d = layoutChart(chart, kHeading, kArea);
  ASSERT_EQ(d.rects.size(), 3u);  // no bar for water, none of no length for vitamin E
  const float left = d.rects[0].x;
  const float full = d.rects[2].width;  // iron: 100 %
  EXPECT_FLOAT_EQ(d.rects[0].width, full * 0.75f);
  EXPECT_FLOAT_EQ(d.rects[1].width, full * 2);  // 500 %, cut at 200 %
  for (const ChartRect& r : d.rects) {
    EXPECT_FLOAT_EQ(r.x, left);
    EXPECT_TRUE(sameColour(r.colour, kSeriesColours[0]));
  }
  EXPECT_GT(d.rects[0].y, d.rects[1].y);  // rows go down the page in order

  const ChartText* beyond = textOf(d, "500 %");
  ASSERT_TRUE(beyond);
  EXPECT_TRUE(beyond->bold);
  EXPECT_GT(beyond->x, left + full * 2);
  EXPECT_TRUE(textOf(d, "75 %"));
  const ChartText* water = textOf(d, "1851 GRAMS   (no allowance)");
  ASSERT_TRUE(water);
  EXPECT_TRUE(textOf(d, "0 %"));
  EXPECT_TRUE(textOf(d, "FOR JANE DOE"));
  EXPECT_TRUE(textOf(d, "Practice"));
  EXPECT_TRUE(textOf(d, "Address"));

  // The mark at 100 % stands where the iron bar ends, beside the bars of the two runs of rows
  // that have them; no line of the scale crosses the listed water intake.
  int marks = 0;
  for (const ChartLine& l : d.lines) {
    if (sameColour(l.colour, kFullAllowanceColour)) {
      ++marks;
      EXPECT_FLOAT_EQ(l.x1, left + full);
      EXPECT_FLOAT_EQ(l.x2, l.x1);
    }
    if (l.x1 == l.x2) {
      EXPECT_FALSE(std::min(l.y1, l.y2) < water->y && water->y < std::max(l.y1, l.y2));
    }
  }
  EXPECT_EQ(marks, 2);
}

// The comparison of a person's tests: one bar per test in each row, in the series' colours,
// each against its own test's allowance, with a legend.
TEST(ChartLayout, OneBarPerTestInEachRow) {
  IntakeChart chart;
  chart.series = {"03-25-1992", "09-30-1992"};
  chart.rows = {{"CALCIUM", "MILLIGRAMS", {{300, 800.0f}, {1500, 1200.0f}}}};
  const ChartDrawing d = layoutChart(chart, kHeading, kArea);
  // Two legend swatches, then the two bars.
  ASSERT_EQ(d.rects.size(), 4u);
  const ChartRect& first = d.rects[2];
  const ChartRect& second = d.rects[3];
  EXPECT_TRUE(sameColour(first.colour, kSeriesColours[0]));
  EXPECT_TRUE(sameColour(second.colour, kSeriesColours[1]));
  EXPECT_FLOAT_EQ(second.width, first.width * 125 / 37.5f);
  EXPECT_LT(second.y + second.height, first.y + 0.01f);  // the later test below the earlier
  EXPECT_TRUE(textOf(d, "03-25-1992"));
  EXPECT_TRUE(textOf(d, "38 %"));
  EXPECT_TRUE(textOf(d, "125 %"));
}

}  // namespace
}  // namespace vt::printing
