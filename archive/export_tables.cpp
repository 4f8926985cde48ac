#include "archive/export_tables.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "analysis/analysis.h"
#include "archive/test_files.h"
#include "catalog/food_line.h"
#include "catalog/intake_files.h"
#include "catalog/meal_slots.h"
#include "catalog/nutrients.h"
#include "common/data_store.h"
#include "common/dos_fs.h"
#include "nutrients/nutrient_calc.h"

namespace vt::archive {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// A column name from a nutrient and its unit: "vitamin_b12_micrograms"; "calories" once.
std::string columnOf(const NutrientName& n) {
  std::string name = n.nutrient == n.unit ? n.nutrient : n.nutrient + " " + n.unit;
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
}

std::array<Table, kTableCount> makeTables() {
  using T = CellType;
  std::array<Table, kTableCount> t;
  t[kTestsTable] = {"tests",
                    {{"entry", T::kInteger},
                     {"number", T::kText},
                     {"name", T::kText},
                     {"sex", T::kText},
                     {"birth_date", T::kText},
                     {"taken", T::kText},
                     {"choice", T::kText},
                     {"finished", T::kFlag},
                     {"allowance_set", T::kText}},
                    {"entry"}};
  t[kAnswersTable] = {
      "answers",
      {{"entry", T::kInteger}, {"position", T::kInteger}, {"text", T::kText}, {"value", T::kReal}},
      {"entry", "position"}};
  t[kFindingsTable] = {"findings",
                       {{"entry", T::kInteger}, {"line", T::kInteger}, {"text", T::kText}},
                       {"entry", "line"}};
  t[kSupplementsTable] = {"supplements",
                          {{"entry", T::kInteger},
                           {"line", T::kInteger},
                           {"nutrient", T::kText},
                           {"unit", T::kText},
                           {"amount", T::kReal, true}},
                          {"entry", "line"}};
  Table foods{"foods",
              {{"entry", T::kInteger},
               {"day", T::kInteger},
               {"line", T::kInteger},
               {"meal", T::kInteger},
               {"code", T::kText},
               {"food", T::kText},
               {"measure", T::kText},
               {"amount", T::kReal},
               {"grams", T::kReal}},
              {"entry", "day", "line"}};
  for (int c = 0; c < catalog::kComponents; ++c)
    foods.columns.push_back({columnOf(componentName(c)), T::kReal});
  t[kFoodsTable] = std::move(foods);
  t[kIntakeTable] = {"intake",
                     {{"entry", T::kInteger},
                      {"component", T::kInteger},
                      {"nutrient", T::kText},
                      {"unit", T::kText},
                      {"mean", T::kReal},
                      {"allowance", T::kReal, true},
                      {"percent", T::kReal, true}},
                     {"entry", "component"}};
  return t;
}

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

const std::array<Table, kTableCount>& exportTables() {
  static const std::array<Table, kTableCount> tables = makeTables();
  return tables;
}

NutrientName supplementName(int line) {
  using analysis::Amount;
  static const std::map<Amount, NutrientName> kNames = {
      {Amount::kThiamine, {"thiamine", "milligrams"}},
      {Amount::kRiboflavin, {"riboflavin", "milligrams"}},
      {Amount::kNiacin, {"niacin", "milligrams"}},
      {Amount::kVitaminB6, {"vitamin b6", "milligrams"}},
      {Amount::kExtraB1, {"additional b vitamin 1", "milligrams"}},
      {Amount::kExtraB2, {"additional b vitamin 2", "milligrams"}},
      {Amount::kBComplex, {"b complex", "milligrams of most b vitamins"}},
      {Amount::kCholine, {"choline", "milligrams"}},
      {Amount::kInositol, {"inositol", "milligrams"}},
      {Amount::kVitaminA, {"vitamin a", "units"}},
      {Amount::kVitaminC, {"vitamin c", "milligrams"}},
      {Amount::kVitaminD, {"vitamin d", "units"}},
      {Amount::kVitaminE, {"vitamin e", "international units"}},
      {Amount::kCalcium, {"calcium", "milligrams"}},
      {Amount::kMagnesium, {"magnesium", "milligrams"}},
      {Amount::kIron, {"iron", "milligrams"}},
      {Amount::kZinc, {"zinc", "milligrams"}},
      {Amount::kManganese, {"manganese", "milligrams"}},
      {Amount::kChromium, {"chromium", "micrograms"}},
      {Amount::kYeast, {"yeast", "tablespoons"}},
      {Amount::kBetaineHcl, {"betaine hcl", "milligrams"}},
      {Amount::kSpare1, {"spare", ""}},
      {Amount::kSpare2, {"spare", ""}},
  };
  return kNames.at(analysis::kSupplementLayout.at(static_cast<size_t>(line - 1)));
}

NutrientName componentName(int component) {
  const catalog::ComponentTexts& texts =
      catalog::kComponentTexts.at(static_cast<size_t>(component));
  NutrientName n{lower(trimmed(texts.name)), lower(trimmed(texts.unit))};
  if (n.unit == "iu") n.unit = "international units";
  return n;
}

Cell percentOf(double mean, const std::optional<double>& allowance) {
  if (!allowance || !(*allowance > 0)) return std::monostate{};
  return std::round(mean * 1000.0 / *allowance) / 10.0;
}

double fromSingle(double stored) {
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<float>(stored)).ptr;
  double value = 0;
  std::from_chars(buf, end, value);
  return value;
}

std::string numberText(double v) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string utf8Text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (c < 0x80) {
      length = 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;   // no overlong forms
      if (c == 0xED) high = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    }
    bool valid = length > 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
      const unsigned char next = byte(i + k);
      valid = k == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
    }
    if (valid) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

EntryFoods entryFoods(int64_t entry, const std::string& stem,
                      const std::vector<StoredFile>& files) {
  std::map<std::string, const std::string*> kept;  // by lower-case name
  for (const StoredFile& f : files)
    if (!f.fromScratch) kept[lower(f.name)] = &f.bytes;
  // The lines of an intake file as the catalog names it, from the bytes the entry keeps.
  const auto linesOf = [&](const std::string& dosName) {
    const auto it = kept.find(lower(fileName(dosName)));
    if (it == kept.end()) throw IntakeFileFault(fileName(dosName) + " is missing");
    return splitLines(*it->second);
  };
  EntryFoods out;
  if (!kept.count(lower(fileName(catalog::dayCountFile(stem))))) return out;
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
