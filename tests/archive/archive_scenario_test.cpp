// Whole tests of the archive through the menu driver and its commands: every test is kept over
// time, two tests of one number never mix, and the archive's faults never cost a test's files.
// The archive is read back with the sqlite3 command, as a counsellor's script would.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "tests/support/driver_scenario.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/scenario.h"
#include "tests/support/tmux.h"
#include "tests/support/whole_test_keys.h"

namespace fs = std::filesystem;

namespace vt::testing {
namespace {

using Lines = std::vector<std::string>;

// A test of each kind for a person, the report on the screen. `stored`: the number holds an
// earlier test, so a key goes to the notice that says whose test stays in the history.
std::string symptomTest(const std::string& name, bool stored = false) {
  return "1\r" + symptom1Keys(Person{.name = name, .sex = "M"}, "2") + (stored ? " " : "") +
         symptom2QuestionKeys() + answered("N") + symptom3Keys("M", "46") + "1\r" +
         pagesThenLeave();
}
std::string foodTest(const std::string& name, bool stored = false) {
  return "1\r" + foodOnlySetUpKeys(Person{.name = name, .sex = "F"}, "30\rN\rN\r1\rN\r") +
         (stored ? " " : "") + emptyIntakeKeys() + "1\r" + pagesThenLeave();
}
std::string bothTest(const std::string& name, bool stored = false) {
  return "1\r" + symptom1Keys(Person{.name = name, .sex = "M"}, "1") + (stored ? " " : "") +
         symptom2QuestionKeys() + answered("N") + symptom3Keys("M", "46") + emptyIntakeKeys() +
         "1\r" + std::string(300, '\r') + "1\r" + pagesThenLeave();
}

// The rows of a query of an installation's vantiro.db, columns joined with "|".
Lines sqlOf(Scenario& s, const std::string& query) {
  s.writeRaw(".query", query + ";\n");
  const std::string command =
      "sqlite3 -batch '" + s.path("vantiro.db") + "' < '" + s.path(".query") + "' 2>&1";
  Lines rows;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    std::string out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
      rows.push_back(out.substr(start, end - start));
  }
  return rows;
}

// The names of the files of the test 123456789 in a folder of a scenario, sorted by suffix.
Lines testFilesOf(Scenario& s, const std::string& folder) {
  Lines names;
  for (const auto& e : fs::directory_iterator(s.path(folder))) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("12345678.9")) names.push_back(name.substr(10));
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct ArchiveScenario : DriverScenario {
  Lines sql(const std::string& query) { return sqlOf(s, query); }
  Lines testFiles(const std::string& folder) { return testFilesOf(s, folder); }
  RunResult command(const std::vector<std::string>& args) { return s.runWith("vantiro", args); }
  std::string backup() { return s.dir() + "/backup"; }
};

bool hasLine(const RunResult& r, const std::string& text) {
  return r.find(text) >= 0;
}

TEST_F(ArchiveScenario, TwoTestsOfOneNumberOnTwoDatesAreBothKept) {
  driver(symptomTest("PAT DOE"));
  s.env["VANTIRO_DATE"] = "04-01-1993";
  RunResult second = driver(symptomTest("SAM ROE", true));
  EXPECT_TRUE(hasLine(second,
                      "123456789 held PAT DOE's test of 03-25-1992; it stays in the "
                      "history."));
  EXPECT_EQ(sql("SELECT id_number, name, taken, choice, finished, report_source FROM entry "
                "ORDER BY id"),
            (Lines{"123456789|PAT DOE|1992-03-25|2|1|P1", "123456789|SAM ROE|1993-04-01|2|1|P1"}));
  EXPECT_EQ(sql("SELECT count(*) FROM answer WHERE entry_id = 1"), Lines{"135"});
  EXPECT_EQ(sql("SELECT text FROM answer WHERE entry_id = 2 AND position = 1"), Lines{"SAM ROE"});
  EXPECT_EQ(sql("SELECT count(*) FROM supplement WHERE entry_id = 2 AND amount IS NOT NULL"),
            Lines{"25"});
  EXPECT_EQ(sql("SELECT name FROM entry_file WHERE entry_id = 2 AND from_scratch = 1 ORDER BY "
                "name"),
            (Lines{"tempstor\\count", "tempstor\\nutrient", "tempstor\\strfile"}));

  // The review's list holds the stored test, the newest; the report is its own.
  s.remove("printer.txt");
  RunResult review = driver("3\r1\r2\r" + pagesThenLeave());
  EXPECT_TRUE(hasLine(review, "SAM ROE"));
  EXPECT_TRUE(hasLine(review, "The review of 123456789 is complete."));
  const std::string printed = s.printed();
  EXPECT_NE(printed.find("DAILY SUPPLEMENT RECOMMENDATIONS FOR SAM ROE"), std::string::npos);
  EXPECT_EQ(printed.find("PAT DOE"), std::string::npos);
  // The review wrote the saved report again: no new entry at the next start.
  command({"list"});
  EXPECT_EQ(sql("SELECT count(*) FROM entry"), Lines{"2"});
}

// A second test of a number leaves none of the first test's files in VANTDATA, whatever the
// two choices; the first test's files are in the archive.
TEST_F(ArchiveScenario, NoFileOfTheEarlierTestIsLeftUnderTheNumber) {
  struct Case {
    const char* what;
    std::string (*first)(const std::string&, bool);
    std::string (*second)(const std::string&, bool);
    Lines left;  // the files of the number after the second test
  };
  const Case cases[] = {
      {"both, then symptoms",
       bothTest,
       symptomTest,
       {"A1", "A2", "A3", "A5", "B1", "B2", "B3", "C1", "C2", "C3", "CH", "D1", "D2", "D3", "P1",
        "P2", "P3", "P4"}},
      {"symptoms, then food",
       symptomTest,
       foodTest,
       {"CH", "E1", "F1", "FQ", "G", "H", "L", "M", "N"}},
      {"food, then symptoms",
       foodTest,
       symptomTest,
       {"A1", "A2", "A3", "A5", "B1", "B2", "B3", "C1", "C2", "C3", "CH", "D1", "D2", "D3", "P1",
        "P2", "P3", "P4"}},
  };
  for (const Case& c : cases) {
    Scenario one;
    one.env["VANTIRO_HOME"] = one.dir();
    ASSERT_EQ(one.run("vantiro", c.first("PAT DOE", false)).status, 0) << c.what;
    const Lines firstFiles = testFilesOf(one, "VANTDATA");
    RunResult r = one.run("vantiro", c.second("SAM ROE", true));
    ASSERT_EQ(r.status, 0) << c.what << r.errorOutput;
    EXPECT_EQ(testFilesOf(one, "VANTDATA"), c.left) << c.what;
    EXPECT_GE(r.find("The test is complete."), 0) << c.what;
    EXPECT_LT(r.find("DAILY NUTRIENT INTAKE FROM FOOD FOR PAT DOE"), 0) << c.what;
    // The first test is whole in the archive.
    RunResult list = one.runWith("vantiro", {"list"});
    EXPECT_EQ(list.output, "2\t123456789\t1992-03-25\tSAM ROE\t" +
                               std::string(c.second == foodTest ? "3" : "2") +
                               "\tfinished\n1\t123456789\t1992-03-25\tPAT DOE\t" +
                               std::string(c.first == foodTest   ? "3"
                                           : c.first == bothTest ? "1"
                                                                 : "2") +
                               "\tfinished\n")
        << c.what;
    EXPECT_EQ(
        sqlOf(one, "SELECT count(*) FROM entry_file WHERE entry_id = 1 AND from_scratch = 0")[0],
        std::to_string(firstFiles.size()))
        << c.what;
  }
}

// Twelve tests a page, newest first; a line is picked by its number on any page.
TEST_F(ArchiveScenario, ListsArePagedAndPickedByLine) {
  driver(symptomTest("PAT DOE"));
  for (int n = 1; n <= 12; ++n) {
    const std::string stem = "1000000" + std::to_string(n % 10) + "." + std::to_string(n / 10);
    for (const std::string& suffix : testFiles("VANTDATA"))
      s.writeRaw("VANTDATA/" + stem + suffix, s.readRaw(answerFile(suffix)));
  }
  RunResult r = driver("3\rN\r13\r1\r" + pagesThenLeave());
  const int first = r.find("Page 1 of 2: N for the next page, P for the one before.");
  ASSERT_GE(first, 0);
  EXPECT_TRUE(r.screens[static_cast<size_t>(first)].contains(
      "12. 100000001  PAT DOE                  03-25-1992  symptoms"))
      << r.screens[static_cast<size_t>(first)].text();
  const int second = r.find("Page 2 of 2", first);
  ASSERT_GT(second, first);
  EXPECT_TRUE(r.screens[static_cast<size_t>(second)].contains("13. 123456789  PAT DOE"));
  EXPECT_TRUE(hasLine(r, "The review of 123456789 is complete."));
}

// A test stopped part way (the printer is off when the report is printed) is kept as stopped.
TEST_F(ArchiveScenario, AStoppedTestIsKeptAsStopped) {
  s.env["VANTIRO_FAULT"] = "print:1:25";
  std::string keys = symptomTest("PAT DOE");
  keys.replace(keys.rfind("1\r" + pagesThenLeave()), std::string::npos, "2\r \r8\r");
  driver(keys);
  EXPECT_EQ(command({"list"}).output, "1\t123456789\t1992-03-25\tPAT DOE\t2\tstopped\n");
  EXPECT_EQ(sql("SELECT report_source, count(*) FROM entry JOIN supplement ON entry_id = id"),
            Lines{"strfile|25"});
}

// The review offers what the stored choice says the test holds, not what files lie beside it.
TEST_F(ArchiveScenario, ReviewFollowsTheStoredChoice) {
  Scenario food;
  food.env["VANTIRO_HOME"] = food.dir();
  ASSERT_EQ(food.run("vantiro", foodTest("PAT DOE")).status, 0);
  driver(symptomTest("PAT DOE"));
  // Files of a food intake under the symptom test's number, as an older driver left them.
  for (const char* suffix : {"E1", "F1", "G", "N", "H", "L", "M"})
    s.writeRaw(answerFile(suffix), food.readRaw(answerFile(suffix)));
  s.remove("printer.txt");
  RunResult r = driver("3\r123456789\r2\r" + pagesThenLeave());
  EXPECT_TRUE(hasLine(r, "The review of 123456789 is complete."));
  EXPECT_EQ(r.find("the dietary analysis on the screen"), -1);
  EXPECT_EQ(s.printed().find("DAILY NUTRIENT INTAKE"), std::string::npos);
  EXPECT_NE(s.printed().find("DAILY SUPPLEMENT RECOMMENDATIONS"), std::string::npos);

  // And a food-only test with symptom files beside it gets no symptom report.
  for (const char* suffix : {"A1", "A2", "A3", "D3"})
    food.writeRaw(answerFile(suffix), s.readRaw(answerFile(suffix)));
  food.remove("printer.txt");
  RunResult f = food.run("vantiro", "3\r123456789\r2\r" + pagesThenLeave());
  EXPECT_EQ(f.find("the analysis report on the screen"), -1);
  EXPECT_NE(food.printed().find("DAILY NUTRIENT INTAKE"), std::string::npos);
  EXPECT_EQ(food.printed().find("DAILY SUPPLEMENT RECOMMENDATIONS"), std::string::npos);
}

TEST_F(ArchiveScenario, RetrieveAsksBeforeReplacingAndReplacesTheWholeSet) {
  driver(symptomTest("PAT DOE"));
  s.writeRaw("backup/.keep", "");
  driver("5\r123456789\r" + backup() + "\rN\r \r8\r");
  const Lines backedUp = testFiles("backup");
  s.env["VANTIRO_DATE"] = "04-01-1993";
  driver(foodTest("SAM ROE", true));

  // The folder's tests are listed; N keeps the stored test.
  RunResult no = driver("4\r" + backup() + "\r1\rN\r \r8\r");
  EXPECT_TRUE(hasLine(no, "123456789  PAT DOE"));
  EXPECT_TRUE(hasLine(no, "The installation holds SAM ROE's test of 04-01-1993 under 123456789."));
  EXPECT_TRUE(hasLine(no, "The stored test of 123456789 was kept."));
  EXPECT_TRUE(s.exists(answerFile("FQ")));

  RunResult yes = driver("4\r" + backup() + "\r123456789\rY\r \r8\r");
  EXPECT_TRUE(hasLine(yes, "file(s) of test 123456789 were retrieved."));
  EXPECT_EQ(testFiles("VANTDATA"), backedUp);  // no file of the replaced set remains
  for (const std::string& suffix : backedUp)
    EXPECT_EQ(s.readRaw(answerFile(suffix)), s.readRaw("backup/12345678.9" + suffix)) << suffix;
  // Both tests stay in the archive, each once.
  EXPECT_EQ(sql("SELECT name, choice FROM entry ORDER BY id"), (Lines{"PAT DOE|2", "SAM ROE|3"}));
  EXPECT_EQ(sql("SELECT e.name FROM vantdata_test v JOIN entry e ON e.id = v.entry_id"),
            Lines{"PAT DOE"});
}

TEST_F(ArchiveScenario, BackupAsksBeforeReplacingABackupAndErasesOnlyAfterComparing) {
  driver(foodTest("PAT DOE"));
  s.writeRaw("backup/.keep", "");
  driver("5\r123456789\r" + backup() + "\rN\r \r8\r");
  s.env["VANTIRO_DATE"] = "04-01-1993";
  driver(symptomTest("SAM ROE", true));

  RunResult no = driver("5\r1\r" + backup() + "\rN\r \r8\r");
  EXPECT_TRUE(hasLine(no, "The folder holds a backup of 123456789: PAT DOE, 03-25-1992."));
  EXPECT_TRUE(hasLine(no, "The backup in the folder was kept; nothing was copied."));
  EXPECT_TRUE(s.exists("backup/12345678.9FQ"));

  RunResult yes = driver("5\r123456789\r" + backup() + "\rY\rY\rN\r \r8\r");
  EXPECT_TRUE(hasLine(yes, "Every copy was compared with its stored file, byte for byte."));
  EXPECT_TRUE(hasLine(yes, "file(s) of test 123456789 were erased."));
  EXPECT_EQ(testFiles("backup"), (Lines{"A1", "A2", "A3", "A5", "B1", "B2", "B3", "C1", "C2", "C3",
                                        "CH", "D1", "D2", "D3", "P1", "P2", "P3", "P4"}));
  EXPECT_TRUE(testFiles("VANTDATA").empty());
  EXPECT_EQ(sql("SELECT count(*) FROM entry"), Lines{"2"});
}

TEST_F(ArchiveScenario, CompareOfThreeTestsOnTheScreenAndPrinted) {
  s.env["VANTIRO_DATE"] = "03-25-1990";
  driver(symptomTest("PAT DOE"));
  s.env["VANTIRO_DATE"] = "03-25-1991";
  driver(bothTest("PAT DOE", true));
  s.env["VANTIRO_DATE"] = "03-25-1992";
  driver(symptomTest("PAT DOE", true));

  RunResult screen = driver("9\r1\r1\r" + pagesThenLeave());
  const std::string dates = "Date taken                 03-25-1990   03-25-1991   03-25-1992";
  EXPECT_TRUE(hasLine(screen, "TESTS OF 123456789  PAT DOE"));
  EXPECT_TRUE(hasLine(screen, dates));
  EXPECT_TRUE(hasLine(screen, "Questionnaires               symptoms         both     symptoms"));
  EXPECT_TRUE(hasLine(screen, "03-25-1991: the same headings"));
  // The intake of the middle test only; its allowances are those of a man of 46.
  EXPECT_TRUE(hasLine(screen, "WATER                               -           NA            -"));
  EXPECT_TRUE(hasLine(screen, "CALCIUM                             -           0%            -"));

  s.remove("printer.txt");
  driver("9\r123456789\r2\r \r8\r");
  const Lines printed = s.printedLines();
  EXPECT_NE(std::find(printed.begin(), printed.end(), dates), printed.end()) << s.printed();
  EXPECT_EQ(printed.back(), "\f");
}

// Each entry keeps the allowances its intake was judged with; the comparison says when two of
// its tests differ there, and a printed comparison to PDF ends with the chart of its tests.
TEST_F(ArchiveScenario, TheAllowancesOfEachTestAreKeptAndComparedAsSuch) {
  s.env["VANTIRO_DATE"] = "03-25-1991";
  driver(bothTest("PAT DOE"));
  s.write("xrda", {"DRI"});
  s.env["VANTIRO_DATE"] = "03-25-1992";
  driver(bothTest("PAT DOE", true));
  EXPECT_EQ(sql("SELECT taken, allowance_set FROM entry ORDER BY id"),
            (Lines{"1991-03-25|1989", "1992-03-25|DRI"}));
  // Vitamin C of a man of 46: 60 mg by the suite's own rules, 90 mg by the reference intakes.
  EXPECT_EQ(sql("SELECT e.allowance_set, i.allowance FROM intake i JOIN entry e ON e.id = "
                "i.entry_id WHERE i.name = 'VITAMIN C' ORDER BY e.id"),
            (Lines{"1989|60.0", "DRI|90.0"}));

  RunResult screen = driver("9\r1\r1\r" + pagesThenLeave());
  EXPECT_TRUE(hasLine(screen, "Allowances                       1989          DRI"));
  EXPECT_TRUE(hasLine(screen, "These tests were judged with different allowances"));

  s.env["VANTIRO_PRINTER"] = s.path("comparison.pdf");
  RunResult printed = driver("9\r1\r2\r \r8\r");
  EXPECT_TRUE(hasLine(printed, "Printed to " + s.path("comparison.pdf")));
  const PageLines pages = pdfTextPages(s.path("comparison.pdf"));
  ASSERT_GE(pages.size(), 2u);
  const std::vector<std::string> words = wordLines(pages.back());
  EXPECT_NE(std::find(words.begin(), words.end(), "TESTS OF 123456789 PAT DOE"), words.end())
      << ::testing::PrintToString(words);
}

// An installation from before the archive: its stored tests are recorded once each at the
// first start, dated by their D1 records, and not again while their files stay as they are.
TEST_F(ArchiveScenario, FirstStartRecordsTheStoredTestsOnce) {
  driver(symptomTest("PAT DOE"));
  Scenario other;
  other.env["VANTIRO_HOME"] = other.dir();
  other.env["VANTIRO_DATE"] = "07-04-1991";
  ASSERT_EQ(other.run("vantiro", foodTest("SAM ROE")).status, 0);
  for (const auto& e : fs::directory_iterator(other.path("VANTDATA")))
    s.writeRaw("VANTDATA/98765432.1" + e.path().filename().string().substr(10),
               other.readRaw("VANTDATA/" + e.path().filename().string()));
  for (const char* end : {"", "-wal", "-shm"}) s.remove(std::string("vantiro.db") + end);

  RunResult list = command({"list"});
  EXPECT_EQ(list.status, 0) << list.errorOutput;
  // A food-only test has no D1: it is dated by its files.
  EXPECT_EQ(list.output, "2\t987654321\t" + sql("SELECT taken FROM entry WHERE id = 2").at(0) +
                             "\tSAM ROE\t3\tfinished\n"
                             "1\t123456789\t1992-03-25\tPAT DOE\t2\tfinished\n");
  // Imported from P1 and P4: the organised lines, and 18 of the 25 amounts.
  EXPECT_EQ(sql("SELECT report_source, (SELECT count(*) FROM supplement WHERE entry_id = 1 AND "
                "amount IS NOT NULL) FROM entry WHERE id = 1"),
            Lines{"P1|18"});
  EXPECT_EQ(sql("SELECT count(*) FROM intake WHERE entry_id = 2 AND allowance IS NOT NULL"),
            Lines{"16"});
  driver("8\r");
  EXPECT_EQ(command({"list"}).output, list.output);

  // A changed file is a new state of that test: recorded at the next start.
  s.writeRaw(answerFile("P3"), " 0 \r\n");
  EXPECT_EQ(sql("SELECT count(*) FROM entry").at(0), "2");
  command({"list"});
  EXPECT_EQ(sql("SELECT count(*) FROM entry"), Lines{"3"});
  EXPECT_EQ(command({"check"}).status, 0);
}

TEST_F(ArchiveScenario, ADamagedDatabaseIsSetAsideAndRebuiltFromVantdata) {
  driver(symptomTest("PAT DOE"));
  for (const char* end : {"-wal", "-shm"}) s.remove(std::string("vantiro.db") + end);
  s.writeRaw("vantiro.db", std::string(4096, '\x7f'));
  RunResult check = command({"check"});
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(std::count(check.errorOutput.begin(), check.errorOutput.end(), '\n'), 1)
      << check.errorOutput;

  RunResult menu = driver("8\r");
  EXPECT_TRUE(
      hasLine(menu, "Damaged archive kept as vantiro.db.damaged-1992-03-25; a new one was made."));
  EXPECT_TRUE(s.exists("vantiro.db.damaged-1992-03-25"));
  EXPECT_EQ(sql("SELECT name, taken FROM entry"), Lines{"PAT DOE|1992-03-25"});
  // Damaged again on the same day: the older copy keeps its name.
  s.writeRaw("vantiro.db", std::string(4096, '\x7f'));
  for (const char* end : {"-wal", "-shm"}) s.remove(std::string("vantiro.db") + end);
  command({"list"});
  EXPECT_TRUE(s.exists("vantiro.db.damaged-1992-03-25-2"));
  EXPECT_EQ(command({"check"}).status, 0);
}

// A full disk under the archive (the archive's first write fails): the test's files stay, the
// menu says so in one line, and the next start records what was missed.
TEST_F(ArchiveScenario, AFullDiskUnderTheArchiveCostsNoTestFile) {
  command({"list"});  // the archive exists, empty
  Scenario other;
  other.env["VANTIRO_HOME"] = other.dir();
  ASSERT_EQ(other.run("vantiro", symptomTest("PAT DOE")).status, 0);
  for (const auto& e : fs::directory_iterator(other.path("VANTDATA")))
    s.writeRaw("VANTDATA/" + e.path().filename().string(),
               other.readRaw("VANTDATA/" + e.path().filename().string()));
  const Lines before = testFiles("VANTDATA");

  RunResult full = s.run("vantiro", "8\r", {{"VANTIRO_FAULT", "write:1:61"}});
  EXPECT_EQ(full.status, 0) << full.errorOutput;
  EXPECT_TRUE(
      hasLine(full, "The archive could not be written: the disk is full; the tests go on."));
  EXPECT_EQ(sql("SELECT count(*) FROM entry"), Lines{"0"});
  EXPECT_EQ(testFiles("VANTDATA"), before);
  for (const std::string& suffix : before)
    EXPECT_EQ(s.readRaw(answerFile(suffix)), other.readRaw(answerFile(suffix))) << suffix;

  RunResult next = command({"list"});
  EXPECT_EQ(next.output, "1\t123456789\t1992-03-25\tPAT DOE\t2\tfinished\n");
}

// A copy of the driver beside the built programs, where `standIns` (program name -> shell
// commands) replace some of them, as VANTIRO_BIN for the run of `keys`; the driver finds its
// programs beside itself.
RunResult runWithStandIns(Scenario& t, const std::map<std::string, std::string>& standIns,
                          const std::string& keys) {
  const char* built = std::getenv("VANTIRO_BIN");
  const fs::path programs = fs::absolute(built ? built : "build/bin");
  const fs::path bin = fs::path(t.dir()) / ".bin";
  fs::create_directories(bin);
  std::error_code ec;
  fs::create_hard_link(programs / "vantiro", bin / "vantiro", ec);
  if (ec) fs::copy_file(programs / "vantiro", bin / "vantiro");
  for (const auto& e : fs::directory_iterator(programs)) {
    const std::string name = e.path().filename().string();
    if (name == "vantiro") continue;
    if (auto it = standIns.find(name); it != standIns.end()) {
      // The real program stays at hand as ".NAME".
      fs::create_symlink(e.path(), bin / ("." + name));
      t.writeRaw(".bin/" + name, "#!/bin/sh\n" + it->second + "\n");
      fs::permissions(bin / name, fs::perms::owner_all);
    } else {
      fs::create_symlink(e.path(), bin / name);
    }
  }
  ::setenv("VANTIRO_BIN", bin.c_str(), 1);
  RunResult r = t.run("vantiro", keys);
  if (built) {
    ::setenv("VANTIRO_BIN", built, 1);
  } else {
    ::unsetenv("VANTIRO_BIN");
  }
  return r;
}

// The test is recorded while its last program (the dietary table) runs. A stand-in for that
// program shows that the record follows what the program leaves: a test file or a hand-off file
// of the analysis it rewrites once the record was made, a failure that stops the test.
TEST_F(ArchiveScenario, TheRecordMadeWhileTheLastProgramRunsIsTheTestAsItEnds) {
  struct Case {
    const char* script;  // the stand-in's shell commands
    const char* file;    // a file of the entry (SQL LIKE) and its bytes then, in hexadecimal
    const char* bytes;
    const char* state;
  };
  const Case cases[] = {
      {"sleep 0.3; printf 'CHANGED\\r\\n' > VANTDATA/p4.new && mv VANTDATA/p4.new "
       "VANTDATA/12345678.9P4",
       "%P4", "4348414E4745440D0A", "finished"},
      {"sleep 0.3; printf ' 7 \\r\\n' > TEMPSTOR/count.new && mv TEMPSTOR/count.new "
       "TEMPSTOR/count",
       "tempstor%count", "2037200D0A", "finished"},
      {"exit 1", nullptr, nullptr, "stopped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Scenario t;
    t.env["VANTIRO_HOME"] = t.dir();
    const RunResult r = runWithStandIns(t, {{"nutritab", c.script}}, bothTest("PAT DOE"));
    EXPECT_EQ(r.status, 0) << r.errorOutput;
    EXPECT_EQ(sqlOf(t, "SELECT count(*) FROM entry"), Lines{"1"});
    EXPECT_EQ(sqlOf(t, "SELECT CASE finished WHEN 1 THEN 'finished' ELSE 'stopped' END FROM entry"),
              Lines{c.state});
    if (c.file) {
      EXPECT_EQ(sqlOf(t, std::string("SELECT hex(bytes) FROM entry_file WHERE name LIKE '") +
                             c.file + "'"),
                Lines{c.bytes});
    }
  }
}

// The driver starts a program on a processor of its choice, and the program then may use every
// processor the driver may: one that works beside the driver (the report) and one the driver
// records the test beside (the dietary table).
TEST_F(ArchiveScenario, EveryProgramMayUseTheProcessorsOfTheDriver) {
  Scenario t;
  t.env["VANTIRO_HOME"] = t.dir();
  const std::string record = "sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/$$/status > ";
  const RunResult r = runWithStandIns(
      t,
      {{"reporter", record + "reporter.cpus; exec \"$(dirname \"$0\")/.reporter\""},
       {"nutritab", record + "nutritab.cpus; exec \"$(dirname \"$0\")/.nutritab\""}},
      bothTest("PAT DOE"));
  EXPECT_EQ(r.status, 0) << r.errorOutput;
  // The driver's are this process's.
  std::string own;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Cpus_allowed_list:", 0) == 0)
      own = line.substr(line.find_first_not_of(" \t", 18));
  EXPECT_EQ(t.read("reporter.cpus"), Lines{own});
  EXPECT_EQ(t.read("nutritab.cpus"), Lines{own});
  EXPECT_EQ(sqlOf(t, "SELECT finished FROM entry"), Lines{"1"});
}

// A second driver in the installation while a test runs offers only what reads stored tests,
// and leaves the first test's scratch files alone; the lock goes with the first driver.
TEST_F(ArchiveScenario, TwoDriversAtOnce) {
  if (!Tmux::available()) GTEST_SKIP() << "tmux is not installed";
  const char* bin = std::getenv("VANTIRO_BIN");
  const std::string vantiro = fs::absolute(std::string(bin ? bin : "build/bin") + "/vantiro");
  auto first = std::make_unique<Tmux>();
  first->type("VANTIRO_PAUSE_US=0 " + vantiro + " " + s.dir());
  first->enter();
  ASSERT_TRUE(first->waitFor("Type the number of your choice")) << first->capture();
  first->type("1");
  first->enter();
  ASSERT_TRUE(first->waitFor("PRESS ANY KEY TO CONTINUE!")) << first->capture();
  const std::string holder = s.read("TEMPSTOR/lock").at(0);

  RunResult second = driver("2\r \r9\r\r8\r");
  EXPECT_TRUE(
      hasLine(second, "A test is under way in this installation (process " + holder + ")."));
  EXPECT_TRUE(hasLine(second, "Whose tests do you want to compare?"));
  EXPECT_EQ(s.read("TEMPSTOR/special"), Lines{"0"});  // not the continued intake's "4"

  first.reset();  // the first driver's terminal goes, and the driver with it
  const int fd = ::open(s.path("TEMPSTOR/lock").c_str(), O_RDWR);
  for (int i = 0; i < 200 && ::flock(fd, LOCK_EX | LOCK_NB) != 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ::flock(fd, LOCK_UN);
  ::close(fd);
  RunResult after = driver("2\r\r8\r");
  EXPECT_FALSE(hasLine(after, "A test is under way"));
  EXPECT_TRUE(hasLine(after, "Which test's food intake do you want to continue?"));
}

TEST_F(ArchiveScenario, CommandLine) {
  driver(symptomTest("PAT DOE"));
  s.writeRaw("a-file", "x");
  struct Case {
    Lines args;
    int status;
    const char* out;  // the start of standard output
    const char* err;  // the start of standard error
  };
  const Case cases[] = {
      {{"--help"}, 0, "usage: vantiro [DIR]", ""},
      {{"--version"}, 0, "vantiro 2.1.0\n", ""},
      {{"--colour"}, 2, "", "usage: vantiro [DIR]"},
      {{"list", s.dir(), "more"}, 2, "", "usage: vantiro [DIR]"},
      {{s.path("a-file")}, 1, "", "vantiro: "},
      {{"restore", "first"}, 1, "", "vantiro: an entry is named by its number"},
      {{"restore", "99"}, 1, "", "vantiro: the archive holds no entry 99\n"},
      {{"check"}, 0, "the archive is sound: 1 entries\n", ""},
      {{"list"}, 0, "1\t123456789\t1992-03-25\tPAT DOE\t2\tfinished\n", ""},
  };
  for (const Case& c : cases) {
    RunResult r = command(c.args);
    EXPECT_EQ(r.status, c.status) << c.args[0];
    EXPECT_TRUE(r.output.starts_with(c.out)) << c.args[0] << ": " << r.output;
    EXPECT_TRUE(r.errorOutput.starts_with(c.err)) << c.args[0] << ": " << r.errorOutput;
    if (c.status == 1) {
      EXPECT_EQ(std::count(r.errorOutput.begin(), r.errorOutput.end(), '\n'), 1) << c.args[0];
    }
  }
  EXPECT_TRUE(fs::is_regular_file(s.path("a-file")));  // nothing was made of it

  // restore puts the entry's files back, and only them.
  const Lines files = testFiles("VANTDATA");
  s.writeRaw(answerFile("FQ"), "stray\r\n");
  s.remove(answerFile("A1"));
  RunResult restored = command({"restore", "1"});
  EXPECT_EQ(restored.status, 0) << restored.errorOutput;
  EXPECT_EQ(testFiles("VANTDATA"), files);
  EXPECT_EQ(sql("SELECT count(*) FROM entry"), Lines{"2"});  // the changed test, recorded first

  // A file that is no longer whole makes the check fail, in one line.
  sql("UPDATE entry_file SET bytes = X'00' WHERE entry_id = 1 AND name LIKE '%A2'");
  RunResult check = command({"check"});
  EXPECT_EQ(check.status, 1);
  EXPECT_TRUE(
      check.errorOutput.starts_with("vantiro: the archive is not sound: entry 1: file "
                                    "12345678.9A2 is not whole"))
      << check.errorOutput;

  // A folder named like a command is taken literally after --.
  RunResult literal = s.runWith("vantiro", {"--", "list"}, "8\r");
  EXPECT_EQ(literal.status, 0) << literal.errorOutput;
  EXPECT_TRUE(fs::is_directory(s.path("list/VANTDATA")));
}

}  // namespace
}  // namespace vt::testing
