// The generated composition table against the mapping it was made from and the catalog: every
// mapped entry has its row with its own SR24 food, every catalog entry its mapping row, found
// by its name and code, never by its code alone, and the nutrient columns are where they
// belong.
#include "nutrients/food_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "catalog/catalog.h"
#include "catalog/food_line.h"
#include "nutrients/food_nutrients.h"

namespace {

using namespace vt::nutrients;
using namespace vt::catalog;

struct MapRow {
  std::string list, pos, name, code, sr24, serving, item, cup, fill, note;
};

std::vector<MapRow> readMap() {
  std::ifstream in(NUTRIENTS_SOURCE_DIR "/food_map.tsv");
  EXPECT_TRUE(in) << "food_map.tsv not found";
  std::vector<MapRow> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> cells;
    std::stringstream ss(line);
    for (std::string cell; std::getline(ss, cell, '\t');) cells.push_back(cell);
    cells.resize(10);
    rows.push_back({cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7],
                    cells[8], cells[9]});
  }
  return rows;
}

TEST(FoodTable, EveryMappedEntryHasItsOwnRow) {
  const std::vector<MapRow> map = readMap();
  ASSERT_EQ(map.size(), 607u);
  std::set<std::pair<std::string, std::string>> positions;
  for (const MapRow& m : map) {
    EXPECT_TRUE(positions.insert({m.list, m.pos}).second) << "position twice: " << m.list;
    const FoodRow* row = findFood(m.name, m.code);
    ASSERT_NE(row, nullptr) << m.name;
    EXPECT_EQ(row->name, m.name) << "found only by its code";
    const Composition& comp = compositions()[static_cast<size_t>(row->composition)];
    EXPECT_EQ(comp.sr24, m.sr24) << m.name;
    EXPECT_EQ(comp.fill, m.fill) << m.name;
    EXPECT_FLOAT_EQ(row->serving, std::stof(m.serving)) << m.name;
    EXPECT_FLOAT_EQ(row->item, std::stof(m.item)) << m.name;
    if (!m.cup.empty()) {
      EXPECT_FLOAT_EQ(row->cup, std::stof(m.cup)) << m.name;
    }
  }
  // 607 entries, five of them listed twice under the same name and code.
  EXPECT_EQ(foodRows().size(), 602u);
}

TEST(FoodTable, MeasureWeightsArePositiveAndConsistent) {
  for (const FoodRow& row : foodRows()) {
    EXPECT_GT(row.serving, 0) << row.name;
    EXPECT_GT(row.item, 0) << row.name;
    EXPECT_GT(row.cup, 0) << row.name;
    EXPECT_GT(row.tablespoon, 0) << row.name;
    EXPECT_GT(row.teaspoon, 0) << row.name;
    // A cup is sixteen tablespoons; SR24's own tablespoon may differ a little.
    EXPECT_NEAR(row.tablespoon * 16 / row.cup, 1.0, 0.5) << row.name;
    EXPECT_LT(row.teaspoon, row.tablespoon) << row.name;
  }
}

// Energy from protein, carbohydrate, fat and alcohol: a column put in the wrong place by
// the generator shows at once. The bounds are loose because SR24's carbohydrate includes
// fibre (bran, cocoa and baking chocolate give far less energy than the plain factors say)
// and its proximates may add up to a little over 100 g.
TEST(FoodTable, EnergyAgreesWithTheMacronutrients) {
  for (const Composition& c : compositions()) {
    const auto& v = c.per100g;
    for (float x : v) EXPECT_GE(x, 0.0f) << c.sr24;
    double atwater = 4 * v[kProtein] + 4 * v[kCarbohydrate] + 9 * v[kFat] + 7 * v[kAlcohol];
    EXPECT_LE(v[kCalories], 1.15 * atwater + 12) << c.sr24;
    EXPECT_GE(v[kCalories], 0.45 * atwater - 12) << c.sr24;
    EXPECT_LE(v[kWater] + v[kProtein] + v[kFat] + v[kCarbohydrate], 102.0f) << c.sr24;
    EXPECT_LE(v[kSaturatedFat] + v[kMonounsaturatedFat] + v[kPolyunsaturatedFat],
              1.1f * v[kFat] + 0.2f)
        << c.sr24;
  }
}

TEST(FoodTable, BlankComponentsComeFromTheNamedFood) {
  // Hormel corned beef hash leaves the B vitamins blank; they come from another canned hash.
  const FoodRow* hash = findFood("Corned beef hash", "52");
  ASSERT_NE(hash, nullptr);
  const Composition& c = compositions()[static_cast<size_t>(hash->composition)];
  EXPECT_EQ(c.fill, "22217");
  EXPECT_GT(c.per100g[kThiamine], 0.0f);
  EXPECT_GT(c.per100g[kVitaminB12], 0.0f);
}

// FNV-1a over the bytes of every field, texts ended by a zero byte and numbers by their bits,
// so that any change of a value, a text or the order of the rows changes the sum.
struct Checksum {
  uint64_t value = 14695981039346656037ull;
  void byte(unsigned char b) {
    value ^= b;
    value *= 1099511628211ull;
  }
  void text(std::string_view s) {
    for (char ch : s) byte(static_cast<unsigned char>(ch));
    byte(0);
  }
  void word(uint32_t w) {
    for (int i = 0; i < 4; ++i) byte(static_cast<unsigned char>(w >> (8 * i)));
  }
  void number(float v) { word(std::bit_cast<uint32_t>(v)); }
};

// The sums of the table as make_table.py generated it from SR24: a hand edit of the generated
// file, or a generator that no longer writes what it wrote, shows here.
TEST(FoodTable, ContentsAsGenerated) {
  Checksum comps;
  for (const Composition& c : compositions()) {
    comps.text(c.sr24);
    comps.text(c.fill);
    for (float v : c.per100g) comps.number(v);
  }
  Checksum rows;
  for (const FoodRow& r : foodRows()) {
    rows.text(r.name);
    rows.text(r.code);
    rows.word(static_cast<uint32_t>(r.composition));
    for (float grams : {r.teaspoon, r.tablespoon, r.cup, r.serving, r.item}) rows.number(grams);
  }
  EXPECT_EQ(compositions().size(), 567u);
  EXPECT_EQ(comps.value, 0xd9803152a7a6e928ull);
  EXPECT_EQ(foodRows().size(), 602u);
  EXPECT_EQ(rows.value, 0x64413700b82bad73ull);
}

TEST(CatalogCoverage, EveryEntryHasItsOwnRow) {
  const std::vector<MapRow> rows = readMap();
  std::map<std::pair<std::string, int>, const MapRow*> map;
  for (const MapRow& m : rows) map[{m.list, std::stoi(m.pos)}] = &m;
  const std::vector<vt::catalog::CatalogEntry> entries = vt::catalog::allEntries();
  ASSERT_EQ(entries.size(), 607u);
  EXPECT_EQ(map.size(), entries.size());
  for (const auto& e : entries) {
    const std::string name = e.foodLineName();
    const std::string code(e.food->code);
    const auto it = map.find({e.listPath(), e.position});
    ASSERT_NE(it, map.end()) << "no mapping row for " << e.listPath() << "." << e.position;
    EXPECT_EQ(it->second->name, name) << e.listPath() << "." << e.position;
    EXPECT_EQ(it->second->code, code) << name;
    const FoodRow* row = findFood(name, code);
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(row->name, name) << "found by its code alone";
    EXPECT_EQ(compositions()[static_cast<size_t>(row->composition)].sr24, it->second->sr24) << name;
  }
}

// Codes standing on more than one food: where the foods differ, so do their nutrients.
TEST(CatalogCoverage, SharedCodesOfUnrelatedFoodsGiveDifferentNutrients) {
  std::map<std::string, std::vector<std::string>> namesByCode;
  for (const auto& e : vt::catalog::allEntries()) {
    auto& names = namesByCode[std::string(e.food->code)];
    if (std::find(names.begin(), names.end(), e.foodLineName()) == names.end())
      names.push_back(e.foodLineName());
  }
  int shared = 0;
  for (const auto& [code, names] : namesByCode) {
    if (names.size() < 2) continue;
    ++shared;
    const FoodRow* first = findFood(names[0], code);
    const FoodRow* second = findFood(names[1], code);
    ASSERT_TRUE(first && second) << code;
    EXPECT_NE(first, second) << code;
  }
  EXPECT_EQ(shared, 20);  // of the 25 shared codes, 5 stand twice on the same food
  const std::pair<const char*, const char*> unrelated[] = {
      {"Steak; Porterhouse", "Pie crust; separate"},
      {"Cheese; Limburger", "Collards; cooked"},
      {"Taco Bell taco", "Pumpkin; cooked"},
      {"Dr. Pepper", "Diet cola"},
      {"Milk; chocolate; whole", "Chocolate; milk"},
      {"Bran; wheat", "Wheat bran"},
      {"McDonald 1/4 pounder", "Taco Bell Bellbeefer"},
  };
  for (const auto& [a, b] : unrelated) {
    std::string code;
    for (const auto& [c, names] : namesByCode)
      if (std::find(names.begin(), names.end(), a) != names.end()) code = c;
    const FoodRow* ra = findFood(a, code);
    const FoodRow* rb = findFood(b, code);
    ASSERT_TRUE(ra && rb) << a << " / " << b;
    EXPECT_EQ(rb->name, b);
    EXPECT_NE(ra->composition, rb->composition) << a << " / " << b;
  }
}

// Every food of the catalog, in every measure meallog offers, as meallog stores it.
TEST(CatalogCoverage, EveryFoodCountsInEveryMeasure) {
  for (const auto& e : vt::catalog::allEntries()) {
    for (int m = 0; m < vt::catalog::kMeasureCount; ++m) {
      const std::string line =
          vt::catalog::foodLine(e.name(), e.food->code, ".5", static_cast<vt::catalog::Measure>(m));
      Totals t{};
      ASSERT_NO_THROW(t = foodNutrients(line).components) << line;
      for (double v : t) ASSERT_TRUE(std::isfinite(v) && v >= 0) << line;
    }
  }
}

}  // namespace
