// What a person reads when a program stops: the report of an error names the file as the suite
// does, then where it is on this machine and, where the cause is plain, what it means; what
// came from a file reaches standard error with its control characters made visible.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace {

using vt::testing::RunResult;
using vt::testing::Scenario;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Runs a program in an installation prepared as given; the program is to end with an error.
RunResult failedRun(Scenario& s, const std::function<void(Scenario&)>& prepare,
                    const char* program) {
  prepare(s);
  RunResult r = s.run(program, "");
  EXPECT_EQ(r.status, 1);
  return r;
}

// The scratch files that name the test under way and send its report to the screen.
void testUnderWay(Scenario& s, const std::string& idNumber) {
  s.write("TEMPSTOR/SSN", {idNumber});
  s.write("TEMPSTOR/xprntcod", {"1"});
}

TEST(ErrorReport, NamesTheRealPathAndThePlainCause) {
  struct Case {
    const char* label;
    std::function<void(Scenario&)> prepare;
    const char* program;
    std::string first;  // the first line, as the suite always wrote it
    std::string file;   // the path below the folder of the scenario ("" for no such line)
    std::string hint;   // "" for no hint
  };
  const Case cases[] = {
      {"not an installation",
       [](Scenario& s) {
         for (const char* name : {"xcolor", "xdisk", "TEMPSTOR", "VANTDATA"}) s.remove(name);
       },
       "reporter", "File not found (error 53): xdisk", "xdisk",
       "this folder is not a VANTIRO installation (no xcolor)"},
      {"a food-only test under way", [](Scenario& s) { testUnderWay(s, "987654321"); }, "reporter",
       "File not found (error 53): C:vantdata\\98765432.1A1", "VANTDATA/98765432.1A1",
       "the test under way has no symptom answers"},
      {"no VANTDATA",
       [](Scenario& s) {
         testUnderWay(s, "987654321");
         s.remove("VANTDATA");
       },
       "reporter", "Path not found (error 76): C:vantdata\\98765432.1A1", "vantdata/98765432.1A1",
       "this installation has no VANTDATA folder (the stored tests)"},
      {"no TEMPSTOR", [](Scenario& s) { s.remove("TEMPSTOR"); }, "nutritab",
       "Path not found (error 76): TEMPSTOR\\SSN", "TEMPSTOR/SSN",
       "this installation has no TEMPSTOR folder (the test under way)"},
      {"a missing intake file, no plain cause",
       [](Scenario& s) { s.write("TEMPSTOR/SSN", {"987654321"}); }, "nutricalc",
       "File not found (error 53): VANTDATA\\98765432.1G", "VANTDATA/98765432.1G", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario s;
    RunResult r = failedRun(s, c.prepare, c.program);
    std::vector<std::string> expected{c.first};
    if (!c.file.empty()) expected.push_back("  file: " + s.dir() + "/" + c.file);
    if (!c.hint.empty()) expected.push_back("  hint: " + c.hint);
    EXPECT_EQ(linesOf(r.errorOutput), expected) << r.errorOutput;
    // The screen shows the same lines, the first where the program stood.
    const int first = r.last().row - static_cast<int>(expected.size());
    ASSERT_GE(first, 1);
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(r.last().at(first + static_cast<int>(i)), expected[i]);
  }
}

TEST(ErrorReport, ALineTooLongForTheScreenIsOnStandardErrorOnly) {
  // Drive C is a folder whose path fills more rows than the screen has left below the report.
  Scenario s;
  std::string drive = s.dir();
  for (int i = 0; i < 28; ++i) drive += "/" + std::string(70, 'd');
  RunResult r = s.run("reporter", "", {{"VANTIRO_DRIVE_C", drive}});
  EXPECT_EQ(r.status, 1);
  const std::string first = "Path not found (error 76): C:tempstor\\xprntcod";
  const std::string hint = "  hint: this installation has no TEMPSTOR folder (the test under way)";
  EXPECT_EQ(linesOf(r.errorOutput),
            (std::vector<std::string>{first, "  file: " + drive + "/tempstor/xprntcod", hint}));
  const int row = r.last().row - 2;
  ASSERT_GE(row, 1);
  EXPECT_EQ(r.last().at(row), first);
  EXPECT_EQ(r.last().at(row + 1), hint);
}

// A planted file whose bytes would retitle and clear the terminal of whoever reads the message.
TEST(SafeMessages, ControlCharactersFromFilesAreShownAsEscapes) {
  const std::string planted = "\x1b]2;PWNED\x07\x1b[2J";
  const std::string shown = "\\x1b]2;PWNED\\x07\\x1b[2J";
  struct Case {
    const char* label;
    std::function<void(Scenario&)> plant;
    const char* program;
    std::string message;  // what standard error says, planted bytes made visible
  };
  const Case cases[] = {
      {"a damaged day count",
       [&](Scenario& s) {
         s.write("TEMPSTOR/SSN", {"123456789"});
         s.write("VANTDATA/12345678.9G", {planted});
       },
       "nutricalc", "nutricalc: VANTDATA\\12345678.9G: \"" + shown + "\" is not a count"},
      {"an identification number that names no file",
       [&](Scenario& s) { testUnderWay(s, planted); }, "reporter",
       "Bad file name or number (error 52): "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario s;
    RunResult r = failedRun(s, c.plant, c.program);
    EXPECT_NE(r.errorOutput.find(c.message), std::string::npos) << r.errorOutput;
    EXPECT_NE(r.errorOutput.find(shown), std::string::npos) << r.errorOutput;
    for (char ch : r.errorOutput)
      ASSERT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 32) << r.errorOutput;
  }
}

}  // namespace
