#include "common/run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/run_fixture.h"

namespace vt {
namespace {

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

}  // namespace
}  // namespace vt
