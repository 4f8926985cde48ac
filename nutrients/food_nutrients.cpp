#include "nutrients/food_nutrients.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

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

// The number a code writes: digits without a leading zero, below kCodes; -1 for any other text.
constexpr int kCodes = 1000;
int codeNumber(std::string_view code) {
  if (code.empty() || code.size() > 3 || (code[0] == '0' && code.size() > 1)) return -1;
  int n = 0;
  for (char c : code) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The rows of each code in catalog order, found from the code's number: a food line is looked up
// for every food of an intake, where a search of the whole table compared some six hundred codes.
// Where the table holds a code of another form, every look-up searches the table.
struct CodeIndex {
  std::array<int, kCodes> first;
  std::vector<int> next;  // the next row of the same code, -1 after the last
  bool whole = true;      // every code of the table has its number
};

const CodeIndex& codeIndex() {
  static const CodeIndex index = [] {
    CodeIndex built;
    built.first.fill(-1);
    const std::span<const FoodRow> rows = foodRows();
    built.next.assign(rows.size(), -1);
    for (size_t i = rows.size(); i-- > 0;) {
      const int n = codeNumber(rows[i].code);
      if (n < 0) {
        built.whole = false;
        continue;
      }
      built.next[i] = built.first[static_cast<size_t>(n)];
      built.first[static_cast<size_t>(n)] = static_cast<int>(i);
    }
    return built;
  }();
  return index;
}

}  // namespace

const FoodRow* findFood(std::string_view name, std::string_view code) {
  const std::span<const FoodRow> rows = foodRows();
  const FoodRow* byCode = nullptr;
  // Whether the row of the code is the one sought; the first row of the code is kept.
  auto found = [&](const FoodRow& row) {
    if (row.name == name) return true;
    if (!byCode) byCode = &row;
    return false;
  };
  const CodeIndex& index = codeIndex();
  const int n = codeNumber(code);
  if (index.whole && n >= 0) {
    for (int i = index.first[static_cast<size_t>(n)]; i >= 0;
         i = index.next[static_cast<size_t>(i)])
      if (found(rows[static_cast<size_t>(i)])) return &rows[static_cast<size_t>(i)];
    return byCode;
  }
  for (const FoodRow& row : rows)
    if (row.code == code && found(row)) return &row;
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
