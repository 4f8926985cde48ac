// The printed lines of a run as the pages of the line printer they were written for: a page
// ends at a form feed or when it holds 66 lines (the length the guide and the dietary table fill
// without form feeds), and a chart takes a page of its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/printer_chart.h"

namespace vt::printing {

inline constexpr int kPageLines = 66;

struct PrintedPage {
  std::vector<std::string> lines;    // from the top of the page; the form feeds are not kept
  std::optional<IntakeChart> chart;  // a chart page, which holds no lines
};

class PrintedPages {
 public:
  void line(const std::string& text);
  // The next line starts a new page. A page is only begun by a line, so a form feed on a page
  // that has none (after a full page, or after another form feed) adds no empty page.
  void formFeed() { open_ = false; }
  void chart(const IntakeChart& chart);

  const std::vector<PrintedPage>& pages() const { return pages_; }
  bool empty() const { return pages_.empty(); }
  void clear();

 private:
  std::vector<PrintedPage> pages_;
  bool open_ = false;  // the last page takes the next line
};

}  // namespace vt::printing
