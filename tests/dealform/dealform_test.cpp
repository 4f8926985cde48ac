// The distributor form through the automation settings: three screen pages, the question and the
// printed page.
#include <gtest/gtest.h>

#include "tests/support/scenario.h"

namespace vt::testing {
namespace {

// First and last form line of each screen page; the key text stands on the row after the last.
const int kPages[][2] = {{1, 17}, {18, 34}, {35, 55}};

// Form lines 1 to 55 as the three pages show them (index 0 unused).
std::vector<std::string> shownForm(const RunResult& r) {
  std::vector<std::string> form(56);
  for (size_t p = 0; p < 3; ++p) {
    const Snapshot& shot = r.screens.at(p);
    const int first = kPages[p][0], last = kPages[p][1];
    for (int n = first; n <= last; ++n) form[static_cast<size_t>(n)] = shot.at(n - first + 1);
    EXPECT_EQ(shot.at(last - first + 2), "Press any key to continue.") << "page " << p + 1;
    EXPECT_EQ(shot.at(last - first + 3), "") << "page " << p + 1;
  }
  return form;
}

TEST(DealformScenario, ThreePagesThenNoPrintOnAnyOtherKey) {
  for (const char* no : {"n", "N", "\r", " ", "1"}) {
    Scenario s;
    RunResult r = s.run("dealform", std::string("abc") + no);
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    ASSERT_EQ(r.screens.size(), 5u);  // three pages, the question, the end
    const std::vector<std::string> form = shownForm(r);
    for (size_t n = 1; n <= 5; ++n) EXPECT_EQ(form[n], "") << "line " << n;
    EXPECT_EQ(form[6], "             VANTIRO DISTRIBUTOR AGREEMENT APPLICATION FORM");
    EXPECT_EQ(form[17], "Name of applicant:     _____________________________________________");
    EXPECT_EQ(form[18], "");
    EXPECT_EQ(form[34], "     sold before the notice stay with their buyers.");
    EXPECT_EQ(form[54], "agreement, and its control number is the one to quote when you write.");
    EXPECT_EQ(form[55], "");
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
    // The lines shown, then the bottom margin that is never shown, each behind seven blanks.
    std::vector<std::string> form = shownForm(r);
    form.resize(67);
    std::string expected;
    for (size_t n = 1; n <= 66; ++n) expected += "       " + form[n] + "\r\n";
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
}  // namespace vt::testing
