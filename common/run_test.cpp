#include "common/run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "common/data_store.h"
#include "common/printer_page.h"
#include "common/settings.h"

namespace fs = std::filesystem;

namespace vt {
namespace {

struct RunTest : ::testing::Test {
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("run-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "TEMPSTOR");
    fs::create_directories(root / "VANTDATA");
  }
  void TearDown() override { fs::remove_all(root); }
  std::unique_ptr<vt::Run> make(const std::string& keys, ErrorHandling h, std::string faults = "") {
    RunSettings s;
    s.drives['C'] = root.string();
    s.pauseMicros = 0;
    s.faults = std::move(faults);
    s.printer = (root / "printer.txt").string();
    s.screenLog = (root / "screens.log").string();
    return std::make_unique<vt::Run>(
        s, h, std::make_unique<Keyboard>(std::make_unique<MemorySource>(keys)), false);
  }
  std::string slurp(const std::string& rel) {
    std::ifstream in(root / rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path root;
};

TEST_F(RunTest, LineReadsEditAndTrim) {
  auto run = make("ab\bc\r  Y  \r", ErrorHandling::kNone);
  EXPECT_EQ(run->readLine(), "ac");
  EXPECT_EQ(run->screen().rowText(1), "ac");
  EXPECT_EQ(run->readPrompted(""), "Y");
  EXPECT_EQ(run->screen().rowText(2), "?   Y");
  EXPECT_THROW(run->waitKey(), InputEnded);
}

TEST_F(RunTest, ScreenLogBeforeEveryWait) {
  std::ofstream(root / "screens.log") << "";
  fs::permissions(root / "screens.log", fs::perms(0644));  // a log made earlier by hand
  auto run = make("k\r", ErrorHandling::kNone);
  run->locate(3, 4);
  run->print("hello");
  run->waitKey();
  run->pause(5);
  run->readLine();
  std::string log = slurp("screens.log");
  EXPECT_EQ(log.substr(0, log.find('\n')), "--- screen 1 key 3,9");
  EXPECT_NE(log.find("\n   hello\n"), std::string::npos);
  EXPECT_NE(log.find("--- screen 2 pause 3,9"), std::string::npos);
  EXPECT_NE(log.find("--- screen 3 line 3,9"), std::string::npos);
  // The screens show personal answers: the log is the owner's alone, like the data files.
  struct stat st {};
  ASSERT_EQ(::stat((root / "screens.log").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(RunTest, ClockStepsAndElapsedAcrossMidnight) {
  auto run = make("", ErrorHandling::kNone);
  RunSettings s;
  s.clockStep = 0.5;
  vt::Run stepped(s, ErrorHandling::kNone,
                  std::make_unique<Keyboard>(std::make_unique<MemorySource>("")), false);
  float a = stepped.clock(), b = stepped.clock();
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_FLOAT_EQ(b - a, 0.5f);
  EXPECT_FLOAT_EQ(vt::Run::elapsed(86399.0f, 1.0f), 2.0f);
  EXPECT_FLOAT_EQ(vt::Run::elapsed(10.0f, 12.5f), 2.5f);
}

// Disk full on the second line: the message stands below the screen, a key, the same write again.
TEST_F(RunTest, DiskFullOnWriteRetriesTheSameWrite) {
  auto run = make("x", ErrorHandling::kStandard, "write:2:61");
  run->printLine("question screen");
  run->writeLines("C:VANTDATA\\T.A1", {"one", "two", "three"});
  EXPECT_EQ(run->screen().rowText(1), "question screen");
  EXPECT_EQ(run->screen().rowText(2), "Your disk is full.  Insert a properly formatted disk with");
  EXPECT_EQ(run->screen().rowText(3),
            "the proper directories and subdirectories, and press any key.");
  EXPECT_EQ(slurp("VANTDATA/T.A1"), "one\r\ntwo\r\nthree\r\n");
}

TEST_F(RunTest, UnforeseenErrorRestartsTheProgram) {
  auto run = make("xy", ErrorHandling::kStandard);
  int starts = 0;
  int status = runProgramWith(*run, [&](vt::Run& r) {
    ++starts;
    if (starts == 1) r.readValue("C:TEMPSTOR\\special");  // missing: error 53
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(starts, 2);
  std::string log = slurp("screens.log");
  EXPECT_NE(
      log.find("An unanticipated error has occurred.  Please check to see that the\n"
               "correct disks are inserted.  This section of the program will be reconducted."),
      std::string::npos);
  EXPECT_NE(log.find("\n    Press any key when you are ready to resume.\n"), std::string::npos);
  // Printed as a line, like the disk prompts: the key is awaited at row 6, column 1.
  EXPECT_NE(log.find("--- screen 1 key 6,1\n"), std::string::npos);
}

// The program starts over with the console defaults and without the handler it installs itself.
TEST_F(RunTest, RestartBeginsAsAFreshRun) {
  auto run = make("x", ErrorHandling::kNone);
  int starts = 0;
  ErrorHandling handlingAtRestart = ErrorHandling::kStandard;
  int fgAtRestart = -1, bgAtRestart = -1;
  int status = runProgramWith(*run, [&](vt::Run& r) {
    if (++starts == 1) {
      r.setColours(7, 9);
      r.setHandling(ErrorHandling::kStandard);
      r.readValue("C:TEMPSTOR\\special");  // missing: error 53
    } else {
      handlingAtRestart = r.handling();
      fgAtRestart = r.screen().fg();
      bgAtRestart = r.screen().bg();
    }
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(handlingAtRestart, ErrorHandling::kNone);
  EXPECT_EQ(fgAtRestart, 7);
  EXPECT_EQ(bgAtRestart, 0);
}

TEST_F(RunTest, NotFoundEntryRetries) {
  // The first open fails as if the file were missing; after the key the retry finds it.
  std::ofstream(root / "TEMPSTOR" / "ssn") << "123456789\r\n";
  RunSettings s;
  s.drives['C'] = root.string();
  s.faults = "open:1:53";
  vt::Run r(s, ErrorHandling::kStandardWithNotFound,
            std::make_unique<Keyboard>(std::make_unique<MemorySource>("k")), false);
  EXPECT_EQ(r.readValue("C:TEMPSTOR\\SSN"), "123456789");
  EXPECT_EQ(r.screen().rowText(1), "The file the program was searching for was not found.");
  EXPECT_EQ(r.screen().rowText(3), "Press any key to resume.");
}

TEST_F(RunTest, WithoutHandlerAnErrorEndsWithReportAndStatusOne) {
  auto run = make("", ErrorHandling::kNone);
  ::testing::internal::CaptureStderr();
  int status = runProgramWith(*run, [](vt::Run& r) { r.readLines("C:VANTDATA\\none.E1"); });
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  // The first line as the suite always wrote it; then where the file is on this machine.
  EXPECT_EQ(err.substr(0, err.find('\n') + 1), "File not found (error 53): C:VANTDATA\\none.E1\n");
  EXPECT_NE(err.find("\n  file: " + (root / "VANTDATA" / "none.E1").string() + "\n"),
            std::string::npos)
      << err;
  EXPECT_NE(slurp("screens.log").find("--- screen 1 end"), std::string::npos);
}

TEST_F(RunTest, InputEndedIsStatusThree) {
  auto run = make("", ErrorHandling::kStandard);
  ::testing::internal::CaptureStderr();
  int status = runProgramWith(*run, [](vt::Run& r) { r.waitKey(); });
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "input ended\n");
  EXPECT_EQ(status, 3);
}

TEST_F(RunTest, PrinterLinesAndFormFeed) {
  auto run = make("", ErrorHandling::kNone);
  run->printerLine("PAGE 1");
  run->printerFormFeed();
  EXPECT_EQ(slurp("printer.txt"), "PAGE 1\r\n\f\r\n");
}

// A page filled to its length, then the numbered footer; the next page counts from its top.
TEST_F(RunTest, PrinterPageFillsToItsLengthBeforeTheFooter) {
  auto run = make("", ErrorHandling::kNone);
  PrinterPage page(*run);
  int pageNumber = 4;
  page.lines({"A", "B"});
  page.fillTo(4);
  page.numberedFooter(pageNumber);
  page.line("C");
  page.fillTo(1);
  EXPECT_EQ(pageNumber, 5);
  EXPECT_EQ(page.used(), 1);
  EXPECT_EQ(slurp("printer.txt"),
            "A\r\nB\r\n\r\n\r\n\r\n\r\n" + std::string(35, ' ') + " 5\r\n\f\r\nC\r\n");
}

// Out of paper on the first line: the message, a key, and the line printed once.
TEST_F(RunTest, PrinterFaultIsRetriedAfterItsMessage) {
  auto run = make("k", ErrorHandling::kStandard, "print:1:27");
  run->printerLine("LINE");
  EXPECT_EQ(run->screen().rowText(1), "Printer is out of paper.  Insert");
  EXPECT_EQ(run->screen().rowText(2), "paper, then press any key to continue.");
  EXPECT_EQ(slurp("printer.txt"), "LINE\r\n");
}

// A printer file keeps what earlier runs printed; "|COMMAND" gets the run's lines on its input.
TEST_F(RunTest, PrinterTargets) {
  std::ofstream(root / "earlier.txt", std::ios::binary) << "EARLIER\r\n";
  struct Case {
    std::string target;
    const char* result;
    std::string expected;
  };
  const Case cases[] = {
      {(root / "earlier.txt").string(), "earlier.txt", "EARLIER\r\nLINE\r\n\f\r\n"},
      {"|cat > '" + (root / "piped.txt").string() + "'", "piped.txt", "LINE\r\n\f\r\n"},
  };
  for (const Case& c : cases) {
    {
      RunSettings s;
      s.printer = c.target;
      vt::Run run(s, ErrorHandling::kNone,
                  std::make_unique<Keyboard>(std::make_unique<MemorySource>("")), false);
      run.printerLine("LINE");
      run.printerFormFeed();
    }
    EXPECT_EQ(slurp(c.result), c.expected) << c.target;
  }
}

TEST_F(RunTest, ReadValueSkipsLeadingBlanksOnly) {
  auto run = make("", ErrorHandling::kNone);
  std::ofstream(root / "xcolor") << " Y\r\n";
  std::ofstream(root / "TEMPSTOR" / "xname") << "  Smith, John \"Jr\" \r\n";
  EXPECT_EQ(run->readValue("C:xcolor"), "Y");
  EXPECT_EQ(run->readValue("C:tempstor\\xname"), "Smith, John \"Jr\" ");
}

// The names and defaults of the automation settings.
TEST(RunSettings, FromTheEnvironment) {
  const char* names[] = {"VANTIRO_KEYS",       "VANTIRO_SCREEN_LOG", "VANTIRO_PAUSE_US",
                         "VANTIRO_CLOCK_STEP", "VANTIRO_DATE",       "VANTIRO_PRINTER",
                         "VANTIRO_DRIVE_B",    "VANTIRO_CODEWORD",   "VANTIRO_FAULT"};
  for (const char* n : names) ::unsetenv(n);
  RunSettings d = RunSettings::fromEnvironment();
  EXPECT_FALSE(d.keysFile);
  EXPECT_FALSE(d.screenLog);
  EXPECT_EQ(d.pauseMicros, 250);
  EXPECT_FALSE(d.clockStep);
  EXPECT_FALSE(d.date);
  EXPECT_EQ(d.printer, "printer.txt");
  EXPECT_TRUE(d.drives.empty());
  EXPECT_EQ(d.codeWord, "kestrovin");
  EXPECT_EQ(d.faults, "");

  const char* values[] = {"k.txt", "s.log", "0",  "0.5",       "03-25-1992",
                          "|lp",   "/data", "zz", "write:3:61"};
  for (size_t i = 0; i < std::size(names); ++i) ::setenv(names[i], values[i], 1);
  RunSettings e = RunSettings::fromEnvironment();
  EXPECT_EQ(e.keysFile, "k.txt");
  EXPECT_EQ(e.screenLog, "s.log");
  EXPECT_EQ(e.pauseMicros, 0);
  EXPECT_EQ(e.clockStep, 0.5);
  EXPECT_EQ(e.date, "03-25-1992");
  EXPECT_EQ(e.printer, "|lp");
  EXPECT_EQ(e.drives.at('B'), "/data");
  EXPECT_EQ(e.codeWord, "zz");
  EXPECT_EQ(e.faults, "write:3:61");
  ::setenv("VANTIRO_DATE", "3-25-92", 1);  // not ten characters: today's date instead
  EXPECT_FALSE(RunSettings::fromEnvironment().date);
  for (const char* n : names) ::unsetenv(n);
}

TEST(DataStore, AnswerPaths) {
  EXPECT_EQ(answerPath("B:", testStem("S12345678"), "A1"), "B:VANTDATA\\S1234567.8A1");
  EXPECT_EQ(answerPath("B:", "12345678.9", "A1").size(), 23u);
}

TEST(Settings, XdiskPositions) {
  Xdisk x{"F 1AB"};
  EXPECT_TRUE(x.oneDrive());
  EXPECT_EQ(x.programPrefix(), "A:");
  EXPECT_EQ(x.dataPrefix(), "B:");
  Xdisk h{"H 1CC"};
  EXPECT_FALSE(h.floppy());
  EXPECT_EQ(h.dataPrefix(), "C:");
}

TEST_F(RunTest, DiskPromptsByInstallationKind) {
  auto run = make("kk", ErrorHandling::kNone);
  showDiskPrompt(*run, Xdisk{"F 1AB"}, dataDiskPrompt(5));
  EXPECT_EQ(run->screen().rowText(5), "    Place your data disk in drive B.");
  EXPECT_EQ(run->screen().rowText(6), "    Press any key to continue.");
  showDiskPrompt(*run, Xdisk{"F 2AB"},
                 DiskPromptSite{12, "Place program disk 1 in drive ", nullptr, 5,
                                "Press any key to return."});  // no assure text: nothing
  EXPECT_EQ(run->screen().rowText(5), "    Place your data disk in drive B.");
  showDiskPrompt(*run, Xdisk{"F 2AB"}, programDiskPrompt(8));
  EXPECT_EQ(run->screen().rowText(8), "    Please assure that your program 1 disk is in drive A.");
  showDiskPrompt(*run, Xdisk{"H 1CC"}, programDiskPrompt(8));  // no key taken
}

}  // namespace
}  // namespace vt
