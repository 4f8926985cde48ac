#include "reporter/upper_levels.h"

#include <gtest/gtest.h>

namespace vt::reporter {
namespace {

using analysis::Amount;

std::string pad(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}
std::string row(const char* name, const char* recommended, const char* withFood, const char* level,
                const char* unit) {
  return pad(name, 16) + pad(recommended, 14) + pad(withFood, 12) + pad(level, 13) + "  " + unit;
}

const AllowanceInputs kManOf30{30, "M", "NA", "N", "", ""};

// The drinking regimen's amounts for a man of 30 who also logged his food.
TEST(UpperLevelSection, EachAmountAboveItsLevelWithBothFigures) {
  analysis::SupplementTable table;
  table.set(Amount::kVitaminA, 20000);  // 9990 units of retinol: alone
  table.set(Amount::kVitaminC, 6000);   // with the food's 85
  table.set(Amount::kVitaminD, 1000);   // below 4000
  table.set(Amount::kVitaminE, 400);    // below 1490
  table.set(Amount::kNiacin, 3000);     // alone against 35
  table.set(Amount::kVitaminB6, 300);   // with the food's 1.5
  table.set(Amount::kCholine, 200);     // below 3500
  table.set(Amount::kCalcium, 1000);    // with the food's 1600: 2600 against 2500
  table.set(Amount::kMagnesium, 500);   // alone against 350
  table.set(Amount::kThiamine, 300);    // no level
  table.set(Amount::kBetaineHcl, 600);  // no level
  catalog::Components food{};
  food[catalog::kVitaminC] = 85;
  food[catalog::kVitaminB6] = 1.5f;
  food[catalog::kCalcium] = 1600;
  food[catalog::kMagnesium] = 300;  // not counted: the level is of supplements
  food[catalog::kVitaminA] = 9000;  // not counted: retinol and carotenes together
  const std::vector<std::string> lines =
      upperLevelLines("JOHN DOE", table, upperLevels(kManOf30), food);
  const std::vector<std::string> expected = {
      "              AMOUNTS ABOVE AN UPPER INTAKE LEVEL FOR JOHN DOE",
      "",
      row("NUTRIENT", "RECOMMENDED", "WITH FOOD", "UPPER LEVEL", "UNIT"),
      "",
      row("Vitamin A", " 20000", "alone", " 9990", "Units"),
      row("Vitamin C", " 6000", " 6085", " 2000", "Milligrams"),
      row("Niacin", " 3000", "alone", " 35", "Milligrams"),
      row("Vitamin B6", " 300", " 301.5", " 100", "Milligrams"),
      row("Calcium", " 1000", " 2600", " 2500", "Milligrams"),
      row("Magnesium", " 500", "alone", " 350", "Milligrams"),
      "",
  };
  ASSERT_EQ(lines.size(), expected.size() + 5);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
}

// The food counts where the level counts it, and only when a food intake exists.
TEST(UpperLevelSection, FoodDecidesOnlyWhereTheLevelCountsIt) {
  struct Case {
    Amount amount;
    float recommended;
    catalog::Component food;
    float eaten;
    bool withIntake;
    const char* expected;  // the row's WITH FOOD text, or nullptr: not listed
  };
  const Case cases[] = {
      {Amount::kIron, 40, catalog::kIron, 10, true, " 50"},
      {Amount::kIron, 40, catalog::kIron, 10, false, nullptr},
      {Amount::kIron, 46, catalog::kIron, 10, false, ""},
      {Amount::kZinc, 40, catalog::kZinc, 0, true, nullptr},  // at the level is not above it
      {Amount::kZinc, 30, catalog::kZinc, 12, true, " 42"},
      {Amount::kMagnesium, 340, catalog::kMagnesium, 300, true, nullptr},
      {Amount::kVitaminE, 1500, catalog::kVitaminE, 0, true, "alone"},
      {Amount::kManganese, 12, catalog::kZinc, 0, true, ""},  // no food figure of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.amount)) + " " + std::to_string(c.withIntake));
    analysis::SupplementTable table;
    table.set(c.amount, c.recommended);
    catalog::Components food{};
    food[c.food] = c.eaten;
    std::optional<catalog::Components> intake;
    if (c.withIntake) intake = food;
    const std::vector<std::string> lines =
        upperLevelLines("JOHN DOE", table, upperLevels(kManOf30), intake);
    if (!c.expected) {
      EXPECT_EQ(lines[2], "No recommended amount is above an upper intake level.");
      continue;
    }
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4].substr(30, 12), pad(c.expected, 12));
  }
}

TEST(UpperLevelSection, NoLevelForTheGroupListsNothing) {
  analysis::SupplementTable table;
  table.set(Amount::kVitaminC, 6000);  // an infant has no level of vitamin C
  table.set(Amount::kNiacin, 3000);
  const std::vector<std::string> lines =
      upperLevelLines("BABY DOE", table, upperLevels({0.3f, "F", "N", "N", "", ""}), std::nullopt);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "              AMOUNTS ABOVE AN UPPER INTAKE LEVEL FOR BABY DOE");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "No recommended amount is above an upper intake level.");
  EXPECT_EQ(lines[3], "");
}

}  // namespace
}  // namespace vt::reporter
