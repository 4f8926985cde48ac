/*
 * Runs the nutrition reporter through the SymptomTest harness and compares its output character by
 * character. Tests change the fixture's fields or files first, then call run(), since the program
 * sees only what is in place by then. The result is checked in three forms: the captured screens
 * in RunResult, the printer file cut up by pages(), and the saved files named after kStem.
 * Expected positions are written as sums of block lengths, so one added or lost output line moves
 * the checks after it. Tests that need several unrelated runs build their own SymptomTest instead
 * of using the fixture's.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/reporter/symptom_test_on_disk.h"
#include "tests/support/scenario.h"

namespace {

using vt::testing::kManyKeys;
using vt::testing::kStem;
using vt::testing::RunResult;
using vt::testing::Scenario;
using vt::testing::SymptomTest;

// Right-aligns text in a column by filling on the left: pad("0", 12) is eleven blanks and a 0.
// Text as wide as the column or wider comes back uncut, because width - text.size() would wrap
// around for an unsigned size.
std::string pad(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The printer file as lines, and split into pages at the form-feed lines.
std::vector<std::string> splitLines(const std::string& raw) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < raw.size()) {
    // A last line without "\r\n" is still kept, since the end then falls back to raw.size(). A
    // final "\r\n" adds no empty line, because start has already reached the end of the text.
    size_t end = raw.find("\r\n", start);
    if (end == std::string::npos) end = raw.size();
    out.push_back(raw.substr(start, end - start));
    start = end + 2;
  }
  return out;
}
// The form-feed line stays as the last element of its page, so page sizes in the tests count it
// and the page number in a footer is found at size() - 2.
std::vector<std::vector<std::string>> pages(const std::string& raw) {
  std::vector<std::vector<std::string>> out(1);
  for (const std::string& line : splitLines(raw)) {
    out.back().push_back(line);
    if (line == "\f") out.emplace_back();
  }
  // A form feed at the very end has just opened a page that gets no lines. Dropping it keeps the
  // page count true, and an empty printer file gives no pages at all.
  if (out.back().empty()) out.pop_back();
  return out;
}

// Google Test builds a new fixture object for each TEST_F, so changes to answers, a4 or nutrient
// in one test don't reach the next.
struct ReporterTest : ::testing::Test, SymptomTest {};

// Two blanks, the name in 12 columns, then four right-aligned columns of 12: amount, unit,
// allowance and difference (500 - 800 = -300). The amount has no leading blank, while a positive
// allowance has one where a minus sign would stand.
const std::string kCalciumRow = "       CALCIUM" + std::string(9, ' ') + "500" + "  MILLIGRAMS" +
                                std::string(8, ' ') + " 800" + std::string(8, ' ') + "-300";

TEST_F(ReporterTest, ExactTableOnTheScreen) {
  exactMode();
  RunResult r = run();
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  int table = r.find("FOOD SUPPLEMENTS REPORTED TAKEN BY JOHN DOE");
  // find() gives -1 when the text is on no screen. The test has to stop here, because casting -1
  // to size_t below would index far outside the vector.
  ASSERT_GE(table, 0);
  const auto& screen = r.screens[static_cast<size_t>(table)];
  // Heading, rows, an empty line and the prompt: the five empty lines scroll away.
  EXPECT_EQ(screen.at(1), "                  FOOD SUPPLEMENTS REPORTED TAKEN BY JOHN DOE");
  EXPECT_EQ(screen.at(3), "      NUTRIENT      AMOUNT        UNIT         RDA  AMOUNT-RDA");
  EXPECT_EQ(screen.at(5), kCalciumRow);
  // The 17 rows fill screen rows 5 to 21, so a nutrient's row is 5 plus its place in the table.
  // Iron is second at 6, thiamine ninth at 13 and vitamin E last at 21.
  EXPECT_EQ(screen.at(6), "          IRON" + pad("0", 12) + pad("MILLIGRAMS", 12) + pad(" 10", 12) +
                              pad("-10", 12));
  EXPECT_EQ(screen.at(13), "      THIAMINE" + pad("0", 12) + pad("MILLIGRAMS", 12) +
                               pad(" 1.4", 12) + pad("-1.4", 12));
  EXPECT_EQ(screen.at(21),
            "     VITAMIN E" + pad("0", 12) + pad("IU", 12) + pad(" 10", 12) + pad("-10", 12));
  EXPECT_EQ(screen.at(20),
            "     VITAMIN D" + pad("0", 12) + pad("UNITS", 12) + pad(" 200", 12) + pad("-200", 12));
  // The notes don't fit under the 17 rows, so they are on the screen after the table's closing
  // key.
  const auto& notes = r.screens[static_cast<size_t>(table + 1)];
  EXPECT_EQ(notes.at(3),
            "        The above Recommended Daily Allowances (RDA) figures are either RDA");
  EXPECT_EQ(notes.at(7), "Press any key to continue.");
  EXPECT_EQ(screen.at(23), "Press any key to continue.");
}

TEST_F(ReporterTest, ExactTablePrintedThenTextAndRecommendationPages) {
  exactMode();
  s.write("TEMPSTOR/xprntcod", {"2"});
  RunResult r = run("");  // printing needs no key on a hard-disk installation
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  auto p = pages(s.printed());
  ASSERT_EQ(p.size(), 3u);

  std::vector<std::string> table = p[0];
  // The sum is 9 heading lines, 17 rows, 3 lines before the notes, 3 note lines, 26 filler lines
  // and a 4-line footer: 62 in all. The notes therefore begin at index 9 + 17 + 3 = 29.
  ASSERT_EQ(table.size(), 9u + 17 + 3 + 3 + 26 + 4);
  EXPECT_EQ(table[5], "                  FOOD SUPPLEMENTS REPORTED TAKEN BY JOHN DOE");
  EXPECT_EQ(table[9], kCalciumRow);
  EXPECT_EQ(table[29],
            "        The above Recommended Daily Allowances (RDA) figures are either RDA");
  EXPECT_EQ(table[table.size() - 2], std::string(35, ' ') + " 1");

  std::vector<std::string> text = p[1];
  EXPECT_EQ(text[3], std::string(29, ' ') + "VANTIRO (TM)");
  EXPECT_EQ(text[8], "         *VITAMIN C:  JOHN DOE does not indicate a vitamin C deficiency.");
  EXPECT_EQ(text[9], "        ");
  EXPECT_EQ(text[10], "        *ALCOHOL:  JOHN DOE does not drink alcohol.");
  EXPECT_EQ(text[text.size() - 2], std::string(35, ' ') + " 1");  // numbered on its own
  // The text page opens with an 8-line heading block, so the first text line is at index 8. The
  // short text is filled up to 52 lines to bring the footer to its place.
  EXPECT_EQ(text.size(), 8u + 52 + 4);

  std::vector<std::string> rec = p[2];
  // The terms are 5 lines of top margin, 25 for the recommendation table, 3 between, 10 of betaine
  // notes, 16 filler lines and the 4-line footer. The notes begin at 5 + 25 + 3 = 33.
  ASSERT_EQ(rec.size(), 5u + 25 + 3 + 10 + 16 + 4);
  EXPECT_EQ(rec[5], "03-25-1992");
  EXPECT_EQ(rec[7], "              DAILY SUPPLEMENT RECOMMENDATIONS FOR JOHN DOE");
  EXPECT_EQ(rec[12], pad("Vitamin C", 20) + pad(" 1000", 20) + pad("Milligrams", 24));
  EXPECT_EQ(rec[33], "          The suggested intake of betaine hydrochloride is based upon an");
  // The table page was numbered 1 and this one is 2, although a text page numbered 1 lies between
  // them. The table and the recommendations share a count that the text doesn't use, so without a
  // table footer this page becomes 1.
  EXPECT_EQ(rec[rec.size() - 2], std::string(35, ' ') + " 2");
}

// Every row takes its own item, unit and allowance: each item holds its own amount, and the
// allowances are those of a woman of 55 past menopause without estrogen (read from TEMPSTOR).
TEST_F(ReporterTest, ExactTableRowsTakeTheirOwnItems) {
  exactMode();
  s.write("TEMPSTOR/xprntcod", {"2"});
  s.write("TEMPSTOR/estrogen", {"N"});
  s.write("TEMPSTOR/menopaus", {"3"});
  answers[3] = "F";
  answers[40] = "N";
  // Items are numbered from 1 and a4 from 0. An amount of ten times the item number shows which
  // item a row has read: calcium must show 100 because it is item 10.
  for (int k = 1; k <= 30; ++k) a4[static_cast<size_t>(k - 1)] = std::to_string(10 * k);
  // This has to follow the loop, which has just put 220 into the age item.
  a4[21] = "55";  // item 22, the age
  RunResult r = run("");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  struct Row {
    const char* name;
    const char* amount;
    const char* unit;
    const char* rda;
    const char* difference;
  };
  // Dividing an amount by 10 gives the item behind the row. The items don't run in table order:
  // folacin takes item 6 and vitamin B12 item 5. No two amounts are equal, so a swapped pair can't
  // pass unnoticed.
  const Row rows[] = {
      {"     CALCIUM", "100", "MILLIGRAMS", " 1500", "-1400"},
      {"        IRON", "260", "MILLIGRAMS", " 10", " 250"},
      {"   MAGNESIUM", "110", "MILLIGRAMS", " 300", "-190"},
      {" PHOSPHOROUS", "240", "MILLIGRAMS", " 800", "-560"},
      {"   POTASSIUM", "270", "MILLIGRAMS", " 3750", "-3480"},
      {"      SODIUM", "280", "MILLIGRAMS", " 2200", "-1920"},
      {"        ZINC", "250", "MILLIGRAMS", " 15", " 235"},
      {"   VITAMIN C", "160", "MILLIGRAMS", " 60", " 100"},
      {"    THIAMINE", "10", "MILLIGRAMS", " 1", " 9"},
      {"  RIBOFLAVIN", "20", "MILLIGRAMS", " 1.2", " 18.8"},
      {"      NIACIN", "30", "MILLIGRAMS", " 13", " 17"},
      {"  VITAMIN B6", "40", "MILLIGRAMS", " 2", " 38"},
      {"     FOLACIN", "60", "MICROGRAMS", " 400", "-340"},
      {" VITAMIN B12", "50", "MICROGRAMS", " 3", " 47"},
      {"   VITAMIN A", "190", "UNITS", " 4000", "-3810"},
      {"   VITAMIN D", "170", "UNITS", " 200", "-30"},
      {"   VITAMIN E", "180", "IU", " 8", " 172"},
  };
  const std::vector<std::string> table = pages(s.printed()).at(0);
  ASSERT_GE(table.size(), 9u + 17);
  for (size_t i = 0; i < 17; ++i) {
    const Row& row = rows[i];
    EXPECT_EQ(table[9 + i], "  " + std::string(row.name) + pad(row.amount, 12) + pad(row.unit, 12) +
                                pad(row.rda, 12) + pad(row.difference, 12));
  }
}

TEST_F(ReporterTest, ApproximateTable) {
  approximateMode();
  // The approximate answer for an item is at index 90 plus the item number, so calcium, item 10,
  // is answers[100] and vitamin E, item 18, is answers[108].
  answers[100] = "3";   // calcium
  answers[101] = "NA";  // magnesium skipped
  answers[107] = "1";   // vitamin D: don't remember
  answers[108] = "8";   // vitamin E: the top class
  answers[109] = "3";   // vitamin A, on the unit scale of vitamin D
  RunResult r = run();
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // The table goes below the start screen without a clear, so its heading scrolls away.
  int table = r.find("     CALCIUM");
  ASSERT_GE(table, 0);
  const auto& screen = r.screens[static_cast<size_t>(table)];
  // Builds a row with the approximate table's own column widths of 16, 11, 15, 6 and 12. The rows
  // are searched for in the whole screen text, so this test doesn't depend on how far the table
  // has scrolled.
  auto row = [](const std::string& name, const std::string& bounds, const std::string& median,
                const std::string& unit, const std::string& rda, const std::string& diff) {
    return "  " + name + pad(bounds, 16) + pad(median, 11) + pad(unit, 15) + pad(rda, 6) +
           pad(diff, 12);
  };
  const std::string text = screen.text();
  EXPECT_NE(text.find(row("     CALCIUM", "11 and 40", "25", "MILLIGRAMS", " 800", "-775")),
            std::string::npos)
      << text;
  // A skipped item has an empty median but still a difference: it counts as 0, so 0 - 350 gives
  // -350.
  EXPECT_NE(text.find(row("   MAGNESIUM", "NA", "", "MILLIGRAMS", " 350", "-350")),
            std::string::npos);
  // The same answer, 3, means 501 to 1000 here and 11 to 40 for calcium, because vitamins A and D
  // are read on a different scale from the minerals.
  EXPECT_NE(text.find(row("   VITAMIN A", "501 and 1000", "750", "UNITS", " 5000", "-4250")),
            std::string::npos);
  EXPECT_NE(text.find(row("   VITAMIN D", "Don't remember", "0", "UNITS", " 200", "-200")),
            std::string::npos);
  EXPECT_NE(text.find(row("   VITAMIN E", "More than 1200", "1200", "IU", " 10", " 1190")),
            std::string::npos);
  // Iron isn't set in this test, so its row shows what approximateMode() leaves for an item nobody
  // changed.
  EXPECT_NE(text.find(row("        IRON", "0", "0", "MILLIGRAMS", " 10", "-10")),
            std::string::npos);
  EXPECT_TRUE(r.screens[static_cast<size_t>(table + 1)].contains("Press any key to resume."));
}

// Every row translates its own item on its own scale.
TEST_F(ReporterTest, ApproximateTableRowsTakeTheirOwnItems) {
  approximateMode();
  s.write("TEMPSTOR/xprntcod", {"2"});
  // The pairs are in the order of the table rows. Items on the milligram scale get different
  // answers, so a row that reads its neighbour's item shows the wrong class. The answer 13 lies
  // beyond that scale's last class, 12.
  const std::pair<int, const char*> itemAnswers[] = {
      {10, "2"}, {26, "3"}, {11, "4"}, {24, "5"}, {27, "6"}, {28, "7"},
      {25, "8"}, {16, "9"}, {1, "10"}, {2, "11"}, {3, "12"}, {4, "1"},
      {6, "13"}, {5, "NA"}, {19, "5"}, {17, "6"}, {18, "4"},
  };
  for (const auto& [item, answer] : itemAnswers) answers[static_cast<size_t>(90 + item)] = answer;
  RunResult r = run("");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  struct Row {
    const char* name;
    const char* boundaries;
    const char* median;
    const char* unit;
    const char* rda;
    const char* difference;
  };
  // The medians can't be worked out with one rounding rule: 11 and 40 has its midpoint at 25.5 and
  // expects 25, while 100 and 299 has 199.5 and expects 200. An answer outside the scale, such as
  // 13, is shown as it stands with an empty median and counts as 0.
  const Row rows[] = {
      {"     CALCIUM", "1 and 10", "5", "MILLIGRAMS", " 800", "-795"},
      {"        IRON", "11 and 40", "25", "MILLIGRAMS", " 10", " 15"},
      {"   MAGNESIUM", "41 and 70", "55", "MILLIGRAMS", " 350", "-295"},
      {" PHOSPHOROUS", "71 and 120", "95", "MILLIGRAMS", " 800", "-705"},
      {"   POTASSIUM", "121 and 200", "160", "MILLIGRAMS", " 3750", "-3590"},
      {"      SODIUM", "201 and 400", "300", "MILLIGRAMS", " 2200", "-1900"},
      {"        ZINC", "401 and 900", "650", "MILLIGRAMS", " 15", " 635"},
      {"   VITAMIN C", "901 and 1500", "1200", "MILLIGRAMS", " 60", " 1140"},
      {"    THIAMINE", "1501 and 2500", "2000", "MILLIGRAMS", " 1.4", " 1998.6"},
      {"  RIBOFLAVIN", "2501 and 5000", "3750", "MILLIGRAMS", " 1.6", " 3748.4"},
      {"      NIACIN", "5001 and up", "5001", "MILLIGRAMS", " 18", " 4983"},
      {"  VITAMIN B6", "0", "0", "MILLIGRAMS", " 2", "-2"},
      {"     FOLACIN", "13", "", "MICROGRAMS", " 400", "-400"},
      {" VITAMIN B12", "NA", "", "MICROGRAMS", " 3", "-3"},
      {"   VITAMIN A", "5001 and 10000", "7500", "UNITS", " 5000", " 2500"},
      {"   VITAMIN D", "10001 and 20000", "15000", "UNITS", " 200", " 14800"},
      {"   VITAMIN E", "100 and 299", "200", "IU", " 10", " 190"},
  };
  const std::vector<std::string> table = pages(s.printed()).at(0);
  ASSERT_GE(table.size(), 10u + 17);
  for (size_t i = 0; i < 17; ++i) {
    const Row& row = rows[i];
    // The rows start at index 10, one line later than on the exact table's page, where they start
    // at 9.
    EXPECT_EQ(table[10 + i], "  " + std::string(row.name) + pad(row.boundaries, 16) +
                                 pad(row.median, 11) + pad(row.unit, 15) + pad(row.rda, 6) +
                                 pad(row.difference, 12));
  }
  EXPECT_EQ(table[10 + 17 + 3],
            "        The above Recommended Daily Allowances (RDA) figures are either RDA");
}

TEST_F(ReporterTest, ApproximateTablePrintedHasNoFooterOfItsOwn) {
  approximateMode();
  s.write("TEMPSTOR/xprntcod", {"2"});
  nutrient[9] = " 0 ";
  RunResult r = run("");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  auto p = pages(s.printed());
  ASSERT_EQ(p.size(), 2u);
  // The table, its notes and 32 empty lines run straight into the text's heading block.
  EXPECT_EQ(p[0][5], "         APPROXIMATE FOOD SUPPLEMENTS TAKEN BY JOHN DOE");
  EXPECT_EQ(p[0][8], "      NUTRIENT    LOW AND HIGH     MEDIAN        UNIT      RDA  MEDIAN-RDA");
  // Ten heading lines, 17 rows, 3 lines, 3 notes and 32 empty lines make 65. The text's heading
  // block starts there and has its title on the fourth line, index 68.
  EXPECT_EQ(p[0][10 + 17 + 3 + 3 + 32 + 3], std::string(29, ' ') + "VANTIRO (TM)");
  EXPECT_EQ(p[0].back(), "\f");
  EXPECT_EQ(p[0][p[0].size() - 2], std::string(35, ' ') + " 1");
  // Without betaine HCL ten empty lines keep the footer in place.
  ASSERT_EQ(p[1].size(), 5u + 25 + 3 + 10 + 16 + 4);
  // Index 33 is where the notes would begin, so 34 would hold their second line. It is empty here,
  // yet the page is as long as one with notes.
  EXPECT_EQ(p[1][34], "");
  // The approximate table prints no footer and so uses up no page number, which leaves 1 for the
  // recommendations.
  EXPECT_EQ(p[1][p[1].size() - 2], std::string(35, ' ') + " 1");
}

TEST_F(ReporterTest, EmptySupplementModeGivesNoTable) {
  // An empty mode line is different from a missing A5: the run succeeds and leaves the table out,
  // whereas a missing file ends it with an error.
  s.write(kStem + "A5", {""});
  s.write("TEMPSTOR/xprntcod", {"2"});
  nutrient[9] = " 1 ";  // betaine HCL of exactly 1: neither the notes nor their empty lines
  RunResult r = run("");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  auto p = pages(s.printed());
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0][3], std::string(29, ' ') + "VANTIRO (TM)");
  // The 10 is gone from the sum, so this page is ten lines shorter than with an amount of 0 or
  // above 1, and its footer stands higher.
  EXPECT_EQ(p[1].size(), 5u + 25 + 3 + 16 + 4);
  EXPECT_EQ(p[1][p[1].size() - 2], std::string(35, ' ') + " 1");
}

TEST_F(ReporterTest, SavedReportFiles) {
  answers[89] = "N";  // no supplement section: A4 and A5 are not needed
  nutrient[2] = " 250 ";
  nutrient[23] = " 15 ";
  RunResult r = run();
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(r.find("FOOD SUPPLEMENTS"), -1);
  EXPECT_EQ(s.read(kStem + "P1"),
            (std::vector<std::string>{" *VITAMIN C:  JOHN DOE does not indicate a vitamin C "
                                      "deficiency.",
                                      "", "*ALCOHOL:  JOHN DOE does not drink alcohol.", "  "}));
  // P3 holds the number of lines saved in P1, with a blank on both sides. The empty line and the
  // closing line of blanks count too, which makes 4.
  EXPECT_EQ(s.read(kStem + "P3"), (std::vector<std::string>{" 4 "}));
  std::vector<std::string> p2 = s.read(kStem + "P2");
  // Six heading lines and the first 16 of the 19 recommendations, so magnesium is last at index
  // 21.
  ASSERT_EQ(p2.size(), 22u);
  EXPECT_EQ(p2[0], "03-25-1992");
  EXPECT_EQ(p2[4], "            NUTRIENT              AMOUNT                    UNIT");
  EXPECT_EQ(p2[21], pad("Magnesium", 20) + pad(" 250", 20) + pad("Milligrams", 24));
  std::vector<std::string> p4 = s.read(kStem + "P4");
  std::vector<std::string> expected(18, " 0 ");
  expected[1] = " 1000 ";  // vitamin C
  expected[15] = " 250 ";  // magnesium
  expected[17] = " 600 ";  // betaine HCL; zinc (15) is not saved
  EXPECT_EQ(p4, expected);
  EXPECT_EQ(r.last().at(5),
            "    Thank you!  That ends the nutrition deficiency portion of VANTIRO.");
}

// Each recommendation line takes its own line of the supplement table (the repeats of thiamine
// and riboflavin, lines 25 and 20, win); P2 saves the lines up to magnesium and P4 the amounts
// up to betaine HCL.
TEST_F(ReporterTest, RecommendationLinesTakeTheirOwnAmounts) {
  answers[89] = "N";
  s.write("TEMPSTOR/xprntcod", {"2"});
  for (int line = 1; line <= 25; ++line)
    nutrient[static_cast<size_t>(line - 1)] = " " + std::to_string(10 * line) + " ";
  RunResult r = run("");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  struct Line {
    const char* name;
    int tableLine;
    const char* unit;
  };
  const Line lines[] = {
      {"Vitamin A", 23, "Units"},
      {"Vitamin C", 16, "Milligrams"},
      {"Vitamin D", 22, "Units"},
      {"Vitamin E", 5, "International Units"},
      {"Thiamine", 25, "Milligrams"},
      {"Ribolavin", 20, "Milligrams"},
      {"Niacin", 6, "Milligrams"},
      {"Vitamin B6", 9, "Milligrams"},
      {"Choline", 13, "Milligrams"},
      {"Inositol", 14, "Milligrams"},
      {"B Complex", 19, "Milligrams for most"},
      {"Yeast", 17, "Tablespoons"},
      {"Calcium", 4, "Milligrams"},
      {"Chromium", 21, "Micrograms"},
      {"Iron", 11, "Milligrams"},
      {"Magnesium", 3, "Milligrams"},
      {"Manganese", 18, "Milligrams"},
      {"Betaine HCL", 10, "Milligrams"},
      {"Zinc", 24, "Milligrams"},
  };
  // No upper-level page is printed here, so the recommendations are the last page however many
  // pages the text takes.
  const std::vector<std::string> page = pages(s.printed()).back();
  ASSERT_GE(page.size(), 5u + 25);
  const std::vector<std::string> p2 = s.read(kStem + "P2");
  ASSERT_EQ(p2.size(), 22u);
  const std::vector<std::string> p4 = s.read(kStem + "P4");
  ASSERT_EQ(p4.size(), 18u);
  for (size_t i = 0; i < 19; ++i) {
    const Line& line = lines[i];
    SCOPED_TRACE(line.name);
    const std::string amount = " " + std::to_string(10 * line.tableLine);
    const std::string text = pad(line.name, 20) + pad(amount, 20) + pad(line.unit, 24);
    // Five lines of top margin and six heading lines come before the first recommendation. P2 is
    // saved without the margin, so the same line is at 6 + i there.
    EXPECT_EQ(page[5 + 6 + i], text);
    if (i < 16) {
      EXPECT_EQ(p2[6 + i], text);
    }
    if (i < 18) {
      // The saved amount keeps the trailing blank it has in the input, such as " 230 ", while the
      // displayed column drops it.
      EXPECT_EQ(p4[i], amount + " ");
    }
  }
}

// The recommendations on the screen: a prompt after line 20, then the rest, the betaine notes
// when the amount is above 1, and the closing prompt.
TEST_F(ReporterTest, RecommendationsOnTheScreen) {
  answers[89] = "N";
  for (const char* betaine : {" 600 ", " 1 ", " 0 "}) {
    SCOPED_TRACE(betaine);
    // The same fixture is run three times and this amount is the one input that changes, so
    // differences between the screens come from it.
    nutrient[9] = betaine;
    RunResult r = run();
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    const int first = r.find("DAILY SUPPLEMENT RECOMMENDATIONS FOR JOHN DOE");
    ASSERT_GE(first, 0);
    const auto& page1 = r.screens[static_cast<size_t>(first)];
    EXPECT_EQ(page1.at(1), "03-25-1992");
    EXPECT_EQ(page1.at(3), "              DAILY SUPPLEMENT RECOMMENDATIONS FOR JOHN DOE");
    EXPECT_EQ(page1.at(5), "            NUTRIENT              AMOUNT                    UNIT");
    EXPECT_EQ(page1.at(7), pad("Vitamin A", 20) + pad(" 0", 20) + pad("Units", 24));
    // The first screen takes six heading lines and 14 recommendations. Vitamin A is at row 7 and
    // Chromium, the fourteenth, at 7 + 13 = 20.
    EXPECT_EQ(page1.at(20), pad("Chromium", 20) + pad(" 0", 20) + pad("Micrograms", 24));
    EXPECT_EQ(page1.at(21), "");
    EXPECT_EQ(page1.at(22), "Press any key to continue.");
    EXPECT_EQ(page1.row, 23);
    const auto& page2 = r.screens[static_cast<size_t>(first + 1)];
    EXPECT_EQ(page2.kind, "key");
    EXPECT_EQ(page2.at(23), "Press any key to continue.");
    EXPECT_EQ(page2.at(22), "");
    // On the screen 1 and 0 look alike. They differ in print, where 0 leaves ten empty lines in
    // place of the notes and 1 leaves nothing.
    const bool notes = std::string(betaine) == " 600 ";
    // The closing prompt ends at row 23 in both cases, so the ten note lines push Zinc up from row
    // 21 to row 11. Iron is four recommendations before Zinc and moves with it.
    const int zinc = notes ? 11 : 21;
    EXPECT_EQ(page2.at(zinc), pad("Zinc", 20) + pad(" 0", 20) + pad("Milligrams", 24));
    EXPECT_EQ(page2.at(zinc - 4), pad("Iron", 20) + pad(" 0", 20) + pad("Milligrams", 24));
    if (notes) {
      EXPECT_EQ(page2.at(12),
                "          The suggested intake of betaine hydrochloride is based upon an");
      EXPECT_EQ(page2.at(17), "");
      EXPECT_EQ(page2.at(21), "     absence of food.");
    }
  }
}

// Each source line of 60 characters becomes one organised line, and the end adds one more.
std::vector<std::string> textOfLines(int organisedCount) {
  std::vector<std::string> source;
  // The loop stops one short because the organiser adds the closing line itself: a count of 40
  // needs 39 source lines.
  for (int i = 1; i < organisedCount; ++i) {
    std::string tag = std::to_string(i);
    source.push_back("L" + tag + std::string(59 - tag.size(), 'x'));
  }
  return source;
}

TEST_F(ReporterTest, ScreenPagesOfTwentyLines) {
  answers[89] = "N";
  // 40 is exactly two full screens and 41 is one line more, the two sides of the page limit.
  for (int count : {40, 41}) {
    SCOPED_TRACE(count);
    strfile = textOfLines(count);
    RunResult r = run();
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    // The x after the number keeps the search from stopping at L10 to L19.
    int first = r.find(" L1x");
    ASSERT_GE(first, 0);
    const auto& page1 = r.screens[static_cast<size_t>(first)];
    // An empty row stands above the first page, so its 20 lines take rows 2 to 21. The second page
    // has no such row and starts at row 1.
    EXPECT_EQ(page1.at(1), "");
    EXPECT_EQ(page1.at(2).substr(0, 4), " L1x");
    EXPECT_EQ(page1.at(21).substr(0, 5), " L20x");
    EXPECT_EQ(page1.at(23), "Press any key to continue.");
    const auto& page2 = r.screens[static_cast<size_t>(first + 1)];
    EXPECT_EQ(page2.at(1).substr(0, 5), " L21x");
    // With a count of 40 the last line is the closing blank one, so row 20 looks empty. With 41 it
    // holds L40, and the blank line moves to a third page.
    EXPECT_EQ(page2.at(20), count == 40 ? "" : " L40" + std::string(57, 'x'));
    EXPECT_EQ(page2.at(22), "Press any key to continue.");
    const auto& page3 = r.screens[static_cast<size_t>(first + 2)];
    // A second page that is exactly full is still followed by a third screen with no text on it,
    // which waits for its own key.
    if (count == 40) {
      EXPECT_EQ(page3.at(1), "");
      EXPECT_EQ(page3.at(2), "Press any key to continue.");
    } else {
      EXPECT_EQ(page3.at(1), "");  // line 41 holds one blank
      EXPECT_EQ(page3.at(3), "Press any key to continue.");
    }
    EXPECT_TRUE(r.screens[static_cast<size_t>(first + 3)].contains("DAILY SUPPLEMENT"));
  }
}

TEST_F(ReporterTest, PrintedTextBreaksPagesAfterLine51ThenEvery54) {
  answers[89] = "N";
  s.write("TEMPSTOR/xprntcod", {"2"});
  // Each source line splits at its blank into two organised lines: A<i> and B<i>.
  strfile.clear();
  // Each half is 59 characters long, so a pair with the blank between them is 119, too long for
  // one organised line.
  auto half = [](char letter, int i) {
    std::string tag = letter + std::to_string(i);
    return tag + std::string(59 - tag.size(), 'x');
  };
  for (int i = 1; i <= 60; ++i) strfile.push_back(half('A', i) + " " + half('B', i));
  RunResult r = run("");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  auto p = pages(s.printed());
  ASSERT_EQ(p.size(), 4u);
  const std::string margin(8, ' ');
  EXPECT_EQ(p[0][8], margin + " " + half('A', 1) + " ");
  EXPECT_EQ(p[0][8 + 50], margin + " " + half('A', 26) + " ");
  EXPECT_EQ(p[0].size(), 8u + 51 + 4);
  EXPECT_EQ(p[0][p[0].size() - 2], std::string(35, ' ') + " 1");
  EXPECT_EQ(p[1][5], margin + " " + half('B', 26));
  EXPECT_EQ(p[1].size(), 5u + 54 + 4);
  EXPECT_EQ(p[1][p[1].size() - 2], std::string(35, ' ') + " 2");
  // Lines 106 to 121 (the last holds one blank), padded to the page end.
  EXPECT_EQ(p[2][5], margin + " " + half('B', 53));
  EXPECT_EQ(p[2][20], margin + " ");
  EXPECT_EQ(p[2].size(), 5u + 16 + (52 - 15) + 4);
  EXPECT_EQ(p[2][p[2].size() - 2], std::string(35, ' ') + " 3");
  // Sixty source lines of two halves make 120, and the closing line makes 121.
  EXPECT_EQ(s.read(kStem + "P3"), (std::vector<std::string>{" 121 "}));
  EXPECT_EQ(p[3][p[3].size() - 2], std::string(35, ' ') + " 1");
}

// Missing or short inputs end the run with the platform's report naming the file, before any
// report file is saved.
TEST_F(ReporterTest, MissingOrShortInputsEndWithTheErrorReport) {
  struct Case {
    const char* what;
    std::function<void(SymptomTest&)> damage;
    const char* file;
  };
  // The short cases leave a list just under what the report needs: a4 gets 29 of its 30 items and
  // nutrient 24 of its 25 lines.
  const Case cases[] = {
      {"short A4", [](SymptomTest& t) { t.a4.resize(29); }, "12345678.9A4"},
      {"missing A5", [](SymptomTest& t) { t.s.remove(kStem + "A5"); }, "12345678.9A5"},
      {"short A3", [](SymptomTest& t) { t.answers.resize(135); }, "12345678.9A3"},
      {"short strfile", [](SymptomTest& t) { t.count = 9; }, "strfile"},
      {"short nutrient", [](SymptomTest& t) { t.nutrient.resize(24); }, "nutrient"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new SymptomTest for each case keeps the damage of one out of the next. The fixture's own
    // data isn't used.
    SymptomTest t;
    t.exactMode();
    c.damage(t);
    RunResult r = t.run();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.errorOutput.find(c.file), std::string::npos) << r.errorOutput;
    // P1 must not exist: a run that failed after it had begun to save would leave part of a report
    // behind.
    EXPECT_FALSE(t.s.exists(kStem + "P1"));
  }
}

TEST_F(ReporterTest, FloppyInstallationPrompts) {
  struct Case {
    const char* xdisk;
    std::vector<std::string> prompts;
  };
  // The program disk and the data disk are asked for in turn, twice. In the first case the wording
  // for the data disk changes from Place to Replace the second time, so the order of the prompts
  // matters to the comparison.
  const Case cases[] = {
      {"F 1AB",
       {"    Replace your PROGRAM 1 disk in drive A.", "    Place your data disk in drive B.",
        "    Replace your PROGRAM 1 disk in drive A.", "    Replace your data disk in drive B."}},
      {"F 2AB",
       {"    Please assure that your PROGRAM 1 disk is in drive A.",
        "    Please assure that your data disk is in drive B.",
        "    Please assure that your PROGRAM 1 disk is in drive A.",
        "    Please assure that your data disk is in drive B."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdisk);
    SymptomTest t;
    t.s.write("xdisk", {c.xdisk});
    // Both drives point at the scenario's own directory, so the files are found whichever disk was
    // asked for last.
    t.s.env["VANTIRO_DRIVE_A"] = t.s.dir();
    t.s.env["VANTIRO_DRIVE_B"] = t.s.dir();
    t.answers[89] = "N";
    RunResult r = t.run();
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    std::vector<std::string> prompts;
    for (const auto& screen : r.screens)
      if (screen.kind == "key" && screen.at(9) == "    Press any key to continue.")
        prompts.push_back(screen.at(8));
    EXPECT_EQ(prompts, c.prompts);
  }
}

// The Dietary Reference Intakes of a man of 30, as the exact table shows them against his
// amounts (calcium 500, the rest 0).
const std::vector<std::string> kReferenceIntakeRows = {
    "       CALCIUM         500  MILLIGRAMS        1000        -500",
    "          IRON           0  MILLIGRAMS           8          -8",
    "     MAGNESIUM           0  MILLIGRAMS         400        -400",
    "   PHOSPHOROUS           0  MILLIGRAMS         700        -700",
    "     POTASSIUM           0  MILLIGRAMS        3400       -3400",
    "        SODIUM           0  MILLIGRAMS        1500       -1500",
    "          ZINC           0  MILLIGRAMS          11         -11",
    "     VITAMIN C           0  MILLIGRAMS          90         -90",
    "      THIAMINE           0  MILLIGRAMS         1.2        -1.2",
    "    RIBOFLAVIN           0  MILLIGRAMS         1.3        -1.3",
    "        NIACIN           0  MILLIGRAMS          16         -16",
    "    VITAMIN B6           0  MILLIGRAMS         1.3        -1.3",
    "       FOLACIN           0  MICROGRAMS         400        -400",
    "   VITAMIN B12           0  MICROGRAMS         2.4        -2.4",
    "     VITAMIN A           0       UNITS        2997       -2997",
    "     VITAMIN D           0       UNITS         600        -600",
    "     VITAMIN E           0          IU       22.35      -22.35",
};
const std::vector<std::string> kReferenceIntakeNotes = {
    "        The above figures are Dietary Reference Intakes: either Recommended",
    "        Dietary Allowances (RDA) for sex, age and other factors, or where no",
    "        RDA exists, Adequate Intakes (AI) set by the Food and Nutrition Board.",
};
const char* const kUpperLevelTitle =
    "              AMOUNTS ABOVE AN UPPER INTAKE LEVEL FOR JOHN DOE";

// Also builds the column heading, from the column names. The unit is left unpadded after two
// blanks, so a row ends with it. withFood is empty when no food was recorded and reads "alone"
// where the level doesn't count food.
std::string upperLevelRow(const std::string& name, const std::string& recommended,
                          const std::string& withFood, const std::string& level,
                          const std::string& unit) {
  return pad(name, 16) + pad(recommended, 14) + pad(withFood, 12) + pad(level, 13) + "  " + unit;
}

// xrda holding 1989 is the default to the byte: the same screens, printout and saved files as
// without the file.
TEST(ReporterAllowanceSet, The1989SettingChangesNothing) {
  struct Output {
    std::vector<std::string> screens;
    std::string printed;
    std::vector<std::string> p2;
  };
  auto reportWith = [](const char* xrda, const char* output) {
    SymptomTest t;
    t.exactMode();
    // A null pointer means that no xrda file is written at all, which is the case the setting is
    // compared with.
    if (xrda) t.s.write("xrda", {xrda});
    t.s.write("TEMPSTOR/xprntcod", {output});
    RunResult r = t.run();
    // ASSERT_EQ can't be used here: it returns without a value, and this lambda returns an Output.
    EXPECT_EQ(r.status, 0) << r.errorOutput;
    Output out{{}, t.s.printed(), t.s.read(kStem + "P2")};
    for (const auto& screen : r.screens) out.screens.push_back(screen.text());
    return out;
  };
  for (const char* output : {"1", "2"}) {
    SCOPED_TRACE(output);
    const Output without = reportWith(nullptr, output);
    const Output with = reportWith("1989", output);
    EXPECT_EQ(with.screens, without.screens);
    EXPECT_EQ(with.printed, without.printed);
    EXPECT_EQ(with.p2, without.p2);
  }
}

// With DRI the table holds the current values and names them in its notes, on pages of the same
// length; the upper-level page follows the recommendations with the next page number.
TEST_F(ReporterTest, ReferenceIntakesPrintedWithTheUpperLevelPage) {
  exactMode();
  s.write("xrda", {"DRI"});
  s.write("TEMPSTOR/xprntcod", {"2"});
  // Both amounts are well above their levels of 2000 and 35, so the upper-level page has exactly
  // these two rows to show.
  nutrient[15] = " 6000 ";  // vitamin C
  nutrient[5] = " 3000 ";   // niacin
  RunResult r = run("");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  auto p = pages(s.printed());
  ASSERT_EQ(p.size(), 4u);

  const std::vector<std::string>& table = p[0];
  ASSERT_EQ(table.size(), 9u + 17 + 3 + 3 + 26 + 4);
  for (size_t i = 0; i < 17; ++i) EXPECT_EQ(table[9 + i], kReferenceIntakeRows[i]) << i;
  EXPECT_EQ(std::vector<std::string>(table.begin() + 29, table.begin() + 32),
            kReferenceIntakeNotes);
  EXPECT_EQ(table[table.size() - 2], std::string(35, ' ') + " 1");
  EXPECT_EQ(p[2].size(), 5u + 25 + 3 + 10 + 16 + 4);
  EXPECT_EQ(p[2][p[2].size() - 2], std::string(35, ' ') + " 2");

  const std::vector<std::string>& levels = p[3];
  ASSERT_EQ(levels.size(), 59u + 4);
  EXPECT_EQ(levels[5], kUpperLevelTitle);
  EXPECT_EQ(levels[7],
            upperLevelRow("NUTRIENT", "RECOMMENDED", "WITH FOOD", "UPPER LEVEL", "UNIT"));
  EXPECT_EQ(levels[9], upperLevelRow("Vitamin C", " 6000", "", " 2000", "Milligrams"));
  EXPECT_EQ(levels[10], upperLevelRow("Niacin", " 3000", "alone", " 35", "Milligrams"));
  EXPECT_EQ(levels[11], "");
  EXPECT_EQ(levels[levels.size() - 2], std::string(35, ' ') + " 3");
  EXPECT_EQ(levels.back(), "\f");
}

// On the screen the section follows the recommendations' last key, a screen of its own; a
// recorded food intake adds to the amounts whose level counts food.
TEST_F(ReporterTest, UpperLevelsOnTheScreenWithTheFoodIntake) {
  answers[89] = "N";
  s.write("xrda", {"dri"});
  // Neither amount passes its level alone: 1950 + 85 = 2035 against 2000, and 1000 + 1600 = 2600
  // against 2500. The rows appear only if the food is added, and the lower-case setting must work
  // like DRI.
  nutrient[15] = " 1950 ";  // vitamin C: above 2000 only with the food
  nutrient[3] = " 1000 ";   // calcium: 1000 and 1600 from food is above 2500
  std::vector<std::string> mean(26, " 0 ");
  mean[12] = " 85 ";   // vitamin C
  mean[5] = " 1600 ";  // calcium
  s.write(kStem + "N", {" 1 "});
  s.write(kStem + "H", std::vector<std::string>(156, " 0 "));
  s.write(kStem + "L", mean);
  s.write(kStem + "M", mean);
  RunResult r = run();
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  const int section = r.find(kUpperLevelTitle);
  // At least 1, not 0, because the screen before this one is looked up below.
  ASSERT_GE(section, 1);
  // After the recommendations' closing key.
  EXPECT_TRUE(r.screens[static_cast<size_t>(section - 1)].contains(pad("Zinc", 20) + pad(" 0", 20) +
                                                                   pad("Milligrams", 24)));
  const auto& screen = r.screens[static_cast<size_t>(section)];
  EXPECT_EQ(screen.kind, "key");
  EXPECT_EQ(screen.at(1), kUpperLevelTitle);
  EXPECT_EQ(screen.at(5), upperLevelRow("Vitamin C", " 1950", " 2035", " 2000", "Milligrams"));
  EXPECT_EQ(screen.at(6), upperLevelRow("Calcium", " 1000", " 2600", " 2500", "Milligrams"));
  // The empty row after calcium shows that no third nutrient was listed.
  EXPECT_EQ(screen.at(7), "");
  EXPECT_EQ(screen.at(14), "Press any key to continue.");
  EXPECT_TRUE(r.last().contains("Thank you!"));
}

TEST_F(ReporterTest, NoAmountAboveALevelSaysSo) {
  answers[89] = "N";
  s.write("xrda", {"DRI"});
  RunResult r = run();
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  const int section = r.find(kUpperLevelTitle);
  ASSERT_GE(section, 0);
  // The section still gets its own screen and title when there is nothing to list, with this
  // sentence where the column heading would be.
  EXPECT_EQ(r.screens[static_cast<size_t>(section)].at(3),
            "No recommended amount is above an upper intake level.");
}

// The approximate table's notes on the screen name the set too, in the same rows.
TEST_F(ReporterTest, ApproximateTableNotesOfTheReferenceIntakes) {
  approximateMode();
  s.write("xrda", {"DRI"});
  RunResult r = run();
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  const int notes = r.find(kReferenceIntakeNotes[0]);
  ASSERT_GE(notes, 1);
  const std::string text = r.screens[static_cast<size_t>(notes)].text();
  // The three note lines are joined with the empty row and the prompt into one string, so the
  // search fails if a line is missing, out of order or separated from the prompt by more than one
  // row.
  std::string block;
  for (const std::string& line : kReferenceIntakeNotes) block += line + "\n";
  EXPECT_NE(text.find(block + "\nPress any key to resume."), std::string::npos) << text;
}

}  // namespace
