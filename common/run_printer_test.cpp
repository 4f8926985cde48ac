// A run's printer, the values it reads, its automation settings and its disk prompts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/data_store.h"
#include "common/printer_page.h"
#include "common/run.h"
#include "common/run_fixture.h"
#include "common/settings.h"

namespace vt {
namespace {

TEST_F(RunTest, PrinterLinesAndFormFeed) {
  auto run = make("", ErrorHandling::kNone);
  run->printerLine("PAGE 1");
  run->printerFormFeed();
  // The file is read while the run still lives and without endPrinting(), so each call must have
  // reached it by then.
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
  // The plan fails print operation 1 with error 27. printerLine() counts the operation before it
  // writes, so the failed try leaves nothing in the file; the key k answers the message and
  // guard() runs the whole step again.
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
      // The inner block destroys the run before the result is read: endPrinting() is not called
      // here, so the piped command must have finished by the time the Run is gone.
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
  // The trailing blank and the quotes stay as they are in the file; only the line end goes. The
  // lower-case tempstor must find the TEMPSTOR folder.
  EXPECT_EQ(run->readValue("C:tempstor\\xname"), "Smith, John \"Jr\" ");
}

// The names and defaults of the automation settings.
TEST(RunSettings, FromTheEnvironment) {
  // names and values run in parallel, so an entry added to one needs its partner at the same index
  // in the other.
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
  // The environment belongs to the whole process, so values left set would reach later tests.
  for (const char* n : names) ::unsetenv(n);
}

TEST(DataStore, AnswerPaths) {
  // The stem gets its dot after eight characters, S1234567.8, so the suffix A1 completes a
  // three-character extension.
  EXPECT_EQ(answerPath("B:", testStem("S12345678"), "A1"), "B:VANTDATA\\S1234567.8A1");
  // 2 for the drive, 9 for the folder with its backslash, 10 for the stem and 2 for the suffix
  // make 23.
  EXPECT_EQ(answerPath("B:", "12345678.9", "A1").size(), 23u);
}

TEST(Settings, XdiskPositions) {
  // The fourth character, A, gives the program drive and the fifth, B, the data drive.
  Xdisk x{"F 1AB"};
  EXPECT_TRUE(x.oneDrive());
  EXPECT_EQ(x.programPrefix(), "A:");
  EXPECT_EQ(x.dataPrefix(), "B:");
  Xdisk h{"H 1CC"};
  EXPECT_FALSE(h.floppy());
  EXPECT_EQ(h.dataPrefix(), "C:");
}

TEST_F(RunTest, DiskPromptsByInstallationKind) {
  // Two keys serve four calls: the first and third take one each. A further wait would find no key
  // left and throw InputEnded, failing the test.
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
