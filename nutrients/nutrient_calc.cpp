/*
 * Turns the counts and food lines of a test into nutrient amounts in three steps. readIntake
 * parses the texts into days, calculate passes each day through countDay and adds its foods up by
 * day and by meal slot, and nutrientFiles rounds the outcome for storage. Sums and means stay
 * unrounded doubles until that last step.
 */
#include "nutrients/nutrient_calc.h"

#include <cmath>

#include "catalog/intake_files.h"
#include "common/number_form.h"

namespace vt::nutrients {

namespace {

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

// A count as meallog writes it (" 3 "): a whole number, 0 or more.
int countOf(const std::string& line, const std::string& where) {
  // A text such as 2.5 fails the floor comparison, and the upper bound keeps the cast to int in
  // range.
  const double v = leadingNumber(line);
  if (!hasLeadingNumber(line) || v < 0 || v != std::floor(v) || v > 1e6)
    throw IntakeError(where + ": " + "\"" + trimBlanks(line) + "\" is not a count");
  return static_cast<int>(v);
}

}  // namespace

std::vector<DayIntake> readIntake(const IntakeReader& read, const std::string& stem) {
  const int dayCount = countOf(read.dayCount(), catalog::dayCountFile(stem));
  std::vector<DayIntake> days;
  for (int d = 1; d <= dayCount; ++d) {
    DayIntake day;
    const auto counts = read.mealCounts(d);
    for (int slot = 0; slot < catalog::kMealSlots; ++slot)
      day.slotCounts[slot] = countOf(counts[slot], "Day " + std::to_string(d) + ", meal " +
                                                       std::to_string(slot + 1) + " count");
    // The number of lines is not compared with the counts here; countDay does that when the day is
    // calculated.
    day.foodLines = read.foodList(d);
    days.push_back(std::move(day));
  }
  return days;
}

std::vector<CountedFood> countDay(const DayIntake& day, int dayNumber) {
  const std::string dayText = "Day " + std::to_string(dayNumber);
  long counted = 0;
  for (int n : day.slotCounts) {
    // Checked slot by slot because a negative count could hide in the sum: 3 and -1 would match
    // two lines, yet the loop below would read three.
    if (n < 0) throw IntakeError(dayText + ": a meal slot count is negative");
    counted += n;
  }
  // This equality lets the loop below index foodLines without a bounds check.
  if (counted != static_cast<long>(day.foodLines.size()))
    throw IntakeError(dayText + ": the meal counts name " + std::to_string(counted) +
                      " foods, the food list holds " + std::to_string(day.foodLines.size()) +
                      " lines");
  std::vector<CountedFood> foods;
  // Runs on across the slots: with counts 2, 0, 1 the first two lines go to slot 1 and the third
  // to slot 3.
  size_t line = 0;
  for (int slot = 0; slot < catalog::kMealSlots; ++slot) {
    for (int k = 0; k < day.slotCounts[slot]; ++k, ++line) {
      try {
        foods.push_back({slot + 1, foodNutrients(day.foodLines[line])});
      } catch (const FoodLineError& e) {
        throw IntakeError(dayText + ", line " + std::to_string(line + 1) + ": " + e.what());
      }
    }
  }
  return foods;
}

NutrientResult calculate(const std::vector<DayIntake>& days) {
  NutrientResult result;
  std::array<Totals, catalog::kMealSlots> slotSums{};
  for (size_t d = 0; d < days.size(); ++d) {
    Totals dayTotal{};
    for (const CountedFood& food : countDay(days[d], static_cast<int>(d + 1))) {
      Totals& slotSum = slotSums[static_cast<size_t>(food.mealSlot - 1)];
      for (int c = 0; c < catalog::kComponents; ++c) {
        dayTotal[c] += food.nutrients.components[c];
        slotSum[c] += food.nutrients.components[c];
      }
    }
    result.days.push_back(dayTotal);
  }
  if (!days.empty()) {
    const double n = static_cast<double>(days.size());
    for (int slot = 0; slot < catalog::kMealSlots; ++slot)
      for (int c = 0; c < catalog::kComponents; ++c)
        result.slotMeans[slot][c] = slotSums[slot][c] / n;
  }
  // With no days the slot means are still zero, so the mean is too.
  for (const Totals& s : result.slotMeans)
    for (int c = 0; c < catalog::kComponents; ++c) result.mean[c] += s[c];
  return result;
}

catalog::NutrientFiles nutrientFiles(const NutrientResult& result) {
  catalog::NutrientFiles files;
  for (const Totals& day : result.days) files.days.push_back(stored(rounded(day)));
  Totals mean{};
  for (size_t slot = 0; slot < files.slotMeans.size(); ++slot) {
    const Totals slotMean = rounded(result.slotMeans[slot]);
    files.slotMeans[slot] = stored(slotMean);
    // Adds the rounded values, so two slots of 0.004 give 0 here, not the 0.01 their unrounded sum
    // would round to.
    for (int c = 0; c < catalog::kComponents; ++c) mean[c] += slotMean[c];
  }
  // Rounded once more because adding two-decimal doubles can leave a small binary residue.
  files.mean = stored(rounded(mean));
  return files;
}

}  // namespace vt::nutrients
