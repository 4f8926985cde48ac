// The tables of the export and their columns, with the names of the nutrients they hold.
#include "archive/export_tables.h"

#include <map>

#include "analysis/analysis.h"
#include "archive/lower_case.h"
#include "catalog/nutrients.h"

namespace vt::archive {

namespace {

// Only spaces are cut. Two spaces, "zinc" and one space give first 2 and last 5, so 4 characters;
// a text of spaces alone gives an empty one.
std::string trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// A column name from a nutrient and its unit: "vitamin_b12_micrograms"; "calories" once.
std::string columnOf(const NutrientName& n) {
  // The names must differ between components, since SQLite refuses a table with two columns of one
  // name.
  std::string name = n.nutrient == n.unit ? n.nutrient : n.nutrient + " " + n.unit;
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
}

// Rows carry no column names: readTests() and entryFoods() build their cells in the order given
// here. A column added, dropped or moved needs the same change there, or values land under the
// wrong name.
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
  // The true marks a column that may be empty, for which createSql() leaves out NOT NULL: a
  // supplement line without a stored amount is still a row.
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
  // The nutrient columns follow the nine fixed ones in component order, so component 0 is at index
  // 9, where entryFoods() appends the nutrient figures of a food.
  for (int c = 0; c < catalog::kComponents; ++c)
    foods.columns.push_back({columnOf(componentName(c)), T::kReal});
  t[kFoodsTable] = std::move(foods);
  // The percent is empty whenever there is no allowance above 0, so it may be empty beside a
  // filled allowance.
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

}  // namespace

const std::array<Table, kTableCount>& exportTables() {
  // Built on the first call and kept for the rest of the run, so references to the tables and
  // columns stay valid.
  static const std::array<Table, kTableCount> tables = makeTables();
  return tables;
}

NutrientName supplementName(int line) {
  using analysis::Amount;
  // Both spare amounts share one name, so a nutrient's name does not identify a line; the line
  // number does.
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
  NutrientName n{lowerCase(trimmed(texts.name)), lowerCase(trimmed(texts.unit))};
  // Compared after trimming and lower-casing, so "IU" with spaces around it matches too.
  // columnOf() then gives a name ending in _international_units.
  if (n.unit == "iu") n.unit = "international units";
  return n;
}

}  // namespace vt::archive
