// The catalog coverage: every entry of meallog's catalog has its mapping row and its own row
// of the composition table, found by its name and code, never by its code alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "catalog/catalog.h"
#include "catalog/food_line.h"
#include "nutricalc/food_nutrients.h"
#include "nutricalc/food_table.h"

namespace {

using namespace vt::nutricalc;
using namespace vt::catalog;

// The mapping rows by list path and position: name, code and SR24 food.
std::map<std::pair<std::string, int>, std::vector<std::string>> readMap() {
  std::ifstream in(NUTRICALC_SOURCE_DIR "/food_map.tsv");
  EXPECT_TRUE(in) << "food_map.tsv not found";
  std::map<std::pair<std::string, int>, std::vector<std::string>> rows;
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
    rows[{cells[0], std::stoi(cells[1])}] = {cells[2], cells[3], cells[4]};
  }
  return rows;
}

TEST(CatalogCoverage, EveryEntryHasItsOwnRow) {
  const auto map = readMap();
  const std::vector<vt::catalog::CatalogEntry> entries = vt::catalog::allEntries();
  ASSERT_EQ(entries.size(), 607u);
  EXPECT_EQ(map.size(), entries.size());
  for (const auto& e : entries) {
    const std::string name = e.foodLineName();
    const std::string code(e.food->code);
    const auto it = map.find({e.listPath(), e.position});
    ASSERT_NE(it, map.end()) << "no mapping row for " << e.listPath() << "." << e.position;
    EXPECT_EQ(it->second[0], name) << e.listPath() << "." << e.position;
    EXPECT_EQ(it->second[1], code) << name;
    const FoodRow* row = findFood(name, code);
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(row->name, name) << "found by its code alone";
    EXPECT_EQ(compositions()[static_cast<size_t>(row->composition)].sr24, it->second[2]) << name;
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
