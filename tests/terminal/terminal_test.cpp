// The suite at a real terminal: the menu and programs are drawn, keys reach them, and the
// terminal is back in its normal mode after a run and after a program is killed mid-question.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/tmux.h"
#include "tests/support/whole_test_keys.h"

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
    fs::remove(dir.string() + ".before");
  }
  std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Starts the driver with instant pauses (and the settings given), after saving the terminal
  // modes.
  void startDriver(const std::string& settings = "") {
    term->shell("stty -g > " + (dir.string() + ".before"));
    term->type("VANTIRO_PAUSE_US=0 " + settings + vantiro + " " + dir.string());
    term->enter();
    ASSERT_TRUE(term->waitFor("Type the number of your choice")) << term->capture();
  }
  // From the menu: leaves it, and the terminal is as it was before.
  void leaveMenu() {
    ASSERT_TRUE(term->waitFor("Type the number of your choice")) << term->capture();
    term->type("8\r");
    ASSERT_TRUE(term->waitFor("$ ")) << term->capture();
    expectModesRestored();
  }
  // The first line a shell command prints ("" when none).
  static std::string output(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
      char buf[256];
      while (std::fgets(buf, sizeof buf, p)) out += buf;
      ::pclose(p);
    }
    return out.substr(0, out.find('\n'));
  }
  std::string driverPid() { return output("pgrep -o -f 'vantiro " + dir.string() + "$'"); }
  // The symptom1 this driver started: other tests may run their own at the same time.
  std::string symptom1Pid() { return output("pgrep -x symptom1 -P " + driverPid()); }
  // Ends the symptom1 under way; the driver says so, and is left from its menu.
  void endProgramThenLeave() {
    ASSERT_EQ(std::system(("kill -TERM " + symptom1Pid()).c_str()), 0);
    ASSERT_TRUE(term->waitFor("was interrupted")) << term->capture();
    term->type("x");
    ASSERT_TRUE(term->waitFor("Type the number of your choice")) << term->capture();
    term->type("8");
    term->enter();
    ASSERT_TRUE(term->waitFor("$ ")) << term->capture();
    expectModesRestored();
  }
  void stopAndGoOn(const std::string& shows) {
    term->key("C-z");
    ASSERT_TRUE(term->waitFor("Stopped")) << term->capture();
    EXPECT_FALSE(term->alternateScreen());
    expectModesRestored();
    term->type("fg");
    term->enter();
    ASSERT_TRUE(term->waitFor(shows)) << term->capture();  // drawn again on a cleared screen
    EXPECT_TRUE(term->alternateScreen());
  }
  void expectModesRestored() {
    term->shell("stty -g > " + (dir.string() + ".after"));
    EXPECT_EQ(read(dir.string() + ".before"), read(dir.string() + ".after"));
    fs::remove(dir.string() + ".after");
  }
  fs::path dir;
  std::string vantiro;
  std::unique_ptr<Tmux> term;
};

TEST_F(TerminalTest, MenuRunsAndLeavesTheTerminalAsItWas) {
  startDriver();
  term->type("0");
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
  endProgramThenLeave();
}

// SIGTERM or SIGHUP to the driver while a program runs: the program is ended, not left reading
// the terminal, and the terminal is back in its modes on its normal screen.
TEST_F(TerminalTest, TheDriverToldToEndTakesItsProgramAlongAndRestoresTheTerminal) {
  for (const char* sig : {"TERM", "HUP"}) {
    startDriver();
    term->type("1");
    term->enter();
    ASSERT_TRUE(term->waitFor("PRESS ANY KEY TO CONTINUE!")) << term->capture();
    const std::string program = symptom1Pid();
    ASSERT_FALSE(program.empty());
    ASSERT_EQ(std::system(("kill -" + std::string(sig) + " " + driverPid()).c_str()), 0);
    ASSERT_TRUE(term->waitFor("$ ")) << sig << "\n" << term->capture();
    EXPECT_FALSE(term->alternateScreen()) << sig;
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
      gone = !fs::exists("/proc/" + program);
      if (!gone) term->waitFor("never shown", 0.05);
    }
    EXPECT_TRUE(gone) << sig << ": symptom1 " << program << " is still there";
    expectModesRestored();
  }
}

// Ctrl-Z gives the shell its terminal as it was, the normal screen in its own modes; fg brings
// back the whole screen, in raw mode (one key is taken without Enter). At the menu, and while a
// program the driver started has the terminal.
TEST_F(TerminalTest, CtrlZAndFgLeaveAndTakeBackTheTerminal) {
  startDriver();
  stopAndGoOn("Type the number of your choice");
  term->type("1");
  term->enter();
  ASSERT_TRUE(term->waitFor("PRESS ANY KEY TO CONTINUE!")) << term->capture();
  stopAndGoOn("PRESS ANY KEY TO CONTINUE!");
  term->type("x");
  ASSERT_TRUE(term->waitFor("Please type your full name")) << term->capture();
  endProgramThenLeave();
}

// Turns report pages with Enter until the driver says the test is complete.
bool pageToTheEnd(Tmux& term) {
  for (int i = 0; i < 200; ++i) {
    if (term.waitFor("The test is complete.", 0.3)) return true;
    term.enter();
  }
  return false;
}

TEST_F(TerminalTest, WholeSymptomTestAndAShortFoodIntake) {
  startDriver();
  term->type("1\r");
  ASSERT_TRUE(term->waitFor("PRESS ANY KEY TO CONTINUE!")) << term->capture();
  // Keys typed ahead pass from one program to the next, as at a real keyboard.
  term->type(symptomProgramKeys("123456789", "M", "2"));
  ASSERT_TRUE(term->waitFor("the analysis report on the screen or on the printer?", 30))
      << term->capture();
  term->type("1\r");
  ASSERT_TRUE(pageToTheEnd(*term)) << term->capture();
  EXPECT_NE(term->capture().find("Its answer files are stored under 123456789."),
            std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "VANTDATA" / "12345678.9P4"));

  term->type(" ");
  ASSERT_TRUE(term->waitFor("Type the number of your choice")) << term->capture();
  term->type("1\r");
  ASSERT_TRUE(term->waitFor("PRESS ANY KEY TO CONTINUE!")) << term->capture();
  term->type(foodOnlySetUpKeys("S12345678") + emptyIntakeKeysAtTerminal());
  ASSERT_TRUE(term->waitFor("the dietary analysis on the screen or on the printer?", 30))
      << term->capture();
  term->type("1\r");
  ASSERT_TRUE(pageToTheEnd(*term)) << term->capture();
  EXPECT_TRUE(fs::exists(dir / "VANTDATA" / "S1234567.8G"));
  term->type(" ");
  ASSERT_TRUE(term->waitFor("Type the number of your choice")) << term->capture();
  term->type("8\r");
  ASSERT_TRUE(term->waitFor("$ ")) << term->capture();
  expectModesRestored();
}

TEST_F(TerminalTest, InformationScreenStaysUntilAKey) {
  startDriver();
  term->type("1\r");
  ASSERT_TRUE(term->waitFor("PRESS ANY KEY TO CONTINUE!")) << term->capture();
  term->type("x" + answered("PAT DOE") + "kestrovin\r");
  ASSERT_TRUE(term->waitFor("Version Number:")) << term->capture();
  EXPECT_NE(term->capture().find("User ID:      1"), std::string::npos);
  term->type("x");
  leaveMenu();
}

// The meals question and the choice menu read one key but say "press return": the Return a
// person types after the key goes with it, so the next screen is not passed over.
TEST_F(TerminalTest, OneKeyAnswersTakeTheReturnTypedAfterThem) {
  const std::string log = dir.string() + ".screens";
  startDriver("VANTIRO_SCREEN_LOG=" + log + " ");
  term->type("1\r");
  ASSERT_TRUE(term->waitFor("PRESS ANY KEY TO CONTINUE!")) << term->capture();
  term->type(foodOnlySetUpKeys("S12345678") + "1\r");
  ASSERT_TRUE(term->waitFor("How many meals per day")) << term->capture();
  // Each answer as a person types it, and the screen that has to come next.
  const struct {
    const char* keys;
    const char* next;
  } steps[] = {
      {"3\r", "When you are ready to go on"},
      {"\r", "Press the key marked return or enter"},
      {"\r", "When you are ready, press return"},
      {"\r", "Press return when you are ready to proceed"},
      {"\r", "4. I am finished."},
      {"4\r", "the dietary analysis on the screen or on the printer?"},
  };
  for (const auto& step : steps) {
    term->type(step.keys);
    ASSERT_TRUE(term->waitFor(step.next, 30)) << term->capture();
  }
  term->type("1\r");
  ASSERT_TRUE(pageToTheEnd(*term)) << term->capture();
  term->type(" ");
  leaveMenu();
  // The Return after the choice reached no later screen: the driver's question was answered
  // at the first asking.
  EXPECT_EQ(read(log).find("Please type 1 for the screen or 2 for the printer."),
            std::string::npos);
  fs::remove(log);
}

// Keys typed while the window is too small act on nothing; the screen comes back as it was.
TEST_F(TerminalTest, HiddenScreenTakesNoKeys) {
  startDriver();
  term->resize(50, 15);
  ASSERT_TRUE(term->waitFor("Please enlarge the window.")) << term->capture();
  term->type("1");
  // The key reaches the program before the window grows again.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  term->resize(80, 25);
  // Had the 1 been taken, the 8 that leaves would make 18, refused, and the menu would stay.
  leaveMenu();
}

}  // namespace
}  // namespace vt::testing
