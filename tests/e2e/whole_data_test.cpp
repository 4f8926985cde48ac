// Whole tests that carry real answers across the programs: supplement amounts typed in the
// symptom programs reach the reporter's tables, findings of the analysis reach the printed report
// and the saved report files, and a food intake of two days reaches the dietary table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/driver_scenario.h"
#include "tests/support/scenario.h"
#include "tests/support/whole_test_keys.h"

namespace vt::testing {
namespace {

using Lines = std::vector<std::string>;

std::string rightAligned(const std::string& field, size_t width) {
  return field.size() >= width ? field : std::string(width - field.size(), ' ') + field;
}

std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// A page footer's number line: 35 blanks and the number in the number form.
bool isPageNumber(const std::string& line) {
  return line.size() > 36 && line.find_first_not_of(' ') == 36 &&
         line.find_first_not_of("0123456789", 36) == std::string::npos;
}

// The page number printed next from line `from` on ("" when none).
std::string nextPageNumber(const std::vector<std::string>& lines, long from) {
  for (size_t i = static_cast<size_t>(std::max(from, 0L)); i < lines.size(); ++i)
    if (isPageNumber(lines[i])) return lines[i].substr(35);
  return "";
}

const char* const kRecommendationTitle =
    "              DAILY SUPPLEMENT RECOMMENDATIONS FOR PAT DOE";

// The index of the first line equal to `line` from `from` on, or -1.
long indexOf(const Lines& lines, const std::string& line, size_t from = 0) {
  auto it =
      std::find(lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end(), line);
  return it == lines.end() ? -1 : it - lines.begin();
}

using WholeDataTest = DriverScenario;

// One row of the exact supplement table: the amount as typed, the allowance and the difference.
struct ExactRow {
  const char* name;
  const char* amount;
  const char* unit;
  const char* allowance;
  const char* difference;
};

std::string exactRow(const ExactRow& r) {
  return "  " + std::string(r.name) + rightAligned(r.amount, 12) + rightAligned(r.unit, 12) +
         rightAligned(r.allowance, 12) + rightAligned(r.difference, 12);
}

// Exact supplement amounts: the B vitamins and calcium in symptom2, the other supplements and the
// age in symptom3.
const Lines kSymptom2Amounts = {"50", "25", "100", "10", "6", "400", "10", "250", "250", "500"};
Lines symptom3Amounts(const std::string& age) {
  return {"250", "0", "2", "5000", "200", "1000", "400", "400", "5000", "Y",
          "2",   age, "0", "125",  "15",  "18",   "99",  "N",   "50",   "300"};
}

TEST_F(WholeDataTest, ExactSupplementAmountsReachTheReportersTable) {
  const Lines typedInSymptom3 = symptom3Amounts("46");
  RunResult r = driver("1\r" + symptom1Keys("123456789", "M", "2") + supplementModeKeys("1") +
                       answeredAll(kSymptom2Amounts) + answeredAll(typedInSymptom3) +
                       lastQuestionKeys("M") + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);

  // What the symptom programs hand to the reporter.
  EXPECT_EQ(s.read(answerFile("A5")), Lines{"1"});
  Lines a4 = kSymptom2Amounts;
  a4.insert(a4.end(), typedInSymptom3.begin(), typedInSymptom3.end());
  EXPECT_EQ(s.read(answerFile("A4")), a4);
  EXPECT_EQ(s.read("TEMPSTOR/suplemnt"), kSymptom2Amounts);
  const Lines a3 = s.read(answerFile("A3"));
  ASSERT_EQ(a3.size(), 35u);
  EXPECT_EQ(Lines(a3.begin(), a3.begin() + 20),
            (Lines{"7",  "1", "2", "11", "6", "9", "2", "5", "4", "", "2",
                   "46", "1", "6", "3",  "3", "5", "",  "4", "7"}));  // D and A on the large unit
                                                                      // classes, E on the small
  const Lines a2 = s.read(answerFile("A2"));
  ASSERT_EQ(a2.size(), 50u);
  EXPECT_EQ(Lines(a2.begin() + 40, a2.end()),
            (Lines{"4", "3", "5", "2", "2", "7", "2", "7", "7", "8"}));  // 91 to 100 as classes

  // A man of 46 who is neither pregnant nor nursing.
  const ExactRow rows[] = {
      {"     CALCIUM", "500", "MILLIGRAMS", " 800", "-300"},
      {"        IRON", "18", "MILLIGRAMS", " 10", " 8"},
      {"   MAGNESIUM", "250", "MILLIGRAMS", " 350", "-100"},
      {" PHOSPHOROUS", "125", "MILLIGRAMS", " 800", "-675"},
      {"   POTASSIUM", "99", "MILLIGRAMS", " 3750", "-3651"},
      {"      SODIUM", "N", "MILLIGRAMS", " 2200", "-2200"},  // no information: the value 0
      {"        ZINC", "15", "MILLIGRAMS", " 15", " 0"},
      {"   VITAMIN C", "1000", "MILLIGRAMS", " 60", " 940"},
      {"    THIAMINE", "50", "MILLIGRAMS", " 1.4", " 48.6"},
      {"  RIBOFLAVIN", "25", "MILLIGRAMS", " 1.6", " 23.4"},
      {"      NIACIN", "100", "MILLIGRAMS", " 18", " 82"},
      {"  VITAMIN B6", "10", "MILLIGRAMS", " 2", " 8"},
      {"     FOLACIN", "400", "MICROGRAMS", " 400", " 0"},
      {" VITAMIN B12", "6", "MICROGRAMS", " 3", " 3"},
      {"   VITAMIN A", "5000", "UNITS", " 5000", " 0"},
      {"   VITAMIN D", "400", "UNITS", " 200", " 200"},
      {"   VITAMIN E", "400", "IU", " 10", " 390"},
  };
  const Lines printed = s.printedLines();
  const long title =
      indexOf(printed, "                  FOOD SUPPLEMENTS REPORTED TAKEN BY PAT DOE");
  ASSERT_GE(title, 0) << s.printed();
  EXPECT_EQ(printed[static_cast<size_t>(title) + 2],
            "      NUTRIENT      AMOUNT        UNIT         RDA  AMOUNT-RDA");
  size_t at = static_cast<size_t>(title) + 4;
  for (const ExactRow& row : rows) {
    ASSERT_LT(at, printed.size());
    EXPECT_EQ(printed[at++], exactRow(row)) << row.name;
  }
  EXPECT_EQ(indexOf(printed, "         APPROXIMATE FOOD SUPPLEMENTS TAKEN BY PAT DOE"), -1);
  // The exact table has a page of its own, so the recommendations are page 2.
  EXPECT_EQ(printed[at + 3],
            "        The above Recommended Daily Allowances (RDA) figures are either RDA");
  EXPECT_EQ(nextPageNumber(printed, static_cast<long>(at)), " 1");
  EXPECT_EQ(nextPageNumber(printed, indexOf(printed, kRecommendationTitle)), " 2");
}

struct ApproximateRow {
  const char* name;
  const char* boundaries;
  const char* median;
  const char* unit;
  const char* allowance;
  const char* difference;
};

std::string approximateRow(const ApproximateRow& r) {
  return "  " + std::string(r.name) + rightAligned(r.boundaries, 16) + rightAligned(r.median, 11) +
         rightAligned(r.unit, 15) + rightAligned(r.allowance, 6) + rightAligned(r.difference, 12);
}

// Classes of the approximate answers: ten in symptom2, twenty (the age among them) in symptom3.
const Lines kSymptom2Classes = {"3", "2", "4", "2", "3", "7", "2", "5", "5", "8"};
Lines symptom3Classes(const std::string& age) {
  return {"7", "1", "2", "3", "6", "9", "3", "5",  "4", "N",
          "1", age, "1", "6", "3", "3", "5", "10", "4", "6"};
}

// The seventeen rows the approximate classes above give; calcium's allowance is the one column
// that depends on more than age and sex here.
std::vector<ApproximateRow> approximateRows(const char* calcium, const char* calciumDifference) {
  return {
      {"     CALCIUM", "401 and 900", "650", "MILLIGRAMS", calcium, calciumDifference},
      {"        IRON", "11 and 40", "25", "MILLIGRAMS", " 18", " 7"},
      {"   MAGNESIUM", "201 and 400", "300", "MILLIGRAMS", " 300", " 0"},
      {" PHOSPHOROUS", "121 and 200", "160", "MILLIGRAMS", " 800", "-640"},
      {"   POTASSIUM", "71 and 120", "95", "MILLIGRAMS", " 3750", "-3655"},
      {"      SODIUM", "1501 and 2500", "2000", "MILLIGRAMS", " 2200", "-200"},
      {"        ZINC", "11 and 40", "25", "MILLIGRAMS", " 15", " 10"},
      {"   VITAMIN C", "901 and 1500", "1200", "MILLIGRAMS", " 60", " 1140"},
      {"    THIAMINE", "11 and 40", "25", "MILLIGRAMS", " 1", " 24"},
      {"  RIBOFLAVIN", "1 and 10", "5", "MILLIGRAMS", " 1.2", " 3.8"},
      {"      NIACIN", "41 and 70", "55", "MILLIGRAMS", " 13", " 42"},
      {"  VITAMIN B6", "1 and 10", "5", "MILLIGRAMS", " 2", " 3"},
      {"     FOLACIN", "201 and 400", "300", "MICROGRAMS", " 400", "-100"},
      {" VITAMIN B12", "11 and 40", "25", "MICROGRAMS", " 3", " 22"},
      {"   VITAMIN A", "1001 and 5000", "3000", "UNITS", " 4000", "-1000"},  // units, as D
      {"   VITAMIN D", "501 and 1000", "750", "UNITS", " 200", " 550"},
      {"   VITAMIN E", "300 and 499", "400", "IU", " 8", " 392"},
  };
}

void expectApproximateTable(const Lines& printed, const std::vector<ApproximateRow>& rows) {
  const long title = indexOf(printed, "         APPROXIMATE FOOD SUPPLEMENTS TAKEN BY PAT DOE");
  ASSERT_GE(title, 0);
  EXPECT_EQ(printed[static_cast<size_t>(title) + 2], "                    BOUNDARIES");
  EXPECT_EQ(printed[static_cast<size_t>(title) + 3],
            "      NUTRIENT    LOW AND HIGH     MEDIAN        UNIT      RDA  MEDIAN-RDA");
  size_t at = static_cast<size_t>(title) + 5;
  for (const ApproximateRow& row : rows) {
    ASSERT_LT(at, printed.size());
    EXPECT_EQ(printed[at++], approximateRow(row)) << row.name;
  }
}

TEST_F(WholeDataTest, ApproximateSupplementAmountsReachTheReportersTable) {
  // A woman of 38 before menopause, neither pregnant nor nursing.
  RunResult r = driver("1\r" + symptom1Keys("123456789", "F", "2") + supplementModeKeys("2") +
                       answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("38")) +
                       lastQuestionKeys("F") + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);

  EXPECT_EQ(s.read(answerFile("A5")), Lines{"0"});
  EXPECT_FALSE(s.exists(answerFile("A4")));
  EXPECT_FALSE(s.exists("TEMPSTOR/suplemnt"));
  const Lines a2 = s.read(answerFile("A2"));
  ASSERT_EQ(a2.size(), 50u);
  EXPECT_EQ(Lines(a2.begin() + 40, a2.end()), kSymptom2Classes);
  const Lines a3 = s.read(answerFile("A3"));
  ASSERT_EQ(a3.size(), 35u);
  EXPECT_EQ(Lines(a3.begin(), a3.begin() + 20), symptom3Classes("38"));

  const Lines printed = s.printedLines();
  expectApproximateTable(printed, approximateRows(" 800", "-150"));
  EXPECT_EQ(indexOf(printed, "                  FOOD SUPPLEMENTS REPORTED TAKEN BY PAT DOE"), -1);
  EXPECT_EQ(nextPageNumber(printed, indexOf(printed, kRecommendationTitle)), " 1");
}

// symptom1 for a woman past menopause whose answers point to deficiencies: frequent bruises and
// bleeding gums in spite of vitamin C, a heavy drinker, cramps, migraine, calcium deposits,
// brittle fingernails, high blood pressure.
std::string findingsSymptom1Keys(const std::string& choice = "2",
                                 const std::string& name = "PAT DOE",
                                 const std::string& id = "123456789",
                                 const std::string& menopause = "3") {
  std::string keys = setUpKeys({.name = name, .idNumber = id, .sex = "F"}) + choice + "\r";
  keys += answeredAll({"4", "Y", "3"});                      // 7 to 9
  keys += answeredAll({"4", "Y", "4", "4", "3"});            // 10 to 14
  keys += answeredAll({"3", "4", "3", "4", "Y"});            // 15 to 19
  keys += answeredAll({"5", "3", "4", "3", "N", "N"});       // 20 to 25
  keys += answered(menopause);                               // 26
  keys += answeredAll({"Y", "N", "N", "Y"});                 // 27 to 30
  keys += answeredAll({"N", "N", "N", "N", "N", "N"});       // 32 to 37
  if (menopause != "3") keys += answered("N");               // 38, not asked after menopause
  keys += answeredAll({"N", "N"});                           // 39, 40
  keys += answeredAll({"3", "Y", "4"});                      // 41 to 43
  keys += answeredAll({"Y", "N", "N", "N", "N", "Y", "N"});  // 44 to 50
  return keys;
}

// The recommendation lines of the report: name, amount and unit ending in columns 20, 40, 64.
std::string recommendationLine(const std::string& name, const std::string& amount,
                               const std::string& unit) {
  return rightAligned(name, 20) + rightAligned(amount, 20) + rightAligned(unit, 24);
}

TEST_F(WholeDataTest, FindingsOfBothAnalysisProgramsReachThePrintedReport) {
  RunResult r = driver("1\r" + findingsSymptom1Keys() + supplementModeKeys("2") +
                       answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("38")) +
                       lastQuestionKeys("F", "N") + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);

  // The answers 26 and 134 as the second analysis program passes them on.
  EXPECT_EQ(s.read("TEMPSTOR/menopaus"), Lines{"3"});
  EXPECT_EQ(s.read("TEMPSTOR/estrogen"), Lines{"N"});
  const Lines a1 = s.read(answerFile("A1"));
  ASSERT_EQ(a1.size(), 50u);
  EXPECT_EQ(a1[25], "3");
  EXPECT_EQ(a1[37], "NA");  // 38 is not asked after menopause
  const Lines a3 = s.read(answerFile("A3"));
  ASSERT_EQ(a3.size(), 35u);
  EXPECT_EQ(a3[33], "N");

  // Calcium's allowance for a woman past menopause without estrogen.
  const Lines printed = s.printedLines();
  expectApproximateTable(printed, approximateRows(" 1500", "-850"));

  // The hand-off files: the second program's 22 lines follow the first program's.
  const Lines strfile = s.read("TEMPSTOR/strfile");
  const Lines count = s.read("TEMPSTOR/count");
  ASSERT_EQ(count.size(), 1u);
  EXPECT_EQ(count[0], " " + std::to_string(strfile.size()) + " ");
  EXPECT_EQ(s.read("TEMPSTOR/count)"), Lines{" " + std::to_string(strfile.size() - 22) + " "});
  // Each group with a finding opens with it.
  for (const char* topic :
       {"*VITAMIN C:  PAT DOE indicates a serious vitamin C deficiency in spite of taking",
        "*ALCOHOL:  PAT DOE says she is a moderate drinker, or a reformed alcoholic, and lists the "
        "behavioral factors of an alcoholic.",
        "*CALCIUM, MAGNESIUM & VITAMIN D:  PAT DOE indicates a moderate calcium deficiency and has "
        "migraine headaches.",
        "*VITAMIN E:  PAT DOE indicates the results of a serious past or present vitamin E",
        "*IRON:  PAT DOE indicates a modest iron deficiency.",
        "*SODIUM, POTASSIUM AND CHLORINE:  PAT DOE's responses indicated no problem in her "
        "sodium/potassium balance, except for high blood pressure",
        "*ZINC, MANGANESE & CHROMIUM:  PAT DOE lives in the Eastern USA"}) {
    auto it = std::find_if(strfile.begin(), strfile.end(),
                           [&](const std::string& l) { return l.starts_with(topic); });
    EXPECT_NE(it, strfile.end()) << topic;
  }

  // The organised text is saved in P1 and printed with its margin, word for word the
  // analysis text.
  const Lines p1 = s.read(answerFile("P1"));
  ASSERT_GT(p1.size(), 1u);
  EXPECT_EQ(s.read(answerFile("P3")), Lines{" " + std::to_string(p1.size()) + " "});
  long first = indexOf(printed, "        " + p1[0]);
  ASSERT_GE(first, 0);
  std::string printedText, analysisText;
  for (size_t i = 0, at = static_cast<size_t>(first); i < p1.size(); ++i, ++at) {
    // Between pages stand empty lines, the page number and the form feed; a text line always
    // has its margin.
    while (at < printed.size() &&
           (printed[at].empty() || printed[at] == "\f" || isPageNumber(printed[at])))
      ++at;
    ASSERT_LT(at, printed.size());
    EXPECT_EQ(printed[at], "        " + p1[i]) << "text line " << i + 1;
    printedText += printed[at];
  }
  for (const std::string& l : strfile) analysisText += l;
  EXPECT_EQ(withoutBlanks(printedText), withoutBlanks(analysisText));

  // The recommendations: every amount of the hand-off file on its line, printed and saved.
  const Lines nutrient = s.read("TEMPSTOR/nutrient");
  ASSERT_EQ(nutrient.size(), 25u);
  struct Recommendation {
    const char* name;
    int line;
    const char* unit;
  };
  const Recommendation recommendations[] = {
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
  const long title = indexOf(printed, kRecommendationTitle);
  ASSERT_GE(title, 1);
  EXPECT_EQ(printed[static_cast<size_t>(title) - 2], "03-25-1992");
  Lines p2 = {"03-25-1992",
              "",
              kRecommendationTitle,
              "",
              "            NUTRIENT              AMOUNT                    UNIT",
              ""};
  Lines p4;
  size_t at = static_cast<size_t>(title) + 4;
  int nonZero = 0;
  for (const Recommendation& rec : recommendations) {
    std::string amount = nutrient[static_cast<size_t>(rec.line - 1)];
    if (amount != " 0 ") ++nonZero;
    std::string line = recommendationLine(rec.name, amount.substr(0, amount.size() - 1), rec.unit);
    ASSERT_LT(at, printed.size());
    EXPECT_EQ(printed[at++], line) << rec.name;
    if (p2.size() < 22) p2.push_back(line);
    if (p4.size() < 18) p4.push_back(amount);
  }
  EXPECT_GE(nonZero, 5);
  // Amounts that the analysis text states in words.
  EXPECT_EQ(nutrient[20], " 250 ");    // chromium for the diabetic tendency
  EXPECT_EQ(nutrient[4], " 100 ");     // vitamin E, begun at 100 IU for high blood pressure
  EXPECT_EQ(nutrient[9], " 300 ");     // betaine HCL for low stomach acid
  EXPECT_EQ(nutrient[22], " 20000 ");  // vitamin A of the drinking regimen
  EXPECT_EQ(nutrient[21], " 1000 ");   // vitamin D of the drinking regimen
  // With betaine HCL recommended its notes follow the recommendations.
  EXPECT_EQ(indexOf(printed,
                    "          The suggested intake of betaine hydrochloride is based upon an", at),
            static_cast<long>(at) + 3);
  EXPECT_NE(nutrient[15], " 0 ");  // vitamin C
  EXPECT_NE(nutrient[3], " 0 ");   // calcium
  EXPECT_NE(nutrient[2], " 0 ");   // magnesium
  EXPECT_EQ(s.read(answerFile("P2")), p2);
  EXPECT_EQ(s.read(answerFile("P4")), p4);
}

// Two days of three meals: on day 1 a cup of whole milk and a large egg as sold at breakfast,
// two servings of white bread at lunch; nothing on day 2.
std::string twoDayIntakeKeys() {
  std::string keys = "2\r3\r\r\r";
  keys += "\r1" + lines({"7", "2", "12", "3", "6"});
  keys += "\r1" + lines({"11", "4", "7", "7", "6"});
  keys += "\r21" + lines({"3", "1", "11", "6", "8"});
  keys += "\r34";
  return keys;
}

std::string foodLine(std::string name, std::string code, std::string factor,
                     const std::string& measure) {
  name.resize(60, ' ');
  code.resize(20, ' ');
  factor.resize(20, ' ');
  return name + code + factor + measure;
}

// A row of the dietary table: fields right-aligned to columns 26, 38, 50 and 62.
std::string dietaryRow(const std::string& name, const std::string& amount, const std::string& unit,
                       const std::string& allowance, const std::string& difference) {
  return "  " + name + rightAligned(amount, 12) + rightAligned(unit, 12) +
         rightAligned(allowance, 12) + rightAligned(difference, 12);
}

std::string signedWhole(long value) {
  return (value < 0 ? "" : " ") + std::to_string(value);
}

// The printed dietary table of a woman of 30 who is neither pregnant nor nursing, built from the
// mean intake of L: the amounts rounded (riboflavin as it stands), the allowances of her age.
Lines expectedDietaryRows(const Lines& l, const std::string& riboflavinDifference) {
  struct Row {
    const char* name;
    const char* unit;
    long allowance;  // 0: none
  };
  const Row rows[] = {
      {"       WATER", "GRAMS", 0},
      {"    CALORIES", "CALORIES", 0},
      {"     PROTEIN", "   GRAMS", 0},
      {"         FAT", "   GRAMS", 0},
      {"CARBOHYDRATE", "   GRAMS", 0},
      {"     CALCIUM", "MILLIGRAMS", 800},
      {"        IRON", "MILLIGRAMS", 18},
      {"   MAGNESIUM", "MILLIGRAMS", 300},
      {" PHOSPHOROUS", "MILLIGRAMS", 800},
      {"   POTASSIUM", "MILLIGRAMS", 3750},
      {"      SODIUM", "MILLIGRAMS", 2200},
      {"        ZINC", "MILLIGRAMS", 15},
      {"   VITAMIN C", "MILLIGRAMS", 60},
      {"    THIAMINE", "MILLIGRAMS", 1},
      {"  RIBOFLAVIN", "MILLIGRAMS", 0},
      {"      NIACIN", "MILLIGRAMS", 13},
      {"  VITAMIN B6", "MILLIGRAMS", 2},
      {"     FOLACIN", "MICROGRAMS", 400},
      {" VITAMIN B12", "MICROGRAMS", 3},
      {"   VITAMIN A", "UNITS", 4000},
      {"   VITAMIN E", "IU", 8},
      {"     SAT FAT", "GRAMS", 0},
      {" MONOSAT FAT", "GRAMS", 0},
      {" POLYSAT FAT", "GRAMS", 0},
      {" CHOLESTEROL", "MILLIGRAMS", 0},
      {"     ALCOHOL", "GRAMS", 0},
  };
  Lines out;
  for (size_t i = 0; i < 26; ++i) {
    const Row& row = rows[i];
    if (i == 14) {  // riboflavin: shown unrounded, against 1.2
      out.push_back(dietaryRow(row.name, l[i].substr(0, l[i].size() - 1), row.unit, " 1.2",
                               riboflavinDifference));
      continue;
    }
    const long amount = std::lround(std::stod(l[i]));
    const bool none = row.allowance == 0;
    out.push_back(dietaryRow(row.name, signedWhole(amount), row.unit,
                             none ? "NA" : signedWhole(row.allowance),
                             none ? "NA" : signedWhole(amount - row.allowance)));
  }
  return out;
}

// The printed block from the title to the fat share line, each time the table was printed.
std::vector<Lines> dietaryTables(const Lines& printed) {
  std::vector<Lines> tables;
  for (size_t i = 0; i < printed.size(); ++i) {
    if (printed[i] != "AVERAGE (MEAN) DAILY NUTRIENT INTAKE FROM FOOD FOR PAT DOE") continue;
    size_t end = std::min(printed.size(), i + 4 + 26 + 2);
    tables.emplace_back(printed.begin() + static_cast<long>(i),
                        printed.begin() + static_cast<long>(end));
  }
  return tables;
}

struct WholeFoodIntakeTest : WholeDataTest {
  // A food-only test of a woman of 30: two days through meallog and the nutrient calculation,
  // the dietary table printed.
  void takeTest() {
    RunResult r = driver("1\r" + foodOnlySetUpKeys("123456789") + twoDayIntakeKeys() + "2\r" +
                         pagesThenLeave());
    EXPECT_GE(r.find("The test is complete."), 0);
  }
};

TEST_F(WholeFoodIntakeTest, TwoDaysOfFoodReachTheDietaryTable) {
  takeTest();
  // What meallog leaves for the nutrient calculation.
  EXPECT_EQ(s.read(answerFile("G")), Lines{" 2 "});
  EXPECT_EQ(
      s.read(answerFile("E1")),
      (Lines{foodLine("Milk; whole; 3.3% fat", "140", "1", "a cup"),
             foodLine("Egg; raw", "560", "1", "a single item as sold"),
             foodLine("Loaf; white; enriched; untoasted", "411", "2", "a standard serving")}));
  EXPECT_EQ(s.read(answerFile("F1")), (Lines{" 2 ", " 1 ", " 0 ", " 0 ", " 0 ", " 0 "}));
  EXPECT_EQ(s.read(answerFile("E2")), Lines{});
  EXPECT_EQ(s.read(answerFile("F2")), Lines(6, " 0 "));
  EXPECT_EQ(s.read(answerFile("FQ")), (Lines{"PAT DOE", "F", "N", "N", "30", "1", "N"}));

  // What the nutrient calculation leaves for the dietary table.
  EXPECT_EQ(s.read(answerFile("N")), Lines{" 2 "});
  EXPECT_EQ(s.read(answerFile("M")).size(), 52u);
  const Lines h = s.read(answerFile("H"));
  ASSERT_EQ(h.size(), 156u);
  EXPECT_EQ(h[1], " 110.17 ");      // breakfast calories, by the meal counts of F1
  EXPECT_EQ(h[26 + 1], " 66.25 ");  // lunch
  EXPECT_EQ(h[52 + 1], " 0 ");      // supper
  const Lines l = s.read(answerFile("L"));
  ASSERT_EQ(l.size(), 26u);
  EXPECT_EQ(l[1], " 176.42 ");  // calories: milk, egg and bread of day 1 over two days
  EXPECT_EQ(l[5], " 216.86 ");  // calcium

  const std::vector<Lines> tables = dietaryTables(s.printedLines());
  ASSERT_EQ(tables.size(), 1u) << s.printed();
  const Lines& table = tables[0];
  ASSERT_EQ(table.size(), 32u);
  EXPECT_EQ(table[2], "      NUTRIENT      AMOUNT        UNIT         RDA  AMOUNT-RDA");
  const Lines rows = expectedDietaryRows(l, "-1.2");
  for (size_t i = 0; i < 26; ++i) EXPECT_EQ(table[4 + i], rows[i]) << "row " << i + 1;
  EXPECT_EQ(table[5], "      CALORIES         176    CALORIES          NA          NA");
  EXPECT_EQ(table[9], "       CALCIUM         217  MILLIGRAMS         800        -583");

  // The fat share of the calories, from the means as the file holds them.
  const std::string prefix = "Percentage of calories obtained from fat =";
  const std::string& fat = table[31];
  ASSERT_TRUE(fat.starts_with(prefix) && fat.ends_with(" percent.")) << fat;
  const double share = std::stod(fat.substr(prefix.size()));
  EXPECT_NEAR(share, std::stod(l[3]) * 900 / std::stod(l[1]), 0.01);
  EXPECT_GT(share, 1.0);
}

TEST_F(WholeFoodIntakeTest, ReviewPrintsTheStoredIntakeAgain) {
  takeTest();
  const Lines intake = s.read(answerFile("L"));
  s.remove("TEMPSTOR/xname");
  s.remove("TEMPSTOR/age");
  RunResult r = driver("3\r123456789\r2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The review of 123456789 is complete."), 0);
  EXPECT_EQ(s.read(answerFile("L")), intake);
  std::vector<Lines> tables = dietaryTables(s.printedLines());
  ASSERT_EQ(tables.size(), 2u) << s.printed();
  EXPECT_EQ(tables[1], tables[0]);

  // Without the nutrient files the review calculates them again from the stored intake.
  for (const char* suffix : {"N", "H", "L", "M"}) s.remove(answerFile(suffix));
  driver("3\r123456789\r2\r" + pagesThenLeave());
  EXPECT_EQ(s.read(answerFile("L")), intake);
  tables = dietaryTables(s.printedLines());
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[2], tables[0]);
}

TEST_F(WholeFoodIntakeTest, BothQuestionnairesGiveTheDietaryTableTheSymptomAnswers) {
  RunResult r =
      driver("1\r" + findingsSymptom1Keys("1") + supplementModeKeys("2") +
             answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("38")) +
             lastQuestionKeys("F", "N") + twoDayIntakeKeys() + "2\r" + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);
  EXPECT_FALSE(s.exists(answerFile("FQ")));
  EXPECT_EQ(s.read(answerFile("CH")), Lines{"1"});
  EXPECT_EQ(s.read("TEMPSTOR/age"), Lines{"38"});
  EXPECT_EQ(s.read("TEMPSTOR/menopaus"), Lines{"3"});
  const Lines printed = s.printedLines();
  expectApproximateTable(printed, approximateRows(" 1500", "-850"));
  const std::vector<Lines> tables = dietaryTables(printed);
  ASSERT_EQ(tables.size(), 1u) << s.printed();
  // The same woman's calcium allowance in both reports: past menopause without estrogen.
  EXPECT_EQ(tables[0][9], "       CALCIUM         217  MILLIGRAMS        1500       -1283");
  const Lines l = s.read(answerFile("L"));
  ASSERT_EQ(l.size(), 26u);
  Lines rows = expectedDietaryRows(l, "-1.2");
  for (size_t i = 0; i < 26; ++i) {
    if (i == 5) continue;  // calcium, above
    EXPECT_EQ(tables[0][4 + i], rows[i]) << "row " << i + 1;
  }
}

TEST_F(WholeDataTest, ReviewOfASymptomTestPrintsTheSameReportAgain) {
  driver("1\r" + findingsSymptom1Keys() + supplementModeKeys("2") + answeredAll(kSymptom2Classes) +
         answeredAll(symptom3Classes("38")) + lastQuestionKeys("F", "N") + "2\r" +
         pagesThenLeave());
  const Lines first = s.printedLines();
  const Lines p1 = s.read(answerFile("P1"));
  const Lines p4 = s.read(answerFile("P4"));
  ASSERT_GT(first.size(), 100u);
  // Scratch files of a later test of someone else.
  s.write("TEMPSTOR/menopaus", {"1"});
  s.write("TEMPSTOR/estrogen", {"Y"});
  s.write("TEMPSTOR/SSN", {"987654321"});
  s.write("TEMPSTOR/strfile", {"*OTHER"});
  RunResult r = driver("3\r123456789\r2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The review of 123456789 is complete."), 0);
  const Lines both = s.printedLines();
  ASSERT_EQ(both.size(), 2 * first.size());
  EXPECT_EQ(Lines(both.begin() + static_cast<long>(first.size()), both.end()), first);
  EXPECT_EQ(s.read(answerFile("P1")), p1);
  EXPECT_EQ(s.read(answerFile("P4")), p4);
}

TEST_F(WholeDataTest, NameWithACommaAndAnSNumberAcrossTheSuite) {
  RunResult r =
      driver("1\r" + findingsSymptom1Keys("1", "DOE, PAT", "S12345678") + supplementModeKeys("1") +
             answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("38")) +
             lastQuestionKeys("F", "N") + twoDayIntakeKeys() + "2\r" + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);
  EXPECT_EQ(s.read(answerFile("A1", "S1234567.8"))[0], "DOE, PAT");
  EXPECT_TRUE(s.exists(answerFile("P1", "S1234567.8")));
  EXPECT_TRUE(s.exists(answerFile("L", "S1234567.8")));
  const Lines printed = s.printedLines();
  // A value is its whole line, so every title carries the name as typed.
  EXPECT_GE(indexOf(printed, "                  FOOD SUPPLEMENTS REPORTED TAKEN BY DOE, PAT"), 0)
      << s.printed();
  EXPECT_GE(indexOf(printed, "              DAILY SUPPLEMENT RECOMMENDATIONS FOR DOE, PAT"), 0);
  EXPECT_GE(indexOf(printed, "AVERAGE (MEAN) DAILY NUTRIENT INTAKE FROM FOOD FOR DOE, PAT"), 0);
  const Lines strfile = s.read("TEMPSTOR/strfile");
  ASSERT_FALSE(strfile.empty());
  EXPECT_TRUE(strfile[0].starts_with("*VITAMIN C:  DOE, PAT indicates")) << strfile[0];
  // The exact table is not shifted by the comma: calcium 8, iron 3 as typed.
  const long title =
      indexOf(printed, "                  FOOD SUPPLEMENTS REPORTED TAKEN BY DOE, PAT");
  ASSERT_GE(title, 0);
  EXPECT_EQ(printed[static_cast<size_t>(title) + 4],
            exactRow({"     CALCIUM", "8", "MILLIGRAMS", " 1500", "-1492"}));
}

TEST_F(WholeFoodIntakeTest, ContinuedIntakeAddsADayOfFoodToTheMeans) {
  takeTest();
  // A third day with a cup of whole milk at breakfast, then finished.
  RunResult r = driver("2\r123456789\rx" + std::string("x3\r3\r\r\r") + "\r1" +
                       lines({"7", "2", "12", "3", "6"}) + "\r4" + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The food intake of 123456789 is complete."), 0);
  EXPECT_EQ(s.read(answerFile("G")), Lines{" 3 "});
  EXPECT_EQ(s.read(answerFile("E3")),
            Lines{foodLine("Milk; whole; 3.3% fat", "140", "1", "a cup")});
  EXPECT_EQ(s.read(answerFile("F3")), (Lines{" 1 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "}));
  EXPECT_EQ(s.read(answerFile("E1")).size(), 3u);  // the stored days stay as they were
  EXPECT_EQ(s.read(answerFile("N")), Lines{" 3 "});
  EXPECT_EQ(s.read(answerFile("M")).size(), 78u);
  const Lines l = s.read(answerFile("L"));
  ASSERT_EQ(l.size(), 26u);
  EXPECT_EQ(l[1], " 167.23 ");  // (352.84 + 148.84) / 3
  const std::vector<Lines> tables = dietaryTables(s.printedLines());
  ASSERT_EQ(tables.size(), 2u) << s.printed();
  EXPECT_EQ(tables[1][5], "      CALORIES         167    CALORIES          NA          NA");
  const Lines rows = expectedDietaryRows(l, "-1.2");
  for (size_t i = 0; i < 26; ++i) EXPECT_EQ(tables[1][4 + i], rows[i]) << "row " << i + 1;
}

TEST_F(WholeFoodIntakeTest, PregnantAndNursingGirlGetsHerAllowancesInBothReports) {
  // A pregnant girl before menopause with no findings; both questionnaires.
  const std::string pregnant = symptom1Keys({.year = "1974"}, "1", /*pregnant=*/true);
  RunResult r = driver("1\r" + pregnant + supplementModeKeys("1") + answeredAll(kSymptom2Amounts) +
                       answeredAll(symptom3Amounts("17")) + lastQuestionKeys("F", "N", {"Y"}) +
                       twoDayIntakeKeys() + "2\r" + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);
  EXPECT_EQ(s.read("TEMPSTOR/pregnant"), Lines{"Y"});
  EXPECT_EQ(s.read("TEMPSTOR/nursing"), Lines{"Y"});
  EXPECT_EQ(s.read("TEMPSTOR/age"), Lines{"17"});

  const ExactRow rows[] = {
      {"     CALCIUM", "500", "MILLIGRAMS", " 1200", "-700"},
      {"        IRON", "18", "MILLIGRAMS", " 45", "-27"},
      {"   MAGNESIUM", "250", "MILLIGRAMS", " 450", "-200"},
      {" PHOSPHOROUS", "125", "MILLIGRAMS", " 1600", "-1475"},
      {"   POTASSIUM", "99", "MILLIGRAMS", " 3050", "-2951"},
      {"      SODIUM", "N", "MILLIGRAMS", " 1800", "-1800"},
      {"        ZINC", "15", "MILLIGRAMS", " 25", "-10"},
      {"   VITAMIN C", "1000", "MILLIGRAMS", " 100", " 900"},
      {"    THIAMINE", "50", "MILLIGRAMS", " 1.6", " 48.4"},
      {"  RIBOFLAVIN", "25", "MILLIGRAMS", " 1.8", " 23.2"},
      {"      NIACIN", "100", "MILLIGRAMS", " 19", " 81"},
      {"  VITAMIN B6", "10", "MILLIGRAMS", " 2.6", " 7.4"},
      {"     FOLACIN", "400", "MICROGRAMS", " 800", "-400"},
      {" VITAMIN B12", "6", "MICROGRAMS", " 4", " 2"},
      {"   VITAMIN A", "5000", "UNITS", " 5000", " 0"},
      {"   VITAMIN D", "400", "UNITS", " 600", "-200"},
      {"   VITAMIN E", "400", "IU", " 11", " 389"},
  };
  const Lines printed = s.printedLines();
  const long title =
      indexOf(printed, "                  FOOD SUPPLEMENTS REPORTED TAKEN BY PAT DOE");
  ASSERT_GE(title, 0) << s.printed();
  size_t at = static_cast<size_t>(title) + 4;
  for (const ExactRow& row : rows) {
    ASSERT_LT(at, printed.size());
    EXPECT_EQ(printed[at++], exactRow(row)) << row.name;
  }

  const std::vector<Lines> tables = dietaryTables(printed);
  ASSERT_EQ(tables.size(), 1u) << s.printed();
  const Lines& t = tables[0];
  EXPECT_EQ(t[9], "       CALCIUM         217  MILLIGRAMS        1200        -983");
  EXPECT_EQ(t[10], "          IRON           1  MILLIGRAMS          45         -44");
  EXPECT_EQ(t[11], "     MAGNESIUM          21  MILLIGRAMS         450        -429");
  EXPECT_EQ(t[12], "   PHOSPHOROUS         178  MILLIGRAMS        1600       -1422");
  EXPECT_EQ(t[13], "     POTASSIUM         224  MILLIGRAMS        3050       -2826");
  EXPECT_EQ(t[14], "        SODIUM         211  MILLIGRAMS        1800       -1589");
  EXPECT_EQ(t[15], "          ZINC           1  MILLIGRAMS          25         -24");
  EXPECT_EQ(t[16], "     VITAMIN C           0  MILLIGRAMS         100        -100");
  EXPECT_EQ(t[17], "      THIAMINE           0  MILLIGRAMS         1.6        -1.6");
  EXPECT_EQ(t[18], "    RIBOFLAVIN         .38  MILLIGRAMS         1.8        -1.8");
  EXPECT_EQ(t[19], "        NIACIN           1  MILLIGRAMS          19         -18");
  EXPECT_EQ(t[20], "    VITAMIN B6           0  MILLIGRAMS         2.6        -2.6");
  EXPECT_EQ(t[21], "       FOLACIN          46  MICROGRAMS         800        -754");
  EXPECT_EQ(t[22], "   VITAMIN B12           1  MICROGRAMS           4          -3");
  EXPECT_EQ(t[23], "     VITAMIN A         333       UNITS        5000       -4667");
  EXPECT_EQ(t[24], "     VITAMIN E           1          IU          11         -10");
}

// The personal record of a food-only test, as set-up keeps it, decides the dietary allowances.
TEST_F(WholeFoodIntakeTest, FoodOnlyRecordsGiveTheAllowancesOfThePerson) {
  struct Case {
    const char* sex;
    const char* facts;  // the keys after the choice: age, then a woman's four answers
    Lines record;
    const char* calcium;
    const char* iron;
    const char* thiamine;
    const char* vitaminA;
  };
  const Case cases[] = {
      {"M",
       "45\r",
       {"PAT DOE", "M", "NA", "NA", "45", "", "NA"},
       "       CALCIUM         217  MILLIGRAMS         800        -583",
       "          IRON           1  MILLIGRAMS          10          -9",
       "      THIAMINE           0  MILLIGRAMS         1.4        -1.4",
       "     VITAMIN A         333       UNITS        5000       -4667"},
      {"F",
       "55\rn\rn\r3\ry\r",
       {"PAT DOE", "F", "N", "N", "55", "3", "Y"},
       "       CALCIUM         217  MILLIGRAMS        1000        -783",
       "          IRON           1  MILLIGRAMS          10          -9",
       "      THIAMINE           0  MILLIGRAMS           1          -1",
       "     VITAMIN A         333       UNITS        4000       -3667"},
      {"F",
       "55\rN\rN\r3\rN\r",
       {"PAT DOE", "F", "N", "N", "55", "3", "N"},
       "       CALCIUM         217  MILLIGRAMS        1500       -1283",
       "          IRON           1  MILLIGRAMS          10          -9",
       "      THIAMINE           0  MILLIGRAMS           1          -1",
       "     VITAMIN A         333       UNITS        4000       -3667"},
      {"F",
       "25\rN\rY\r1\rN\r",
       {"PAT DOE", "F", "N", "Y", "25", "1", "N"},
       "       CALCIUM         217  MILLIGRAMS         800        -583",
       "          IRON           1  MILLIGRAMS          45         -44",
       "      THIAMINE           0  MILLIGRAMS         1.6        -1.6",
       "     VITAMIN A         333       UNITS        5000       -4667"},
  };
  for (const Case& c : cases) {
    Scenario one;
    one.env["VANTIRO_HOME"] = one.dir();
    RunResult r = one.run("vantiro", "1\r" + foodOnlySetUpKeys({.sex = c.sex}, c.facts) +
                                         twoDayIntakeKeys() + "2\r" + pagesThenLeave());
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    EXPECT_EQ(one.read(answerFile("FQ")), c.record) << c.facts;
    const std::vector<Lines> tables = dietaryTables(one.printedLines());
    ASSERT_EQ(tables.size(), 1u) << c.facts << one.printed();
    EXPECT_EQ(tables[0][9], c.calcium) << c.facts;
    EXPECT_EQ(tables[0][10], c.iron) << c.facts;
    EXPECT_EQ(tables[0][17], c.thiamine) << c.facts;
    EXPECT_EQ(tables[0][23], c.vitaminA) << c.facts;
  }
}

TEST_F(WholeDataTest, SupplementsWithoutKnownAmountsGiveNoTable) {
  RunResult r = driver("1\r" + symptom1Keys("123456789", "M", "2") + symptom2QuestionKeys() +
                       answeredAll({"Y", "N"}) + answered("46") + lastQuestionKeys("M") + "2\r" +
                       pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);
  EXPECT_EQ(s.read(answerFile("A5")), Lines{""});
  EXPECT_EQ(s.read("TEMPSTOR/indicatr"), Lines{""});
  EXPECT_FALSE(s.exists(answerFile("A4")));
  const Lines a2 = s.read(answerFile("A2"));
  ASSERT_EQ(a2.size(), 50u);
  EXPECT_EQ(a2[38], "Y");
  EXPECT_EQ(a2[39], "N");
  EXPECT_EQ(Lines(a2.begin() + 40, a2.end()), Lines(10, ""));
  const Lines a3 = s.read(answerFile("A3"));
  ASSERT_EQ(a3.size(), 35u);
  EXPECT_EQ(a3[11], "46");
  EXPECT_EQ(a3[0], "NA");
  const Lines printed = s.printedLines();
  EXPECT_EQ(indexOf(printed, "                  FOOD SUPPLEMENTS REPORTED TAKEN BY PAT DOE"), -1);
  EXPECT_EQ(indexOf(printed, "         APPROXIMATE FOOD SUPPLEMENTS TAKEN BY PAT DOE"), -1);
  // The report opens with the analysis text's heading.
  ASSERT_GT(printed.size(), 4u);
  EXPECT_EQ(printed[3], std::string(29, ' ') + "VANTIRO (TM)");
  EXPECT_EQ(nextPageNumber(printed, indexOf(printed, kRecommendationTitle)), " 1");
}

TEST_F(WholeFoodIntakeTest, BackedUpAndRetrievedTestReviewsAsBefore) {
  driver("1\r" + findingsSymptom1Keys("1") + supplementModeKeys("1") +
         answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("38")) +
         lastQuestionKeys("F", "N") + twoDayIntakeKeys() + "2\r" + "2\r" + pagesThenLeave());
  const std::string first = s.printed();
  const char* suffixes[] = {"A1", "B1", "C1", "D1", "A2", "B2", "C2", "D2", "A3", "B3",
                            "C3", "D3", "A4", "A5", "CH", "E1", "E2", "F1", "F2", "G",
                            "N",  "H",  "L",  "M",  "P1", "P2", "P3", "P4"};
  std::vector<std::string> stored;
  for (const char* suffix : suffixes) stored.push_back(s.readRaw(answerFile(suffix)));

  s.writeRaw("backup/.keep", "");
  driver("5\r123456789\r" + s.dir() + "/backup\rY\rN\r \r8\r");
  for (const char* suffix : suffixes) {
    EXPECT_FALSE(s.exists(answerFile(suffix))) << suffix;
    EXPECT_TRUE(s.exists("backup/12345678.9" + std::string(suffix))) << suffix;
  }
  driver("4\r" + s.dir() + "/backup\r123456789\r \r8\r");
  for (size_t i = 0; i < std::size(suffixes); ++i)
    EXPECT_EQ(s.readRaw(answerFile(suffixes[i])), stored[i]) << suffixes[i];

  // The retrieved test, reviewed in a fresh scratch state, prints both reports as before.
  for (const char* name : {"SSN", "strfile", "nutrient", "count", "menopaus", "estrogen", "age",
                           "sex", "xname", "pregnant", "nursing"})
    s.remove("TEMPSTOR/" + std::string(name));
  s.remove("printer.txt");
  driver("3\r123456789\r2\r2\r" + pagesThenLeave());
  EXPECT_EQ(s.printed(), first);
}

// Two foods of the catalog share the code 441; each reaches the dietary table with its own
// nutrients, one standard serving at breakfast of a single day.
TEST_F(WholeFoodIntakeTest, FoodsSharingACodeKeepTheirOwnNutrients) {
  struct Case {
    Lines selection;  // category, subgroups, food, measure, amount
    const char* name;
    const char* calories;
    const char* protein;
    const char* caloriesRow;
  };
  const Case cases[] = {
      {{"8", "2", "16", "6", "6"},
       "Pie crust; separate",
       " 100.2 ",
       " 1.34 ",
       "      CALORIES         100    CALORIES          NA          NA"},
      {{"11", "1", "1", "13", "6", "6"},
       "Steak; Porterhouse",
       " 234.6 ",
       " 20.37 ",
       "      CALORIES         235    CALORIES          NA          NA"},
  };
  for (const Case& c : cases) {
    Scenario one;
    one.env["VANTIRO_HOME"] = one.dir();
    RunResult r = one.run("vantiro", "1\r" + foodOnlySetUpKeys("123456789") + "1\r3\r\r\r" + "\r1" +
                                         lines(c.selection) + "\r4" + "2\r" + pagesThenLeave());
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    EXPECT_EQ(one.read(answerFile("E1")),
              Lines{foodLine(c.name, "441", "1", "a standard serving")});
    const Lines l = one.read(answerFile("L"));
    ASSERT_EQ(l.size(), 26u);
    EXPECT_EQ(l[1], c.calories) << c.name;
    EXPECT_EQ(l[2], c.protein) << c.name;
    const std::vector<Lines> tables = dietaryTables(one.printedLines());
    ASSERT_EQ(tables.size(), 1u) << c.name;
    EXPECT_EQ(tables[0][5], c.caloriesRow) << c.name;
  }
}

TEST_F(WholeFoodIntakeTest, ContinuedIntakeOfBothQuestionnairesKeepsTheSymptomAnswers) {
  driver("1\r" + findingsSymptom1Keys("1") + supplementModeKeys("2") +
         answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("38")) +
         lastQuestionKeys("F", "N") + twoDayIntakeKeys() + "2\r" + "2\r" + pagesThenLeave());
  RunResult r = driver("2\r123456789\rx" + std::string("x3\r3\r\r\r") + "\r1" +
                       lines({"7", "2", "12", "3", "6"}) + "\r4" + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The food intake of 123456789 is complete."), 0);
  EXPECT_EQ(s.read("TEMPSTOR/CHOICE"), Lines{"1"});
  EXPECT_EQ(s.read("TEMPSTOR/xname"), Lines{"PAT DOE"});
  EXPECT_EQ(s.read("TEMPSTOR/age"), Lines{"38"});
  EXPECT_EQ(s.read("TEMPSTOR/menopaus"), Lines{"3"});
  EXPECT_EQ(s.read("TEMPSTOR/estrogen"), Lines{"N"});
  const std::vector<Lines> tables = dietaryTables(s.printedLines());
  ASSERT_EQ(tables.size(), 2u) << s.printed();
  EXPECT_EQ(tables[1][5], "      CALORIES         167    CALORIES          NA          NA");
  // (433.72 + 275.72) / 3 mg against the allowance past menopause without estrogen.
  EXPECT_EQ(tables[1][9], "       CALCIUM         236  MILLIGRAMS        1500       -1264");
}

TEST_F(WholeDataTest, ApproximateAmountsAfterExactOnesOfTheSameNumber) {
  driver("1\r" + symptom1Keys("123456789", "M", "2") + supplementModeKeys("1") +
         answeredAll(kSymptom2Amounts) + answeredAll(symptom3Amounts("46")) +
         lastQuestionKeys("M") + "2\r" + pagesThenLeave());
  s.remove("printer.txt");
  // The same man again, with approximate amounts: the older A4 goes to the history with the
  // earlier test (a key after the notice that says so), and is not used.
  driver("1\r" + symptom1Keys("123456789", "M", "2") + " " + supplementModeKeys("2") +
         answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("46")) +
         lastQuestionKeys("M") + "2\r" + pagesThenLeave());
  EXPECT_FALSE(s.exists(answerFile("A4")));
  EXPECT_EQ(s.read(answerFile("A5")), Lines{"0"});
  const Lines printed = s.printedLines();
  EXPECT_EQ(indexOf(printed, "                  FOOD SUPPLEMENTS REPORTED TAKEN BY PAT DOE"), -1);
  const long title = indexOf(printed, "         APPROXIMATE FOOD SUPPLEMENTS TAKEN BY PAT DOE");
  ASSERT_GE(title, 0);
  EXPECT_EQ(printed[static_cast<size_t>(title) + 5],
            approximateRow({"     CALCIUM", "401 and 900", "650", "MILLIGRAMS", " 800", "-150"}));
  EXPECT_EQ(printed[static_cast<size_t>(title) + 6],
            approximateRow({"        IRON", "11 and 40", "25", "MILLIGRAMS", " 10", " 15"}));
}

// symptom2 positions 51 to 89 of a man with signs for the second analysis program's groups:
// schizophrenia, bad breath, coated tongue, unstable and moody (B complex); cracked lips and
// wrinkled lower lip (riboflavin); irritable half the time, palpitations, constipation,
// shingles and a low pulse at rest (thiamine); no supplements.
std::string secondAnalysisSymptom2Keys() {
  std::string keys = answeredAll({"N", "N"});                               // 51, 52
  keys += answeredAll({"Y", "1", "2", "Y", "Y", "Y", "5", "5"});            // 55 to 62
  keys += answeredAll({"Y", "Y", "N", "N", "N", "N", "N"});                 // 63 to 69
  keys += answered("4");                                                    // 70
  keys += answeredAll({"N", "Y", "N", "Y", "N", "N", "N", "Y", "N", "N"});  // 71 to 80
  keys += answeredAll({"2", "5"});                                          // 81, 82
  keys += answeredAll({"N", "N", "N", "N", "3", "0"});                      // 83 to 88
  keys += answered("N");                                                    // 89
  return keys;
}

TEST_F(WholeDataTest, FindingsOfTheSecondAnalysisProgramReachTheRecommendations) {
  RunResult r = driver("1\r" + symptom1Keys("123456789", "M", "2") + secondAnalysisSymptom2Keys() +
                       answered("46") + lastQuestionKeys("M") + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);
  const Lines strfile = s.read("TEMPSTOR/strfile");
  auto topic = [&](const std::string& start) {
    auto it = std::find_if(strfile.begin(), strfile.end(),
                           [&](const std::string& l) { return l.starts_with(start); });
    return it == strfile.end() ? std::string() : *it;
  };
  const std::string bComplex =
      topic("*B COMPLEX DEFICIENCY DERIVED PSYCHOLOGICAL SYMPTOMS:  PAT DOE");
  const std::string riboflavin = topic("*RIBOFLAVIN (B2):  PAT DOE");
  const std::string thiamine = topic("*THIAMINE (B1):  PAT DOE");
  EXPECT_EQ(bComplex.find("has not indicated"), std::string::npos) << bComplex;
  EXPECT_EQ(riboflavin.find("reports no symptoms"), std::string::npos) << riboflavin;
  EXPECT_EQ(thiamine.find("does not report"), std::string::npos) << thiamine;
  std::string all;
  for (const std::string& l : strfile) all += l + "\n";
  for (const char* sign : {"shingles", "constipation", "palpitations", "riboflavin deficiency"})
    EXPECT_NE(all.find(sign), std::string::npos) << sign;

  const Lines nutrient = s.read("TEMPSTOR/nutrient");
  ASSERT_EQ(nutrient.size(), 25u);
  // The doses the text states, for three meals a day.
  EXPECT_EQ(nutrient[24], " 3000 ");  // thiamine, 1000 mg with each meal
  EXPECT_EQ(nutrient[0], " 3000 ");
  EXPECT_EQ(nutrient[5], " 3000 ");   // niacin, the same
  EXPECT_EQ(nutrient[15], " 3000 ");  // vitamin C, one gram with each meal
  EXPECT_EQ(nutrient[19], " 30 ");    // riboflavin, 10 mg with each meal
  EXPECT_EQ(nutrient[18], " 50 ");    // one 50 mg B complex
  // West of the Mississippi with no trace-mineral finding: the bare heading.
  EXPECT_NE(std::find(strfile.begin(), strfile.end(), "*ZINC, MANGANESE & CHROMIUM:  "),
            strfile.end());
  const Lines printed = s.printedLines();
  const long title = indexOf(printed, kRecommendationTitle);
  ASSERT_GE(title, 0);
  auto amount = [](const std::string& line) { return line.substr(0, line.size() - 1); };
  EXPECT_EQ(printed[static_cast<size_t>(title) + 8],
            recommendationLine("Thiamine", amount(nutrient[24]), "Milligrams"));
  EXPECT_EQ(printed[static_cast<size_t>(title) + 9],
            recommendationLine("Ribolavin", amount(nutrient[19]), "Milligrams"));
  EXPECT_EQ(printed[static_cast<size_t>(title) + 10],
            recommendationLine("Niacin", amount(nutrient[5]), "Milligrams"));
}

// Menopause (answer 26) and estrogen therapy (134) of a woman of 38 reach both reports'
// calcium allowance, through the second analysis program's scratch files.
TEST_F(WholeFoodIntakeTest, MenopauseAndEstrogenGiveTheCalciumAllowanceOfBothReports) {
  struct Case {
    const char* menopause;
    const char* estrogen;
    const char* supplementRow;  // allowance and difference against the median 650
    const char* dietaryRow;
  };
  const Case cases[] = {
      {"1", "N", " 800", "       CALCIUM         217  MILLIGRAMS         800        -583"},
      {"2", "Y", " 1000", "       CALCIUM         217  MILLIGRAMS        1000        -783"},
      {"3", "Y", " 1000", "       CALCIUM         217  MILLIGRAMS        1000        -783"},
      {"3", "N", " 1500", "       CALCIUM         217  MILLIGRAMS        1500       -1283"},
  };
  for (const Case& c : cases) {
    Scenario one;
    one.env["VANTIRO_HOME"] = one.dir();
    RunResult r = one.run(
        "vantiro", "1\r" + findingsSymptom1Keys("1", "PAT DOE", "123456789", c.menopause) +
                       supplementModeKeys("2") + answeredAll(kSymptom2Classes) +
                       answeredAll(symptom3Classes("38")) + lastQuestionKeys("F", c.estrogen) +
                       twoDayIntakeKeys() + "2\r" + "2\r" + pagesThenLeave());
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    const std::string what = std::string(c.menopause) + "/" + c.estrogen;
    EXPECT_EQ(one.read("TEMPSTOR/menopaus"), Lines{c.menopause}) << what;
    EXPECT_EQ(one.read("TEMPSTOR/estrogen"), Lines{c.estrogen}) << what;
    const Lines printed = one.printedLines();
    const long title = indexOf(printed, "         APPROXIMATE FOOD SUPPLEMENTS TAKEN BY PAT DOE");
    ASSERT_GE(title, 0) << what;
    const int difference = 650 - std::stoi(c.supplementRow);
    EXPECT_EQ(printed[static_cast<size_t>(title) + 5],
              approximateRow({"     CALCIUM", "401 and 900", "650", "MILLIGRAMS", c.supplementRow,
                              signedWhole(difference).c_str()}))
        << what;
    const std::vector<Lines> tables = dietaryTables(printed);
    ASSERT_EQ(tables.size(), 1u) << what;
    EXPECT_EQ(tables[0][9], c.dietaryRow) << what;
  }
}

// With the installation set to the Dietary Reference Intakes, both questionnaires: the woman of
// 38 gets the values of women 31 to 50 in both reports, their notes, and the page of the
// drinking regimen's amounts above her upper levels, her food counted where a level counts it.
TEST_F(WholeFoodIntakeTest, ReferenceIntakesAndUpperLevelsAcrossBothReports) {
  s.write("xrda", {"DRI"});
  RunResult r =
      driver("1\r" + findingsSymptom1Keys("1") + supplementModeKeys("2") +
             answeredAll(kSymptom2Classes) + answeredAll(symptom3Classes("38")) +
             lastQuestionKeys("F", "N") + twoDayIntakeKeys() + "2\r" + "2\r" + pagesThenLeave());
  EXPECT_GE(r.find("The test is complete."), 0);
  const Lines printed = s.printedLines();

  expectApproximateTable(
      printed, {
                   {"     CALCIUM", "401 and 900", "650", "MILLIGRAMS", " 1000", "-350"},
                   {"        IRON", "11 and 40", "25", "MILLIGRAMS", " 18", " 7"},
                   {"   MAGNESIUM", "201 and 400", "300", "MILLIGRAMS", " 320", "-20"},
                   {" PHOSPHOROUS", "121 and 200", "160", "MILLIGRAMS", " 700", "-540"},
                   {"   POTASSIUM", "71 and 120", "95", "MILLIGRAMS", " 2600", "-2505"},
                   {"      SODIUM", "1501 and 2500", "2000", "MILLIGRAMS", " 1500", " 500"},
                   {"        ZINC", "11 and 40", "25", "MILLIGRAMS", " 8", " 17"},
                   {"   VITAMIN C", "901 and 1500", "1200", "MILLIGRAMS", " 75", " 1125"},
                   {"    THIAMINE", "11 and 40", "25", "MILLIGRAMS", " 1.1", " 23.9"},
                   {"  RIBOFLAVIN", "1 and 10", "5", "MILLIGRAMS", " 1.1", " 3.9"},
                   {"      NIACIN", "41 and 70", "55", "MILLIGRAMS", " 14", " 41"},
                   {"  VITAMIN B6", "1 and 10", "5", "MILLIGRAMS", " 1.3", " 3.7"},
                   {"     FOLACIN", "201 and 400", "300", "MICROGRAMS", " 400", "-100"},
                   {" VITAMIN B12", "11 and 40", "25", "MICROGRAMS", " 2.4", " 22.6"},
                   {"   VITAMIN A", "1001 and 5000", "3000", "UNITS", " 2331", " 669"},
                   {"   VITAMIN D", "501 and 1000", "750", "UNITS", " 600", " 150"},
                   {"   VITAMIN E", "300 and 499", "400", "IU", " 22.35", " 377.65"},
               });
  const char* const notes[] = {
      "        The above figures are Dietary Reference Intakes: either Recommended",
      "        Dietary Allowances (RDA) for sex, age and other factors, or where no",
      "        RDA exists, Adequate Intakes (AI) set by the Food and Nutrition Board."};
  const long tableNotes = indexOf(printed, notes[0]);
  ASSERT_GE(tableNotes, 0);
  EXPECT_EQ(printed[static_cast<size_t>(tableNotes) + 2], notes[2]);
  EXPECT_EQ(indexOf(printed,
                    "        they are 'Safe and Adequate' values established by a "
                    "national committee."),
            -1);

  // The upper-level page follows the recommendations, page 2 after an approximate table.
  const long levels =
      indexOf(printed, "              AMOUNTS ABOVE AN UPPER INTAKE LEVEL FOR PAT DOE");
  ASSERT_GT(levels, indexOf(printed, kRecommendationTitle));
  EXPECT_EQ(nextPageNumber(printed, indexOf(printed, kRecommendationTitle)), " 1");
  EXPECT_EQ(nextPageNumber(printed, levels), " 2");
  const Lines nutrient = s.read("TEMPSTOR/nutrient");
  const Lines l = s.read(answerFile("L"));
  ASSERT_EQ(nutrient.size(), 25u);
  ASSERT_EQ(l.size(), 26u);
  auto figure = [](const std::string& fileText) { return fileText.substr(0, fileText.size() - 1); };
  auto sum = [](const std::string& a, const std::string& b) {
    std::ostringstream out;
    out << " " << std::setprecision(7) << std::stod(a) + std::stod(b);
    return out.str();
  };
  auto row = [](const std::string& name, const std::string& recommended,
                const std::string& withFood, const std::string& level, const std::string& unit) {
    return rightAligned(name, 16) + rightAligned(recommended, 14) + rightAligned(withFood, 12) +
           rightAligned(level, 13) + "  " + unit;
  };
  EXPECT_EQ(nutrient[15], " 6000 ");  // the drinking regimen's vitamin C, against 2000
  const Lines expected = {
      row("Vitamin A", figure(nutrient[22]), "alone", " 9990", "Units"),
      row("Vitamin C", figure(nutrient[15]), sum(nutrient[15], l[12]), " 2000", "Milligrams"),
      row("Niacin", figure(nutrient[5]), "alone", " 35", "Milligrams"),
      row("Vitamin B6", figure(nutrient[8]), sum(nutrient[8], l[16]), " 100", "Milligrams"),
      row("Calcium", figure(nutrient[3]), sum(nutrient[3], l[5]), " 2500", "Milligrams"),
      row("Magnesium", figure(nutrient[2]), "alone", " 350", "Milligrams"),
      "",
  };
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(printed[static_cast<size_t>(levels) + 4 + i], expected[i]) << "row " << i + 1;

  // The dietary table: the same woman's values, the same notes.
  const std::vector<Lines> tables = dietaryTables(printed);
  ASSERT_EQ(tables.size(), 1u) << s.printed();
  EXPECT_EQ(tables[0][9], "       CALCIUM         217  MILLIGRAMS        1000        -783");
  EXPECT_EQ(tables[0][10], "          IRON           1  MILLIGRAMS          18         -17");
  EXPECT_EQ(tables[0][13], "     POTASSIUM         224  MILLIGRAMS        2600       -2376");
  EXPECT_EQ(tables[0][23], "     VITAMIN A         333       UNITS        2331       -1998");
  EXPECT_EQ(tables[0][24], "     VITAMIN E           1          IU       22.35      -21.35");
  const long dietaryNotes = indexOf(printed, notes[0], static_cast<size_t>(levels));
  EXPECT_EQ(dietaryNotes, indexOf(printed, tables[0][0]) + 4 + 26 + 2 + 3);
}

}  // namespace
}  // namespace vt::testing
