// The catalog's tests walk its menus with this: every food list, by the path of entry numbers
// that leads to it ("11.1.2").
#pragma once

#include <functional>
#include <string>

#include "catalog/catalog.h"

namespace vt::catalog {

inline void forEachList(const Menu& menu, const std::string& path,
                        const std::function<void(const std::string&, const FoodList&)>& visit) {
  for (size_t i = 0; i < menu.entries.size(); ++i) {
    const std::string here = (path.empty() ? "" : path + ".") + std::to_string(i + 1);
    if (menu.entries[i].menu) forEachList(*menu.entries[i].menu, here, visit);
    if (menu.entries[i].list) visit(here, *menu.entries[i].list);
  }
}

}  // namespace vt::catalog
