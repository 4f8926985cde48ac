// The nutrients of one food line: the one computation behind every figure of the nutrient
// files. The day and meal-slot records are sums of these per food, so figures kept per food
// (for an archive of the test, say) add up to the files' day totals before their rounding.
// Pure: it reads nothing but the compiled composition table.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalog/food_line.h"
#include "catalog/nutrients.h"
#include "nutrients/food_table.h"

namespace vt::nutrients {

inline constexpr double kGramsPerOunce = 28.35;

// Amounts of the 26 components, in their order, at full precision.
using Totals = std::array<double, catalog::kComponents>;

// The catalog food of a name and code: the entry itself, else the first food with that
// code (a name the catalog does not know); nullptr for an unknown code.
const FoodRow* findFood(std::string_view name, std::string_view code);

// Grams of one measure of a food.
double gramsOf(const FoodRow& food, catalog::Measure measure);

// A food line that cannot be counted; the message names what is wrong with it.
class FoodLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One food line as counted.
struct FoodNutrients {
  const FoodRow* entry;  // the catalog food it was counted as
  std::string name;      // the name as the line stores it (an unknown name counts by its code)
  catalog::Measure measure;
  double amount;      // the portion factor: how many of the measure
  double grams;       // amount times the grams of one measure
  Totals components;  // the nutrients of those grams
};

// Counts one food line. Throws FoodLineError for a line too short to hold a measure, an unknown
// code or measure, or a portion factor that is not a positive number.
FoodNutrients foodNutrients(std::string_view foodLine);

}  // namespace vt::nutrients
