// Whole tests of the archive: the comparison of a person's tests and their allowances, the first
// start, a damaged database, the archive's faults (which never cost a test's files), the record
// made while the last program runs, two drivers at once, and the command line.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/archive/archive_support.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/tmux.h"

namespace vt::testing::archive_test {
namespace {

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
    EXPECT_EQ(sqlRows(t, "SELECT count(*) FROM entry"), Lines{"1"});
    EXPECT_EQ(
        sqlRows(t, "SELECT CASE finished WHEN 1 THEN 'finished' ELSE 'stopped' END FROM entry"),
        Lines{c.state});
    if (c.file) {
      EXPECT_EQ(sqlRows(t, std::string("SELECT hex(bytes) FROM entry_file WHERE name LIKE '") +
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
  EXPECT_EQ(sqlRows(t, "SELECT finished FROM entry"), Lines{"1"});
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
}  // namespace vt::testing::archive_test
