/*
 * Checks how an allowance set is chosen from a text value or from a file of the installation, and
 * how the two heading lines of a print are cleaned, cut and defaulted. The tests that need files
 * each work in a directory of their own and remove it at the end. EXPECT rather than ASSERT is
 * used, so a failed comparison does not skip that cleanup.
 */
#include "common/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/scenario.h"

namespace fs = std::filesystem;

namespace vt {
namespace {

TEST(AllowanceSetting, OnlyDriInAnyCaseNamesTheReferenceIntakes) {
  // What stands before the comma decides: "DRI,1989" gives kDri, "1989,DRI" gives k1989. Blanks
  // and a carriage return around the word do not count, but the word must match whole, so "DRIS"
  // and "D RI" fall back to k1989.
  const std::pair<const char*, AllowanceSet> cases[] = {
      {"DRI", AllowanceSet::kDri},     {"dri", AllowanceSet::kDri},
      {"  Dri  ", AllowanceSet::kDri}, {"DRI,1989", AllowanceSet::kDri},
      {"DRI\r", AllowanceSet::kDri},   {"1989", AllowanceSet::k1989},
      {"", AllowanceSet::k1989},       {"DRIS", AllowanceSet::k1989},
      {"D RI", AllowanceSet::k1989},   {"1989,DRI", AllowanceSet::k1989},
  };
  for (const auto& [value, set] : cases) EXPECT_EQ(allowanceSetNamed(value), set) << value;
  EXPECT_EQ(allowanceSetNamed(allowanceSetValue(AllowanceSet::kDri)), AllowanceSet::kDri);
  EXPECT_EQ(allowanceSetNamed(allowanceSetValue(AllowanceSet::k1989)), AllowanceSet::k1989);
}

// The file of an installation: its first line counts; missing, empty or unreadable is 1989.
TEST(AllowanceSetting, ReadFromTheInstallationsFile) {
  const fs::path dir = fs::temp_directory_path() / ("xrda-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the next read. Opening it truncates, so a second write replaces the first.
  auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  };
  EXPECT_EQ(installationAllowanceSet(dir.string()), AllowanceSet::k1989);
  write("xrda", "dri\r\n1989\r\n");
  EXPECT_EQ(installationAllowanceSet(dir.string()), AllowanceSet::kDri);
  write("xrda", "1989\r\nDRI\r\n");
  EXPECT_EQ(installationAllowanceSet(dir.string()), AllowanceSet::k1989);
  write("xrda", "");
  EXPECT_EQ(installationAllowanceSet(dir.string()), AllowanceSet::k1989);
  // The lower-case file has to go first, or a case-sensitive file system would hold both names and
  // the result would not show which one was found.
  fs::remove(dir / "xrda");
  write("XRDA", "DRI\r\n");  // names are looked up without regard to case
  EXPECT_EQ(installationAllowanceSet(dir.string()), AllowanceSet::kDri);
  fs::remove(dir / "XRDA");
  // A directory of that name stands for a file that cannot be read.
  fs::create_directories(dir / "xrda");
  EXPECT_EQ(installationAllowanceSet(dir.string()), AllowanceSet::k1989);
  fs::remove_all(dir);
}

TEST(PrintHeading, LinesMadeSafeToPrint) {
  struct Case {
    const char* line;
    const char* printed;
  };
  const std::string fifty(50, 'x');
  const Case cases[] = {
      {"Nutrition Practice Smith", "Nutrition Practice Smith"},
      {"Tab\there, bell\a, escape\x1B[2J", "Tab here, bell , escape [2J"},
      {"trailing blanks   ", "trailing blanks"},
      {"   ", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(printHeadingLine(c.line), c.printed) << c.line;
  EXPECT_EQ(printHeadingLine(fifty + "cut"), fifty);
  // A character of several bytes counts once and is not cut in two.
  const std::string umlauts = std::string(48, 'x') + "\xC3\xBC\xC3\xBC\xC3\xBC";
  // 48 letters and three umlauts are 51 characters; the 50 kept take 52 bytes.
  EXPECT_EQ(printHeadingLine(umlauts), std::string(48, 'x') + "\xC3\xBC\xC3\xBC");
}

TEST(PrintHeading, TwoLinesOfTheFile) {
  EXPECT_EQ(printHeadingFrom({"Name", "Address", "more"}), (PrintHeading{"Name", "Address"}));
  EXPECT_EQ(printHeadingFrom({"Name"}), (PrintHeading{"Name", ""}));
  EXPECT_EQ(printHeadingFrom({}), (PrintHeading{"", ""}));
}

// xprhead is found without regard to case, like every file of the suite.
TEST(PrintHeading, TheMakersLinesWithoutTheFile) {
  const fs::path root = testing::testFolder("heading");
  const fs::path before = fs::current_path();
  fs::current_path(root);
  {
    // The inner block ends the run before its working directory is left and removed.
    vt::Run run(RunSettings{}, ErrorHandling::kNone,
                std::make_unique<Keyboard>(std::make_unique<MemorySource>("")), false);
    EXPECT_EQ(readPrintHeading(run),
              (PrintHeading{"The VANTIRO developers", "(no postal address given)"}));
    // The same run is asked again, so an answer kept from the first call would fail here.
    std::ofstream("XPRHEAD", std::ios::binary) << "Practice\r\nStreet 1\r\n";
    EXPECT_EQ(readPrintHeading(run), (PrintHeading{"Practice", "Street 1"}));
  }
  fs::current_path(before);
  fs::remove_all(root);
}

}  // namespace
}  // namespace vt
