// The whole tests that carry real answers across the programs share these: the rows the
// reporter and the dietary table print, the keys of the questionnaires' answers, and a test of a
// food intake through the driver.
#pragma once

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

namespace vt::testing::whole_data {

using Lines = std::vector<std::string>;

inline std::string rightAligned(const std::string& field, size_t width) {
  return field.size() >= width ? field : std::string(width - field.size(), ' ') + field;
}

inline std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// A page footer's number line: 35 blanks and the number in the number form.
inline bool isPageNumber(const std::string& line) {
  return line.size() > 36 && line.find_first_not_of(' ') == 36 &&
         line.find_first_not_of("0123456789", 36) == std::string::npos;
}

// The page number printed next from line `from` on ("" when none).
inline std::string nextPageNumber(const std::vector<std::string>& lines, long from) {
  for (size_t i = static_cast<size_t>(std::max(from, 0L)); i < lines.size(); ++i)
    if (isPageNumber(lines[i])) return lines[i].substr(35);
  return "";
}

inline const char* const kRecommendationTitle =
    "              DAILY SUPPLEMENT RECOMMENDATIONS FOR PAT DOE";

// The index of the first line equal to `line` from `from` on, or -1.
inline long indexOf(const Lines& lines, const std::string& line, size_t from = 0) {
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

inline std::string exactRow(const ExactRow& r) {
  return "  " + std::string(r.name) + rightAligned(r.amount, 12) + rightAligned(r.unit, 12) +
         rightAligned(r.allowance, 12) + rightAligned(r.difference, 12);
}

// Exact supplement amounts: the B vitamins and calcium in symptom2, the other supplements and the
// age in symptom3.
inline const Lines kSymptom2Amounts = {"50",  "25", "100", "10",  "6",
                                       "400", "10", "250", "250", "500"};
inline Lines symptom3Amounts(const std::string& age) {
  return {"250", "0", "2", "5000", "200", "1000", "400", "400", "5000", "Y",
          "2",   age, "0", "125",  "15",  "18",   "99",  "N",   "50",   "300"};
}

struct ApproximateRow {
  const char* name;
  const char* boundaries;
  const char* median;
  const char* unit;
  const char* allowance;
  const char* difference;
};

inline std::string approximateRow(const ApproximateRow& r) {
  return "  " + std::string(r.name) + rightAligned(r.boundaries, 16) + rightAligned(r.median, 11) +
         rightAligned(r.unit, 15) + rightAligned(r.allowance, 6) + rightAligned(r.difference, 12);
}

// Classes of the approximate answers: ten in symptom2, twenty (the age among them) in symptom3.
inline const Lines kSymptom2Classes = {"3", "2", "4", "2", "3", "7", "2", "5", "5", "8"};
inline Lines symptom3Classes(const std::string& age) {
  return {"7", "1", "2", "3", "6", "9", "3", "5",  "4", "N",
          "1", age, "1", "6", "3", "3", "5", "10", "4", "6"};
}

// The seventeen rows the approximate classes above give; calcium's allowance is the one column
// that depends on more than age and sex here.
inline std::vector<ApproximateRow> approximateRows(const char* calcium,
                                                   const char* calciumDifference) {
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

inline void expectApproximateTable(const Lines& printed, const std::vector<ApproximateRow>& rows) {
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

// symptom1 for a woman past menopause whose answers point to deficiencies: frequent bruises and
// bleeding gums in spite of vitamin C, a heavy drinker, cramps, migraine, calcium deposits,
// brittle fingernails, high blood pressure.
inline std::string findingsSymptom1Keys(const std::string& choice = "2",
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
inline std::string recommendationLine(const std::string& name, const std::string& amount,
                                      const std::string& unit) {
  return rightAligned(name, 20) + rightAligned(amount, 20) + rightAligned(unit, 24);
}

// Two days of three meals: on day 1 a cup of whole milk and a large egg as sold at breakfast,
// two servings of white bread at lunch; nothing on day 2.
inline std::string twoDayIntakeKeys() {
  std::string keys = "2\r3\r\r\r";
  keys += "\r1" + lines({"7", "2", "12", "3", "6"});
  keys += "\r1" + lines({"11", "4", "7", "7", "6"});
  keys += "\r21" + lines({"3", "1", "11", "6", "8"});
  keys += "\r34";
  return keys;
}

inline std::string foodLine(std::string name, std::string code, std::string factor,
                            const std::string& measure) {
  name.resize(60, ' ');
  code.resize(20, ' ');
  factor.resize(20, ' ');
  return name + code + factor + measure;
}

// A row of the dietary table: fields right-aligned to columns 26, 38, 50 and 62.
inline std::string dietaryRow(const std::string& name, const std::string& amount,
                              const std::string& unit, const std::string& allowance,
                              const std::string& difference) {
  return "  " + name + rightAligned(amount, 12) + rightAligned(unit, 12) +
         rightAligned(allowance, 12) + rightAligned(difference, 12);
}

inline std::string signedWhole(long value) {
  return (value < 0 ? "" : " ") + std::to_string(value);
}

// The printed dietary table of a woman of 30 who is neither pregnant nor nursing, built from the
// mean intake of L: the amounts rounded (riboflavin as it stands), the allowances of her age.
inline Lines expectedDietaryRows(const Lines& l, const std::string& riboflavinDifference) {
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
inline std::vector<Lines> dietaryTables(const Lines& printed) {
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

// symptom2 positions 51 to 89 of a man with signs for the second analysis program's groups:
// schizophrenia, bad breath, coated tongue, unstable and moody (B complex); cracked lips and
// wrinkled lower lip (riboflavin); irritable half the time, palpitations, constipation,
// shingles and a low pulse at rest (thiamine); no supplements.
inline std::string secondAnalysisSymptom2Keys() {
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

}  // namespace vt::testing::whole_data
