/*
 * Prints runs of empty lines and form feeds into PrintedPages and compares the line count of each
 * page that results, then checks that a chart splits the text before it from the text after it.
 */
#include "printing/printed_pages.h"

#include <gtest/gtest.h>

namespace vt::printing {
namespace {

// Prints `lines` empty lines, then a form feed when `feed` is set.
struct Step {
  int lines;
  bool feed;
};

std::vector<size_t> pageLengths(const PrintedPages& pages) {
  std::vector<size_t> lengths;
  for (const PrintedPage& page : pages.pages()) lengths.push_back(page.lines.size());
  return lengths;
}

TEST(PrintedPages, PagesEndAtAFormFeedOrAfterSixtySixLines) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<size_t> pages;
  };
  const Case cases[] = {
      {"nothing printed", {}, {}},
      {"a form feed alone", {{0, true}}, {}},
      {"one short page", {{10, false}}, {10}},
      {"pages ended by form feeds", {{62, true}, {61, true}}, {62, 61}},
      {"two full pages without form feeds (the guide)", {{132, false}}, {66, 66}},
      {"a long run goes on at the top of the next page", {{65, false}, {61, true}}, {66, 60}},
      {"a form feed after a full page adds no empty page", {{66, true}, {3, false}}, {66, 3}},
      {"two form feeds add no empty page", {{5, true}, {0, true}, {1, false}}, {5, 1}},
  };
  for (const Case& c : cases) {
    PrintedPages pages;
    // A step's lines come before its feed, and steps without a feed run together: {65, false},
    // {61, true} prints 126 lines in a row, so the second step's first line fills page one to 66
    // and its other 60 go to page two.
    for (const Step& step : c.steps) {
      for (int i = 0; i < step.lines; ++i) pages.line("");
      if (step.feed) pages.formFeed();
    }
    EXPECT_EQ(pageLengths(pages), c.pages) << c.what;
  }
}

TEST(PrintedPages, AChartTakesAPageOfItsOwn) {
  PrintedPages pages;
  pages.line("TABLE");
  IntakeChart chart;
  chart.title = "CHART";
  pages.chart(chart);
  // No form feed is printed here: the chart itself must have closed its page, or this line would
  // join it.
  pages.line("AFTER");
  ASSERT_EQ(pages.pages().size(), 3u);
  EXPECT_EQ(pages.pages()[0].lines, std::vector<std::string>{"TABLE"});
  ASSERT_TRUE(pages.pages()[1].chart);
  EXPECT_EQ(pages.pages()[1].chart->title, "CHART");
  EXPECT_TRUE(pages.pages()[1].lines.empty());
  EXPECT_EQ(pages.pages()[2].lines, std::vector<std::string>{"AFTER"});
  pages.clear();
  EXPECT_TRUE(pages.empty());
}

}  // namespace
}  // namespace vt::printing
