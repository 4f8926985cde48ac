/*
 * Checks the layout of the form's lines: their number, the empty margins, the width and the
 * absence of control characters that would break a line.
 */
#include "dealform/form.h"

#include <gtest/gtest.h>

namespace vt::dealform {
namespace {

TEST(DealformForm, MarginsAreEmptyAndTextFitsBesideThePrinterIndent) {
  std::vector<std::string> lines = formLines();
  // Stops the test here, before the loop indexes lines.
  ASSERT_EQ(lines.size(), static_cast<size_t>(kFormLines + 1));
  for (int n = 1; n <= kFormLines; ++n) {
    const std::string& line = lines[static_cast<size_t>(n)];
    if (n <= 5 || n >= 55) {
      EXPECT_EQ(line, "") << "line " << n;
    }
    // Seven blanks precede each printed line, leaving 73 columns.
    EXPECT_LE(line.size() + 7, 80u) << "line " << n;
    EXPECT_EQ(line.find_first_of("\t\r\n\f"), std::string::npos) << "line " << n;
  }
  EXPECT_NE(lines[6], "");
  EXPECT_NE(lines[54], "");
}

}  // namespace
}  // namespace vt::dealform
