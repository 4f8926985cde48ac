// Whole tests of the archive through the menu driver: every test is kept over time, two tests
// of one number never mix, and the stored tests are listed, reviewed, retrieved and backed up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/archive/archive_support.h"

namespace vt::testing::archive_test {
namespace {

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
        sqlRows(one, "SELECT count(*) FROM entry_file WHERE entry_id = 1 AND from_scratch = 0")[0],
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

}  // namespace
}  // namespace vt::testing::archive_test
