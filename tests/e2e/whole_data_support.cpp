// The whole-data tests' shared rows, keys and checks: compiled once for their three files.
#include "tests/e2e/whole_data_support.h"

#include <cmath>

namespace vt::testing::whole_data {

// Builds both ends of the whole tests: the keys that answer the questionnaires and the printed
// lines those answers must give. Key strings are purely positional, so one answer too many or too
// few shifts all that follow. Expected lines are put together from fixed column widths and literal
// fields; numbers bring their own leading blank or minus sign, and a field wider than its column
// is not cut but pushes the rest of the line to the right. Only the dietary rows are computed,
// from the stored means the caller passes in.
std::string exactRow(const ExactRow& r) {
  return "  " + std::string(r.name) + rightAligned(r.amount, 12) + rightAligned(r.unit, 12) +
         rightAligned(r.allowance, 12) + rightAligned(r.difference, 12);
}

// The age is the twelfth of twenty answers, the same place it has in symptom3Classes, so the two
// lists can stand in for each other without moving it.
Lines symptom3Amounts(const std::string& age) {
  return {"250", "0", "2", "5000", "200", "1000", "400", "400", "5000", "Y",
          "2",   age, "0", "125",  "15",  "18",   "99",  "N",   "50",   "300"};
}

// Fields end in columns 30, 41, 56, 62 and 74. The allowance has just six columns, which " 22.35"
// fills completely.
std::string approximateRow(const ApproximateRow& r) {
  return "  " + std::string(r.name) + rightAligned(r.boundaries, 16) + rightAligned(r.median, 11) +
         rightAligned(r.unit, 15) + rightAligned(r.allowance, 6) + rightAligned(r.difference, 12);
}

Lines symptom3Classes(const std::string& age) {
  return {"7", "1", "2", "3", "6", "9", "3", "5",  "4", "N",
          "1", age, "1", "6", "3", "3", "5", "10", "4", "6"};
}

// The rows keep the two pointers without copying the text, so the strings passed in must outlive
// the returned vector. Nothing derives the difference from the allowance: the caller has to pass a
// matching pair, such as " 800" and "-150" for the median of 650.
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

// Compares the rows in order, starting five lines below the first title found. A failed ASSERT
// leaves this function only; the calling test goes on.
void expectApproximateTable(const Lines& printed, const std::vector<ApproximateRow>& rows) {
  const long title = indexOf(printed, "         APPROXIMATE FOOD SUPPLEMENTS TAKEN BY PAT DOE");
  ASSERT_GE(title, 0);
  EXPECT_EQ(printed[static_cast<size_t>(title) + 2], "                    BOUNDARIES");
  EXPECT_EQ(printed[static_cast<size_t>(title) + 3],
            "      NUTRIENT    LOW AND HIGH     MEDIAN        UNIT      RDA  MEDIAN-RDA");
  size_t at = static_cast<size_t>(title) + 5;
  for (const ApproximateRow& row : rows) {
    // Checked for each row, so that a printout that breaks off early fails here instead of being
    // read past its end.
    ASSERT_LT(at, printed.size());
    EXPECT_EQ(printed[at++], approximateRow(row)) << row.name;
  }
}

// The keys follow the order in which the questions are asked, with the numbers noted beside each
// group. The sex is fixed to F, and the choice goes in straight after the set-up keys.
std::string findingsSymptom1Keys(const std::string& choice, const std::string& name,
                                 const std::string& id, const std::string& menopause) {
  std::string keys = setUpKeys({.name = name, .idNumber = id, .sex = "F"}) + choice + "\r";
  keys += answeredAll({"4", "Y", "3"});                      // 7 to 9
  keys += answeredAll({"4", "Y", "4", "4", "3"});            // 10 to 14
  keys += answeredAll({"3", "4", "3", "4", "Y"});            // 15 to 19
  keys += answeredAll({"5", "3", "4", "3", "N", "N"});       // 20 to 25
  keys += answered(menopause);                               // 26
  keys += answeredAll({"Y", "N", "N", "Y"});                 // 27 to 30
  // Question 31 gets no key, so the count goes from 30 to 32.
  keys += answeredAll({"N", "N", "N", "N", "N", "N"});       // 32 to 37
  // A key sent for a question that is not asked would be taken as the answer to 39 and displace
  // the rest.
  if (menopause != "3") keys += answered("N");               // 38, not asked after menopause
  keys += answeredAll({"N", "N"});                           // 39, 40
  keys += answeredAll({"3", "Y", "4"});                      // 41 to 43
  keys += answeredAll({"Y", "N", "N", "N", "N", "Y", "N"});  // 44 to 50
  return keys;
}

// Each food is a 1 followed by its catalog choices. The 2 before the third food moves on from
// breakfast to lunch; in the last keys, 3 leaves day 1 and 4 ends the intake with day 2 empty.
std::string twoDayIntakeKeys() {
  std::string keys = "2\r3\r\r\r";
  keys += "\r1" + lines({"7", "2", "12", "3", "6"});
  keys += "\r1" + lines({"11", "4", "7", "7", "6"});
  keys += "\r21" + lines({"3", "1", "11", "6", "8"});
  keys += "\r34";
  return keys;
}

// Needs at least 26 entries in l, in the order of the rows below; the size is not checked here.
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
    // The whole-number allowance cannot hold 1.2, so riboflavin is built apart and the 0 in its
    // row is never used. Its amount only loses the trailing blank, and the caller supplies the
    // difference.
    if (i == 14) {  // riboflavin: shown unrounded, against 1.2
      out.push_back(dietaryRow(row.name, l[i].substr(0, l[i].size() - 1), row.unit, " 1.2",
                               riboflavinDifference));
      continue;
    }
    // Rounded before the subtraction, so the printed figures agree with each other: 216.86 becomes
    // 217, and against 800 the difference is -583.
    const long amount = std::lround(std::stod(l[i]));
    const bool none = row.allowance == 0;
    out.push_back(dietaryRow(row.name, signedWhole(amount), row.unit,
                             none ? "NA" : signedWhole(row.allowance),
                             none ? "NA" : signedWhole(amount - row.allowance)));
  }
  return out;
}

// Returns the tables in the order they were printed, or an empty vector when the title never
// occurs. The title must match the whole line, PAT DOE included.
std::vector<Lines> dietaryTables(const Lines& printed) {
  std::vector<Lines> tables;
  for (size_t i = 0; i < printed.size(); ++i) {
    if (printed[i] != "AVERAGE (MEAN) DAILY NUTRIENT INTAKE FROM FOOD FOR PAT DOE") continue;
    // A full block is 32 lines; the limit keeps the copy inside a printout that ends sooner, and
    // that block is then shorter.
    size_t end = std::min(printed.size(), i + 4 + 26 + 2);
    tables.emplace_back(printed.begin() + static_cast<long>(i),
                        printed.begin() + static_cast<long>(end));
  }
  return tables;
}

std::string secondAnalysisSymptom2Keys() {
  std::string keys = answeredAll({"N", "N"});                               // 51, 52
  // Questions 53 and 54 get no keys, so these eight answers start at 55.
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
