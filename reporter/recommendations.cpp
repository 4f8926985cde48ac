/*
 * Lays out the recommended daily amounts as text and sends them to the screen or the printer. The
 * builder returns an empty element 0, six heading lines and one row per entry of
 * kRecommendationLayout. The output function reads elements 1 to 25 of that list, so it must hold
 * at least 26, and takes the betaine amount from the table again to decide on the notes.
 */
#include "reporter/recommendations.h"

#include "analysis/saved_report.h"
#include "common/number_form.h"
#include "common/printer_page.h"
#include "reporter/supplement_tables.h"

namespace vt::reporter {

namespace {

using analysis::Amount;
using analysis::kRecommendationLayout;
using analysis::SupplementTable;

// Ten lines, as many as the printed page skips for an amount below 1; change both together.
const char* const kBetaineNotes[] = {
    "          The suggested intake of betaine hydrochloride is based upon an",
    "     indication of insufficient hydrochloric acid.  If betain hydrochloride",
    "     is taken, you should monitor it carefully and reduce or eliminate it",
    "     at the first sign of stomach upset.  If there is any reason to doubt",
    "     an inadequacy of stomach hydrochloric acid, then exercise caution.",
    "",
    "          The above suggested amount for betaine hydrochloride is a daily",
    "     total assuming three meals.  The actual amount taken with any meal is",
    "     one-third of the daily supplement, and should not be taken in the",
    "     absence of food.",
};

}  // namespace

std::vector<std::string> buildRecommendationLines(const std::string& date, const std::string& name,
                                                  const SupplementTable& table) {
  std::vector<std::string> lines = {
      "", date,
      "", "              DAILY SUPPLEMENT RECOMMENDATIONS FOR " + name,
      "", "            NUTRIENT              AMOUNT                    UNIT",
      "",
  };
  for (const analysis::RecommendationLine& s : kRecommendationLayout) {
    // Each line made in one piece: three columns made apart and joined took five allocations.
    std::string& line = lines.emplace_back();
    // The three widths, 20 + 20 + 24, make 64 characters, so a row whose fields fit does not grow
    // again.
    line.reserve(64);
    appendColumn(line, s.name, 20);
    appendColumn(line, numberText(table.get(s.amount)), 20);
    appendColumn(line, s.unit, 24);
  }
  return lines;
}

void outputRecommendations(Run& run, const std::vector<std::string>& lines,
                           const SupplementTable& table, int outputChoice, int& pageNumber) {
  const float betaine = table.get(Amount::kBetaineHcl);
  if (outputChoice == 1) {
    run.cls();
    for (int i = 1; i <= 25; ++i) {
      run.printLine(lines[static_cast<size_t>(i)]);
      // Stops after 20 lines so the first part can be read before the last five rows follow.
      if (i == 20) {
        run.printLine();
        run.printLine("Press any key to continue.");
        run.waitKey();
      }
    }
    if (betaine > 1)
      for (const char* note : kBetaineNotes) run.printLine(note);
    run.printLine();
    run.printLine("Press any key to continue.");
    run.waitKey();
    return;
  }
  PrinterPage page(run);
  page.skip(5);
  for (int i = 1; i <= 25; ++i) page.line(lines[static_cast<size_t>(i)]);
  page.skip(3);
  // The empty lines keep the footer in place when there are no notes.
  if (betaine > 1) {
    page.lines(kBetaineNotes);
  } else if (betaine < 1) {
    page.skip(10);
  }
  // With notes, 5 + 25 + 3 + 10 + 16 = 59 lines come before the footer.
  page.skip(16);
  page.numberedFooter(pageNumber);
}

}  // namespace vt::reporter
