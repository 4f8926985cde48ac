#include "common/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/scenario.h"

namespace fs = std::filesystem;

namespace vt {
namespace {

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
    vt::Run run(RunSettings{}, ErrorHandling::kNone,
                std::make_unique<Keyboard>(std::make_unique<MemorySource>("")), false);
    EXPECT_EQ(readPrintHeading(run),
              (PrintHeading{"The VANTIRO developers", "(no postal address given)"}));
    std::ofstream("XPRHEAD", std::ios::binary) << "Practice\r\nStreet 1\r\n";
    EXPECT_EQ(readPrintHeading(run), (PrintHeading{"Practice", "Street 1"}));
  }
  fs::current_path(before);
  fs::remove_all(root);
}

}  // namespace
}  // namespace vt
