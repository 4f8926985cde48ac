// The distributor form through the automation settings: three screen pages, the question and the
// printed page.
#include <gtest/gtest.h>

#include "dealform/form.h"
#include "tests/support/scenario.h"

namespace {

using vt::testing::RunResult;
using vt::testing::Scenario;
using vt::testing::Snapshot;

TEST(DealformScenario, ThreePagesThenNoPrintOnAnyOtherKey) {
  for (const char* no : {"n", "N", "\r", " ", "1"}) {
    Scenario s;
    RunResult r = s.run("dealform", std::string("abc") + no);
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    ASSERT_EQ(r.screens.size(), 5u);  // three pages, the question, the end
    std::vector<std::string> form = vt::dealform::formLines();
    const int pages[][2] = {{1, 17}, {18, 34}, {35, 55}};
    for (size_t p = 0; p < 3; ++p) {
      const Snapshot& shot = r.screens[p];
      int first = pages[p][0], last = pages[p][1];
      for (int n = first; n <= last; ++n)
        EXPECT_EQ(shot.at(n - first + 1), form[static_cast<size_t>(n)]) << "page " << p + 1;
      EXPECT_EQ(shot.at(last - first + 2), "Press any key to continue.");
      EXPECT_EQ(shot.at(last - first + 3), "");
    }
    EXPECT_EQ(r.screens[0].at(6), form[6]);
    const Snapshot& question = r.screens[3];
    EXPECT_EQ(question.at(10), "    Do you want a printed copy of this form (Y/N)?");
    EXPECT_EQ(question.text().find_first_not_of("\n "), question.text().find("Do you"));
    EXPECT_EQ(s.printed(), "") << "key " << int(no[0]);
  }
}

TEST(DealformScenario, PrintsOnePageOf66IndentedLines) {
  for (const char* yes : {"Y", "y"}) {
    Scenario s;
    RunResult r = s.run("dealform", std::string("   ") + yes);
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    std::vector<std::string> form = vt::dealform::formLines();
    std::string expected;
    for (int n = 1; n <= 66; ++n) expected += "       " + form[static_cast<size_t>(n)] + "\r\n";
    EXPECT_EQ(s.printed(), expected);
  }
}

TEST(DealformScenario, PrinterThatFailsEndsWithTheErrorReport) {
  Scenario s;
  RunResult r = s.run("dealform", "   y", {{"VANTIRO_FAULT", "print:10:25"}});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errorOutput.find("25"), std::string::npos) << r.errorOutput;
}

}  // namespace
