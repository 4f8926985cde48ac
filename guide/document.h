// The user documentation of the suite: 96 fixed lines, shown in screen pages or printed on two
// pages of 66 lines.
#pragma once

#include <string>
#include <vector>

namespace vt::guide {

inline constexpr int kDocumentLines = 96;

// Line n of the documentation (1 to 96).
const std::string& documentLine(int n);

// First and last line of each screen page. Line 23 belongs to none: it is printed only.
struct PageRange {
  int first;
  int last;
};
const std::vector<PageRange>& screenPages();

}  // namespace vt::guide
