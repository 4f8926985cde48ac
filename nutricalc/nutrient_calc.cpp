/*
 * Works in two stages. Each food line is split into fields, matched to a food and a measure,
 * weighed in grams and scaled from amounts per 100 g; the results are then added up by day and by
 * meal slot. Sums and means stay in unrounded doubles until nutrientFiles rounds them and narrows
 * them to float. A fault in a line starts as a FoodLineError and leaves calculate as an
 * IntakeError, so one bad line ends the whole calculation without a partial result.
 */
#include "nutricalc/nutrient_calc.h"

#include <cmath>

#include "common/number_form.h"

namespace vt::nutricalc {

namespace {

// Halves go away from zero, as std::round does; 220.34 / 3 = 73.4467 becomes 73.45.
double round2(double v) {
  return std::round(v * 100.0) / 100.0;
}

Totals rounded(const Totals& t) {
  Totals r{};
  for (int c = 0; c < catalog::kComponents; ++c) r[c] = round2(t[c]);
  return r;
}

// Amounts in the single precision of the files.
catalog::Components stored(const Totals& t) {
  catalog::Components c{};
  for (size_t i = 0; i < c.size(); ++i) c[i] = static_cast<float>(t[i]);
  return c;
}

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
  // A lone "." passes the loop but has no digit, and "0" has digits but no positive value; both
  // are refused here.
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
    // The search goes on after this fallback, since a later row with the same code may still match
    // the name.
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

Totals nutrientsOf(std::string_view line) {
  const std::optional<catalog::FoodLineFields> f = catalog::parseFoodLine(line);
  if (!f) throw FoodLineError("the line ends before its measure");
  const FoodRow* food = findFood(f->name, f->code);
  if (!food)
    throw FoodLineError("unknown food code " + quoted(f->code) + " for " + quoted(f->name));
  const std::optional<catalog::Measure> measure = catalog::measureOf(f->measurePhrase);
  if (!measure) throw FoodLineError("unknown measure " + quoted(f->measurePhrase));
  const std::optional<double> factor = factorOf(f->portionFactor);
  if (!factor)
    throw FoodLineError("portion factor " + quoted(f->portionFactor) + " is not a number");

  // For example, ".33" of a 244 g cup is 80.52 g, which at 61 kcal per 100 g gives 49.1172 kcal.
  const double grams = *factor * gramsOf(*food, *measure);
  const Composition& comp = compositions()[static_cast<size_t>(food->composition)];
  Totals t{};
  for (int c = 0; c < catalog::kComponents; ++c) t[c] = grams / 100.0 * comp.per100g[c];
  return t;
}

NutrientResult calculate(const std::vector<DayIntake>& days) {
  NutrientResult result;
  std::array<Totals, catalog::kMealSlots> slotSums{};
  for (size_t d = 0; d < days.size(); ++d) {
    const DayIntake& day = days[d];
    const std::string dayText = "Day " + std::to_string(d + 1);
    long counted = 0;
    for (int n : day.slotCounts) {
      // Refused singly because a negative count could cancel out in the sum: -1 and 3 would agree
      // with two lines, yet the loop below would read three.
      if (n < 0) throw IntakeError(dayText + ": a meal slot count is negative");
      counted += n;
    }
    // This match keeps the line index below within foodLines.
    if (counted != static_cast<long>(day.foodLines.size()))
      throw IntakeError(dayText + ": the meal counts name " + std::to_string(counted) +
                        " foods, the food list holds " + std::to_string(day.foodLines.size()) +
                        " lines");
    Totals dayTotal{};
    size_t line = 0;
    for (int slot = 0; slot < catalog::kMealSlots; ++slot) {
      // The line index runs on from slot to slot, so counts of 2, 0, 1 give the first two lines to
      // slot 0 and the third to slot 2.
      for (int k = 0; k < day.slotCounts[slot]; ++k, ++line) {
        Totals t;
        try {
          t = nutrientsOf(day.foodLines[line]);
        } catch (const FoodLineError& e) {
          throw IntakeError(dayText + ", line " + std::to_string(line + 1) + ": " + e.what());
        }
        for (int c = 0; c < catalog::kComponents; ++c) {
          dayTotal[c] += t[c];
          slotSums[slot][c] += t[c];
        }
      }
    }
    result.days.push_back(dayTotal);
  }
  // With no days the division is skipped and the means keep their initial zeros.
  if (!days.empty()) {
    const double n = static_cast<double>(days.size());
    for (int slot = 0; slot < catalog::kMealSlots; ++slot)
      for (int c = 0; c < catalog::kComponents; ++c)
        result.slotMeans[slot][c] = slotSums[slot][c] / n;
  }
  for (const Totals& s : result.slotMeans)
    for (int c = 0; c < catalog::kComponents; ++c) result.mean[c] += s[c];
  return result;
}

catalog::NutrientFiles nutrientFiles(const NutrientResult& result) {
  catalog::NutrientFiles files;
  for (const Totals& day : result.days) files.days.push_back(stored(rounded(day)));
  Totals mean{};
  for (size_t slot = 0; slot < files.slotMeans.size(); ++slot) {
    // Rounding before summing can change the mean: six slot means of 0.004 are each stored as 0.00
    // and sum to 0.00, while their unrounded sum would give 0.02.
    const Totals slotMean = rounded(result.slotMeans[slot]);
    files.slotMeans[slot] = stored(slotMean);
    for (int c = 0; c < catalog::kComponents; ++c) mean[c] += slotMean[c];
  }
  // Rounded again because adding two-decimal amounts in binary can leave a tiny remainder.
  files.mean = stored(rounded(mean));
  return files;
}

}  // namespace vt::nutricalc
