// The texts of the driver's menus and lists: numbers read from answers, names clipped and padded
// to their columns, dates as the suite shows them.
#pragma once

#include <cstddef>
#include <string>

namespace vt::driver {

// How many stored tests a page of a list shows.
constexpr size_t kListLines = 12;

// The whole-number value of an answer, or 0 when it is not one.
int wholeNumber(const std::string& text);
// `s` in `width` columns, its start cut off behind "..." when longer.
std::string clip(const std::string& s, size_t width = 74);
// `s` in `width` columns, its end cut off after "..." when longer.
std::string clipEnd(const std::string& s, size_t width);
// `s` cut or padded with blanks to exactly `width` columns.
std::string fitted(const std::string& s, size_t width);
// mm-dd-yyyy, as the suite shows dates, from the archive's yyyy-mm-dd.
std::string suiteDate(const std::string& iso);

}  // namespace vt::driver
