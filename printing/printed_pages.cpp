/*
 * Lines collect on the last page while open_ is set; a full page, a chart or clear() drops it, so
 * the next line begins a new page.
 */
#include "printing/printed_pages.h"

namespace vt::printing {

void PrintedPages::line(const std::string& text) {
  if (!open_) {
    pages_.emplace_back();
    open_ = true;
  }
  std::vector<std::string>& lines = pages_.back().lines;
  lines.push_back(text);
  if (lines.size() == kPageLines) open_ = false;
}

void PrintedPages::chart(const IntakeChart& chart) {
  pages_.push_back(PrintedPage{{}, chart});
  open_ = false;
}

void PrintedPages::clear() {
  pages_.clear();
  open_ = false;
}

}  // namespace vt::printing
