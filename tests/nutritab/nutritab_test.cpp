// The dietary analysis print through the automation settings: the personal data from the scratch
// files or FQ, the nutrient files, the 26-row table on the screen or the printer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/nutritab/woman_of_30.h"
#include "tests/support/scenario.h"

namespace {

using vt::testing::RunResult;
using vt::testing::Scenario;
using vt::testing::Snapshot;

// It ends in a blank because the person's name is appended directly, as in "... FOOD FOR JOHN
// DOE".
const char* const kTitle = "AVERAGE (MEAN) DAILY NUTRIENT INTAKE FROM FOOD FOR ";
// Right-aligned columns, the first 14 characters wide and the other four 12 each, so a table line
// is 62 characters long; the expected rows keep the same widths.
const char* const kHeading = "      NUTRIENT      AMOUNT        UNIT         RDA  AMOUNT-RDA";

// Mean intake of the fixture, positions 1 to 26.
const std::vector<std::string> kMeanIntake = {
    " 1850.6 ", " 2000 ",   " 75.5 ", " 70 ", " 250.2 ", " 650 ", " 12.5 ", " 300 ", " 1000 ",
    " 3000 ",   " 2500.5 ", " 9.49 ", " 95 ", " 1.4 ",   " 1.6 ", " 20 ",   " 1.5 ", " 250 ",
    " 4.2 ",    " 4500 ",   " 7 ",    " 25 ", " 28 ",    " 12 ",  " 300 ",  " 0 "};

// The table of that intake for a man of 30.
const std::vector<std::string> kManRows = {
    "         WATER        1851       GRAMS          NA          NA",
    "      CALORIES        2000    CALORIES          NA          NA",
    "       PROTEIN          76       GRAMS          NA          NA",
    "           FAT          70       GRAMS          NA          NA",
    "  CARBOHYDRATE         250       GRAMS          NA          NA",
    "       CALCIUM         650  MILLIGRAMS         800        -150",
    "          IRON          13  MILLIGRAMS          10           3",
    "     MAGNESIUM         300  MILLIGRAMS         350         -50",
    "   PHOSPHOROUS        1000  MILLIGRAMS         800         200",
    "     POTASSIUM        3000  MILLIGRAMS        3750        -750",
    "        SODIUM        2501  MILLIGRAMS        2200         301",
    "          ZINC           9  MILLIGRAMS          15          -6",
    "     VITAMIN C          95  MILLIGRAMS          60          35",
    "      THIAMINE           1  MILLIGRAMS         1.4         -.4",
    "    RIBOFLAVIN         1.6  MILLIGRAMS         1.6          .4",
    "        NIACIN          20  MILLIGRAMS          18           2",
    "    VITAMIN B6           2  MILLIGRAMS           2           0",
    "       FOLACIN         250  MICROGRAMS         400        -150",
    "   VITAMIN B12           4  MICROGRAMS           3           1",
    "     VITAMIN A        4500       UNITS        5000        -500",
    "     VITAMIN E           7          IU          10          -3",
    "       SAT FAT          25       GRAMS          NA          NA",
    "   MONOSAT FAT          28       GRAMS          NA          NA",
    "   POLYSAT FAT          12       GRAMS          NA          NA",
    "   CHOLESTEROL         300  MILLIGRAMS          NA          NA",
    "       ALCOHOL           0       GRAMS          NA          NA",
};

// Lays copies of a record end to end, as the nutrient files hold them: two copies of the 26 mean
// amounts make 52 lines. A count of 0 gives no lines.
std::vector<std::string> repeat(const std::vector<std::string>& record, int times) {
  std::vector<std::string> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), record.begin(), record.end());
  return out;
}

// A test on disk: the scratch files of a woman of 30, FQ of a man of 30, the nutrient files.
struct Installation {
  Scenario s;
  // Number with a dot after its eighth character: "123456789" gives "12345678.9", to which each
  // file suffix is added.
  std::string stem;
  // Precondition: the id has at least eight characters, since substr(8) throws std::out_of_range
  // on a shorter one.
  Installation(const std::string& id, const std::string& choice, const std::string& output) {
    stem = id.substr(0, 8) + "." + id.substr(8);
    s.write("TEMPSTOR/SSN", {id});
    s.write("TEMPSTOR/xprntcod", {output});
    // The scratch files and FQ describe different people on purpose: the name and allowances in
    // the output then tell which source nutritab used.
    vt::testing::writeWomanOf30(s);
    data("CH", {choice});
    // Seven lines, the name first, the sex second and the age fifth. The empty sixth line counts
    // as a value, so it must stay.
    data("FQ", {"JOHN DOE", "M", "NA", "NA", "30", "", "NA"});
    // Must agree with M below, which holds one record of 26 lines for each day: 2 days, 52 lines.
    data("N", {" 2 "});
    data("H", repeat({" 1 "}, 156));
    data("L", kMeanIntake);
    data("M", repeat(kMeanIntake, 2));
  }
  // Replaces one file of the test, so a scenario can start from the complete set and change just
  // the file it is about.
  void data(const std::string& suffix, const std::vector<std::string>& lines) {
    s.write("VANTDATA/" + stem + suffix, lines);
  }
  // With output "2" no key is needed; the screen table takes three, one for each pause.
  RunResult run(const std::string& keys = "") { return s.run("nutritab", keys); }
};

// Splits the raw printout at CR LF. Blank lines are kept as empty strings, because the layout
// comparison depends on them.
std::vector<std::string> printedLines(const Scenario& s) {
  std::vector<std::string> lines;
  std::string raw = s.printed();
  size_t start = 0;
  for (size_t end; (end = raw.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(raw.substr(start, end - start));
  // After the loop, start lies just past the last CR LF. Anything left over is a line without its
  // ending, which would otherwise be dropped unnoticed.
  EXPECT_EQ(start, raw.size());
  return lines;
}

// Three lines, each joined from two literals; only the commas separate elements. The printer
// indents them by 8 blanks, the screen by 3.
const std::vector<std::string> kSuiteNotes = {
    "        The above Recommended Daily Allowances (RDA) figures are "
    "either RDA",
    "        values considering sex, age and other factors, or where no "
    "RDA exists,",
    "        they are 'Safe and Adequate' values established by a national "
    "committee."};

// Builds the whole expected printout, so that one comparison covers text, order and blank lines.
// The share is passed with its leading blank, as " 31.5", because it follows the equals sign
// directly.
std::vector<std::string> printedReport(const std::string& name,
                                       const std::vector<std::string>& rows,
                                       const std::string& share,
                                       const std::vector<std::string>& notes = kSuiteNotes) {
  std::vector<std::string> out(5, "");
  out.insert(out.end(), {kTitle + name, "", kHeading, ""});
  out.insert(out.end(), rows.begin(), rows.end());
  out.insert(out.end(),
             {"", "Percentage of calories obtained from fat =" + share + " percent.", "", "", ""});
  out.insert(out.end(), notes.begin(), notes.end());
  // Fills up the page: 5 blank lines, 4 of heading, 26 rows, 5 around the fat share, 3 notes and
  // these 22 make 65 lines. A change to any block changes that total.
  out.insert(out.end(), 22, "");
  return out;
}

// Choice "3" takes the person from FQ, so JOHN DOE and a man's allowances must appear although the
// scratch files name JANE DOE. The share follows from the intake: 70 g of fat x 9 kcal = 630,
// which is 31.5 percent of 2000.
TEST(NutritabScenario, FoodOnlyTestTakesThePersonFromFqAndPrints) {
  Installation t("123456789", "3", "2");
  RunResult r = t.run();
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(printedLines(t.s), printedReport("JOHN DOE", kManRows, " 31.5"));
  // The notice stays on the screen while the printer works.
  const Snapshot& end = r.last();
  EXPECT_EQ(end.kind, "end");
  EXPECT_EQ(end.at(9), "This program prints the results of the dietary analysis.");
  EXPECT_EQ(end.at(1), "");
}

TEST(NutritabScenario, SymptomTestTakesThePersonFromTheScratchFiles) {
  for (const char* choice : {"1", "2"}) {
    Installation t("123456789", choice, "2");
    RunResult r = t.run();
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    // Starting from the man's table keeps the rows without an allowance and those where both sexes
    // have the same one; an index is the nutrient's position less one.
    std::vector<std::string> rows = kManRows;
    // A woman of 30, neither pregnant nor nursing.
    rows[7] = "     MAGNESIUM         300  MILLIGRAMS         300           0";
    // The last column is worked out from the rounded amount: 12.5 is shown as 13, and 13 - 18 =
    // -5.
    rows[6] = "          IRON          13  MILLIGRAMS          18          -5";
    rows[13] = "      THIAMINE           1  MILLIGRAMS           1           0";
    // Here the amount column keeps 1.6, while the difference is taken from the rounded 2: 2 - 1.2
    // = .8. Values below one are written without a leading zero.
    rows[14] = "    RIBOFLAVIN         1.6  MILLIGRAMS         1.2          .8";
    rows[15] = "        NIACIN          20  MILLIGRAMS          13           7";
    // Same as the man's row, as is vitamin B6 below: 400 and 2 are the allowances of both.
    rows[17] = "       FOLACIN         250  MICROGRAMS         400        -150";
    rows[19] = "     VITAMIN A        4500       UNITS        4000         500";
    rows[20] = "     VITAMIN E           7          IU           8          -1";
    rows[16] = "    VITAMIN B6           2  MILLIGRAMS           2           0";
    EXPECT_EQ(printedLines(t.s), printedReport("JANE DOE", rows, " 31.5")) << choice;
  }
}

// Every value is its whole line, so a comma in a name shifts nothing and cuts nothing.
TEST(NutritabScenario, ANameWithACommaIsShownWhole) {
  struct Case {
    const char* choice;
    // Used in failure messages only; the branch in the loop decides which files are written.
    const char* file;  // where the person comes from
  } cases[] = {{"3", "VANTDATA/123456789FQ"}, {"1", "TEMPSTOR/xname"}};
  for (const Case& c : cases) {
    Installation t("123456789", c.choice, "2");
    if (std::string(c.choice) == "3") {
      t.data("FQ", {"DOE, JOHN", "M", "NA", "NA", "30", "", "NA"});
    } else {
      t.s.write("TEMPSTOR/xname", {"DOE, JANE"});
      // Turns the scratch person into a man, still aged 30, so that kManRows serves as the
      // expected table for both sources.
      t.s.write("TEMPSTOR/sex", {"M"});
      t.s.write("TEMPSTOR/pregnant", {"NA"});
      t.s.write("TEMPSTOR/nursing", {"NA"});
    }
    RunResult r = t.run();
    ASSERT_EQ(r.status, 0) << c.file << r.errorOutput;
    EXPECT_EQ(
        printedLines(t.s),
        printedReport(std::string(c.choice) == "3" ? "DOE, JOHN" : "DOE, JANE", kManRows, " 31.5"))
        << c.file;
  }
}

TEST(NutritabScenario, ScreenPagesAfterRowSixteenThenTheFatShare) {
  for (const char* output : {"1", "3", ""}) {  // anything but the printer shows the table
    Installation t("123456789", "3", output);
    // One key for each of the three pauses; with the end of the program that makes four snapshots.
    RunResult r = t.run("abc");
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    ASSERT_EQ(r.screens.size(), 4u);
    const Snapshot& first = r.screens[0];
    EXPECT_EQ(first.at(1), std::string(kTitle) + "JOHN DOE");
    EXPECT_EQ(first.at(2), "");
    EXPECT_EQ(first.at(3), kHeading);
    EXPECT_EQ(first.at(4), "");
    for (int i = 0; i < 16; ++i) EXPECT_EQ(first.at(5 + i), kManRows[static_cast<size_t>(i)]);
    EXPECT_EQ(first.at(21), "");
    EXPECT_EQ(first.at(22), "Press any key to continue.");
    // Rows 17 to 26 follow below without a clear, scrolling the first page up.
    const Snapshot& second = r.screens[1];
    // Rows 17 to 26 stand on screen rows 12 to 21. The first prompt has moved from row 22 to row
    // 11, so the screen has scrolled by 11 lines.
    for (int i = 16; i < 26; ++i) EXPECT_EQ(second.at(i - 4), kManRows[static_cast<size_t>(i)]);
    EXPECT_EQ(second.at(11), "Press any key to continue.");
    EXPECT_EQ(second.at(22), "");
    EXPECT_EQ(second.at(23), "Press any key to continue.");
    EXPECT_EQ(second.row, 24);
    const Snapshot& third = r.screens[2];
    const std::vector<std::string> expected = {
        "",
        "  Percentage of calories obtained from fat = 31.5 percent.",
        "",
        "",
        "",
        "   The above Recommended Daily Allowances (RDA) figures are either RDA",
        "   values considering sex, age and other factors, or where no RDA exists,",
        "   they are 'Safe and Adequate' values established by a national committee.",
        "",
        "",
        "Press any key to continue.",
        ""};
    // Screen rows count from 1, the vector from 0. The empty strings are checked too, so a line
    // left over from the table in these 12 rows would fail.
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(third.at(static_cast<int>(i) + 1), expected[i]) << "row " << i + 1;
    EXPECT_EQ(r.screens[3].kind, "end");
    EXPECT_EQ(t.s.printed(), "");
  }
}

TEST(NutritabScenario, SNumberNamesItsFiles) {
  Installation t("S12345678", "3", "2");
  RunResult r = t.run();
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  // The constructor wrote this file, so the check pins the name: the S counts as one of the eight
  // characters before the dot.
  EXPECT_TRUE(t.s.exists("VANTDATA/S1234567.8L"));
  EXPECT_EQ(printedLines(t.s), printedReport("JOHN DOE", kManRows, " 31.5"));
}

TEST(NutritabScenario, ImpossibleNumberEndsBeforeReadingTheTest) {
  for (const char* id : {"000000000", "X12345678", "1234567890", "1234/5678", ""}) {
    // A bare scenario, since Installation would throw on the empty number. No nutrient files are
    // written, and a missing one would give status 1, so status 0 shows that the program stopped
    // at the number.
    Scenario s;
    s.write("TEMPSTOR/SSN", {id});
    RunResult r = s.run("nutritab", "");
    ASSERT_EQ(r.status, 0) << id << r.errorOutput;
    EXPECT_EQ(r.last().at(1),
              "The social security number retrieved is impossible.  The program is aborted.")
        << id;
    EXPECT_EQ(r.last().at(2), "");
    EXPECT_EQ(s.printed(), "");
  }
}

TEST(NutritabScenario, MissingOrShortFilesEndWithTheErrorReport) {
  struct Case {
    const char* suffix;
    std::vector<std::string> lines;  // empty: the file is removed
  };
  // The short files lack exactly one line: 155 of 156, 25 of 26, 51 of the 52 that two days need,
  // and 6 of 7.
  const std::vector<Case> cases = {
      {"L", {}},
      {"N", {}},
      {"FQ", {}},
      {"H", repeat({" 1 "}, 155)},
      {"L", repeat({" 1 "}, 25)},
      {"M", repeat({" 1 "}, 51)},
      {"FQ", {"JOHN DOE", "M", "NA", "NA", "30", ""}},
  };
  for (const Case& c : cases) {
    Installation t("123456789", "3", "2");
    std::string name = "VANTDATA/" + t.stem + c.suffix;
    if (c.lines.empty()) {
      t.s.remove(name);
    } else {
      t.data(c.suffix, c.lines);
    }
    RunResult r = t.run();
    EXPECT_EQ(r.status, 1) << c.suffix << " " << c.lines.size();
    EXPECT_NE(r.errorOutput.find(t.stem + c.suffix), std::string::npos) << r.errorOutput;
    // Nothing may reach the printer before all these files have been read, or a failed run would
    // leave part of a report.
    EXPECT_EQ(t.s.printed(), "");
  }
  Installation t("123456789", "3", "2");
  // The person comes from FQ here, yet the missing scratch file still ends the run: the scratch
  // files are read whatever the choice.
  t.s.remove("TEMPSTOR/age");
  RunResult r = t.run();
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errorOutput.find("age"), std::string::npos) << r.errorOutput;
}

TEST(NutritabScenario, DayCountDecidesHowMuchOfMIsRead) {
  // M gets exactly the records the count should ask for, so reading one more would run past its
  // end and fail. " 2.5 " reads two records, and "-1 " none.
  struct Case {
    const char* dayCount;
    int records;
  } cases[] = {{" 0 ", 0}, {" 12 ", 12}, {" 2.5 ", 2}, {"-1 ", 0}};
  for (const Case& c : cases) {
    Installation t("123456789", "3", "2");
    t.data("N", {c.dayCount});
    t.data("M", repeat(kMeanIntake, c.records));
    if (c.records == 0) t.s.writeRaw("VANTDATA/" + t.stem + "M", "");
    RunResult r = t.run();
    EXPECT_EQ(r.status, 0) << c.dayCount << r.errorOutput;
    // The table is the same for every day count because its amounts come from L, not from the day
    // records in M.
    EXPECT_EQ(printedLines(t.s), printedReport("JOHN DOE", kManRows, " 31.5")) << c.dayCount;
  }
}

TEST(NutritabScenario, NoCaloriesShowAShareOfZero) {
  Installation t("123456789", "3", "2");
  std::vector<std::string> intake = kMeanIntake;
  // Position 2 is calories, the divisor of the fat share. Fat stays at 70 g, so this is the case
  // of a division by zero, and the share must read 0.
  intake[1] = " 0 ";
  t.data("L", intake);
  RunResult r = t.run();
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  std::vector<std::string> rows = kManRows;
  rows[1] = "      CALORIES           0    CALORIES          NA          NA";
  EXPECT_EQ(printedLines(t.s), printedReport("JOHN DOE", rows, " 0"));
}

TEST(NutritabScenario, PrinterThatFailsEndsWithTheErrorReport) {
  Installation t("123456789", "3", "2");
  // Makes the seventh print operation fail with error 25, when the report has already begun. The
  // scenario is run directly because Installation::run passes on no settings.
  RunResult r = t.s.run("nutritab", "", {{"VANTIRO_FAULT", "print:7:25"}});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errorOutput.find("25"), std::string::npos) << r.errorOutput;
}

// With xrda DRI the woman of 30 gets the Dietary Reference Intakes of women 19 to 30, and the
// notes name them, in the same lines of the printout and of the screen.
TEST(NutritabScenario, ReferenceIntakesInTheAllowanceColumnAndTheNotes) {
  // All sixteen rows that carry an allowance, indexes 5 to 20, are replaced below, so none of the
  // man's figures remains in the expected table.
  std::vector<std::string> rows = kManRows;
  rows[5] = "       CALCIUM         650  MILLIGRAMS        1000        -350";
  rows[6] = "          IRON          13  MILLIGRAMS          18          -5";
  rows[7] = "     MAGNESIUM         300  MILLIGRAMS         310         -10";
  rows[8] = "   PHOSPHOROUS        1000  MILLIGRAMS         700         300";
  rows[9] = "     POTASSIUM        3000  MILLIGRAMS        2600         400";
  rows[10] = "        SODIUM        2501  MILLIGRAMS        1500        1001";
  rows[11] = "          ZINC           9  MILLIGRAMS           8           1";
  rows[12] = "     VITAMIN C          95  MILLIGRAMS          75          20";
  rows[13] = "      THIAMINE           1  MILLIGRAMS         1.1         -.1";
  rows[14] = "    RIBOFLAVIN         1.6  MILLIGRAMS         1.1          .9";
  rows[15] = "        NIACIN          20  MILLIGRAMS          14           6";
  rows[16] = "    VITAMIN B6           2  MILLIGRAMS         1.3          .7";
  rows[17] = "       FOLACIN         250  MICROGRAMS         400        -150";
  rows[18] = "   VITAMIN B12           4  MICROGRAMS         2.4         1.6";
  rows[19] = "     VITAMIN A        4500       UNITS        2331        2169";
  // The allowance keeps its decimals, and so does the difference: 7 - 22.35 = -15.35.
  rows[20] = "     VITAMIN E           7          IU       22.35      -15.35";
  const std::vector<std::string> notes = {
      "The above figures are Dietary Reference Intakes: either Recommended",
      "Dietary Allowances (RDA) for sex, age and other factors, or where no",
      "RDA exists, Adequate Intakes (AI) set by the Food and Nutrition Board."};
  // The wording is the same on both outputs and only the indent differs, so the notes are held
  // without one.
  auto indented = [&](size_t blanks) {
    std::vector<std::string> out;
    for (const std::string& note : notes) out.push_back(std::string(blanks, ' ') + note);
    return out;
  };

  Installation printed("123456789", "1", "2");
  // The setting lies in the installation's top folder, not in TEMPSTOR, and is written before the
  // run that reads it.
  printed.s.write("xrda", {"DRI"});
  RunResult r = printed.run();
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  EXPECT_EQ(printedLines(printed.s), printedReport("JANE DOE", rows, " 31.5", indented(8)));

  Installation shown("123456789", "1", "1");
  shown.s.write("xrda", {"DRI"});
  r = shown.run("abc");
  ASSERT_EQ(r.status, 0) << r.errorOutput;
  ASSERT_EQ(r.screens.size(), 4u);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(r.screens[0].at(5 + i), rows[static_cast<size_t>(i)]) << "row " << i + 1;
  const std::vector<std::string> screenNotes = indented(3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(r.screens[2].at(6 + i), screenNotes[static_cast<size_t>(i)]);
  // The same row as under the suite's own notes: either text takes three lines, so the prompt does
  // not move.
  EXPECT_EQ(r.screens[2].at(11), "Press any key to continue.");
}

}  // namespace
