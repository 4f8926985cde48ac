// The suite at a real terminal: the menu and programs are drawn, keys reach them, and the
// terminal is back in its normal mode after a run and after a program is killed mid-question.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tmux.h"

namespace fs = std::filesystem;

namespace vt::testing {
namespace {

struct TerminalTest : ::testing::Test {
  void SetUp() override {
    if (!Tmux::available()) GTEST_SKIP() << "tmux is not installed";
    dir = fs::temp_directory_path() / ("vantiro-tmux-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const char* bin = std::getenv("VANTIRO_BIN");
    vantiro = fs::absolute(std::string(bin ? bin : "build/bin") + "/vantiro").string();
    term = std::make_unique<Tmux>();
  }
  void TearDown() override {
    term.reset();
    fs::remove_all(dir);
  }
  std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Starts the driver with instant pauses, after saving the terminal modes.
  void startDriver() {
    term->shell("stty -g > " + (dir.string() + ".before"));
    term->type("VANTIRO_PAUSE_US=0 " + vantiro + " " + dir.string());
    term->enter();
    ASSERT_TRUE(term->waitFor("Type the number of your choice")) << term->capture();
  }
  void expectModesRestored() {
    term->shell("stty -g > " + (dir.string() + ".after"));
    EXPECT_EQ(read(dir.string() + ".before"), read(dir.string() + ".after"));
    fs::remove(dir.string() + ".before");
    fs::remove(dir.string() + ".after");
  }
  fs::path dir;
  std::string vantiro;
  std::unique_ptr<Tmux> term;
};

TEST_F(TerminalTest, MenuRunsAndLeavesTheTerminalAsItWas) {
  startDriver();
  term->type("9");
  term->enter();
  ASSERT_TRUE(term->waitFor("Type the number of your choice")) << term->capture();
  term->type("8");
  term->enter();
  ASSERT_TRUE(term->waitFor("$ ")) << term->capture();
  expectModesRestored();
  EXPECT_TRUE(fs::exists(dir / "VANTDATA"));
}

TEST_F(TerminalTest, ProgramKilledMidQuestionRestoresTheTerminal) {
  startDriver();
  term->type("1");
  term->enter();
  ASSERT_TRUE(term->waitFor("PRESS ANY KEY TO CONTINUE!")) << term->capture();
  term->type("x");
  ASSERT_TRUE(term->waitFor("Please type your full name")) << term->capture();
  term->type("Jane Q");
  ASSERT_TRUE(term->waitFor("Jane Q"));
  ASSERT_EQ(std::system("pkill -TERM -x symptom1"), 0);
  ASSERT_TRUE(term->waitFor("was interrupted")) << term->capture();
  term->type("x");
  ASSERT_TRUE(term->waitFor("Type the number of your choice")) << term->capture();
  term->type("8");
  term->enter();
  ASSERT_TRUE(term->waitFor("$ ")) << term->capture();
  expectModesRestored();
}

}  // namespace
}  // namespace vt::testing
