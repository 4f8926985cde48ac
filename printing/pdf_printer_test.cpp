// The PDF printer through its helper, and the helper's own work: the file replaced whole, the
// text in the fonts' encoding, the line printer's page on the paper.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/dos_error.h"
#include "common/printer_pdf.h"
#include "printing/chart_layout.h"
#include "printing/pdf_document.h"
#include "printing/pdf_file.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/scenario.h"

namespace fs = std::filesystem;

namespace vt::printing {
namespace {

// The helper as the build made it.
std::string helper() {
  const char* bin = std::getenv("VANTIRO_BIN");
  return std::string(bin ? bin : "build/bin") + "/" + kPdfHelperName;
}

struct PdfPrinterTest : ::testing::Test {
  void SetUp() override { dir = testing::testFolder("pdf"); }
  void TearDown() override { fs::remove_all(dir); }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  std::string slurp(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  size_t entries() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {}));
  }
  fs::path dir;
};

TEST(WinAnsiText, CharactersOfTheBuiltInFonts) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"PLAIN TEXT 1.6", "PLAIN TEXT 1.6"},
      {"M\xC3\xBCller", "M\xFCller"},  // UTF-8 u umlaut
      {"5 \xE2\x82\xAC", "5 \x80"},    // the euro sign has a place of its own
      {"\xE2\x80\x9Cquoted\xE2\x80\x9D", "\x93quoted\x94"},
      {"\xE4\xB8\xAD", "?"},       // no such character
      {"M\xFCller", "M\xFCller"},  // a Latin-1 file is taken as it is
      {"a\tb\x7F"
       "c",
       "a b c"},         // control characters become blanks
      {"\xC3", "\xC3"},  // a cut sequence: the byte itself
  };
  for (const Case& c : cases) EXPECT_EQ(winAnsiText(c.text), c.shown) << c.text;
}

// The 66 lines and 80 columns of the line printer fit the paper, the columns centred.
TEST(TextGrid, TheLinePrintersPageFitsThePaper) {
  for (Paper paper : {Paper::kLetter, Paper::kA4}) {
    const PageFormat format = pageFormat(paper);
    const TextGrid grid = textGrid(format);
    const float lineWidth = grid.fontSize * 0.6f * 80;
    EXPECT_NEAR(grid.left * 2 + lineWidth, format.width, 0.01);
    EXPECT_GT(grid.left, 18);  // clear of a printer's unprintable edge
    EXPECT_LT(grid.top, format.height - 18);
    EXPECT_GT(grid.top - grid.leading * 66, 18);
    EXPECT_GE(grid.leading, grid.fontSize);
  }
}

TEST_F(PdfPrinterTest, ReplacesTheFileWhole) {
  std::ofstream(dir / "out.pdf") << "an earlier document";
  replaceFileWhole(path("out.pdf"), "the new one", nullptr);
  EXPECT_EQ(slurp("out.pdf"), "the new one");
  struct stat st {};
  ASSERT_EQ(::stat(path("out.pdf").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(entries(), 1u);
}

TEST_F(PdfPrinterTest, AFailedWriteLeavesTheEarlierFileAndNoTemporaryOne) {
  std::ofstream(dir / "out.pdf") << "an earlier document";
  bool halfway = false;
  try {
    replaceFileWhole(path("out.pdf"), std::string(10000, 'x'), [&] {
      halfway = true;
      EXPECT_EQ(entries(), 2u);  // the temporary file beside it, half written
      throw DosError(kErrDiskFull, "out.pdf");
    });
    FAIL() << "no failure";
  } catch (const DosError& e) {
    EXPECT_EQ(e.number(), kErrDiskFull);
  }
  EXPECT_TRUE(halfway);
  EXPECT_EQ(slurp("out.pdf"), "an earlier document");
  EXPECT_EQ(entries(), 1u);

  try {
    replaceFileWhole(path("missing/out.pdf"), "bytes", nullptr);
    FAIL() << "no failure";
  } catch (const DosError& e) {
    EXPECT_EQ(e.number(), kErrPrinterFault);
    EXPECT_EQ(e.file(), path("missing/out.pdf"));
  }
}

// Nothing printed, nothing written; a failed write keeps the pages for a retry; a written
// document starts the next one afresh.
TEST_F(PdfPrinterTest, FinishWritesWhatWasPrintedSinceTheLastFinish) {
  int writes = 0;
  PdfPrinter printer(helper(), path("out.pdf"), Paper::kLetter, {"Practice", ""}, [&] {
    if (++writes == 1) throw DosError(kErrDiskFull, "out.pdf");
  });
  EXPECT_EQ(printer.finish(), "");
  EXPECT_FALSE(fs::exists(dir / "out.pdf"));

  printer.line("FIRST PAGE");
  printer.formFeed();
  printer.line("SECOND PAGE");
  EXPECT_THROW(printer.finish(), DosError);
  EXPECT_FALSE(fs::exists(dir / "out.pdf"));
  EXPECT_EQ(printer.finish(), path("out.pdf"));
  EXPECT_EQ(testing::pdfInfo(path("out.pdf"), "Pages"), "2");
  EXPECT_EQ(testing::pdfInfo(path("out.pdf"), "Author"), "Practice");
  EXPECT_EQ(testing::pdfInfo(path("out.pdf"), "Title"), "FIRST PAGE");

  EXPECT_EQ(printer.finish(), "");
  printer.line("THE NEXT DOCUMENT");
  EXPECT_EQ(printer.finish(), path("out.pdf"));
  const testing::PageLines pages = testing::pdfTextPages(path("out.pdf"));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(testing::wordLines(pages[0]), std::vector<std::string>{"THE NEXT DOCUMENT"});
}

// A chart of two tests draws each test's bar in its colour, each against its own allowance.
TEST_F(PdfPrinterTest, AChartOfTwoTestsDrawsBothBars) {
  PdfPrinter printer(helper(), path("out.pdf"), Paper::kA4, {"", ""});
  IntakeChart chart;
  chart.title = "COMPARISON";
  chart.series = {"first test", "second test"};
  chart.rows = {{"CALCIUM", "MILLIGRAMS", {{400, 800.0f}, {1200, 1200.0f}}},
                {"WATER", "GRAMS", {{1500, std::nullopt}, {1800, std::nullopt}}}};
  printer.chart(chart);
  ASSERT_EQ(printer.finish(), path("out.pdf"));
  const testing::Picture page = testing::renderPage(path("out.pdf"), 1, 144);
  const Colour& a = kSeriesColours[0];
  const Colour& b = kSeriesColours[1];
  const std::vector<testing::FoundBar> first = testing::findBars(page, a.r, a.g, a.b);
  const std::vector<testing::FoundBar> second = testing::findBars(page, b.r, b.g, b.b);
  // Each colour: its legend swatch, then its bar.
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_NEAR(second[1].length, first[1].length * 2, 2);
  EXPECT_EQ(second[1].left, first[1].left);
  EXPECT_GT(second[1].row, first[1].row);
  const testing::PageLines pages = testing::pdfTextPages(path("out.pdf"));
  std::string text;
  for (const std::string& line : pages.at(0)) text += line + "\n";
  EXPECT_NE(text.find("1500 / 1800 GRAMS"), std::string::npos);
  EXPECT_NE(text.find("second test"), std::string::npos);
}

// The helper writes the file from a whole document only; its status says why it wrote none.
TEST_F(PdfPrinterTest, TheHelperWritesOnlyAWholeDocument) {
  PrintDocument page;
  page.items = {{PrintItem::kLine, "A PAGE", {}}};
  const std::string whole = encodeDocument(page);
  PrintDocument feedsOnly;
  feedsOnly.items = {{PrintItem::kFormFeed, {}, {}}};
  struct Case {
    const char* what;
    std::string input;
    const char* target;
    int status;
  };
  const Case cases[] = {
      {"a document cut short", whole.substr(0, whole.size() - 4), "out.pdf", kPdfBadInput},
      {"no document", "%PDF-1.4\n", "out.pdf", kPdfBadInput},
      {"a document without a page", encodeDocument(feedsOnly), "out.pdf", kPdfBadInput},
      {"a folder that is not there", whole, "missing/out.pdf", kPdfCannotWrite},
      {"a whole document", whole, "out.pdf", kPdfWritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(dir / "out.pdf") << "an earlier document";
    std::ofstream(dir / "input", std::ios::binary) << c.input;
    const std::string command =
        "'" + helper() + "' '" + path(c.target) + "' < '" + path("input") + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    EXPECT_EQ(entries(), 2u);  // the target and the input: no temporary file is left
    if (c.status == kPdfWritten) {
      EXPECT_EQ(testing::pdfInfo(path("out.pdf"), "Title"), "A PAGE");
    } else {
      EXPECT_EQ(slurp("out.pdf"), "an earlier document");
    }
  }
  const int noTarget = std::system(("'" + helper() + "' < /dev/null").c_str());
  EXPECT_EQ(WEXITSTATUS(noTarget), kPdfBadInput);
}

}  // namespace
}  // namespace vt::printing
