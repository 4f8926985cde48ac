#include "driver/allowance_setting.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/settings.h"

namespace fs = std::filesystem;

namespace vt::driver {
namespace {

// The choice runs in an installation directory of its own, as the driver runs it.
struct AllowanceSettingTest : ::testing::Test {
  void SetUp() override {
    dir = fs::temp_directory_path() / ("allowance-setting-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    before = fs::current_path();
    fs::current_path(dir);
  }
  void TearDown() override {
    fs::current_path(before);
    fs::remove_all(dir);
  }
  // Runs the choice with the keystrokes given; returns the screen it ended on.
  std::string choose(const std::string& keys) {
    RunSettings settings;
    settings.pauseMicros = 0;
    vt::Run run(settings, ErrorHandling::kNone,
                std::make_unique<Keyboard>(std::make_unique<MemorySource>(keys)), false);
    chooseAllowanceSet(run);
    std::string text;
    for (int r = 1; r <= 25; ++r) text += run.screen().rowText(r) + "\n";
    return text;
  }
  std::string xrda() {
    std::ifstream in(dir / "xrda", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir, before;
};

TEST_F(AllowanceSettingTest, EachChoiceWritesItsValueAndAnEnterKeepsTheFile) {
  EXPECT_NE(choose("\r").find("Now in use: the suite's own allowances (1989)."), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "xrda"));  // the default needs no file

  // Each line of the screen within its 80 columns.
  EXPECT_NE(choose("2\rx").find("    The reports now compare with\n"
                                "    the Dietary Reference Intakes, with upper intake levels.\n"),
            std::string::npos);
  EXPECT_EQ(xrda(), "DRI\r\n");
  EXPECT_EQ(installationAllowanceSet(dir.string()), AllowanceSet::kDri);

  EXPECT_NE(choose("\r").find("Now in use: the Dietary Reference Intakes"), std::string::npos);
  EXPECT_EQ(xrda(), "DRI\r\n");

  choose("3\r1\rx");  // a wrong answer is asked again
  EXPECT_EQ(xrda(), "1989\r\n");
  EXPECT_EQ(installationAllowanceSet(dir.string()), AllowanceSet::k1989);
}

}  // namespace
}  // namespace vt::driver
