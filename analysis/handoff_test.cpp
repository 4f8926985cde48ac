#include "analysis/handoff.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace vt::analysis {
namespace {

struct HandOffTest : ::testing::Test {
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("handoff-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
  void put(const std::string& rel, const std::vector<std::string>& lines) {
    std::ofstream out(root / rel, std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
  }
  std::string slurp(const std::string& rel) {
    std::ifstream in(root / rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void putAnswerFiles(int a2Lines) {
    std::vector<std::string> a1(50, "1"), a2(static_cast<size_t>(a2Lines), "2"), a3(35, "3");
    a1[0] = "Smith, John";
    a1[2] = "M";
    a1[6] = "  4";
    a2[0] = "\"quoted\", kept";
    put("VANTDATA/12345678.9A1", a1);
    put("VANTDATA/12345678.9A2", a2);
    put("VANTDATA/12345678.9A3", a3);
    put("VANTDATA/12345678.9D3", {" 12.5 ", "", "", "", "03-25-1992"});
  }
  fs::path root;
  std::unique_ptr<vt::Run> run;
};

TEST_F(HandOffTest, AnswersAreWholeLinesWithLeadingBlanksRemoved) {
  putAnswerFiles(50);
  Answers a = loadAnswers(*run, "B:", "12345678.9");
  EXPECT_EQ(a.text(1), "Smith, John");
  EXPECT_EQ(a.text(2), "1");  // no shift after the comma
  EXPECT_EQ(a.text(3), "M");
  EXPECT_EQ(a.text(7), "4");
  EXPECT_EQ(a.text(51), "\"quoted\", kept");
  EXPECT_EQ(a.text(100), "2");
  EXPECT_EQ(a.text(135), "3");
  EXPECT_EQ(a.text(136), "");
}

TEST_F(HandOffTest, AShortAnswerFileEndsTheRunNamingIt) {
  putAnswerFiles(49);
  try {
    loadAnswers(*run, "B:", "12345678.9");
    FAIL() << "no error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.number, kErrPastEnd);
    EXPECT_EQ(e.file, "B:VANTDATA\\12345678.9A2");
  }
  putAnswerFiles(50);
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
  put("TEMPSTOR/count", {" 4 "});
  put("TEMPSTOR/strfile", {"one", "two"});
  try {
    readReport(*run, "C:", kFinalCountFile);
    FAIL() << "no error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.number, kErrPastEnd);
    EXPECT_EQ(e.file, "C:tempstor\\strfile");
  }
  put("TEMPSTOR/count", {"-2"});
  EXPECT_EQ(readReport(*run, "C:", kFinalCountFile).reportLineCount(), 0);
  put("TEMPSTOR/count", {});
  try {
    readReport(*run, "C:", kFinalCountFile);
    FAIL() << "no error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.file, "C:tempstor\\count");
  }
}

TEST_F(HandOffTest, ShortNutrientFileEndsTheRunNamingIt) {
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
