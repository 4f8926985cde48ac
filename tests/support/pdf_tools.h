// A PDF as a person's viewer reads it, through the poppler and qpdf tools: its text page by page,
// its document information, its soundness, a page rendered to pixels and the bars found in it;
// and a text printer's output cut into the pages of the line printer, to set beside it.
#pragma once

#include <string>
#include <vector>

namespace vt::testing {

using PageLines = std::vector<std::vector<std::string>>;

// pdftotext -layout, one entry per page.
PageLines pdfTextPages(const std::string& pdf);
// A field of pdfinfo ("Pages", "Page size", "Author", "Title"); "" when it has none.
std::string pdfInfo(const std::string& pdf, const std::string& field);
// qpdf --check finds the file sound; otherwise its report is put in `report`.
bool pdfSound(const std::string& pdf, std::string* report = nullptr);

// The lines a text printer received, in its pages: a page ends at a form-feed line (which is
// not kept) or after 66 lines.
PageLines printerPages(const std::vector<std::string>& lines);
// The words of each non-blank line, blank runs made one blank: how a page's text compares when
// its blank runs are set aside.
std::vector<std::string> wordLines(const std::vector<std::string>& lines);

// A page rendered by pdftoppm without anti-aliasing, so that a filled shape keeps its colour to
// its edge.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;  // rows from the top, three bytes a pixel
  bool is(int x, int y, double r, double g, double b) const;  // colour parts from 0 to 1
};
Picture renderPage(const std::string& pdf, int page, int dpi);

// A horizontal bar of one colour: its left edge, its length and its middle row, in pixels.
struct FoundBar {
  int left = 0, length = 0, row = 0;
};
// The bars of a colour, from the top.
std::vector<FoundBar> findBars(const Picture& picture, double r, double g, double b);
// The column holding the most pixels of a colour (a vertical line); -1 when none.
int findColumn(const Picture& picture, double r, double g, double b);

}  // namespace vt::testing
