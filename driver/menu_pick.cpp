// The list of stored tests that the menu's entries pick a test from, page by page, and the
// question of yes or no they ask.
#include <algorithm>
#include <cstdlib>

#include "common/id_number.h"
#include "driver/driver.h"
#include "driver/menu_text.h"

namespace vt::driver {

namespace {

// A choice other than "1", "2" or "3", an empty one included, is shown as "unknown"; an unfinished
// test of choice "2" reads "symptoms (stopped)".
std::string kindOf(const archive::EntrySummary& e) {
  std::string kind = e.choice == "1"   ? "both questionnaires"
                     : e.choice == "2" ? "symptoms"
                     : e.choice == "3" ? "food intake"
                                       : "unknown";
  return e.finished ? kind : kind + " (stopped)";
}

}  // namespace

// Returns an identification number, or "" when the person goes back. A typed number is returned
// without being looked up in `tests`, even when the list is empty, so callers must check that the
// test exists.
std::string Driver::pickTest(const std::string& question,
                             const std::vector<archive::EntrySummary>& tests) {
  // Rounds up: 25 tests at 12 to a page give (25 + 11) / 12 = 3 pages. An empty list still counts
  // as one page.
  const size_t pages = std::max<size_t>(1, (tests.size() + kListLines - 1) / kListLines);
  size_t page = 0;
  for (;;) {
    run_.cls();
    run_.locate(2, 5);
    run_.printLine(question);
    if (tests.empty()) {
      run_.locate(5, 5);
      run_.printLine("(no tests are stored)");
    } else {
      run_.locate(4, 5);
      run_.printLine(std::string(6, ' ') + fitted("Number", 11) + fitted("Name", 25) +
                     fitted("Date", 12) + "Kind");
      for (size_t i = page * kListLines; i < std::min(tests.size(), (page + 1) * kListLines); ++i) {
        const archive::EntrySummary& t = tests[i];
        run_.locate(5 + static_cast<int>(i - page * kListLines), 5);
        std::string number = std::to_string(i + 1) + ".";
        // Right-aligns the number in five columns, so "7." gets three blanks. The min keeps the
        // unsigned subtraction from wrapping when the number is longer. Each field plus its blank
        // has the width of its heading above.
        run_.printLine(std::string(5 - std::min<size_t>(5, number.size()), ' ') + number + " " +
                       fitted(t.idNumber, 10) + " " + fitted(t.name, 24) + " " +
                       fitted(suiteDate(t.taken), 11) + " " + kindOf(t));
      }
      if (pages > 1) {
        run_.locate(18, 5);
        run_.printLine("Page " + std::to_string(page + 1) + " of " + std::to_string(pages) +
                       ": N for the next page, P for the one before.");
      }
    }
    run_.locate(19, 5);
    run_.printLine("(a line number or an identification number of nine characters, or just");
    run_.locate(20, 5);
    run_.printLine("press return to go back to the menu)");
    run_.locate(22, 5);
    std::string answer = run_.readPrompted("Line or identification number");
    if (answer.empty()) return "";
    if (pages > 1 && (answer == "N" || answer == "n")) {
      page = (page + 1) % pages;
      continue;
    }
    if (pages > 1 && (answer == "P" || answer == "p")) {
      // Adding `pages` first keeps the unsigned value from going below zero: from page 0 of 3, (0
      // + 3 - 1) % 3 is 2, the last page.
      page = (page + pages - 1) % pages;
      continue;
    }
    if (idNumberAcceptable(answer)) return answer;
    // At most eight digits reach atol, so the value fits a long.
    if (answer.size() < 9 && std::all_of(answer.begin(), answer.end(), ::isdigit)) {
      const size_t line = static_cast<size_t>(std::atol(answer.c_str()));
      // Line numbers count through the whole list, so 13 picks tests[12] from whichever page is
      // showing.
      if (line >= 1 && line <= tests.size()) return tests[line - 1].idNumber;
    }
    run_.cls();
    run_.locate(12, 5);
    run_.printLine("An identification number has nine characters without spaces or punctuation.");
    run_.pause(5000);
  }
}

// Does not clear the screen, so what the caller has printed above row 16 stays in view. An empty
// answer is not taken as no; the question is asked again.
bool Driver::askYesNo(const std::string& question) {
  for (;;) {
    run_.locate(16, 5);
    std::string a = run_.readPrompted(question + " (Y/N)");
    if (a == "Y" || a == "y") return true;
    if (a == "N" || a == "n") return false;
    run_.locate(18, 5);
    run_.printLine("Please type Y for yes or N for no.");
  }
}

}  // namespace vt::driver
