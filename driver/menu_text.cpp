/*
 * Turns answers, names and dates into the forms that the menus show or test, with functions that
 * keep no state.
 */
#include "driver/menu_text.h"

#include "common/number_form.h"

namespace vt::driver {

int wholeNumber(const std::string& text) {
  if (!hasLeadingNumber(text)) return 0;
  double v = leadingNumber(text);
  // A value of 2.5 differs from its cast 2 and gives 0, so callers cannot tell it from a typed 0.
  return v == static_cast<int>(v) ? static_cast<int>(v) : 0;
}

std::string clip(const std::string& s, size_t width) {
  return s.size() > width ? "..." + s.substr(s.size() - (width - 3)) : s;
}

std::string clipEnd(const std::string& s, size_t width) {
  return s.size() > width ? s.substr(0, width - 3) + "..." : s;
}

std::string fitted(const std::string& s, size_t width) {
  return s.size() > width ? s.substr(0, width) : s + std::string(width - s.size(), ' ');
}

std::string suiteDate(const std::string& iso) {
  // "2024-03-09" becomes "03-09-2024"; text of another length is returned unchanged.
  return iso.size() == 10 ? iso.substr(5, 2) + "-" + iso.substr(8, 2) + "-" + iso.substr(0, 4)
                          : iso;
}

}  // namespace vt::driver
