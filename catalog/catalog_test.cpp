/*
 * Checks the totals of the catalog, the shape of its menus and the numbering rules of its lists.
 * The totals come from the flat result of allEntries(), while the menu and list checks walk the
 * tree itself through entryAt and forEachList. The tests share no state, so each can run alone.
 */
#include "catalog/catalog.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "catalog/catalog_fixture.h"

namespace vt::catalog {
namespace {

TEST(Catalog, FiguresOfTheWholeCatalog) {
  const std::vector<CatalogEntry> entries = allEntries();
  EXPECT_EQ(entries.size(), 607u);
  std::map<std::string, int> uses;
  for (const CatalogEntry& e : entries) ++uses[std::string(e.food->code)];
  // With 607 entries, 582 distinct codes leave 25 repeated uses. As 25 codes are shared, each of
  // those stands at exactly two entries.
  EXPECT_EQ(uses.size(), 582u);
  int shared = 0;
  // The comparison adds 0 or 1, so a code counts once however many entries share it.
  for (const auto& [code, n] : uses) shared += n > 1;
  EXPECT_EQ(shared, 25);
  std::vector<std::string> outside;
  for (const CatalogEntry& e : entries) {
    const int code = std::stoi(std::string(e.food->code));
    if (code < 1 || code > 582) outside.push_back(e.listPath() + " " + std::string(e.food->text));
  }
  EXPECT_EQ(outside, (std::vector<std::string>{"3.3 1. French toast", "3.3 4. Tortilla, corn"}));
  // Both codes lie above 582, so they belong to the two entries just listed. Looking up an absent
  // code would insert it with 0, which is why the size of the map is checked earlier.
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
    // Comparing the two null tests for inequality fails both for an entry with neither target and
    // for one with both.
    EXPECT_NE(entry->menu == nullptr, entry->list == nullptr) << c;
    auto it = subgroups.find(c);
    if (it == subgroups.end()) {
      EXPECT_NE(entry->list, nullptr) << c;
      continue;
    }
    ASSERT_NE(entry->menu, nullptr) << c;
    EXPECT_EQ(entry->menu->entries.size(), it->second.first) << c;
    // Category 2, for example, has 3 entries on 17 lines, so 14 empty lines follow them.
    EXPECT_EQ(entry->menu->lineCount, it->second.second) << c;
  }
  // Only three subgroups of "11. Meat/protein" lead to a further menu.
  const Menu& meat = *entryAt(top, 11)->menu;
  // Entry counts for subgroups 1 to 3, read at index s - 1; the loop must not index it for
  // subgroups 4 and 5.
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
  // Numbers just outside either end give null: 0 and 18 around the 17 categories, 6 after the 5
  // meat subgroups.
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
      // A text shorter than the prefix is cut to what it has and compares unequal, so it fails
      // here without an exception.
      EXPECT_EQ(list.foods[k].text.substr(0, prefix.size()), prefix) << path;
      // 60 is the width of the name field in a food line; a longer name would push the code and
      // all later fields out of their columns.
      EXPECT_LE(list.foods[k].text.size() - prefix.size(), 60u) << path;
      const std::string_view code = list.foods[k].code;
      EXPECT_TRUE(code.size() >= 1 && code.size() <= 3) << path << " " << list.foods[k].text;
      // The cast matters because isdigit is undefined for a negative char.
      for (char ch : code) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(ch))) << path;
    }
    // For 14 foods this starts at 15, so the first note may stand at 16 at the earliest. Later
    // rounds hold the previous note's position, which makes the positions strictly ascending.
    int previous = static_cast<int>(list.foods.size()) + 1;  // a gap after the foods
    for (const auto& note : list.notes) {
      EXPECT_GT(note.position, previous) << path;
      EXPECT_LE(note.position, 40) << path;
      previous = note.position;
    }
  });
}

}  // namespace
}  // namespace vt::catalog
