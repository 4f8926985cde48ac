// Where a printer prints (a document for a PDF, the place a person is told) and the form of a
// document handed to the PDF helper.
#include "common/printer_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/printer.h"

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

}  // namespace
}  // namespace vt
