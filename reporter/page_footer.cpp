/*
 * Counts the page before printing its number, so a counter that starts at 0 numbers the first page
 * 1.
 */
#include "reporter/page_footer.h"

#include <string>

#include "common/number_form.h"
#include "common/run.h"

namespace vt {

void printPageFooter(Run& run, int& pageNumber) {
  ++pageNumber;
  run.printerLine("");
  run.printerLine("");
  run.printerLine(std::string(35, ' ') + numberText(static_cast<float>(pageNumber)));
  run.printerFormFeed();
}

}  // namespace vt
