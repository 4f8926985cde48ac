#include "catalog/food_line.h"

#include <gtest/gtest.h>

#include "catalog/catalog.h"

namespace {

using vt::meallog::foodLine;
using vt::meallog::foodName;
using vt::meallog::parseFoodLine;

std::string padded(const std::string& text, size_t width) {
  return text + std::string(width - text.size(), ' ');
}

TEST(FoodLine, FixedColumnsOfTheExamples) {
  EXPECT_EQ(
      foodLine("Egg, poached.", "497", "2", "a standard serving"),
      padded("Egg; poached.", 60) + padded("497", 20) + padded("2", 20) + "a standard serving");
  const std::string salami = foodLine("Salami, beef, cooked", "9", ".25", "a single item as sold");
  EXPECT_EQ(salami.substr(0, 21), "Salami; beef; cooked ");
  EXPECT_EQ(salami.find(','), std::string::npos);
  EXPECT_EQ(salami.substr(60, 2), "9 ");
  EXPECT_EQ(salami.substr(80, 4), ".25 ");
  EXPECT_EQ(salami.substr(100), "a single item as sold");
}

TEST(FoodLine, NamesWithoutTheirNumbers) {
  EXPECT_EQ(foodName("4. Egg, poached."), "Egg, poached.");
  EXPECT_EQ(foodName("3. 40% Bran flakes"), "40% Bran flakes");
  EXPECT_EQ(foodName("5. C. W. Post"), "C. W. Post");
  EXPECT_EQ(foodName("38. Fudge, chocolate, plain"), "Fudge, chocolate, plain");
}

TEST(FoodLine, EveryCatalogFoodSplitsBackIntoItsFields) {
  for (const auto& e : vt::catalog::allEntries()) {
    const std::string line = foodLine(e.name(), e.food->code, "1.5", "an ounce");
    ASSERT_EQ(line.size(), 108u) << e.name();
    auto fields = parseFoodLine(line);
    ASSERT_TRUE(fields) << e.name();
    EXPECT_EQ(fields->name, e.foodLineName());
    EXPECT_EQ(fields->code, e.food->code);
    EXPECT_EQ(fields->portionFactor, "1.5");
    EXPECT_EQ(fields->measurePhrase, "an ounce");
  }
}

TEST(FoodLine, LinesTooShortForTheMeasureAreNoFoodLines) {
  EXPECT_FALSE(parseFoodLine(""));
  EXPECT_FALSE(parseFoodLine(padded("Egg; poached.", 60) + padded("497", 20) + "2"));
  EXPECT_FALSE(parseFoodLine(std::string(100, ' ')));
}

}  // namespace
