// The food catalog: 17 categories, their subgroup menus (three levels under "11. Meat/protein")
// and 42 food lists holding 607 coded foods, as one constant tree. The food selection walks it
// menu by menu; allEntries() lists every food with its place in the tree for readers that map
// the catalog to other data.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vt::catalog {

// One food of a list: its entry text as shown, number included ("4. Egg, poached."), and its
// food code ("497"). The code belongs to the entry; several entries share a code.
struct Food {
  std::string_view text;
  std::string_view code;
};

// A line of a food list that is no food: shown at its position (after a gap), never chosen.
struct NoteLine {
  int position;
  std::string_view text;
};

// The foods stand at positions 1 to foods.size() without a gap.
struct FoodList {
  std::span<const Food> foods;
  std::span<const NoteLine> notes;
};

struct Menu;

// An entry of a menu leads to exactly one of a further menu or a food list.
struct MenuEntry {
  std::string_view text;
  const Menu* menu;
  const FoodList* list;
};

struct Menu {
  std::span<const MenuEntry> entries;  // entry k (typed as k) at index k - 1
  int lineCount;  // lines the menu screen prints: the entries, then empty lines
};

// The category menu, root of the tree.
const Menu& categoryMenu();

// The entry typed as `number` on a menu; nullptr when the menu has none there.
const MenuEntry* entryAt(const Menu& menu, int number);

// One food with its place in the tree.
struct CatalogEntry {
  std::vector<int> path;                 // entry numbers from the category menu to the list
  std::vector<std::string_view> titles;  // the texts of those menu entries
  int position;                          // the food's position in its list
  const Food* food;

  // The path as dotted numbers, for example "11.1.1" for the beef list.
  std::string listPath() const;
  // The entry text without its number: "Egg, poached.".
  std::string name() const;
  // The name as a food line stores it: "Ground regular; cooked".
  std::string foodLineName() const;
};

// Every food of the catalog in tree order (category 1 first, each list in position order).
std::vector<CatalogEntry> allEntries();

}  // namespace vt::catalog
