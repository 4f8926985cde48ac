// The parts of the export that its readers rely on: the CSV quoting, the number and text forms,
// and the food rows counted from the intake files an entry keeps.
#include "archive/export.h"

#include <gtest/gtest.h>

#include "catalog/food_line.h"

namespace vt::archive {
namespace {

TEST(ExportForms, CsvFieldsAreQuotedOnlyWhenTheyMustBe) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"", ""},
      {"SAM ROE", "SAM ROE"},
      {"Doe, Pat", "\"Doe, Pat\""},
      {"Pat \"Sam\" Doe", "\"Pat \"\"Sam\"\" Doe\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"a\nb", "\"a\nb\""},
      {"Zo\xC3\xAB", "Zo\xC3\xAB"},
  };
  for (const auto& c : cases) EXPECT_EQ(csvField(c.text), c.field) << c.text;
}

TEST(ExportForms, NumbersAreWrittenInTheirShortestForm) {
  EXPECT_EQ(numberText(3), "3");
  EXPECT_EQ(numberText(-0.5), "-0.5");
  EXPECT_EQ(numberText(0.1 + 0.2), "0.30000000000000004");
  // What the files hold in single precision comes out as it was written there.
  EXPECT_EQ(numberText(fromSingle(1.6f)), "1.6");
  EXPECT_EQ(numberText(fromSingle(216.86f)), "216.86");
  EXPECT_EQ(numberText(fromSingle(20000.0f)), "20000");
  EXPECT_EQ(percentOf(216.86, 800.0), Cell(27.1));
  EXPECT_EQ(percentOf(1, std::nullopt), Cell());
  EXPECT_EQ(percentOf(1, 0.0), Cell());
}

TEST(ExportForms, TextsAreValidUtf8) {
  const std::string bad = "\xEF\xBF\xBD";
  const struct {
    std::string text, utf8;
  } cases[] = {
      {"PAT DOE", "PAT DOE"},
      {"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x8D\x8E", "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x8D\x8E"},
      {"Zo\xEB", "Zo" + bad},                       // Latin-1
      {"Zo\x89s", "Zo" + bad + "s"},                // code page 437
      {"\xC3", bad},                                // cut short
      {"\xC0\x80", bad + bad},                      // overlong
      {"\xED\xA0\x80", bad + bad + bad},            // a surrogate
      {"\xF4\x90\x80\x80", bad + bad + bad + bad},  // above U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(utf8Text(c.text), c.utf8) << c.text;
}

// The intake files of the test 12345678.9 as an entry keeps them, lines ending in CR LF.
StoredFile file(const std::string& suffix, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return {"12345678.9" + suffix, bytes, false};
}

const std::string kMilk =
    catalog::foodLine("Milk, whole, 3.3% fat", "140", "1", catalog::Measure::kCup);
const std::string kEgg = catalog::foodLine("Egg, raw", "560", "2", catalog::Measure::kItem);

std::vector<StoredFile> twoDays() {
  return {file("G", {" 2 "}), file("E1", {kMilk, kEgg}),
          file("F1", {" 1 ", " 0 ", " 0 ", " 0 ", " 0 ", " 1 "}),
          file("e2", {kEgg}),  // names are matched without regard to case
          file("F2", {" 0 ", " 0 ", " 1 ", " 0 ", " 0 ", " 0 "})};
}

TEST(EntryFoods, EachFoodLineIsARowInTheSlotItsDayCountsGiveIt) {
  const EntryFoods foods = entryFoods(7, "12345678.9", twoDays());
  EXPECT_EQ(foods.fault, "");
  EXPECT_EQ(foods.dayCount, 2);
  ASSERT_EQ(foods.rows.size(), 3u);
  const size_t columns = exportTables()[kFoodsTable].columns.size();
  for (const Row& row : foods.rows) EXPECT_EQ(row.size(), columns);
  // entry, day, line, meal, code, food, measure, amount, grams
  EXPECT_EQ(foods.rows[0],
            rowOf(int64_t{7}, int64_t{1}, int64_t{1}, int64_t{1}, std::string("140"),
                  std::string("Milk, whole, 3.3% fat"), std::string("a cup"), 1.0, 244.0, 215.0372,
                  148.84, 7.686, 7.93, 11.712, 275.72, 0.0732, 24.4, 204.96, 322.08, 104.92, 0.9028,
                  0.0, 0.1122, 0.4124, 0.2172, 0.0878, 12.2, 1.098, 395.28, 0.2545, 4.5506, 1.9813,
                  0.4758, 24.4, 0.0));
  EXPECT_EQ(foods.rows[1][3], Cell(int64_t{6}));  // evening snacks
  EXPECT_EQ(foods.rows[1][8], Cell(100.0));       // two eggs
  EXPECT_EQ(foods.rows[2][1], Cell(int64_t{2}));
  EXPECT_EQ(foods.rows[2][2], Cell(int64_t{1}));
  EXPECT_EQ(foods.rows[2][3], Cell(int64_t{3}));
}

TEST(EntryFoods, AnIntakeTheCalculationRefusesGivesNoFoodsAndSaysWhy) {
  const struct {
    const char* what;
    std::string suffix;                             // of the file changed
    std::optional<std::vector<std::string>> lines;  // none: the file is not kept
    const char* fault;
  } cases[] = {
      {"unknown code",
       "E1",
       {{kMilk, catalog::foodLine("Egg, raw", "999", "1", catalog::Measure::kItem)}},
       "Day 1, line 2: unknown food code \"999\" for \"Egg; raw\""},
      {"counts and lines disagree",
       "F2",
       {{" 2 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "}},
       "Day 2: the meal counts name 2 foods, the food list holds 1 lines"},
      {"a count that is none", "G", {{" two "}}, "\"two\" is not a count"},
      {"a short count file", "F2", {{" 0 ", " 1 "}}, "12345678.9F2 ends early"},
      {"a missing file", "e2", std::nullopt, "12345678.9E2 is missing"},
  };
  for (const auto& c : cases) {
    std::vector<StoredFile> files;
    for (const StoredFile& f : twoDays()) {
      if (f.name != "12345678.9" + c.suffix) {
        files.push_back(f);
      } else if (c.lines) {
        files.push_back(file(c.suffix, *c.lines));
      }
    }
    const EntryFoods foods = entryFoods(1, "12345678.9", files);
    EXPECT_NE(foods.fault.find(c.fault), std::string::npos) << c.what << ": " << foods.fault;
    EXPECT_EQ(foods.rows.size(), 0u) << c.what;
    EXPECT_EQ(foods.dayCount, 0) << c.what;
  }
}

TEST(EntryFoods, ATestWithoutAnIntakeHasNoFoodsAndNoFault) {
  const EntryFoods foods =
      entryFoods(1, "12345678.9", {file("A1", {"PAT DOE"}), file("CH", {"2"})});
  EXPECT_EQ(foods.fault, "");
  EXPECT_EQ(foods.rows.size(), 0u);
  EXPECT_EQ(foods.dayCount, 0);
}

}  // namespace
}  // namespace vt::archive
