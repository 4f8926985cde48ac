// The whole tests that carry real answers across the programs share these: the rows the
// reporter and the dietary table print, the keys of the questionnaires' answers, and a test of a
// food intake through the driver.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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

std::string exactRow(const ExactRow& r);

// Exact supplement amounts: the B vitamins and calcium in symptom2, the other supplements and the
// age in symptom3.
inline const Lines kSymptom2Amounts = {"50",  "25", "100", "10",  "6",
                                       "400", "10", "250", "250", "500"};
Lines symptom3Amounts(const std::string& age);

struct ApproximateRow {
  const char* name;
  const char* boundaries;
  const char* median;
  const char* unit;
  const char* allowance;
  const char* difference;
};

std::string approximateRow(const ApproximateRow& r);

// Classes of the approximate answers: ten in symptom2, twenty (the age among them) in symptom3.
inline const Lines kSymptom2Classes = {"3", "2", "4", "2", "3", "7", "2", "5", "5", "8"};
Lines symptom3Classes(const std::string& age);

// The seventeen rows the approximate classes above give; calcium's allowance is the one column
// that depends on more than age and sex here.
std::vector<ApproximateRow> approximateRows(const char* calcium, const char* calciumDifference);

void expectApproximateTable(const Lines& printed, const std::vector<ApproximateRow>& rows);

// symptom1 for a woman past menopause whose answers point to deficiencies: frequent bruises and
// bleeding gums in spite of vitamin C, a heavy drinker, cramps, migraine, calcium deposits,
// brittle fingernails, high blood pressure.
std::string findingsSymptom1Keys(const std::string& choice = "2",
                                 const std::string& name = "PAT DOE",
                                 const std::string& id = "123456789",
                                 const std::string& menopause = "3");

// The recommendation lines of the report: name, amount and unit ending in columns 20, 40, 64.
inline std::string recommendationLine(const std::string& name, const std::string& amount,
                                      const std::string& unit) {
  return rightAligned(name, 20) + rightAligned(amount, 20) + rightAligned(unit, 24);
}

// Two days of three meals: on day 1 a cup of whole milk and a large egg as sold at breakfast,
// two servings of white bread at lunch; nothing on day 2.
std::string twoDayIntakeKeys();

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
Lines expectedDietaryRows(const Lines& l, const std::string& riboflavinDifference);

// The printed block from the title to the fat share line, each time the table was printed.
std::vector<Lines> dietaryTables(const Lines& printed);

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
std::string secondAnalysisSymptom2Keys();

}  // namespace vt::testing::whole_data
