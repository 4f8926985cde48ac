// The nutrient calculation: reference amounts worked out by hand from SR24, the lookup of
// entries that share a code, the measures, and the day and meal-slot sums.
#include "nutricalc/nutrient_calc.h"

#include <gtest/gtest.h>

namespace {

using namespace vt::nutricalc;
using namespace vt::catalog;

// A food line in the fixed columns meallog writes.
std::string foodLine(std::string name, std::string code, std::string factor, std::string measure) {
  name.resize(60, ' ');
  code.resize(20, ' ');
  factor.resize(20, ' ');
  return name + code + factor + measure;
}

// Reference amounts, from the SR24 figures per 100 g times the grams of the measure.
TEST(NutrientsOf, MatchesHandWorkedSr24Figures) {
  // One cup of whole milk (SR24 01077, 244 g): 61 kcal, 3.15 g protein, 3.25 g fat,
  // 113 mg calcium, 0.169 mg riboflavin, 162 IU vitamin A, 0.07 mg vitamin E per 100 g.
  Totals milk = nutrientsOf(foodLine("Milk; whole; 3.3% fat", "140", "1", "a cup"));
  EXPECT_NEAR(milk[kCalories], 148.84, 0.01);
  EXPECT_NEAR(milk[kProtein], 7.686, 0.001);
  EXPECT_NEAR(milk[kFat], 7.93, 0.001);
  EXPECT_NEAR(milk[kCalcium], 275.72, 0.01);
  EXPECT_NEAR(milk[kRiboflavin], 0.41236, 0.0001);
  EXPECT_NEAR(milk[kVitaminA], 395.28, 0.01);
  EXPECT_NEAR(milk[kVitaminE], 0.07 * 1.49 * 2.44, 0.0001);  // international units
  EXPECT_NEAR(milk[kWater], 215.04, 0.01);

  // One large egg as sold (SR24 01123, 50 g): 143 kcal, 372 mg cholesterol, 47 ug folate.
  Totals egg = nutrientsOf(foodLine("Egg; raw", "560", "1", "a single item as sold"));
  EXPECT_NEAR(egg[kCalories], 71.5, 0.01);
  EXPECT_NEAR(egg[kCholesterol], 186.0, 0.01);
  EXPECT_NEAR(egg[kFolacin], 23.5, 0.01);
  EXPECT_NEAR(egg[kVitaminA], 270.0, 0.01);

  // One slice of white bread as a serving (SR24 18069, 25 g): 265 kcal, 491 mg sodium.
  Totals bread =
      nutrientsOf(foodLine("Loaf; white; enriched; untoasted", "411", "1", "a standard serving"));
  EXPECT_NEAR(bread[kCalories], 66.25, 0.01);
  EXPECT_NEAR(bread[kSodium], 122.75, 0.01);
  EXPECT_NEAR(bread[kCarbohydrate], 12.265, 0.001);
  EXPECT_EQ(bread[kAlcohol], 0.0);

  // Beer carries its alcohol (SR24 14003, 3.9 g per 100 g; a 356 g can).
  Totals beer = nutrientsOf(foodLine("Beer", "529", "1", "a single item as sold"));
  EXPECT_NEAR(beer[kAlcohol], 13.884, 0.001);
}

TEST(NutrientsOf, PortionFactorAndEveryMeasure) {
  const FoodRow* milk = findFood("Milk; whole; 3.3% fat", "140");
  ASSERT_NE(milk, nullptr);
  struct Case {
    const char* factor;
    const char* measure;
    double grams;
  };
  const Case cases[] = {
      {"1", "a teaspoon", milk->teaspoon},
      {"1", "a tablespoon", 15.0},
      {"1", "a cup", 244.0},
      {"1", "an ounce", 28.35},
      {"1", "a gram", 1.0},
      {"1", "a standard serving", 244.0},
      {"1", "a single item as sold", 244.0},
      {".33", "a cup", 0.33 * 244.0},
      {".25", "an ounce", 0.25 * 28.35},
      {"8", "a gram", 8.0},
      {"1.5", "a tablespoon", 22.5},
      {".67", "a single item as sold", 0.67 * 244},
  };
  for (const Case& c : cases) {
    Totals t = nutrientsOf(foodLine("Milk; whole; 3.3% fat", "140", c.factor, c.measure));
    EXPECT_NEAR(t[kCalories], c.grams * 0.61, 1e-6) << c.factor << " " << c.measure;
  }
  EXPECT_NEAR(milk->teaspoon, 5.0, 1e-6);  // a third of SR24's tablespoon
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
  Totals steak = nutrientsOf(foodLine("Steak; Porterhouse", "441", "1", "a gram"));
  Totals crust = nutrientsOf(foodLine("Pie crust; separate", "441", "1", "a gram"));
  EXPECT_LT(steak[kCarbohydrate], 0.01);
  EXPECT_GT(crust[kCarbohydrate], 0.4);
}

TEST(FindFood, UnknownNameFallsBackToTheCode) {
  const FoodRow* byCode = findFood("No such food", "441");
  ASSERT_NE(byCode, nullptr);
  EXPECT_EQ(byCode->code, "441");
  // The first entry with the code in catalog order (desserts come before meats).
  EXPECT_EQ(byCode->name, "Pie crust; separate");
  EXPECT_EQ(findFood("Beer", "999"), nullptr);
  EXPECT_EQ(findFood("Beer", ""), nullptr);
}

TEST(NutrientsOf, RefusesWhatItCannotCount) {
  struct Case {
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      {foodLine("Beer", "999", "1", "a cup"), "unknown food code \"999\" for \"Beer\""},
      {foodLine("Beer", "529", "1", "a bowl"), "unknown measure \"a bowl\""},
      {foodLine("Beer", "529", "1", ""), "the line ends before its measure"},
      {foodLine("Beer", "529", "", "a cup"), "portion factor \"\" is not a number"},
      {foodLine("Beer", "529", "x", "a cup"), "portion factor \"x\" is not a number"},
      {foodLine("Beer", "529", "0", "a cup"), "portion factor \"0\" is not a number"},
      {foodLine("Beer", "529", "-1", "a cup"), "portion factor \"-1\" is not a number"},
      {"", "the line ends before its measure"},
      {std::string(60, ' ') + "529", "the line ends before its measure"},
      {foodLine("", "", "", "a cup"), "unknown food code \"\" for \"\""},
  };
  for (const Case& c : cases) {
    try {
      nutrientsOf(c.line);
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const FoodLineError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST(Calculate, SumsByDayAndSlotAndAveragesOverAllDays) {
  const std::string milk = foodLine("Milk; whole; 3.3% fat", "140", "1", "a cup");
  const std::string egg = foodLine("Egg; raw", "560", "1", "a single item as sold");
  const std::string bread =
      foodLine("Loaf; white; enriched; untoasted", "411", "2", "a standard serving");
  // Day 1: milk and egg at breakfast, bread at supper; day 2: nothing; day 3: milk as an
  // evening snack.
  std::vector<DayIntake> days(3);
  days[0].foodLines = {milk, egg, bread};
  days[0].slotCounts = {2, 0, 1, 0, 0, 0};
  days[2].foodLines = {milk};
  days[2].slotCounts = {0, 0, 0, 0, 0, 1};

  NutrientResult r = calculate(days);
  ASSERT_EQ(r.days.size(), 3u);
  EXPECT_NEAR(r.days[0][kCalories], 148.84 + 71.5 + 132.5, 1e-6);
  EXPECT_EQ(r.days[1][kCalories], 0.0);
  EXPECT_NEAR(r.days[2][kCalories], 148.84, 1e-6);
  EXPECT_NEAR(r.slotMeans[0][kCalories], (148.84 + 71.5) / 3, 1e-6);  // breakfast
  EXPECT_EQ(r.slotMeans[1][kCalories], 0.0);                          // lunch
  EXPECT_NEAR(r.slotMeans[2][kCalories], 132.5 / 3, 1e-6);            // supper
  EXPECT_NEAR(r.slotMeans[5][kCalories], 148.84 / 3, 1e-6);           // evening snacks
  EXPECT_NEAR(r.mean[kCalories], (148.84 * 2 + 71.5 + 132.5) / 3, 1e-6);

  // As the files hold them: two decimals, and the mean the sum of the rounded slot means.
  const NutrientFiles f = nutrientFiles(r);
  ASSERT_EQ(f.days.size(), 3u);
  EXPECT_FLOAT_EQ(f.days[0][kCalories], 352.84f);
  EXPECT_FLOAT_EQ(f.slotMeans[0][kCalories], 73.45f);  // 220.34 / 3
  EXPECT_FLOAT_EQ(f.slotMeans[2][kCalories], 44.17f);  // 132.5 / 3
  EXPECT_FLOAT_EQ(f.slotMeans[5][kCalories], 49.61f);  // 148.84 / 3
  EXPECT_FLOAT_EQ(f.mean[kCalories], 167.23f);
}

TEST(Calculate, NoDaysGivesZeroMeans) {
  NutrientResult r = calculate({});
  EXPECT_TRUE(r.days.empty());
  for (double v : r.mean) EXPECT_EQ(v, 0.0);
}

TEST(Calculate, ErrorsNameTheDayAndLine) {
  const std::string milk = foodLine("Milk; whole; 3.3% fat", "140", "1", "a cup");
  std::vector<DayIntake> days(2);
  days[0].foodLines = {milk};
  days[0].slotCounts = {1, 0, 0, 0, 0, 0};
  days[1].foodLines = {milk, milk, foodLine("Milk; whole; 3.3% fat", "140", "1", "a pint")};
  days[1].slotCounts = {1, 1, 0, 0, 1, 0};
  try {
    calculate(days);
    ADD_FAILURE() << "accepted an unknown measure";
  } catch (const IntakeError& e) {
    EXPECT_STREQ(e.what(), "Day 2, line 3: unknown measure \"a pint\"");
  }

  days[1].slotCounts = {1, 1, 0, 0, 0, 0};  // two counted, three lines
  try {
    calculate(days);
    ADD_FAILURE() << "accepted counts that disagree with the lines";
  } catch (const IntakeError& e) {
    EXPECT_STREQ(e.what(), "Day 2: the meal counts name 2 foods, the food list holds 3 lines");
  }
}

}  // namespace
