#include "nutrients/food_nutrients.h"

#include <optional>

#include "common/number_form.h"

namespace vt::nutrients {

namespace {

// A portion factor as meallog writes it: digits with an optional point (".33", "1.5", "8").
std::optional<double> factorOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  bool digits = false, point = false;
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') {
      digits = true;
    } else if (ch == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  double value = leadingNumber(text);
  if (!digits || !(value > 0)) return std::nullopt;
  return value;
}

std::string quoted(const std::string& text) {
  return "\"" + text + "\"";
}

}  // namespace

const FoodRow* findFood(std::string_view name, std::string_view code) {
  const FoodRow* byCode = nullptr;
  for (const FoodRow& row : foodRows()) {
    if (row.code != code) continue;
    if (row.name == name) return &row;
    if (!byCode) byCode = &row;
  }
  return byCode;
}

double gramsOf(const FoodRow& food, catalog::Measure measure) {
  switch (measure) {
    case catalog::Measure::kTeaspoon:
      return food.teaspoon;
    case catalog::Measure::kTablespoon:
      return food.tablespoon;
    case catalog::Measure::kCup:
      return food.cup;
    case catalog::Measure::kOunce:
      return kGramsPerOunce;
    case catalog::Measure::kGram:
      return 1.0;
    case catalog::Measure::kServing:
      return food.serving;
    case catalog::Measure::kItem:
      return food.item;
  }
  return 0.0;
}

FoodNutrients foodNutrients(std::string_view foodLine) {
  const std::optional<catalog::FoodLineFields> f = catalog::parseFoodLine(foodLine);
  if (!f) throw FoodLineError("the line ends before its measure");
  const FoodRow* food = findFood(f->name, f->code);
  if (!food)
    throw FoodLineError("unknown food code " + quoted(f->code) + " for " + quoted(f->name));
  const std::optional<catalog::Measure> measure = catalog::measureOf(f->measurePhrase);
  if (!measure) throw FoodLineError("unknown measure " + quoted(f->measurePhrase));
  const std::optional<double> factor = factorOf(f->portionFactor);
  if (!factor)
    throw FoodLineError("portion factor " + quoted(f->portionFactor) + " is not a number");

  FoodNutrients counted{food, f->name, *measure, *factor, *factor * gramsOf(*food, *measure), {}};
  const Composition& comp = compositions()[static_cast<size_t>(food->composition)];
  for (int c = 0; c < catalog::kComponents; ++c)
    counted.components[c] = counted.grams / 100.0 * comp.per100g[c];
  return counted;
}

}  // namespace vt::nutrients
