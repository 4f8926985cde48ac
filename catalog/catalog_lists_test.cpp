// The foods and notes of every list of the catalog, and the paths and names its entries carry.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/catalog_fixture.h"

namespace vt::catalog {
namespace {

// Foods per list, by the path of entry numbers that leads to it: a lost, doubled or misplaced
// entry changes a count even where the catalog's totals still hold.
TEST(Catalog, FoodsOfEveryList) {
  // The whole maps are compared, so a list that is missing, added or moved to another path fails
  // as well as a wrong count. The counts below add up to 607. The paths sort as text ("10.1"
  // before "2.1"), which does no harm because both maps sort alike.
  const std::map<std::string, size_t> expected = {
      {"1", 14},      {"2.1", 6},    {"2.2", 14},    {"2.3", 16},   {"3.1", 22},    {"3.2", 9},
      {"3.3", 5},     {"3.4", 6},    {"3.5", 4},     {"4.1", 22},   {"4.2", 6},     {"5", 9},
      {"6", 9},       {"7.1", 35},   {"7.2", 13},    {"8.1", 38},   {"8.2", 22},    {"9", 13},
      {"10.1", 32},   {"10.2", 23},  {"11.1.1", 16}, {"11.1.2", 4}, {"11.1.3", 6},  {"11.1.4", 2},
      {"11.2.1", 12}, {"11.2.2", 5}, {"11.2.3", 2},  {"11.2.4", 2}, {"11.3.1", 17}, {"11.3.2", 9},
      {"11.4", 12},   {"11.5", 10},  {"12", 19},     {"13", 10},    {"14", 14},     {"15", 20},
      {"16", 12},     {"17.1", 23},  {"17.2", 34},   {"17.3", 19},  {"17.4", 24},   {"17.5", 17},
  };
  std::map<std::string, size_t> actual;
  forEachList(categoryMenu(), "", [&](const std::string& path, const FoodList& list) {
    actual[path] = list.foods.size();
  });
  EXPECT_EQ(actual, expected);
}

TEST(Catalog, ListsWithNoteLines) {
  std::map<std::string, std::vector<int>> notes;
  forEachList(categoryMenu(), "", [&](const std::string& path, const FoodList& list) {
    // The path is looked up only inside the loop, so a list without notes never gets a key. The
    // comparison below therefore also shows that no other list has note lines.
    for (const auto& note : list.notes) notes[path].push_back(note.position);
  });
  EXPECT_EQ(notes, (std::map<std::string, std::vector<int>>{
                       {"2.2", {31, 32, 33}}, {"4.1", {37, 38, 39}}, {"4.2", {38, 39, 40}}}));
  // Entry 4 of the top menu must lead to a menu and entry 2 of that one to a list, since both
  // pointers are followed unchecked.
  const FoodList& hot = *entryAt(*entryAt(categoryMenu(), 4)->menu, 2)->list;
  EXPECT_EQ(hot.notes[2].text, "MUST BE ENTERED SEPARATELY.");
  const FoodList& drinks = *entryAt(*entryAt(categoryMenu(), 2)->menu, 2)->list;
  EXPECT_EQ(drinks.foods.size(), 14u);
  EXPECT_EQ(drinks.notes[0].text, "Cream and sugar additions");
}

TEST(Catalog, EntriesCarryTheirPathsAndNames) {
  const std::vector<CatalogEntry> entries = allEntries();
  // The pointers lead into the vector above, so it must outlive the map and keep its size. A key
  // joins list path and position, as in "11.1.1/4".
  std::map<std::string, const CatalogEntry*> byPlace;
  for (const CatalogEntry& e : entries)
    byPlace[e.listPath() + "/" + std::to_string(e.position)] = &e;
  struct Case {
    const char* place;
    const char* name;
    const char* stored;
    const char* code;
  };
  // "Dr. Pepper" has a point and blank of its own, which must survive when the item number is cut
  // off. Codes 279 and 474 each appear at two places, so a code alone can't identify an entry.
  const Case cases[] = {
      {"1/1", "Baby food, apple juice", "Baby food; apple juice", "271"},
      {"2.2/4", "Dr. Pepper", "Dr. Pepper", "279"},
      {"2.2/5", "Diet cola", "Diet cola", "279"},
      {"3.5/1", "Bran, wheat", "Bran; wheat", "474"},
      {"4.1/3", "40% Bran flakes", "40% Bran flakes", "456"},
      {"4.1/22", "Wheat bran", "Wheat bran", "474"},
      {"8.1/38", "Fudge, chocolate, plain", "Fudge; chocolate; plain", "71"},
      {"11.1.1/4", "Ground regular, cooked", "Ground regular; cooked", "239"},
      {"11.4/4", "Egg, poached.", "Egg; poached.", "497"},
      {"11.5/7", "Salami, beef, cooked", "Salami; beef; cooked", "9"},
      {"17.5/17", "Relish, sweet pickle", "Relish; sweet pickle", "366"},
  };
  for (const Case& c : cases) {
    // The check must come before the lookup: the index operator would insert a null pointer for an
    // unknown place, and the next line dereferences it.
    ASSERT_TRUE(byPlace.count(c.place)) << c.place;
    const CatalogEntry& e = *byPlace[c.place];
    EXPECT_EQ(e.name(), c.name) << c.place;
    EXPECT_EQ(e.foodLineName(), c.stored) << c.place;
    EXPECT_EQ(e.food->code, c.code) << c.place;
  }
  // The loop has already asserted this place, and a failed assertion leaves the test, so the
  // pointer is not null here.
  const CatalogEntry& beef = *byPlace["11.1.1/4"];
  EXPECT_EQ(beef.path, (std::vector<int>{11, 1, 1}));
  EXPECT_EQ(beef.titles,
            (std::vector<std::string_view>{"11. Meat/protein", "1. Red meats", "1. Beef"}));
  // First and last entry pin the tree order: category 1 at the front, the end of list 17.5 at the
  // back.
  EXPECT_EQ(entries.front().food->text, "1. Baby food, apple juice");
  EXPECT_EQ(entries.back().food->text, "17. Relish, sweet pickle");
}

}  // namespace
}  // namespace vt::catalog
