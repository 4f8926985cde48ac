/*
 * Runs the hand-off functions against real files in a temporary directory. The fixture builds the
 * directory tree and a Run whose drives B and C both point at it; the tests then either write
 * through the production code and inspect the bytes, or plant files by hand and read them. Files
 * cut short on purpose must raise a FatalError that names the file by its drive path, not by its
 * place under the temporary root.
 */
#include "analysis/handoff.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/answer_files.h"

namespace fs = std::filesystem;

namespace vt::analysis {
namespace {

struct HandOffTest : ::testing::Test {
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // files.
    root = fs::temp_directory_path() /
           ("handoff-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run with the same process id may have left.
    fs::remove_all(root);
    fs::create_directories(root / "TEMPSTOR");
    fs::create_directories(root / "VANTDATA");
    RunSettings s;
    s.drives['C'] = root.string();
    s.drives['B'] = root.string();
    s.pauseMicros = 0;
    s.printer = (root / "printer.txt").string();
    run = std::make_unique<vt::Run>(s, ErrorHandling::kNone,
                                    std::make_unique<Keyboard>(std::make_unique<MemorySource>("")),
                                    false);
  }
  void TearDown() override { fs::remove_all(root); }
  // Replaces the whole file, and an empty list leaves a file of zero bytes. Binary mode keeps each
  // line end exactly as the two characters written here.
  void put(const std::string& rel, const std::vector<std::string>& lines) {
    std::ofstream out(root / rel, std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
  }
  // Returns the raw bytes, line ends included, so the tests can compare the exact layout on disk.
  std::string slurp(const std::string& rel) {
    std::ifstream in(root / rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A test's answer files, written by the symptom programs' writers.
  void putAnswerFiles() {
    AnswerLists lists;
    lists.answers[1] = "Smith, John";
    lists.answers[2] = "123456789";
    lists.answers[3] = "M";
    lists.answers[7] = "  4";
    // Quotes and a comma inside one answer would split it if the reader took comma-separated
    // fields instead of whole lines.
    lists.answers[51] = "\"quoted\", kept";
    lists.answers[135] = "3";
    // One pass per answer block, each writing its own range of positions, so together the blocks
    // supply the files loadAnswers reads.
    for (const AnswerBlock& block : kAnswerBlocks)
      writeAnswerFiles(*run, "B:", "12345678.9", block.digit, lists, block.first, block.last,
                       ClosingRecord{});
  }
  fs::path root;
  std::unique_ptr<vt::Run> run;
};

TEST_F(HandOffTest, AnswersAreWholeLinesWithLeadingBlanksRemoved) {
  putAnswerFiles();
  Answers a = loadAnswers(*run, "B:", "12345678.9");
  EXPECT_EQ(a.text(1), "Smith, John");
  EXPECT_EQ(a.text(2), "123456789");  // no shift after the comma
  EXPECT_EQ(a.text(3), "M");
  EXPECT_EQ(a.text(7), "4");
  EXPECT_EQ(a.value(7), 4);
  EXPECT_EQ(a.text(51), "\"quoted\", kept");
  EXPECT_EQ(a.text(135), "3");
  EXPECT_EQ(a.text(136), "");
}

TEST_F(HandOffTest, AShortAnswerFileEndsTheRunNamingIt) {
  putAnswerFiles();
  // Overwrites one complete file with 49 lines while the others stay complete, so the error can
  // only come from this one.
  put("VANTDATA/12345678.9A2", std::vector<std::string>(49, "2"));
  try {
    loadAnswers(*run, "B:", "12345678.9");
    FAIL() << "no error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.number, kErrPastEnd);
    EXPECT_EQ(e.file, "B:VANTDATA\\12345678.9A2");
  }
  // Restores the shortened A2 file first; otherwise it would still be short when the D3 file is
  // tested.
  putAnswerFiles();
  put("VANTDATA/12345678.9D3", {" 12.5 ", "", ""});
  try {
    loadAnswers(*run, "B:", "12345678.9");
    FAIL() << "no error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.file, "B:VANTDATA\\12345678.9D3");
  }
}

TEST_F(HandOffTest, HandOffFilesRoundTripWithCommasKept) {
  Report report;
  report.append("*VITAMIN C:  Smith, John does not indicate a vitamin C deficiency.");
  // An empty line is still a report line: it counts towards the 3 in the count file and is stored
  // as a bare line end.
  report.append("");
  report.append("a, b, \"c\"");
  SupplementTable table;
  table.set(Amount::kVitaminC, 20000);
  table.set(Amount::kThiamine, 300);
  writeHandOff(*run, "C:", kInterimCountFile, report, table);
  EXPECT_EQ(slurp("TEMPSTOR/count)"), " 3 \r\n");
  EXPECT_EQ(slurp("TEMPSTOR/strfile"),
            "*VITAMIN C:  Smith, John does not indicate a vitamin C deficiency.\r\n\r\n"
            "a, b, \"c\"\r\n");
  std::string nutrient = " 300 \r\n";  // thiamine, line 1
  for (int line = 2; line <= 15; ++line) nutrient += " 0 \r\n";
  nutrient += " 20000 \r\n";  // vitamin C, line 16
  for (int line = 17; line <= 24; ++line) nutrient += " 0 \r\n";
  EXPECT_EQ(slurp("TEMPSTOR/nutrient"), nutrient + " 300 \r\n");  // thiamine again
  // Only the first 3 lines of strfile are wanted, and the comma and quotes in the last must come
  // back unchanged.
  EXPECT_EQ(readReport(*run, "C:", kInterimCountFile).reportLines, report.reportLines);
  EXPECT_EQ(readSupplementTable(*run, "C:"), table);
}

TEST_F(HandOffTest, AnEmptyReportLeavesAnEmptyStrfileAndZeroAmounts) {
  writeHandOff(*run, "C:", kInterimCountFile, Report{}, SupplementTable{});
  EXPECT_EQ(slurp("TEMPSTOR/count)"), " 0 \r\n");
  EXPECT_EQ(slurp("TEMPSTOR/strfile"), "");
  std::string zeros;
  for (int i = 0; i < 25; ++i) zeros += " 0 \r\n";
  EXPECT_EQ(slurp("TEMPSTOR/nutrient"), zeros);
  EXPECT_EQ(readReport(*run, "C:", kInterimCountFile).reportLineCount(), 0);
}

TEST_F(HandOffTest, ACountBeyondTheStoredLinesEndsTheRunNamingStrfile) {
  // The count promises 4 lines but strfile has 2, so the error must name strfile and not the count
  // file.
  put("TEMPSTOR/count", {" 4 "});
  put("TEMPSTOR/strfile", {"one", "two"});
  try {
    readReport(*run, "C:", kFinalCountFile);
    FAIL() << "no error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.number, kErrPastEnd);
    EXPECT_EQ(e.file, "C:tempstor\\strfile");
  }
  // A negative count is read as 0, so the two lines still in strfile are not returned.
  put("TEMPSTOR/count", {"-2"});
  EXPECT_EQ(readReport(*run, "C:", kFinalCountFile).reportLineCount(), 0);
  // With no first line there is no count to read, and the failure comes before strfile is reached.
  put("TEMPSTOR/count", {});
  try {
    readReport(*run, "C:", kFinalCountFile);
    FAIL() << "no error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.file, "C:tempstor\\count");
  }
}

TEST_F(HandOffTest, ShortNutrientFileEndsTheRunNamingIt) {
  // One line fewer than the 25 the table needs.
  put("TEMPSTOR/nutrient", std::vector<std::string>(24, " 1 "));
  try {
    readSupplementTable(*run, "C:");
    FAIL() << "no error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.number, kErrPastEnd);
    EXPECT_EQ(e.file, "C:tempstor\\nutrient");
  }
}

}  // namespace
}  // namespace vt::analysis
