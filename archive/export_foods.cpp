// The foods of an entry's intake for the export, day by day with the nutrients of each food
// line, counted from the intake files the entry keeps.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include "archive/export_tables.h"
#include "archive/lower_case.h"
#include "archive/test_files.h"
#include "catalog/food_line.h"
#include "catalog/intake_files.h"
#include "catalog/meal_slots.h"
#include "common/data_store.h"
#include "common/dos_fs.h"
#include "nutrients/nutrient_calc.h"

namespace vt::archive {

namespace {

// An intake file the entry does not keep, or keeps shorter than its layout.
struct IntakeFileFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The name of an intake file within its folder ("12345678.9E1" of "VANTDATA\12345678.9E1").
std::string fileName(const std::string& dosName) {
  return dosName.substr(dosName.rfind('\\') + 1);
}

// A food's name with its commas: the food line stores them as semicolons, and no catalog name
// holds a semicolon of its own.
std::string nameWithCommas(std::string name) {
  for (char& c : name)
    if (c == ';') c = ',';
  return name;
}

// A figure of one food line to four decimals: the composition table holds single-precision
// amounts, whose last bits are no information, and the sums of a day's foods stay well within
// the two decimals of the nutrient files.
Cell foodFigure(double v) {
  return std::round(v * 1e4) / 1e4;
}

}  // namespace

EntryFoods entryFoods(int64_t entry, const std::string& stem,
                      const std::vector<StoredFile>& files) {
  std::map<std::string, const std::string*> kept;  // by lower-case name
  for (const StoredFile& f : files)
    if (!f.fromScratch) kept[lowerCase(f.name)] = &f.bytes;
  // The lines of an intake file as the catalog names it, from the bytes the entry keeps.
  const auto linesOf = [&](const std::string& dosName) {
    const auto it = kept.find(lowerCase(fileName(dosName)));
    if (it == kept.end()) throw IntakeFileFault(fileName(dosName) + " is missing");
    return splitLines(*it->second);
  };
  EntryFoods out;
  if (!kept.count(lowerCase(fileName(catalog::dayCountFile(stem))))) return out;
  const nutrients::IntakeReader read{
      [&] {
        const std::vector<std::string> lines = linesOf(catalog::dayCountFile(stem));
        if (lines.empty())
          throw IntakeFileFault(fileName(catalog::dayCountFile(stem)) + " is empty");
        return valueOf(lines[0]);
      },
      [&](int day) {
        const std::vector<std::string> lines = linesOf(catalog::mealCountFile(stem, day));
        if (lines.size() < catalog::kMealSlots)
          throw IntakeFileFault(fileName(catalog::mealCountFile(stem, day)) + " ends early");
        std::array<std::string, catalog::kMealSlots> counts;
        for (size_t slot = 0; slot < counts.size(); ++slot) counts[slot] = lines[slot];
        return counts;
      },
      [&](int day) { return linesOf(catalog::foodListFile(stem, day)); }};
  try {
    const std::vector<nutrients::DayIntake> days = nutrients::readIntake(read, stem);
    for (size_t d = 0; d < days.size(); ++d) {
      const int day = static_cast<int>(d + 1);
      int64_t line = 0;
      for (const nutrients::CountedFood& food : nutrients::countDay(days[d], day)) {
        const nutrients::FoodNutrients& n = food.nutrients;
        Row row =
            rowOf(entry, int64_t{day}, ++line, int64_t{food.mealSlot}, utf8Text(n.entry->code),
                  utf8Text(nameWithCommas(n.name)), std::string(catalog::measurePhrase(n.measure)),
                  n.amount, foodFigure(n.grams));
        row.resize(row.size() + n.components.size());
        std::transform(n.components.begin(), n.components.end(),
                       row.end() - static_cast<std::ptrdiff_t>(n.components.size()), foodFigure);
        out.rows.push_back(std::move(row));
      }
    }
    out.dayCount = static_cast<int>(days.size());
  } catch (const nutrients::IntakeError& e) {
    out = EntryFoods{0, {}, e.what()};
  } catch (const IntakeFileFault& e) {
    out = EntryFoods{0, {}, e.what()};
  }
  return out;
}

}  // namespace vt::archive
