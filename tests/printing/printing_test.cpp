// Printed output as PDF: every printout of the suite printed once to the text printer and once
// to a PDF in the same installation, the two read side by side; the chart page of the dietary
// analysis measured on its rendered page; a failing write; the practice's heading; and the
// driver's line on where a printout went.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "tests/nutritab/woman_of_30.h"
#include "tests/reporter/symptom_test_on_disk.h"
#include "tests/support/driver_scenario.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/scenario.h"

namespace fs = std::filesystem;

namespace vt::testing {
namespace {

using Lines = std::vector<std::string>;

// A printout that can be printed again and again in one installation.
struct Printout {
  virtual ~Printout() = default;
  virtual Scenario& scenario() = 0;
  virtual RunResult print() = 0;
};

// The report of a symptom test: supplement table, an analysis text of several pages and the
// recommendations with the betaine notes.
struct Report : Printout, SymptomTest {
  explicit Report(bool exact) {
    exact ? exactMode() : approximateMode();
    s.write("TEMPSTOR/xprntcod", {"2"});
    strfile.clear();
    for (int topic = 1; topic <= 12; ++topic) {
      strfile.push_back("*TOPIC " + std::to_string(topic) + ":  JOHN DOE shows signs that are " +
                        "worth a closer look, as the answers of this topic say.");
      strfile.push_back("The signs named are common and each one alone means little, but " +
                        std::string("together they suggest a change of diet.  Ask about it!"));
    }
  }
  Scenario& scenario() override { return s; }
  RunResult print() override { return run(""); }
};

// The dietary analysis of a woman of 30 with the mean intake given (26 amounts).
struct DietaryAnalysis : Printout {
  explicit DietaryAnalysis(const Lines& meanIntake) {
    s.write("TEMPSTOR/SSN", {"123456789"});
    s.write("TEMPSTOR/xprntcod", {"2"});
    writeWomanOf30(s);
    s.write("VANTDATA/12345678.9CH", {"2"});
    s.write("VANTDATA/12345678.9N", {" 1 "});
    s.write("VANTDATA/12345678.9H", Lines(156, " 1 "));
    s.write("VANTDATA/12345678.9L", meanIntake);
    s.write("VANTDATA/12345678.9M", meanIntake);
  }
  Scenario& scenario() override { return s; }
  RunResult print() override { return s.run("nutritab", ""); }
  Scenario s;
};

// A program that prints after the keys given.
struct KeyedPrintout : Printout {
  KeyedPrintout(std::string program, std::string keys)
      : program(std::move(program)), keys(std::move(keys)) {}
  Scenario& scenario() override { return s; }
  RunResult print() override { return s.run(program, keys); }
  Scenario s;
  std::string program, keys;
};

// Mean intake, positions 1 to 26: vitamin C at five times its allowance, vitamin E none.
const Lines kMeanIntake = {
    " 1850.6 ", " 2000 ",   " 75.5 ", " 70 ",  " 250.2 ", " 650 ", " 12.5 ", " 300 ", " 1000 ",
    " 3000 ",   " 2500.5 ", " 9.49 ", " 300 ", " 1.4 ",   " 1.6 ", " 20 ",   " 1.5 ", " 250 ",
    " 4.2 ",    " 4500 ",   " 0 ",    " 25 ",  " 28 ",    " 12 ",  " 300 ",  " 0 "};

std::string pdfOf(Printout& p) {
  return p.scenario().path("printer.pdf");
}

// Prints to the text printer, then to a PDF.
RunResult printBoth(Printout& p) {
  RunResult text = p.print();
  EXPECT_EQ(text.status, 0) << text.errorOutput;
  p.scenario().env["VANTIRO_PRINTER"] = pdfOf(p);
  return p.print();
}

TEST(PdfPrinter, EveryPrintoutReadsAsItsTextPrintout) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<Printout>()> make;
    int chartPages;  // after the printer's pages
    const char* paper;
  };
  const Case cases[] = {
      {"exact report", [] { return std::make_unique<Report>(true); }, 0, ""},
      {"approximate report", [] { return std::make_unique<Report>(false); }, 0, "a4"},
      {"dietary analysis", [] { return std::make_unique<DietaryAnalysis>(kMeanIntake); }, 1, ""},
      {"guide", [] { return std::make_unique<KeyedPrintout>("guide", "2"); }, 0, "a4"},
      {"guide after its pages", [] { return std::make_unique<KeyedPrintout>("guide", "1      Y"); },
       0, ""},
      {"distributor form", [] { return std::make_unique<KeyedPrintout>("dealform", "   Y"); }, 0,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Printout> p = c.make();
    if (*c.paper) p->scenario().env["VANTIRO_PAPER"] = c.paper;
    RunResult r = printBoth(*p);
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    const std::string pdf = pdfOf(*p);
    std::string report;
    EXPECT_TRUE(pdfSound(pdf, &report)) << report;

    const PageLines printed = printerPages(p->scenario().printedLines());
    ASSERT_GE(printed.size(), 1u);
    const PageLines shown = pdfTextPages(pdf);
    EXPECT_EQ(pdfInfo(pdf, "Pages"), std::to_string(printed.size() + c.chartPages));
    ASSERT_EQ(shown.size(), printed.size() + c.chartPages);
    for (size_t page = 0; page < printed.size(); ++page)
      EXPECT_EQ(wordLines(shown[page]), wordLines(printed[page])) << "page " << page + 1;
    EXPECT_EQ(pdfInfo(pdf, "Page size"),
              *c.paper ? "595.276 x 841.89 pts (A4)" : "612 x 792 pts (letter)");
    struct stat st {};
    ASSERT_EQ(::stat(pdf.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // a printout holds health answers too
  }
}

// The page breaks are those of the text printer: the approximate table fills 65 lines without
// a form feed, so the analysis text's heading begins on its last line.
TEST(PdfPrinter, PagesBreakWhereTheLinePrinterBreaksThem) {
  Report report(false);
  ASSERT_EQ(printBoth(report).status, 0);
  const PageLines shown = pdfTextPages(pdfOf(report));
  ASSERT_GE(shown.size(), 3u);
  EXPECT_NE(wordLines(shown[0]).back().find("national committee."), std::string::npos);
  EXPECT_EQ(wordLines(shown[1]).front(), "VANTIRO (TM)");
  EXPECT_EQ(wordLines(shown[1])[1], "The VANTIRO developers");
}

// The chart page: each bar's length is the intake as percent of the allowance, on a scale whose
// mark at 100 % is found on the page; a bar beyond 200 % ends at the scale's edge.
TEST(PdfPrinter, ChartBarsMeasureTheIntakeAgainstTheAllowance) {
  DietaryAnalysis analysis(kMeanIntake);
  ASSERT_EQ(printBoth(analysis).status, 0);
  const std::string pdf = pdfOf(analysis);
  const Picture page = renderPage(pdf, 2, 144);
  const int full = findColumn(page, 0.75, 0.08, 0.08);
  std::vector<FoundBar> bars = findBars(page, 0.20, 0.42, 0.70);
  ASSERT_GT(full, 0);
  // The allowances of a woman of 30 (the table's RDA column), with the intakes as read.
  struct Row {
    const char* nutrient;
    double intake, allowance;
  };
  const Row rows[] = {
      {"CALCIUM", 650, 800},      {"IRON", 12.5, 18},        {"MAGNESIUM", 300, 300},
      {"PHOSPHOROUS", 1000, 800}, {"POTASSIUM", 3000, 3750}, {"SODIUM", 2500.5, 2200},
      {"ZINC", 9.49, 15},         {"VITAMIN C", 300, 60},    {"THIAMINE", 1.4, 1},
      {"RIBOFLAVIN", 1.6, 1.2},   {"NIACIN", 20, 13},        {"VITAMIN B6", 1.5, 2},
      {"FOLACIN", 250, 400},      {"VITAMIN B12", 4.2, 3},   {"VITAMIN A", 4500, 4000}};
  // Vitamin E, with no intake, has no bar to find.
  ASSERT_EQ(bars.size(), std::size(rows));
  const int zero = bars[0].left;
  const double pixelsPerPercent = (full - zero) / 100.0;
  std::string chartText;
  const PageLines shown = pdfTextPages(pdf);
  for (const std::string& line : shown.at(1)) chartText += line + "\n";
  for (size_t i = 0; i < bars.size(); ++i) {
    SCOPED_TRACE(rows[i].nutrient);
    const double percent = rows[i].intake / rows[i].allowance * 100;
    EXPECT_EQ(bars[i].left, zero);
    EXPECT_NEAR(bars[i].length / pixelsPerPercent, std::min(percent, 200.0), 1.0);
    if (i > 0) {
      EXPECT_GT(bars[i].row, bars[i - 1].row);
    }
    const std::string value = std::to_string(std::lround(percent)) + " %";
    EXPECT_NE(chartText.find(value), std::string::npos) << value;
  }
  EXPECT_NE(chartText.find("VITAMIN E"), std::string::npos);
  EXPECT_NE(chartText.find("1851 GRAMS"), std::string::npos);  // water: listed, no bar
  EXPECT_NE(chartText.find("AVERAGE (MEAN) DAILY NUTRIENT INTAKE FROM FOOD FOR JANE DOE"),
            std::string::npos);
}

// A run replaces the document whole: a second printout leaves no page of the first.
TEST(PdfPrinter, EachRunReplacesTheDocument) {
  KeyedPrintout guide("guide", "2");
  guide.s.env["VANTIRO_PRINTER"] = guide.s.path("printer.pdf");
  ASSERT_EQ(guide.print().status, 0);
  ASSERT_EQ(guide.print().status, 0);
  EXPECT_EQ(pdfInfo(guide.s.path("printer.pdf"), "Pages"), "2");
  // The screen pages alone print nothing, and the document stays.
  guide.keys = "1      n";
  const std::string before = guide.s.readRaw("printer.pdf");
  ASSERT_EQ(guide.print().status, 0);
  EXPECT_EQ(guide.s.readRaw("printer.pdf"), before);
}

// A write that fails (a full disk, by fault injection: the document's write is the print
// operation after the last line) leaves the earlier document whole, and the program ends with
// the platform's error report as a failing text printer would end it.
TEST(PdfPrinter, AFailingWriteKeepsTheEarlierDocument) {
  DietaryAnalysis analysis(kMeanIntake);
  analysis.s.env["VANTIRO_PRINTER"] = analysis.s.path("printer.pdf");
  ASSERT_EQ(analysis.print().status, 0);
  const std::string before = analysis.s.readRaw("printer.pdf");
  ASSERT_FALSE(before.empty());

  analysis.s.env["VANTIRO_FAULT"] = "print:66:61";  // 65 printed lines, then the document
  analysis.s.write("VANTDATA/12345678.9L", Lines(26, " 5 "));
  RunResult r = analysis.print();
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errorOutput.find("(error 61): " + analysis.s.path("printer.pdf")), std::string::npos)
      << r.errorOutput;
  EXPECT_EQ(analysis.s.readRaw("printer.pdf"), before);
  for (const auto& entry : fs::directory_iterator(analysis.s.dir()))
    EXPECT_EQ(entry.path().filename().string().find(".printer.pdf"), std::string::npos)
        << "left behind: " << entry.path();

  // A folder that is not there: the printer fault of a text printer.
  analysis.s.env["VANTIRO_FAULT"] = "";
  analysis.s.env["VANTIRO_PRINTER"] = analysis.s.path("nowhere/printer.pdf");
  r = analysis.print();
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errorOutput.find("(error 25)"), std::string::npos) << r.errorOutput;
}

// The practice's heading: in the report's heading block where the maker's lines stood, at the
// head of the chart page and as the document's author.
TEST(PracticeHeading, HeadsTheReportTheChartAndTheDocument) {
  Report report(true);
  report.s.writeRaw("xprhead",
                    "Praxis Dr. M\xC3\xBCller\tand partners\nMain Street 4, 1234 Town,"
                    " telephone 555 0100 98765 4321\nignored\n");
  ASSERT_EQ(printBoth(report).status, 0);
  const PageLines printed = printerPages(report.s.printedLines());
  ASSERT_GE(printed.size(), 2u);
  const Lines& text = printed[1];
  EXPECT_EQ(text[3], std::string(29, ' ') + "VANTIRO (TM)");
  EXPECT_EQ(text[4], std::string(30, ' ') + "Praxis Dr. M\xC3\xBCller and partners");
  // Cut at 50 characters, so that the line ends in column 79.
  EXPECT_EQ(text[5], std::string(29, ' ') + "Main Street 4, 1234 Town, telephone 555 0100 98765");
  EXPECT_EQ(text[6], "");
  EXPECT_EQ(pdfInfo(report.s.path("printer.pdf"), "Author"),
            "Praxis Dr. M\xC3\xBCller and partners");
  EXPECT_EQ(wordLines(pdfTextPages(report.s.path("printer.pdf")).at(1)).at(1),
            "Praxis Dr. M\xC3\xBCller and partners");

  // One line only: the address line is empty.
  report.s.write("xprhead", {"Practice"});
  report.s.remove("printer.txt");
  report.s.env.erase("VANTIRO_PRINTER");
  ASSERT_EQ(report.print().status, 0);
  const Lines one = printerPages(report.s.printedLines()).at(1);
  EXPECT_EQ(one[4], std::string(30, ' ') + "Practice");
  EXPECT_EQ(one[5], "");

  DietaryAnalysis analysis(kMeanIntake);
  analysis.s.write("xprhead", {"Nutrition Practice Smith", "1 High Street, telephone 555 0199"});
  analysis.s.env["VANTIRO_PRINTER"] = analysis.s.path("printer.pdf");
  ASSERT_EQ(analysis.print().status, 0);
  const Lines chart = wordLines(pdfTextPages(analysis.s.path("printer.pdf")).at(1));
  ASSERT_GE(chart.size(), 2u);
  EXPECT_EQ(chart[0], "Nutrition Practice Smith");
  EXPECT_EQ(chart[1], "1 High Street, telephone 555 0199");
}

// Only the helper that writes the PDF files needs the PDF library; every program and the driver
// start without it.
TEST(PdfPrinter, OnlyTheHelperLinksThePdfLibrary) {
  const char* bin = std::getenv("VANTIRO_BIN");
  const std::string dir = bin ? bin : "build/bin";
  const std::vector<std::pair<const char*, bool>> programs = {
      {"symptom1", false}, {"symptom2", false}, {"symptom3", false},  {"meallog", false},
      {"assess1", false},  {"assess2", false},  {"nutricalc", false}, {"reporter", false},
      {"nutritab", false}, {"guide", false},    {"dealform", false},  {"vantiro", false},
      {"pdfprint", true}};
  for (const auto& [program, links] : programs) {
    const std::string command = "readelf -d '" + dir + "/" + program + "' | grep -q libhpdf";
    EXPECT_EQ(std::system(command.c_str()) == 0, links) << program;
  }
}

using WhereItWent = DriverScenario;

// After a program printed, the driver says where the printout went; after one that did not, it
// says nothing.
TEST_F(WhereItWent, TheDriverSaysWhereEachPrintoutWent) {
  s.env["VANTIRO_PRINTER"] = s.path("printouts.pdf");
  RunResult r = driver(
      "6\r2"
      "6\r1      n"
      "8\r");
  const int said = r.find("Printed to " + s.path("printouts.pdf"));
  ASSERT_GE(said, 0);
  EXPECT_EQ(r.screens[static_cast<size_t>(said)].kind, "pause");
  EXPECT_EQ(r.screens[static_cast<size_t>(said)].at(12),
            "    Printed to " + s.path("printouts.pdf"));
  EXPECT_EQ(r.find("Printed to", said + 1), -1);  // the guide on the screen alone printed nothing
  EXPECT_EQ(pdfInfo(s.path("printouts.pdf"), "Pages"), "2");

  s.env["VANTIRO_PRINTER"] = "|cat > " + s.path("sent.txt");
  r = driver(
      "7\r   Y"
      "8\r");
  EXPECT_GE(r.find("Sent to the command cat > " + s.path("sent.txt")), 0);
  EXPECT_EQ(s.read("sent.txt").size(), 66u);
}

// The menu's choice 0 sets the two heading lines; Enter at the name keeps them.
TEST_F(WhereItWent, TheMenuSetsThePracticeHeading) {
  RunResult r = driver(
      "10\r1\r\r"
      "10\r1\rPractice Smith\r1 High Street, telephone 555 0199\r "
      "8\r");
  const int first = r.find("The printed report and every PDF printout are headed by");
  ASSERT_GE(first, 0);
  EXPECT_TRUE(r.screens[static_cast<size_t>(first)].contains("The VANTIRO developers"));
  EXPECT_EQ(s.read("xprhead"), (Lines{"Practice Smith", "1 High Street, telephone 555 0199"}));
  const int shown = r.find("The printouts are now headed by:");
  ASSERT_GE(shown, 0);
  EXPECT_EQ(r.screens[static_cast<size_t>(shown)].at(10), "         Practice Smith");
  EXPECT_GE(r.find("1. Heading of the printouts (your practice)"), 0);
}

}  // namespace
}  // namespace vt::testing
