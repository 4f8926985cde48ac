// The generated composition table against the mapping it was made from: every mapped entry
// has its row with its own SR24 food, and the nutrient columns are where they belong.
#include "nutricalc/food_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "nutricalc/food_nutrients.h"

namespace {

using namespace vt::nutricalc;
using namespace vt::catalog;

struct MapRow {
  std::string list, pos, name, code, sr24, serving, item, cup, fill, note;
};

std::vector<MapRow> readMap() {
  std::ifstream in(NUTRICALC_SOURCE_DIR "/food_map.tsv");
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

}  // namespace
