#include "common/printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "common/dos_error.h"
#include "common/printer_document.h"
#include "common/printer_pdf.h"
#include "common/run.h"
#include "tests/support/scenario.h"

namespace fs = std::filesystem;

namespace vt {
namespace {

// Everything a program hands its printer, as a printer sees it.
struct Recorded {
  std::vector<std::string> calls;
  std::string place = "/somewhere/printer.pdf";
};
Recorded recorded;

struct RecordingPrinter : Printer {
  void line(const std::string& text) override { recorded.calls.push_back("line " + text); }
  void formFeed() override { recorded.calls.push_back("form feed"); }
  void chart(const IntakeChart& chart) override {
    recorded.calls.push_back("chart " + chart.title);
  }
  std::string finish() override {
    recorded.calls.push_back("finish");
    return recorded.calls.size() > 1 ? recorded.place : "";
  }
};

struct PrinterRunTest : ::testing::Test {
  void SetUp() override {
    root = testing::testFolder("printer");
    recorded = {};
  }
  void TearDown() override { fs::remove_all(root); }
  std::unique_ptr<vt::Run> make(const std::string& printer) {
    RunSettings s;
    s.pauseMicros = 0;
    s.printer = printer;
    s.printNote = (root / "note").string();
    std::ofstream(*s.printNote);  // the driver makes the note's file before the program starts
    return std::make_unique<vt::Run>(s, ErrorHandling::kNone,
                                     std::make_unique<Keyboard>(std::make_unique<MemorySource>("")),
                                     false);
  }
  std::string slurp(const std::string& name) {
    std::ifstream in(root / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path root;
};

// A program that has not installed the PDF printer never prints into a ".pdf" target as text.
TEST_F(PrinterRunTest, APdfTargetNeedsThePdfPrinter) {
  auto run = make((root / "printer.pdf").string());
  EXPECT_THROW(run->printerLine("TEXT"), std::logic_error);
  EXPECT_FALSE(fs::exists(root / "printer.pdf"));
}

TEST_F(PrinterRunTest, TheInstalledPdfPrinterTakesLinesPagesAndCharts) {
  auto run = make((root / "printer.pdf").string());
  run->installPdfPrinter(
      [](vt::Run&) -> std::unique_ptr<Printer> { return std::make_unique<RecordingPrinter>(); });
  EXPECT_EQ(run->endPrinting(), "");  // nothing printed: no printer is made
  run->printerLine("TABLE");
  run->printerFormFeed();
  IntakeChart chart;
  chart.title = "CHART";
  run->printerChart(chart);
  EXPECT_EQ(run->endPrinting(), recorded.place);
  EXPECT_EQ(recorded.calls,
            (std::vector<std::string>{"line TABLE", "form feed", "chart CHART", "finish"}));
  EXPECT_EQ(slurp("note"), recorded.place + "\n");
}

// The text printer's bytes are as they always were; ending the printing closes the file, and
// a later line appends to it.
TEST_F(PrinterRunTest, TheTextPrinterAppendsAndSaysWhereItPrinted) {
  std::ofstream(root / "printer.txt", std::ios::binary) << "EARLIER\r\n";
  auto run = make((root / "printer.txt").string());
  EXPECT_EQ(run->endPrinting(), "");
  EXPECT_EQ(slurp("note"), "");
  run->printerLine("ONE");
  IntakeChart chart;
  run->printerChart(chart);  // a text printer draws no chart
  run->printerFormFeed();
  EXPECT_EQ(run->endPrinting(), (root / "printer.txt").string());
  EXPECT_EQ(slurp("note"), (root / "printer.txt").string() + "\n");
  run->printerLine("TWO");
  EXPECT_EQ(slurp("printer.txt"), "EARLIER\r\nONE\r\n\f\r\nTWO\r\n");
  // A later note is written over the start of the file, as the driver reads it.
  std::ofstream(root / "note", std::ios::binary) << std::string(200, 'x');
  EXPECT_EQ(run->endPrinting(), (root / "printer.txt").string());
  const std::string noted = slurp("note");
  EXPECT_EQ(noted.substr(0, noted.find('\n') + 1), (root / "printer.txt").string() + "\n");
}

// A printer file on a full disk (here over the file size limit, whose signal the programs
// ignore) reports a full disk, and the line it could not take is cut away, so the file ends on
// its last whole line. A file made earlier with a wider mode is narrowed to its owner.
TEST_F(PrinterRunTest, AFullDiskIsReportedAndTheFileEndsOnItsLastWholeLine) {
  const fs::path file = root / "printer.txt";
  std::ofstream(file, std::ios::binary) << "EARLIER\r\n";
  fs::permissions(file, fs::perms(0644));
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &before);
  rlimit limit{}, was{};
  ::getrlimit(RLIMIT_FSIZE, &was);
  limit = was;
  limit.rlim_cur = 16;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  int number = 0;
  {
    TextPrinter printer(file.string());
    printer.line("ONE");  // 14 bytes in all
    try {
      printer.line("TWO");
    } catch (const DosError& e) {
      number = e.number();
    }
  }
  ::setrlimit(RLIMIT_FSIZE, &was);
  ::sigaction(SIGXFSZ, &before, nullptr);
  EXPECT_EQ(number, kErrDiskFull);
  EXPECT_EQ(slurp("printer.txt"), "EARLIER\r\nONE\r\n");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
}

TEST_F(PrinterRunTest, ACommandGetsTheLinesAndIsNamed) {
  auto run = make("|cat > " + (root / "sent.txt").string());
  run->printerLine("ONE");
  EXPECT_EQ(run->endPrinting(), "|cat > " + (root / "sent.txt").string());
  EXPECT_EQ(slurp("sent.txt"), "ONE\r\n");  // the command has ended
}

// The program runner completes the printing as a run ends, also when the run fails.
TEST_F(PrinterRunTest, EveryRunEndsItsPrinting) {
  for (bool fails : {false, true}) {
    recorded = {};
    auto run = make((root / "printer.pdf").string());
    run->installPdfPrinter(
        [](vt::Run&) -> std::unique_ptr<Printer> { return std::make_unique<RecordingPrinter>(); });
    const int status = runProgramWith(*run, [&](vt::Run& r) {
      r.printerLine("PRINTED");
      if (fails) throw DosError(kErrDiskFull, "VANTDATA\\X");
    });
    EXPECT_EQ(status, fails ? 1 : 0);
    EXPECT_EQ(recorded.calls, (std::vector<std::string>{"line PRINTED", "finish"})) << fails;
  }
}

// A helper that cannot be started is a printer fault; the document is kept for a retry. Form
// feeds alone make no page, so nothing is written and no helper is started.
TEST_F(PrinterRunTest, APdfPrinterWithoutItsHelperIsAPrinterFault) {
  const std::string target = (root / "out.pdf").string();
  PdfPrinter printer((root / "no-such-helper").string(), target, Paper::kLetter, {"", ""});
  printer.formFeed();
  EXPECT_EQ(printer.finish(), "");
  printer.line("A PAGE");
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      printer.finish();
      FAIL() << "no failure";
    } catch (const DosError& e) {
      EXPECT_EQ(e.number(), kErrPrinterFault);
      EXPECT_EQ(e.file(), target);
    }
  }
  EXPECT_FALSE(fs::exists(target));
}

// What the helper's status says reaches the program as the error it stands for: a full disk as
// a full disk, any other failure as a printer fault.
TEST_F(PrinterRunTest, TheHelpersStatusBecomesTheErrorItStandsFor) {
  const std::pair<int, int> cases[] = {{kPdfDiskFull, kErrDiskFull},
                                       {kPdfCannotWrite, kErrPrinterFault},
                                       {kPdfLibraryFailed, kErrPrinterFault}};
  for (const auto& [status, error] : cases) {
    const fs::path helper = root / ("helper-" + std::to_string(status));
    std::ofstream(helper) << "#!/bin/sh\ncat >/dev/null\nexit " << status << "\n";
    fs::permissions(helper, fs::perms::owner_all);
    PdfPrinter printer(helper.string(), (root / "out.pdf").string(), Paper::kLetter, {"", ""});
    printer.line("A PAGE");
    try {
      printer.finish();
      ADD_FAILURE() << "no failure for status " << status;
    } catch (const DosError& e) {
      EXPECT_EQ(e.number(), error) << status;
    }
  }
}

}  // namespace
}  // namespace vt
