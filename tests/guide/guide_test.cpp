// The documentation viewer through the automation settings: the output choice, the six screen
// pages, the hard-copy question and the printed pages.
#include <gtest/gtest.h>

#include <map>

#include "tests/support/scenario.h"

namespace vt::testing {
namespace {

// First and last document line of each screen page; line 23 is shown on none.
struct Page {
  int first;
  int last;
};
const Page kPages[] = {{1, 22}, {24, 44}, {45, 48}, {49, 69}, {70, 83}, {84, 96}};

// Lines that stand where the pages put them: a page's first line, and its last line with text.
const std::map<int, std::string> kKnownLines = {
    {1, "                         WELCOME TO VANTIRO (TM)!"},
    {22, "folders TEMPSTOR and VANTDATA, and tells you where it put them."},
    {24, "     The menu of vantiro offers these choices; type the number shown beside"},
    {43, "you backed them up to another folder, retrieve them from there first."},
    {45, "     The answer files hold personal health answers, and VANTDATA grows with"},
    {48, "again whenever you want to review it."},
    {49, "     The suite relies on a few programs of the operating system.  Building"},
    {68, "Otherwise start the suite with  make run  in the source folder."},
    {70, "     We welcome your questions and suggestions.  To reach the VANTIRO"},
    {82, "     Thank you for using VANTIRO."},
    {84, "                                DISCLAIMER"},
    {96, "own risk."},
};

void expectChoiceScreen(const Snapshot& shot) {
  EXPECT_EQ(shot.kind, "key");
  EXPECT_EQ(shot.at(5), "    1.  Print documentation to screen.");
  EXPECT_EQ(shot.at(7), "    2.  Print documentation on printer.");
  EXPECT_EQ(shot.at(10), "    Which of the above would you prefer?");
  EXPECT_EQ(shot.at(1), "");
}

// The six page screens that follow the choice screen: each page's lines from row 1, empty rows
// to row 22, the key text at row 23. Returns the lines shown, by line number.
std::map<int, std::string> expectScreenPages(const RunResult& r) {
  std::map<int, std::string> shown;
  EXPECT_GE(r.screens.size(), 7u);
  for (size_t p = 0; p < std::size(kPages) && p + 1 < r.screens.size(); ++p) {
    const Snapshot& shot = r.screens[p + 1];
    const auto [first, last] = kPages[p];
    for (int n = first; n <= last; ++n) shown[n] = shot.at(n - first + 1);
    for (int row = last - first + 2; row <= 22; ++row) EXPECT_EQ(shot.at(row), "") << row;
    EXPECT_EQ(shot.at(23), "Press any key to continue.");
    EXPECT_EQ(shot.row, 24);
  }
  for (const auto& [n, text] : kKnownLines) EXPECT_EQ(shown[n], text) << "line " << n;
  return shown;
}

// Two pages of 66 lines: five empty lines, 48 document lines behind three blanks (line 23 too,
// though it is never shown), seven empty lines, the page number after 38 blanks, five empty lines.
void expectPrintedCopy(const std::vector<std::string>& printed,
                       const std::map<int, std::string>& shown) {
  ASSERT_EQ(printed.size(), 132u);
  for (size_t page = 0; page < 2; ++page) {
    const size_t top = page * 66;
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(printed[top + i], "");
    for (size_t k = 1; k <= 48; ++k) {
      const int n = static_cast<int>(page * 48 + k);
      EXPECT_EQ(printed[top + 4 + k], "   " + (n == 23 ? "" : shown.at(n))) << "line " << n;
    }
    for (size_t i = 53; i < 60; ++i) EXPECT_EQ(printed[top + i], "");
    EXPECT_EQ(printed[top + 60], std::string(38, ' ') + std::to_string(page + 1));
    for (size_t i = 61; i < 66; ++i) EXPECT_EQ(printed[top + i], "");
  }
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
  // The same copy as after the screen pages.
  Scenario paged;
  ASSERT_EQ(paged.run("guide", "1      y").status, 0);
  EXPECT_EQ(s.printedLines(), paged.printedLines());
}

TEST(GuideScenario, ScreenPagesThenNoHardCopy) {
  Scenario s;
  RunResult r = s.run("guide", "1abcdefn");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_EQ(r.screens.size(), 9u);  // choice, six pages, the question, the end
  expectChoiceScreen(r.screens[0]);
  expectScreenPages(r);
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
    const std::vector<std::string> printed = s.printedLines();
    expectPrintedCopy(printed, expectScreenPages(r));
    ASSERT_EQ(printed.size(), 132u);
    EXPECT_EQ(printed[5], "                            WELCOME TO VANTIRO (TM)!");
    EXPECT_EQ(printed[27], "   ");
    EXPECT_EQ(printed[60], std::string(38, ' ') + "1");
    EXPECT_EQ(printed[71],
              "        The suite relies on a few programs of the operating system.  Building");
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
}  // namespace vt::testing
