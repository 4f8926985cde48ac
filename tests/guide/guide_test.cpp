// The documentation viewer through the automation settings: the output choice, the six screen
// pages, the hard-copy question and the printed pages.
#include "guide/guide.h"

#include <gtest/gtest.h>

#include <sstream>

#include "guide/document.h"
#include "tests/support/scenario.h"

namespace {

using vt::testing::RunResult;
using vt::testing::Scenario;
using vt::testing::Snapshot;

std::vector<std::string> printedLines(const Scenario& s) {
  std::vector<std::string> lines;
  std::string raw = s.printed();
  size_t start = 0;
  for (size_t end; (end = raw.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(raw.substr(start, end - start));
  EXPECT_EQ(start, raw.size()) << "printer output ends without CR LF";
  return lines;
}

void expectChoiceScreen(const Snapshot& shot) {
  EXPECT_EQ(shot.kind, "key");
  EXPECT_EQ(shot.at(5), "    1.  Print documentation to screen.");
  EXPECT_EQ(shot.at(7), "    2.  Print documentation on printer.");
  EXPECT_EQ(shot.at(10), "    Which of the above would you prefer?");
  EXPECT_EQ(shot.at(1), "");
}

TEST(GuideScenario, ChoiceScreenRepeatsUntilOneOrTwo) {
  Scenario s;
  // "3", a letter, Enter, an escape, "0" and "." are refused; "2" prints.
  RunResult r = s.run("guide",
                      "3a\r\x1b"
                      "0.2");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_EQ(r.screens.size(), 8u);  // seven choice screens and the end
  for (size_t i = 0; i < 7; ++i) expectChoiceScreen(r.screens[i]);
  EXPECT_EQ(printedLines(s), vt::guide::printedDocument());
}

TEST(GuideScenario, ScreenPagesThenNoHardCopy) {
  Scenario s;
  RunResult r = s.run("guide", "1abcdefn");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_EQ(r.screens.size(), 9u);  // choice, six pages, the question, the end
  const std::vector<std::pair<int, int>> pages = {{1, 22},  {24, 44}, {45, 48},
                                                  {49, 69}, {70, 83}, {84, 96}};
  for (size_t p = 0; p < pages.size(); ++p) {
    const Snapshot& shot = r.screens[p + 1];
    auto [first, last] = pages[p];
    for (int n = first; n <= last; ++n)
      EXPECT_EQ(shot.at(n - first + 1), vt::guide::documentLine(n)) << "page " << p + 1;
    for (int row = last - first + 2; row <= 22; ++row) EXPECT_EQ(shot.at(row), "");
    EXPECT_EQ(shot.at(23), "Press any key to continue.");
    EXPECT_EQ(shot.row, 24);
  }
  EXPECT_EQ(r.screens[1].at(1), "                         WELCOME TO VANTIRO (TM)!");
  const Snapshot& question = r.screens[7];
  EXPECT_EQ(question.at(5), "    If you would now like to have a hard copy of this document file,");
  EXPECT_EQ(question.at(6), "    type Y.  If not, type any other key.");
  EXPECT_EQ(question.at(1), "");
  EXPECT_EQ(s.printed(), "");
}

TEST(GuideScenario, HardCopyAfterTheScreenPages) {
  for (const char* yes : {"Y", "y"}) {
    Scenario s;
    RunResult r = s.run("guide", std::string("1      ") + yes);
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    std::vector<std::string> printed = printedLines(s);
    ASSERT_EQ(printed.size(), 132u);
    EXPECT_EQ(printed[5], "                            WELCOME TO VANTIRO (TM)!");
    EXPECT_EQ(printed[27], "   ");
    EXPECT_EQ(printed[60], std::string(38, ' ') + "1");
    EXPECT_EQ(printed[71], "   " + vt::guide::documentLine(49));
    EXPECT_EQ(printed[126], std::string(38, ' ') + "2");
    EXPECT_EQ(printed.back(), "");
    EXPECT_EQ(s.printed().find('\f'), std::string::npos);
  }
}

TEST(GuideScenario, PrinterThatFailsEndsWithTheErrorReport) {
  Scenario s;
  RunResult r = s.run("guide", "2", {{"VANTIRO_FAULT", "print:3:25"}});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errorOutput.find("25"), std::string::npos) << r.errorOutput;
}

}  // namespace
