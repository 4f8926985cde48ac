// One food line counted: reference amounts worked out by hand from SR24, every measure, the
// lookup of entries that share a code, and the lines that cannot be counted.
#include "nutrients/food_nutrients.h"

#include <gtest/gtest.h>

namespace {

using namespace vt::nutrients;
using namespace vt::catalog;

// A food line in the fixed columns meallog writes, any phrase allowed.
std::string line(std::string name, std::string code, std::string factor, std::string measure) {
  name.resize(60, ' ');
  code.resize(20, ' ');
  factor.resize(20, ' ');
  return name + code + factor + measure;
}

Totals nutrientsOf(const std::string& foodLine) {
  return foodNutrients(foodLine).components;
}

// Reference amounts, from the SR24 figures per 100 g times the grams of the measure.
TEST(FoodNutrients, MatchesHandWorkedSr24Figures) {
  // One cup of whole milk (SR24 01077, 244 g): 61 kcal, 3.15 g protein, 3.25 g fat,
  // 113 mg calcium, 0.169 mg riboflavin, 162 IU vitamin A, 0.07 mg vitamin E per 100 g.
  const FoodNutrients milk = foodNutrients(line("Milk; whole; 3.3% fat", "140", "1", "a cup"));
  ASSERT_NE(milk.entry, nullptr);
  EXPECT_EQ(milk.entry->name, "Milk; whole; 3.3% fat");
  EXPECT_EQ(milk.entry->code, "140");
  EXPECT_EQ(milk.name, "Milk; whole; 3.3% fat");
  EXPECT_EQ(milk.measure, Measure::kCup);
  EXPECT_EQ(milk.amount, 1.0);
  EXPECT_NEAR(milk.grams, 244.0, 1e-9);
  EXPECT_NEAR(milk.components[kCalories], 148.84, 0.01);
  EXPECT_NEAR(milk.components[kProtein], 7.686, 0.001);
  EXPECT_NEAR(milk.components[kFat], 7.93, 0.001);
  EXPECT_NEAR(milk.components[kCalcium], 275.72, 0.01);
  EXPECT_NEAR(milk.components[kRiboflavin], 0.41236, 0.0001);
  EXPECT_NEAR(milk.components[kVitaminA], 395.28, 0.01);
  EXPECT_NEAR(milk.components[kVitaminE], 0.07 * 1.49 * 2.44, 0.0001);  // international units
  EXPECT_NEAR(milk.components[kWater], 215.04, 0.01);

  // One large egg as sold (SR24 01123, 50 g): 143 kcal, 372 mg cholesterol, 47 ug folate.
  Totals egg = nutrientsOf(line("Egg; raw", "560", "1", "a single item as sold"));
  EXPECT_NEAR(egg[kCalories], 71.5, 0.01);
  EXPECT_NEAR(egg[kCholesterol], 186.0, 0.01);
  EXPECT_NEAR(egg[kFolacin], 23.5, 0.01);
  EXPECT_NEAR(egg[kVitaminA], 270.0, 0.01);

  // One slice of white bread as a serving (SR24 18069, 25 g): 265 kcal, 491 mg sodium.
  Totals bread =
      nutrientsOf(line("Loaf; white; enriched; untoasted", "411", "1", "a standard serving"));
  EXPECT_NEAR(bread[kCalories], 66.25, 0.01);
  EXPECT_NEAR(bread[kSodium], 122.75, 0.01);
  EXPECT_NEAR(bread[kCarbohydrate], 12.265, 0.001);
  EXPECT_EQ(bread[kAlcohol], 0.0);

  // Beer carries its alcohol (SR24 14003, 3.9 g per 100 g; a 356 g can).
  Totals beer = nutrientsOf(line("Beer", "529", "1", "a single item as sold"));
  EXPECT_NEAR(beer[kAlcohol], 13.884, 0.001);
}

// Whole milk weighs 5 g a teaspoon, 15 g a tablespoon and 244 g a cup, a serving or an item,
// and has 61 kcal per 100 g.
TEST(FoodNutrients, PortionFactorAndEveryMeasure) {
  struct Case {
    const char* factor;
    const char* phrase;
    Measure measure;
    double grams;
  };
  const Case cases[] = {
      {"1", "a teaspoon", Measure::kTeaspoon, 5.0},
      {"1", "a tablespoon", Measure::kTablespoon, 15.0},
      {"1", "a cup", Measure::kCup, 244.0},
      {"1", "an ounce", Measure::kOunce, 28.35},
      {"1", "a gram", Measure::kGram, 1.0},
      {"1", "a standard serving", Measure::kServing, 244.0},
      {"1", "a single item as sold", Measure::kItem, 244.0},
      {".33", "a cup", Measure::kCup, 80.52},
      {".25", "an ounce", Measure::kOunce, 7.0875},
      {"8", "a gram", Measure::kGram, 8.0},
      {"1.5", "a tablespoon", Measure::kTablespoon, 22.5},
      {".67", "a single item as sold", Measure::kItem, 163.48},
  };
  for (const Case& c : cases) {
    const FoodNutrients milk =
        foodNutrients(line("Milk; whole; 3.3% fat", "140", c.factor, c.phrase));
    EXPECT_EQ(milk.measure, c.measure) << c.phrase;
    EXPECT_NEAR(milk.grams, c.grams, 1e-6) << c.factor << " " << c.phrase;
    EXPECT_NEAR(milk.components[kCalories], c.grams * 0.61, 1e-6) << c.factor << " " << c.phrase;
  }
}

// Codes that stand on unrelated foods: each entry keeps its own nutrients.
TEST(FindFood, EntriesSharingACodeKeepTheirOwnFood) {
  const std::pair<const char*, const char*> pairs[][2] = {
      {{"Steak; Porterhouse", "441"}, {"Pie crust; separate", "441"}},
      {{"Cheese; Limburger", "178"}, {"Collards; cooked", "178"}},
      {{"Taco Bell taco", "12"}, {"Pumpkin; cooked", "12"}},
      {{"Dr. Pepper", "279"}, {"Diet cola", "279"}},
      {{"Milk; chocolate; whole", "413"}, {"Chocolate; milk", "413"}},
  };
  for (const auto& pair : pairs) {
    const FoodRow* a = findFood(pair[0].first, pair[0].second);
    const FoodRow* b = findFood(pair[1].first, pair[1].second);
    ASSERT_NE(a, nullptr) << pair[0].first;
    ASSERT_NE(b, nullptr) << pair[1].first;
    EXPECT_EQ(a->name, pair[0].first);
    EXPECT_EQ(b->name, pair[1].first);
    EXPECT_NE(a->composition, b->composition) << pair[0].first << " / " << pair[1].first;
  }
  // The steak has no carbohydrate, the crust mostly carbohydrate.
  Totals steak = nutrientsOf(line("Steak; Porterhouse", "441", "1", "a gram"));
  Totals crust = nutrientsOf(line("Pie crust; separate", "441", "1", "a gram"));
  EXPECT_LT(steak[kCarbohydrate], 0.01);
  EXPECT_GT(crust[kCarbohydrate], 0.4);
}

// The look-up by the code's number finds what a search of the whole table finds: for the name
// and code of every row, every code with an unknown name, and codes of other forms.
TEST(FindFood, FindsWhatASearchOfTheTableFinds) {
  auto searched = [](std::string_view name, std::string_view code) -> const FoodRow* {
    const FoodRow* byCode = nullptr;
    for (const FoodRow& row : foodRows()) {
      if (row.code != code) continue;
      if (row.name == name) return &row;
      if (!byCode) byCode = &row;
    }
    return byCode;
  };
  for (const FoodRow& row : foodRows()) {
    EXPECT_EQ(findFood(row.name, row.code), searched(row.name, row.code)) << row.name;
    EXPECT_EQ(findFood("No such food", row.code), searched("No such food", row.code)) << row.code;
  }
  for (const char* code : {"0", "00", "082", " 82", "82 ", "1000", "9999", "-1", "8a", ""})
    EXPECT_EQ(findFood("Baby food; chicken", code), searched("Baby food; chicken", code)) << code;
}

TEST(FindFood, UnknownNameFallsBackToTheCode) {
  const FoodRow* byCode = findFood("No such food", "441");
  ASSERT_NE(byCode, nullptr);
  EXPECT_EQ(byCode->code, "441");
  // The first entry with the code in catalog order (desserts come before meats).
  EXPECT_EQ(byCode->name, "Pie crust; separate");
  EXPECT_EQ(findFood("Beer", "999"), nullptr);
  EXPECT_EQ(findFood("Beer", ""), nullptr);
  // The line keeps its own name; the entry is the one it was counted as.
  const FoodNutrients counted = foodNutrients(line("No such food", "441", "1", "a gram"));
  EXPECT_EQ(counted.name, "No such food");
  EXPECT_EQ(counted.entry->name, "Pie crust; separate");
}

TEST(FoodNutrients, RefusesWhatItCannotCount) {
  struct Case {
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      {line("Beer", "999", "1", "a cup"), "unknown food code \"999\" for \"Beer\""},
      {line("Beer", "529", "1", "a bowl"), "unknown measure \"a bowl\""},
      {line("Beer", "529", "1", ""), "the line ends before its measure"},
      {line("Beer", "529", "", "a cup"), "portion factor \"\" is not a number"},
      {line("Beer", "529", "x", "a cup"), "portion factor \"x\" is not a number"},
      {line("Beer", "529", "0", "a cup"), "portion factor \"0\" is not a number"},
      {line("Beer", "529", "-1", "a cup"), "portion factor \"-1\" is not a number"},
      {"", "the line ends before its measure"},
      {std::string(60, ' ') + "529", "the line ends before its measure"},
      {line("", "", "", "a cup"), "unknown food code \"\" for \"\""},
  };
  for (const Case& c : cases) {
    try {
      foodNutrients(c.line);
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const FoodLineError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

}  // namespace
