/*
 * Tests the food line in both directions: exact columns for sample foods, the phrases of the
 * measures, the cutting of item numbers, and a round trip of the whole catalog. Expected lines are
 * assembled by hand from padded fields rather than with the constants of the code under test, so a
 * changed width shows up here.
 */
#include "catalog/food_line.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/catalog.h"

namespace {

using namespace vt::catalog;

// The text must not exceed the width, because the unsigned difference would wrap to a huge count.
std::string padded(const std::string& text, size_t width) {
  return text + std::string(width - text.size(), ' ');
}

TEST(FoodLine, FixedColumnsOfTheExamples) {
  EXPECT_EQ(
      foodLine("Egg, poached.", "497", "2", Measure::kServing),
      padded("Egg; poached.", 60) + padded("497", 20) + padded("2", 20) + "a standard serving");
  const std::string salami = foodLine("Salami, beef, cooked", "9", ".25", Measure::kItem);
  EXPECT_EQ(salami.substr(0, 21), "Salami; beef; cooked ");
  EXPECT_EQ(salami.find(','), std::string::npos);
  EXPECT_EQ(salami.substr(60, 2), "9 ");
  EXPECT_EQ(salami.substr(80, 4), ".25 ");
  EXPECT_EQ(salami.substr(100), "a single item as sold");
  EXPECT_EQ(nameColumns(salami), padded("Salami; beef; cooked", 60));
  // A line shorter than the name field comes back as it is, without padding.
  EXPECT_EQ(nameColumns("Egg"), "Egg");
}

TEST(FoodLine, MeasurePhrasesInMenuOrder) {
  const std::pair<Measure, const char*> phrases[] = {
      {Measure::kTeaspoon, "a teaspoon"},
      {Measure::kTablespoon, "a tablespoon"},
      {Measure::kCup, "a cup"},
      {Measure::kOunce, "an ounce"},
      {Measure::kGram, "a gram"},
      {Measure::kServing, "a standard serving"},
      {Measure::kItem, "a single item as sold"},
  };
  // Ties the table to kMeasureCount, so raising the count without adding a row here fails.
  ASSERT_EQ(std::size(phrases), static_cast<size_t>(kMeasureCount));
  for (const auto& [measure, phrase] : phrases) {
    EXPECT_EQ(measurePhrase(measure), phrase);
    EXPECT_EQ(measureOf(phrase), measure) << phrase;
  }
  // The match is exact: a capital letter, a trailing blank or a missing article is enough to find
  // no measure.
  for (const char* other : {"", "a bowl", "A cup", "a cup ", "cup"})
    EXPECT_FALSE(measureOf(other)) << other;
}

TEST(FoodLine, NamesWithoutTheirNumbers) {
  EXPECT_EQ(foodName("4. Egg, poached."), "Egg, poached.");
  EXPECT_EQ(foodName("3. 40% Bran flakes"), "40% Bran flakes");
  EXPECT_EQ(foodName("5. C. W. Post"), "C. W. Post");
  EXPECT_EQ(foodName("38. Fudge, chocolate, plain"), "Fudge, chocolate, plain");
}

TEST(FoodLine, EveryCatalogFoodSplitsBackIntoItsFields) {
  for (const auto& e : allEntries()) {
    const std::string line = foodLine(e.name(), e.food->code, "1.5", Measure::kOunce);
    // 60 + 20 + 20 for the padded fields and 8 for "an ounce" make 108. A name or code too long
    // for its field would lengthen the line, so this proves that all of them fit.
    ASSERT_EQ(line.size(), 108u) << e.name();
    EXPECT_EQ(line.find(','), std::string::npos) << e.name();
    auto fields = parseFoodLine(line);
    ASSERT_TRUE(fields) << e.name();
    std::string stored = e.name();
    // Replaces the commas here directly, so the expected name does not depend on storedName, which
    // foodLine itself uses.
    std::replace(stored.begin(), stored.end(), ',', ';');
    EXPECT_EQ(fields->name, stored);
    EXPECT_EQ(fields->code, e.food->code);
    EXPECT_EQ(fields->portionFactor, "1.5");
    EXPECT_EQ(fields->measurePhrase, "an ounce");
  }
}

TEST(FoodLine, LinesTooShortForTheMeasureAreNoFoodLines) {
  EXPECT_FALSE(parseFoodLine(""));
  EXPECT_FALSE(parseFoodLine(padded("Egg; poached.", 60) + padded("497", 20) + "2"));
  // The 100 blanks cover the three padded fields, yet the measure phrase would only begin at
  // character 101.
  EXPECT_FALSE(parseFoodLine(std::string(100, ' ')));
}

}  // namespace
