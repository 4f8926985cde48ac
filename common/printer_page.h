// One printed page: its lines go to the printer as they are added, and the page knows how many
// stand on it, so a program describes the page (its length, its footer) instead of counting the
// empty lines that lead to the footer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

class Run;

class PrinterPage {
 public:
  explicit PrinterPage(Run& run) : run_(run) {}

  // One printed line (empty by default).
  void line(std::string_view text = "");
  void lines(const std::vector<std::string>& texts);
  void lines(std::initializer_list<const char*> texts);
  template <size_t N>
  void lines(const char* const (&texts)[N]) {
    for (const char* text : texts) line(text);
  }
  // n empty lines.
  void skip(int n);
  // Empty lines until `length` lines stand on the page (none when it holds that many already).
  void fillTo(int length);
  // Lines on the page so far.
  int used() const { return used_; }

  // The numbered footer that ends a page of the report: adds one to pageNumber, two empty lines,
  // the number in the number form after 35 blanks, and a form feed. The next line starts a new
  // page.
  void numberedFooter(int& pageNumber);
  // A form feed alone; the next line starts a new page.
  void formFeed();

 private:
  Run& run_;
  int used_ = 0;
};

}  // namespace vt
