/*
 * Checks the form of the documentation lines, the bounds of documentLine and the split into screen
 * pages, which nothing ties to the text at compile time.
 */
#include "guide/document.h"

#include <gtest/gtest.h>

namespace vt::guide {
namespace {

TEST(GuideDocument, LinesFitTheScreenWithTheirPrinterMargin) {
  EXPECT_EQ(documentLine(1), "                         WELCOME TO VANTIRO (TM)!");
  for (int n = 1; n <= kDocumentLines; ++n) {
    const std::string& line = documentLine(n);
    // Behind the three blanks of the printed copy, 76 characters reach column 79.
    EXPECT_LE(line.size(), 76u) << "line " << n;
    EXPECT_EQ(line.find_first_of("\t\r\n\f"), std::string::npos) << "line " << n;
    if (!line.empty()) {
      EXPECT_NE(line.back(), ' ') << "line " << n;
    }
  }
  EXPECT_THROW(documentLine(0), std::out_of_range);
  EXPECT_THROW(documentLine(97), std::out_of_range);
}

TEST(GuideDocument, ScreenPagesCoverEveryLineButTheHiddenOne) {
  // One entry more than there are lines, so that a line's number is its index; entry 0 stays
  // unused.
  std::vector<int> shown(kDocumentLines + 1, 0);
  for (const PageRange& page : screenPages()) {
    EXPECT_LE(page.last - page.first + 1, 22) << "page from " << page.first;
    for (int n = page.first; n <= page.last; ++n) ++shown[static_cast<size_t>(n)];
  }
  for (int n = 1; n <= kDocumentLines; ++n)
    EXPECT_EQ(shown[static_cast<size_t>(n)], n == 23 ? 0 : 1) << n;
  EXPECT_TRUE(documentLine(23).empty());
}

}  // namespace
}  // namespace vt::guide
