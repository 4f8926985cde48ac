/*
 * Sends lines and form feeds through the run and counts the lines in used_, which starts again at
 * zero after each form feed.
 */
#include "common/printer_page.h"

#include "common/number_form.h"
#include "common/run.h"

namespace vt {

void PrinterPage::line(std::string_view text) {
  run_.printerLine(text);
  ++used_;
}

void PrinterPage::lines(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) line(text);
}

void PrinterPage::lines(std::initializer_list<const char*> texts) {
  for (const char* text : texts) line(text);
}

void PrinterPage::skip(int n) {
  for (int i = 0; i < n; ++i) line();
}

void PrinterPage::fillTo(int length) {
  // With 62 lines used and a length of 60 this is skip(-2), whose loop prints nothing.
  skip(length - used_);
}

void PrinterPage::numberedFooter(int& pageNumber) {
  ++pageNumber;
  skip(2);
  line(std::string(35, ' ') + numberText(static_cast<float>(pageNumber)));
  formFeed();
}

void PrinterPage::formFeed() {
  run_.printerFormFeed();
  used_ = 0;
}

}  // namespace vt
