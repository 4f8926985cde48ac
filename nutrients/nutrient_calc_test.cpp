// The nutrient calculation: the day and meal-slot sums of counted food lines, the means over
// the days, and what the files hold of them.
#include "nutrients/nutrient_calc.h"

#include <gtest/gtest.h>

namespace {

using namespace vt::nutrients;
using namespace vt::catalog;

const std::string kMilk = foodLine("Milk, whole, 3.3% fat", "140", "1", Measure::kCup);
const std::string kEgg = foodLine("Egg, raw", "560", "1", Measure::kItem);
const std::string kBread =
    foodLine("Loaf, white, enriched, untoasted", "411", "2", Measure::kServing);

TEST(CountDay, EachLineTakesTheSlotItsPlaceGives) {
  DayIntake day;
  day.foodLines = {kMilk, kEgg, kBread, kMilk};
  day.slotCounts = {2, 0, 1, 0, 0, 1};
  const std::vector<CountedFood> foods = countDay(day, 1);
  ASSERT_EQ(foods.size(), 4u);
  const std::pair<int, const char*> expected[] = {{1, "Milk; whole; 3.3% fat"},
                                                  {1, "Egg; raw"},
                                                  {3, "Loaf; white; enriched; untoasted"},
                                                  {6, "Milk; whole; 3.3% fat"}};
  for (size_t i = 0; i < foods.size(); ++i) {
    EXPECT_EQ(foods[i].mealSlot, expected[i].first) << i;
    EXPECT_EQ(foods[i].nutrients.name, expected[i].second) << i;
  }
  EXPECT_NEAR(foods[2].nutrients.grams, 50.0, 1e-9);  // two 25 g slices
}

TEST(Calculate, SumsByDayAndSlotAndAveragesOverAllDays) {
  // Day 1: milk and egg at breakfast, bread at supper; day 2: nothing; day 3: milk as an
  // evening snack.
  std::vector<DayIntake> days(3);
  days[0].foodLines = {kMilk, kEgg, kBread};
  days[0].slotCounts = {2, 0, 1, 0, 0, 0};
  days[2].foodLines = {kMilk};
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
  std::string pint = kMilk;
  pint.replace(100, std::string::npos, "a pint");  // the measure phrase from column 101
  std::vector<DayIntake> days(2);
  days[0].foodLines = {kMilk};
  days[0].slotCounts = {1, 0, 0, 0, 0, 0};
  days[1].foodLines = {kMilk, kMilk, pint};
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
