// The footer of every printed report page.
#pragma once

namespace vt {

class Run;

// Adds one to the page number, prints two empty lines, the page number in the number form
// after 35 blanks, and a form feed.
void printPageFooter(Run& run, int& pageNumber);

}  // namespace vt
