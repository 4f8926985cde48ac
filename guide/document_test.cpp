#include "guide/document.h"

#include <gtest/gtest.h>

#include "guide/guide.h"

namespace vt::guide {
namespace {

TEST(GuideDocument, LinesFitTheScreenWithTheirPrinterMargin) {
  EXPECT_EQ(documentLine(1), "                         WELCOME TO VANTIRO (TM)!");
  for (int n = 1; n <= kDocumentLines; ++n) {
    const std::string& line = documentLine(n);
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
  std::vector<int> shown(kDocumentLines + 1, 0);
  for (const PageRange& page : screenPages()) {
    EXPECT_LE(page.last - page.first + 1, 22) << "page from " << page.first;
    for (int n = page.first; n <= page.last; ++n) ++shown[static_cast<size_t>(n)];
  }
  for (int n = 1; n <= kDocumentLines; ++n)
    EXPECT_EQ(shown[static_cast<size_t>(n)], n == 23 ? 0 : 1) << n;
  EXPECT_TRUE(documentLine(23).empty());
}

TEST(GuideDocument, PrintedLayoutFillsTwoPagesOf66Lines) {
  std::vector<std::string> printed = printedDocument();
  ASSERT_EQ(printed.size(), 132u);
  for (int page = 0; page < 2; ++page) {
    size_t top = static_cast<size_t>(page) * 66;
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(printed[top + i], "");
    for (int n = 1; n <= 48; ++n)
      EXPECT_EQ(printed[top + 4 + static_cast<size_t>(n)], "   " + documentLine(page * 48 + n));
    for (size_t i = 53; i < 60; ++i) EXPECT_EQ(printed[top + i], "");
    EXPECT_EQ(printed[top + 60], std::string(38, ' ') + std::to_string(page + 1));
    for (size_t i = 61; i < 66; ++i) EXPECT_EQ(printed[top + i], "");
  }
  EXPECT_EQ(printed[27], "   ");  // line 23: printed, never shown
}

}  // namespace
}  // namespace vt::guide
