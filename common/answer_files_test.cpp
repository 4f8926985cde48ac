/*
 * Runs the answer file functions against a real directory and compares both the exact bytes on
 * disk and the values read back. The fixture gives each test its own root with a VANTDATA
 * directory and maps drive C to it, so a name under "C:" lands where put and slurp work directly.
 * Tests either write through the program's functions and inspect the bytes, or place files by hand
 * and read them through the functions. Short files are tried both through runProgramWith, which
 * yields a status and a report, and by catching the error itself.
 */
#include "common/answer_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/data_store.h"

namespace fs = std::filesystem;

namespace vt {
namespace {

const std::string kStem = "12345678.9";

struct AnswerFilesTest : ::testing::Test {
  void SetUp() override {
    // The process id and test name keep parallel runs and different tests out of each other's
    // directories.
    root = fs::temp_directory_path() /
           ("answer-files-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id may have left, since old files could
    // hide a missing write.
    fs::remove_all(root);
    fs::create_directories(root / "VANTDATA");
  }
  void TearDown() override { fs::remove_all(root); }
  // Drive C points at the fixture's root and the pauses are set to zero, so tests neither touch
  // real data nor wait. Each call builds a fresh run over the same files.
  std::unique_ptr<vt::Run> make(ErrorHandling handling = ErrorHandling::kNone) {
    RunSettings s;
    s.drives['C'] = root.string();
    s.pauseMicros = 0;
    s.printer = (root / "printer.txt").string();
    return std::make_unique<vt::Run>(
        s, handling, std::make_unique<Keyboard>(std::make_unique<MemorySource>("kk")), false);
  }
  // Binary mode keeps the CR LF endings exactly as written here; an empty list makes an empty
  // file.
  void put(const std::string& suffix, const std::vector<std::string>& lines) {
    std::ofstream out(root / "VANTDATA" / (kStem + suffix), std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
  }
  // Returns the raw bytes, line endings included. A file that cannot be opened gives an empty
  // string, so a missing file shows up as a mismatch.
  std::string slurp(const std::string& suffix) {
    std::ifstream in(root / "VANTDATA" / (kStem + suffix), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A complete test: A1 with a name that holds a comma and an indented answer, A2, A3, D3.
  void putTest() {
    std::vector<std::string> a1(50, "1"), a2(50, "2"), a3(35, "3");
    a1[0] = "Smith, John";
    a1[6] = "  4";
    a2[0] = "\"quoted\", kept";
    a3[34] = "Y";
    put("A1", a1);
    put("A2", a2);
    put("A3", a3);
    put("D3", {" 12.5 ", "", "", "", "03-25-1992"});
  }
  fs::path root;
};

// The blocks must join without gaps or overlaps and end at the last position: 50 + 50 + 35 = 135.
TEST(AnswerBlocks, ThePositionsOfTheThreeSymptomPrograms) {
  ASSERT_EQ(std::size(kAnswerBlocks), 3u);
  EXPECT_EQ(kAnswerBlocks[0].digit, '1');
  EXPECT_EQ(kAnswerBlocks[0].first, 1);
  EXPECT_EQ(kAnswerBlocks[0].lineCount(), 50);
  EXPECT_EQ(kAnswerBlocks[1].digit, '2');
  EXPECT_EQ(kAnswerBlocks[1].first, 51);
  EXPECT_EQ(kAnswerBlocks[1].lineCount(), 50);
  EXPECT_EQ(kAnswerBlocks[2].digit, '3');
  EXPECT_EQ(kAnswerBlocks[2].first, 101);
  EXPECT_EQ(kAnswerBlocks[2].last, kAnswerPositions);
  EXPECT_EQ(kAnswerBlocks[2].lineCount(), 35);
}

TEST_F(AnswerFilesTest, ListsAndClosingRecordGoUnderTheProgramsSuffixes) {
  AnswerLists lists;
  lists.answers[51] = "Y";
  lists.answers[100] = "3";
  lists.answerTimes[51] = 1.5f;
  lists.confirmTimes[100] = 20000;
  auto run = make();
  writeAnswerFiles(*run, "C:", kStem, '2', lists, 51, 100,
                   ClosingRecord{312.5f, "", "", "", "03-25-1992"});
  // Fifty lines in all: position 51, then 48 unanswered positions as empty lines, then position
  // 100. Unanswered positions still take a line, or later ones would shift.
  std::string a2 = "Y\r\n";
  for (int i = 0; i < 48; ++i) a2 += "\r\n";
  EXPECT_EQ(slurp("A2"), a2 + "3\r\n");
  std::string b2 = " 1.5 \r\n";
  for (int i = 0; i < 49; ++i) b2 += " 0 \r\n";
  EXPECT_EQ(slurp("B2"), b2);
  // Only position 100 has a confirmation time, so the line before it shows the default 0.
  EXPECT_TRUE(slurp("C2").ends_with(" 0 \r\n 20000 \r\n"));
  // The three empty texts keep their lines, which leaves the date on line five.
  EXPECT_EQ(slurp("D2"), " 312.5 \r\n\r\n\r\n\r\n03-25-1992\r\n");
}

TEST_F(AnswerFilesTest, AnswersAreWholeLinesWithLeadingBlanksRemoved) {
  putTest();
  auto run = make();
  const std::vector<std::string> a = readAnswers(*run, "C:", kStem);
  ASSERT_EQ(a.size(), 136u);
  EXPECT_EQ(a[0], "");
  EXPECT_EQ(a[1], "Smith, John");
  EXPECT_EQ(a[2], "1");  // no shift after the comma
  EXPECT_EQ(a[7], "4");
  EXPECT_EQ(a[50], "1");
  EXPECT_EQ(a[51], "\"quoted\", kept");
  EXPECT_EQ(a[100], "2");
  EXPECT_EQ(a[101], "3");
  EXPECT_EQ(a[135], "Y");
}

// A test stopped after the first symptom program: its one block and closing record read back.
TEST_F(AnswerFilesTest, OneBlockAndItsClosingRecordReadBackAsWritten) {
  AnswerLists lists;
  lists.answers[1] = "PAT DOE";
  lists.answers[50] = "N";
  auto run = make();
  writeAnswerFiles(*run, "C:", kStem, '1', lists, 1, 50,
                   ClosingRecord{12.5f, "1", "maker", "1.6", "03-25-1992"});
  // Starts empty on purpose: the read has to enlarge it to 136 elements before storing anything.
  std::vector<std::string> answers;
  readAnswerBlock(*run, "C:", kStem, kAnswerBlocks[0], answers);
  ASSERT_EQ(answers.size(), 136u);
  EXPECT_EQ(answers[1], "PAT DOE");
  EXPECT_EQ(answers[50], "N");
  EXPECT_EQ(answers[51], "");
  const ClosingRecord d1 = readClosingRecord(*run, "C:", kStem, '1');
  // Comparing lines() covers all five fields at once.
  EXPECT_EQ(d1.lines(), (ClosingRecord{12.5f, "1", "maker", "1.6", "03-25-1992"}.lines()));
}

// A file that ends too early ends the program with the platform's report naming it (in the
// caller's letter case), also under an error handler that would retry or restart: the file
// would be just as short on a retry.
TEST_F(AnswerFilesTest, AFileThatEndsEarlyEndsTheProgramWhateverTheHandler) {
  const struct {
    const char* suffix;
    // One line less than each file needs, except A2, which is left entirely empty.
    size_t lines;
  } cases[] = {{"A1", 49}, {"A2", 0}, {"A3", 34}, {"D3", 4}};
  for (const auto& c : cases) {
    for (ErrorHandling handling : {ErrorHandling::kNone, ErrorHandling::kStandard}) {
      SCOPED_TRACE(c.suffix);
      // Restores the complete test each round, so that the file cut short next is the only one at
      // fault.
      putTest();
      put(c.suffix, std::vector<std::string>(c.lines, "1"));
      auto run = make(handling);
      ::testing::internal::CaptureStderr();
      // The directory is given in lower case although it was created in upper case; the files must
      // still be found, and the report must repeat the caller's spelling.
      int status =
          runProgramWith(*run, [](vt::Run& r) { readAnswers(r, "C:", kStem, "vantdata"); });
      const std::string report =
          "Input past end of file (error 62): C:vantdata\\" + kStem + c.suffix;
      const std::string err = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(err.substr(0, err.find('\n')), report);
      EXPECT_EQ(status, 1);
      // No handler message, no restart: the report is all the screen shows.
      EXPECT_EQ(run->screen().rowText(1), report);
    }
  }
}

TEST_F(AnswerFilesTest, SupplementModeAndExactAmounts) {
  auto run = make();
  writeSupplementMode(*run, "C:", kStem, "1");
  EXPECT_EQ(slurp("A5"), "1\r\n");
  // Reads with the lower-case directory what was written under the upper-case default.
  EXPECT_EQ(readSupplementMode(*run, "C:", kStem, "vantdata"), "1");
  writeSupplementMode(*run, "C:", kStem, "");
  EXPECT_EQ(readSupplementMode(*run, "C:", kStem), "");

  std::vector<std::string> amounts(30, "0");
  amounts[9] = "500";
  amounts[21] = "  30 years";
  writeExactAmounts(*run, "C:", kStem, amounts);
  EXPECT_TRUE(slurp("A4").starts_with("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n500\r\n"));
  // The amount was written with two leading blanks; reading removes them but keeps the blank
  // inside the text, so the expected value changes before the comparison.
  amounts[21] = "30 years";
  EXPECT_EQ(readExactAmounts(*run, "C:", kStem), amounts);

  // Lines beyond the thirty are no amounts; fewer than thirty end the program.
  put("A4", std::vector<std::string>(31, "7"));
  EXPECT_EQ(readExactAmounts(*run, "C:", kStem), std::vector<std::string>(30, "7"));
  put("A4", std::vector<std::string>(29, "7"));
  // Called without runProgramWith, so the error reaches the test and its number and file name can
  // be checked directly.
  try {
    readExactAmounts(*run, "C:", kStem);
    FAIL() << "no error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.number, kErrPastEnd);
    EXPECT_EQ(e.file, "C:VANTDATA\\" + kStem + "A4");
  }
}

}  // namespace
}  // namespace vt
