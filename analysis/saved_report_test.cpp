/*
 * Checks the saved report files first as lists in memory and then through a write and read on
 * disk. The first test fixes suffixes, order and line counts; the second fixes which nutrient line
 * each saved amount returns to, then stores a report under a temporary drive B and reads it back.
 */
#include "analysis/saved_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "common/data_store.h"
#include "common/keyboard.h"

namespace vt::analysis {
namespace {

// Entry 0 stays empty and each other entry carries its own index, so a shift by one shows in the
// text.
std::vector<std::string> someRecommendationLines() {
  std::vector<std::string> lines(26);
  for (size_t i = 1; i < lines.size(); ++i) lines[i] = "line " + std::to_string(i);
  return lines;
}

TEST(SavedReport, FilesInTheirOrderAndLayout) {
  SupplementTable table;
  table.set(Amount::kVitaminA, 10000);
  table.set(Amount::kThiamine, 1.5f);
  // Zinc is set so that its absence can be seen: P4 must still have 18 lines.
  table.set(Amount::kZinc, 30);
  std::vector<ReportFile> files =
      savedReportFiles({" One.", " Two."}, someRecommendationLines(), table);
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files[0].suffix, "P1");
  EXPECT_EQ(files[0].lines, (std::vector<std::string>{" One.", " Two."}));
  EXPECT_EQ(files[1].suffix, "P3");
  EXPECT_EQ(files[1].lines, (std::vector<std::string>{" 2 "}));
  EXPECT_EQ(files[2].suffix, "P2");
  ASSERT_EQ(files[2].lines.size(), 22u);
  // Index 21 holds entry 22 because the unused entry 0 is not saved.
  EXPECT_EQ(files[2].lines[21], "line 22");
  EXPECT_EQ(files[3].suffix, "P4");
  ASSERT_EQ(files[3].lines.size(), 18u);
  EXPECT_EQ(files[3].lines[0], " 10000 ");
  // Thiamine is fifth in the recommendation layout, hence index 4.
  EXPECT_EQ(files[3].lines[4], " 1.5 ");
}

// P4's amounts go back to the nutrient-file lines that carry them: vitamin A 23, vitamin C 16,
// ..., betaine 10; thiamine and riboflavin to their later lines 25 and 20.
TEST(SavedReport, AmountsReadBackByTheirNutrientLines) {
  // Indexed by position in P4: thiamine, at index 4, must give 25 and not 1.
  const int expectedLines[kSavedAmounts] = {23, 16, 22, 5, 25, 20, 6, 9,  13,
                                            14, 19, 17, 4, 21, 11, 3, 18, 10};
  for (int i = 0; i < kSavedAmounts; ++i)
    EXPECT_EQ(supplementLineOf(kRecommendationLayout[i].amount), expectedLines[i])
        << kRecommendationLayout[i].name;

  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("saved_report_" + std::to_string(::getpid()));
  fs::create_directories(dir / "VANTDATA");
  {
    RunSettings settings;
    settings.drives['B'] = dir.string();
    vt::Run run(settings, ErrorHandling::kNone,
                std::make_unique<Keyboard>(std::make_unique<MemorySource>("")), false);
    SupplementTable table;
    table.set(Amount::kThiamine, 3000);
    table.set(Amount::kBetaineHcl, 600);
    // The second line is empty on purpose; it must be counted in P3 and come back from P1.
    for (const ReportFile& f :
         savedReportFiles({"*VITAMIN C:  x", ""}, someRecommendationLines(), table))
      run.writeLines(answerPath("B:", "12345678.9", f.suffix), f.lines);
    const SavedReport saved = readSavedReport(run, "B:", "12345678.9");
    ASSERT_TRUE(saved.organisedLines && saved.supplementLines);
    EXPECT_EQ(*saved.organisedLines, (std::vector<std::string>{"*VITAMIN C:  x", ""}));
    const std::vector<std::optional<float>>& amounts = *saved.supplementLines;
    EXPECT_EQ(amounts[24], 3000.0f);
    EXPECT_EQ(amounts[9], 600.0f);
    EXPECT_EQ(amounts[0], std::nullopt);   // the earlier thiamine line is not kept
    EXPECT_EQ(amounts[23], std::nullopt);  // zinc is not saved
    // Nothing was saved under this stem, so the lines are unset and no error is raised.
    EXPECT_EQ(readSavedReport(run, "B:", "98765432.1").organisedLines, std::nullopt);
  }
  // The block above has ended, so the Run is destroyed before its directory is removed.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vt::analysis
