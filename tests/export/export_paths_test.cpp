// Where the export writes and what it refuses: owner-only files and no temporary left behind, an
// existing path replaced only when forced and only by its own kind, a full disk that leaves the
// path as it was, the tests a number and a date choose, a wrong command line, and the menu.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/export/export_support.h"

namespace fs = std::filesystem;

namespace vt::testing::export_test {
namespace {

// Reads the permission bits of a path. The struct starts zeroed, so a path that stat cannot find
// gives 0, which matches neither 0600 nor 0700 and fails the comparison.
mode_t modeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  // The mask drops the file type and keeps the rest: a regular file's 0100600 becomes 0600.
  return st.st_mode & 07777;
}

// The names in a folder that begin with `prefix` (a temporary of the export would).
Lines namesLike(const std::string& dir, const std::string& prefix) {
  Lines names;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().starts_with(prefix))
      names.push_back(e.path().filename().string());
  // A directory iterator promises no order, so the names are sorted before they are compared with
  // a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(ExportScenario, FilesAreOwnerOnlyAndNoTemporaryStays) {
  for (const Format& f : kFormats) ASSERT_EQ(exportAs(f.name, f.path).status, 0) << f.name;
  EXPECT_EQ(modeOf(s.path("out")), 0700u);
  for (const auto& e : fs::directory_iterator(s.path("out")))
    EXPECT_EQ(modeOf(e.path().string()), 0600u) << e.path();
  EXPECT_EQ(modeOf(s.path("out.json")), 0600u);
  EXPECT_EQ(modeOf(s.path("out.db")), 0600u);
  // The exact list also catches a leftover whose name merely extends a target, such as a suffix
  // after out.json; the next check looks for hidden names with a leading dot.
  EXPECT_EQ(namesLike(s.dir(), "out"), (Lines{"out", "out.db", "out.json"}));
  EXPECT_EQ(namesLike(s.dir(), ".out"), Lines{});
}

// Runs a table of exports over paths prepared beforehand: a plain file, a folder that no export
// made, and the folder of a real CSV export.
TEST_F(ExportScenario, AnExistingPathIsReplacedOnlyWhenForcedAndOnlyByItsKind) {
  s.write("kept.json", {"mine"});
  s.write("notes/letter.txt", {"mine"});
  ASSERT_EQ(exportAs("csv", "out").status, 0);
  struct Case {
    const char* format;
    const char* path;
    bool force;
    int status;
    const char* says;  // on standard error, or standard output when it succeeds
  };
  // The rows share one folder and run in order. The refusals for kept.json and out must come
  // before the forced rows that replace them, or they would no longer test the prepared content. A
  // forced JSON export may replace any file, even one holding "mine", while a forced CSV export
  // wants a folder of an earlier export.
  const Case cases[] = {
      {"json", "kept.json", false, 1, "kept.json exists already (--force replaces it)"},
      {"csv", "out", false, 1, "out exists already (--force replaces it)"},
      {"csv", "notes", true, 1, "notes is not a folder of an earlier export; it is not replaced"},
      {"csv", "kept.json", true, 1, "kept.json is not a folder of an earlier export"},
      {"sqlite", "notes", true, 1, "notes is not a file; it is not replaced"},
      {"csv", "out", true, 0, "2 tests exported to"},
      {"json", "kept.json", true, 0, "2 tests exported to"},
      {"json", "no/such/folder/x.json", false, 1, "there is no folder"},
      {"csv", "VANTDATA/out", false, 1, "the export does not go into VANTDATA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.path);
    // Taken afresh for each row, and left empty for paths other than kept.json, so the comparison
    // below runs just for refused exports to that file.
    const std::string before = c.path == std::string("kept.json") ? s.readRaw("kept.json") : "";
    RunResult r = exportAs(c.format, c.path, c.force ? Lines{"--force"} : Lines{});
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE((c.status == 0 ? r.output : r.errorOutput).find(c.says), std::string::npos)
        << r.output << r.errorOutput;
    if (c.status != 0 && !before.empty()) {
      EXPECT_EQ(s.readRaw("kept.json"), before);
    }
  }
  EXPECT_EQ(s.read("notes/letter.txt"), Lines{"mine"});
  // The last successful row turned kept.json from the line "mine" into a real export, which must
  // read back with both tests.
  EXPECT_EQ(readBack("json", s.path("kept.json")).rows.at("tests"), 2);
  for (const char* temporary : {".kept", ".notes", ".out", ".no"})
    EXPECT_EQ(namesLike(s.dir(), temporary), Lines{});
}

// The database is written through the archive's file layer, which can be made to fail.
TEST_F(ExportScenario, AFullDiskLeavesThePathAsItWas) {
  ASSERT_EQ(exportAs("sqlite", "out.db").status, 0);  // and every test is recorded
  const std::string before = s.readRaw("out.db");
  // Set after the first export, so that one succeeds and leaves a complete database whose bytes
  // the failed run must preserve.
  s.env["VANTIRO_FAULT"] = "write:2:61";
  RunResult r = exportAs("sqlite", "out.db", {"--force"});
  EXPECT_EQ(r.status, 1);
  // Position 0 means the message opens the error output, with nothing printed ahead of it.
  EXPECT_EQ(r.errorOutput.find("vantiro: cannot write " + s.path("out.db") + ": the disk is full"),
            0u)
      << r.errorOutput;
  EXPECT_EQ(r.output, "");
  EXPECT_EQ(s.readRaw("out.db"), before);
  EXPECT_EQ(namesLike(s.dir(), ".out"), Lines{});
}

// Builds a third entry from a changed food test, then checks which entries each pair of options
// selects by reading the names back.
TEST_F(ExportScenario, TheNumberAndTheDateChooseTheTests) {
  ASSERT_EQ(exportAs("csv", "first").status, 0);    // entry 2 is recorded as it was
  s.write("VANTDATA/" + kFoodStem + "CH", {"3 "});  // changed: a second entry of the number
  // Must follow the write above, which gives the file a new change time. Entry 3 is then dated
  // 1993-04-01, while the recorded entry 2 keeps 1992-06-01.
  setTaken("1993-04-01");
  struct Case {
    std::vector<std::string> options;
    std::map<int, std::string> names;
    const char* says;
  };
  // The date given to --since is included: 1993-04-01 picks entry 3, taken that very day, and
  // leaves out entry 2. The last two rows choose nothing, which still ends with status 0 and a
  // message of its own.
  const Case cases[] = {
      {{"--number", "987654321"}, {{2, kName}, {3, kName}}, "2 tests exported to"},
      {{"--number", "987654321", "--since", "1993-04-01"}, {{3, kName}}, "1 test exported to"},
      {{"--since", "1992-03-25"}, {{1, "SAM ROE"}, {2, kName}, {3, kName}}, "3 tests exported"},
      {{"--number", "111111111"}, {}, "no archived test of 111111111 was found: "},
      {{"--since", "2100-01-01"}, {}, "no archived test taken since 2100-01-01 was found: "},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A new folder for each row, pick1 to pick5, so no row needs --force or sees the files of
    // another.
    const std::string path = "pick" + std::to_string(++n);
    SCOPED_TRACE(path);
    RunResult r = exportAs("csv", path, c.options);
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    EXPECT_EQ(r.output.find(c.says), 0u) << r.output;
    const ReadBack back = readBack("csv", s.path(path));
    EXPECT_EQ(back.names, c.names);
    EXPECT_EQ(back.bad, Lines{});
  }
  // pick4 belongs to the fourth row, the unknown number. An empty choice still writes the tables
  // with their header line, ended by CR LF; a row inserted before it would shift this name.
  EXPECT_EQ(s.readRaw("pick4/tests.csv"),
            "entry,number,name,sex,birth_date,taken,choice,finished,allowance_set\r\n");
  EXPECT_EQ(s.readRaw("pick4/answers.csv"), "entry,position,text,value\r\n");
}

TEST_F(ExportScenario, AWrongCommandLineIsRefused) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  // Status 1 is for a complete command line with an unacceptable value, here a format or month 13.
  // Status 2 with the usage text is for a wrong shape: a missing --out, an unknown option, an
  // option without its value, or surplus arguments.
  const Case cases[] = {
      {{"export", "--format", "xml", "--out", "x"},
       1,
       "vantiro: the format is csv, json or sqlite, not 'xml'"},
      {{"export", "--format", "csv", "--out", "x", "--since", "1993-13-01"},
       1,
       "vantiro: a date is written yyyy-mm-dd, not '1993-13-01'"},
      {{"export", "--format", "csv"}, 2, "usage: vantiro"},
      {{"export", "--format", "csv", "--out", "x", "--colour"}, 2, "usage: vantiro"},
      {{"export", "--format", "csv", "--out", "x", "--number"}, 2, "usage: vantiro"},
      {{"export", "--format", "csv", "--out", "x", s.dir(), "more"}, 2, "usage: vantiro"},
  };
  for (const Case& c : cases) {
    // Called directly because exportAs supplies --format and --out itself, and some rows need them
    // missing.
    RunResult r = s.runWith("vantiro", c.args);
    EXPECT_EQ(r.status, c.status) << c.says;
    EXPECT_EQ(r.errorOutput.find(c.says), 0u) << r.errorOutput;
  }
  EXPECT_FALSE(s.exists("x"));
}

TEST_F(ExportScenario, TheMenuExportsForAPersonOrForAll) {
  RunResult one = driver("11\r1\rmenu-out\r987654321\r 8\r");
  EXPECT_GE(one.find("1. CSV files in a new folder (for a spreadsheet)"), 0);
  EXPECT_GE(one.find("1 test exported to " + s.path("menu-out") + " (csv)."), 0);
  // The number typed at the menu limits the export to entry 2; entry 1 belongs to someone else.
  EXPECT_EQ(readBack("csv", s.path("menu-out")).names, (std::map<int, std::string>{{2, kName}}));
  // The same folder again, for all: replaced only after a yes.
  RunResult all = driver("11\r1\rmenu-out\rN\r 11\r1\rmenu-out\rY\r\r 8\r");
  // Comes from the first round, answered N. The second round answers Y and then leaves the number
  // empty, which chooses all tests.
  EXPECT_GE(all.find("Nothing was exported."), 0);
  EXPECT_GE(all.find("2 tests exported to " + s.path("menu-out") + " (csv)."), 0);
  // Two rows show that the folder was really replaced, since the first export had put one test
  // there.
  EXPECT_EQ(readBack("csv", s.path("menu-out")).rows.at("tests"), 2);
  RunResult json = driver("11\r2\rmenu.json\r\r 8\r");
  EXPECT_GE(json.find("2 tests exported to " + s.path("menu.json") + " (json)."), 0);
}

}  // namespace
}  // namespace vt::testing::export_test
