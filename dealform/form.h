// The distributor agreement form: 66 lines, one printed page; lines 1 to 5 and 55 to 66 are
// empty margins.
#pragma once

#include <string>
#include <vector>

namespace vt::dealform {

inline constexpr int kFormLines = 66;

// formLines 1 to 66 (index 0 unused).
std::vector<std::string> formLines();

}  // namespace vt::dealform
