#include "catalog/catalog.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

using vt::catalog::allEntries;
using vt::catalog::CatalogEntry;
using vt::catalog::categoryMenu;
using vt::catalog::entryAt;
using vt::catalog::FoodList;
using vt::catalog::Menu;

void forEachList(const Menu& menu, const std::string& path,
                 const std::function<void(const std::string&, const FoodList&)>& visit) {
  for (size_t i = 0; i < menu.entries.size(); ++i) {
    const std::string here = (path.empty() ? "" : path + ".") + std::to_string(i + 1);
    if (menu.entries[i].menu) forEachList(*menu.entries[i].menu, here, visit);
    if (menu.entries[i].list) visit(here, *menu.entries[i].list);
  }
}

TEST(Catalog, FiguresOfTheWholeCatalog) {
  const std::vector<CatalogEntry> entries = allEntries();
  EXPECT_EQ(entries.size(), 607u);
  std::map<std::string, int> uses;
  for (const CatalogEntry& e : entries) ++uses[std::string(e.food->code)];
  EXPECT_EQ(uses.size(), 582u);
  int shared = 0;
  for (const auto& [code, n] : uses) shared += n > 1;
  EXPECT_EQ(shared, 25);
  std::vector<std::string> outside;
  for (const CatalogEntry& e : entries) {
    const int code = std::stoi(std::string(e.food->code));
    if (code < 1 || code > 582) outside.push_back(e.listPath() + " " + std::string(e.food->text));
  }
  EXPECT_EQ(outside, (std::vector<std::string>{"3.3 1. French toast", "3.3 4. Tortilla, corn"}));
  EXPECT_EQ(uses["867"], 1);
  EXPECT_EQ(uses["974"], 1);

  int lists = 0;
  forEachList(categoryMenu(), "", [&](const std::string&, const FoodList&) { ++lists; });
  EXPECT_EQ(lists, 42);
}

TEST(Catalog, MenusAndTheirLineCounts) {
  const Menu& top = categoryMenu();
  ASSERT_EQ(top.entries.size(), 17u);
  EXPECT_EQ(top.lineCount, 17);
  EXPECT_EQ(top.entries[0].text, "1. Baby foods");
  EXPECT_EQ(top.entries[16].text, "17. Vegetables");
  // category number: subgroup entries (0 for a food list) and lines shown
  const std::map<int, std::pair<size_t, int>> subgroups = {
      {2, {3, 17}}, {3, {5, 17}},  {4, {2, 17}}, {7, {2, 2}},
      {8, {2, 17}}, {10, {2, 17}}, {11, {5, 5}}, {17, {5, 5}}};
  for (int c = 1; c <= 17; ++c) {
    const vt::catalog::MenuEntry* entry = entryAt(top, c);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->menu == nullptr, entry->list == nullptr) << c;
    auto it = subgroups.find(c);
    if (it == subgroups.end()) {
      EXPECT_NE(entry->list, nullptr) << c;
      continue;
    }
    ASSERT_NE(entry->menu, nullptr) << c;
    EXPECT_EQ(entry->menu->entries.size(), it->second.first) << c;
    EXPECT_EQ(entry->menu->lineCount, it->second.second) << c;
  }
  // Only three subgroups of "11. Meat/protein" lead to a further menu.
  const Menu& meat = *entryAt(top, 11)->menu;
  const size_t third[] = {4, 4, 2};
  for (int s = 1; s <= 5; ++s) {
    const Menu* next = entryAt(meat, s)->menu;
    if (s <= 3) {
      ASSERT_NE(next, nullptr) << s;
      EXPECT_EQ(next->entries.size(), third[s - 1]);
      EXPECT_EQ(next->lineCount, static_cast<int>(third[s - 1]));
      for (const auto& e : next->entries) EXPECT_NE(e.list, nullptr);
    } else {
      EXPECT_EQ(next, nullptr) << s;
    }
  }
  EXPECT_EQ(entryAt(top, 0), nullptr);
  EXPECT_EQ(entryAt(top, 18), nullptr);
  EXPECT_EQ(entryAt(meat, 6), nullptr);
}

TEST(Catalog, EveryListIsNumberedWithinItsPositions) {
  forEachList(categoryMenu(), "", [](const std::string& path, const FoodList& list) {
    ASSERT_FALSE(list.foods.empty()) << path;
    ASSERT_LE(list.foods.size(), 40u) << path;
    for (size_t k = 0; k < list.foods.size(); ++k) {
      const std::string prefix = std::to_string(k + 1) + ". ";
      EXPECT_EQ(list.foods[k].text.substr(0, prefix.size()), prefix) << path;
      EXPECT_LE(list.foods[k].text.size() - prefix.size(), 60u) << path;
      const std::string_view code = list.foods[k].code;
      EXPECT_TRUE(code.size() >= 1 && code.size() <= 3) << path << " " << list.foods[k].text;
      for (char ch : code) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(ch))) << path;
    }
    int previous = static_cast<int>(list.foods.size()) + 1;  // a gap after the foods
    for (const auto& note : list.notes) {
      EXPECT_GT(note.position, previous) << path;
      EXPECT_LE(note.position, 40) << path;
      previous = note.position;
    }
  });
}

// Foods per list, by the path of entry numbers that leads to it: a lost, doubled or misplaced
// entry changes a count even where the catalog's totals still hold.
TEST(Catalog, FoodsOfEveryList) {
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
    for (const auto& note : list.notes) notes[path].push_back(note.position);
  });
  EXPECT_EQ(notes, (std::map<std::string, std::vector<int>>{
                       {"2.2", {31, 32, 33}}, {"4.1", {37, 38, 39}}, {"4.2", {38, 39, 40}}}));
  const FoodList& hot = *entryAt(*entryAt(categoryMenu(), 4)->menu, 2)->list;
  EXPECT_EQ(hot.notes[2].text, "MUST BE ENTERED SEPARATELY.");
  const FoodList& drinks = *entryAt(*entryAt(categoryMenu(), 2)->menu, 2)->list;
  EXPECT_EQ(drinks.foods.size(), 14u);
  EXPECT_EQ(drinks.notes[0].text, "Cream and sugar additions");
}

TEST(Catalog, EntriesCarryTheirPathsAndNames) {
  const std::vector<CatalogEntry> entries = allEntries();
  std::map<std::string, const CatalogEntry*> byPlace;
  for (const CatalogEntry& e : entries)
    byPlace[e.listPath() + "/" + std::to_string(e.position)] = &e;
  struct Case {
    const char* place;
    const char* name;
    const char* stored;
    const char* code;
  };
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
    ASSERT_TRUE(byPlace.count(c.place)) << c.place;
    const CatalogEntry& e = *byPlace[c.place];
    EXPECT_EQ(e.name(), c.name) << c.place;
    EXPECT_EQ(e.foodLineName(), c.stored) << c.place;
    EXPECT_EQ(e.food->code, c.code) << c.place;
  }
  const CatalogEntry& beef = *byPlace["11.1.1/4"];
  EXPECT_EQ(beef.path, (std::vector<int>{11, 1, 1}));
  EXPECT_EQ(beef.titles,
            (std::vector<std::string_view>{"11. Meat/protein", "1. Red meats", "1. Beef"}));
  EXPECT_EQ(entries.front().food->text, "1. Baby food, apple juice");
  EXPECT_EQ(entries.back().food->text, "17. Relish, sweet pickle");
}

}  // namespace
