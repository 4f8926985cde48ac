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

TEST(PrinterTarget, AFileEndingInPdfIsADocument) {
  struct Case {
    const char* target;
    bool pdf;
  };
  const Case cases[] = {
      {"printer.pdf", true}, {"/home/p/OUT.PDF", true}, {"a.Pdf", true}, {"printer.txt", false},
      {"|lp x.pdf", false},  {"x.pdfs", false},         {"pdf", false},  {"", false}};
  for (const Case& c : cases) EXPECT_EQ(isPdfTarget(c.target), c.pdf) << c.target;
}

// The place a person is told is the path library's normal form, which the printer no longer
// links: every path of a few names, dots and separators comes out as the library makes it.
TEST(PrinterTarget, PlacesAreNormalAsThePathLibraryMakesThem) {
  const char* const names[] = {"a", "b", "..", ".", "", "..."};
  std::vector<std::string> paths = {""};
  for (int length = 1; length <= 5; ++length) {
    std::vector<std::string> longer;
    for (const std::string& path : paths)
      for (const char* name : names) longer.push_back(length == 1 ? name : path + "/" + name);
    paths = longer;
    for (const std::string& p : paths)
      for (const std::string& path : {p, "/" + p, p + "/", "//" + p})
        ASSERT_EQ(normalPath(path), fs::path(path).lexically_normal().string()) << path;
  }
  const fs::path here = fs::current_path();
  EXPECT_EQ(targetPlace("printer.txt"), (here / "printer.txt").string());
  EXPECT_EQ(targetPlace("./out/../printer.txt"), (here / "printer.txt").string());
  EXPECT_EQ(targetPlace("/tmp//x/./y.pdf"), "/tmp/x/y.pdf");
  EXPECT_EQ(targetPlace("|lp -d x"), "|lp -d x");
}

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

// A document with what could trip its form: lines holding the record separators, a colon, bytes
// of no encoding, an empty line; a chart with two series, a bar without an allowance and
// numbers that have no short decimal form.
PrintDocument awkwardDocument() {
  PrintDocument d;
  d.paper = Paper::kA4;
  d.heading = {"Praxis Dr. M\xC3\xBCller", ""};
  IntakeChart chart;
  chart.title = "AVERAGE (MEAN) DAILY NUTRIENT INTAKE";
  chart.series = {"03-25-1992", "line\nbreak"};
  chart.rows = {{"CALCIUM", "MILLIGRAMS", {{1850.6f, 800.0f}, {0.1f, std::nullopt}}},
                {"WATER", "", {{1e-7f, 3.4e38f}}},
                {"ZINC", "MILLIGRAMS", {}}};
  d.items = {{PrintItem::kLine, "10:SEEMS A STRING", {}},
             {PrintItem::kLine, "", {}},
             {PrintItem::kFormFeed, {}, {}},
             {PrintItem::kLine, "end\nline 3:abc \x01\xFF", {}},
             {PrintItem::kChart, {}, chart},
             {PrintItem::kChart, {}, {}},
             {PrintItem::kLine, " AFTER THE CHARTS ", {}}};
  return d;
}

TEST(PrintDocumentForm, ADocumentReadsBackAsItWasWritten) {
  const PrintDocument d = awkwardDocument();
  EXPECT_EQ(decodeDocument(encodeDocument(d)), d);
  EXPECT_EQ(decodeDocument(encodeDocument(PrintDocument{})), PrintDocument{});
}

// The helper writes nothing from a document cut short, however short, nor from another form.
TEST(PrintDocumentForm, OnlyAWholeDocumentOfThisFormIsTaken) {
  const std::string whole = encodeDocument(awkwardDocument());
  for (size_t length = 0; length < whole.size(); ++length)
    EXPECT_THROW(decodeDocument(whole.substr(0, length)), std::invalid_argument) << length;
  const std::string head = "vantiro-print 1\npaper letter\nheading 0: 0:\n";
  const char* const wrong[] = {
      "vantiro-print 2\npaper letter\nheading 0: 0:\nend\n",  // another version
      "vantiro-print 1\npaper legal\nheading 0: 0:\nend\n",
      "vantiro-print 1\npaper letter\nheading 0:\nend\n",  // one heading line
      "vantiro-print 1\nheading 0: 0:\npaper letter\nend\n",
  };
  for (const char* bytes : wrong)
    EXPECT_THROW(decodeDocument(bytes), std::invalid_argument) << bytes;
  const char* const records[] = {
      "end\nline 1:x\n",   // bytes after the end
      "line 5:x\nend\n",   // a string longer than the document
      "line x:y\nend\n",   // a length that is no number
      "line 1:xy\nend\n",  // more than the record holds
      "feed 0:\nend\n",
      "row 1:A 1:B\nend\n",        // chart data without a chart
      "chart 0:\nbar 1 2\nend\n",  // a bar without a row
      "chart 0:\nrow 0: 0:\nbar 1\nend\n",
      "chart 0:\nrow 0: 0:\nbar 1 two\nend\n",
      "chart 0:\nrow 0: 0:\nbar 1 \nend\n",
      "page\nend\n",  // an unknown record
  };
  for (const char* record : records)
    EXPECT_THROW(decodeDocument(head + record), std::invalid_argument) << record;
  EXPECT_NO_THROW(decodeDocument(head + "chart 0:\nrow 0: 0:\nbar 1 -\nend\n"));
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
