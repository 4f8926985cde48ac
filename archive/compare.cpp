/*
 * Turns the results of one number's tests into a comparison, either as lines of text in fixed
 * columns or as the data of a bar chart. Both expect the tests oldest first, take number and name
 * from the last, and show at most the kComparedTests newest. In the text, one local helper builds
 * each table row by asking a small function for every shown test's cell. Headings are compared
 * between neighbouring tests. Nothing is read from the database here and no state is kept between
 * calls.
 */
#include "archive/compare.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis.h"
#include "analysis/saved_report.h"
#include "catalog/nutrients.h"
#include "common/number_form.h"

namespace vt::archive {

namespace {

// A row is 24 characters of label and 13 for each test, so three tests take 63 before trailing
// blanks are cut.
constexpr size_t kLabelWidth = 24;
constexpr size_t kColumnWidth = 13;

// Pads on the left, as in " 7" for "7" at width 2. Longer text keeps its first characters, so that
// one long cell can't push the later columns out of line.
std::string right(const std::string& text, size_t width) {
  return text.size() >= width ? text.substr(0, width)
                              : std::string(width - text.size(), ' ') + text;
}

std::string left(const std::string& text, size_t width) {
  return text.size() >= width ? text.substr(0, width)
                              : text + std::string(width - text.size(), ' ');
}

// Strips blanks only, not tabs or line ends. Text of nothing but blanks gives an empty string.
std::string trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// What a nutrient-file line carries, named as the recommendations name it; the lines the
// recommendations do not show are named for what they hold.
std::string supplementName(int line) {
  // line counts from 1, unlike the index amountOf takes, and must lie within 1 to
  // kSupplementLines.
  const analysis::Amount amount = analysis::kSupplementLayout[static_cast<size_t>(line - 1)];
  for (const analysis::RecommendationLine& r : analysis::kRecommendationLayout)
    if (r.amount == amount) return r.name;
  switch (amount) {
    case analysis::Amount::kExtraB1:
      return "Extra B vitamin 1";
    case analysis::Amount::kExtraB2:
      return "Extra B vitamin 2";
    default:
      return "Spare";
  }
}

// An unfinished test with choice 2 reads "symptoms,stopped". A choice outside 1 to 3 shows as "?".
std::string kindOf(const EntrySummary& e) {
  std::string kind = e.choice == "1"   ? "both"
                     : e.choice == "2" ? "symptoms"
                     : e.choice == "3" ? "food"
                                       : "?";
  return e.finished ? kind : kind + ",stopped";
}

// Turns "1992-03-25" into "03-25-1992". Only the length is checked, and text of another length,
// such as an empty date, passes through unchanged.
std::string suiteDate(const std::string& iso) {
  return iso.size() == 10 ? iso.substr(5, 2) + "-" + iso.substr(8, 2) + "-" + iso.substr(0, 4)
                          : iso;
}

// "-" means the test has no such intake row, "NA" that the row has no allowance to measure
// against. A zero allowance counts as none, which avoids dividing by it. A mean of 45 against 60
// gives "75%", and halves round away from zero.
std::string percentOf(const EntryResults& t, size_t component) {
  if (t.intake.size() <= component) return "-";
  const IntakeRow& row = t.intake[component];
  if (!row.allowance || *row.allowance == 0) return "NA";
  return std::to_string(static_cast<long>(std::lround(row.mean * 100.0 / *row.allowance))) + "%";
}

// Keeps the same difference: "-" where the test has no such line, "NA" where the line is there
// without an amount.
std::string amountOf(const EntryResults& t, size_t line) {
  if (t.supplements.size() <= line) return "-";
  const std::optional<float>& a = t.supplements[line];
  return a ? trimmed(numberText(*a)) : "NA";
}

}  // namespace

// Gathers each heading once, in order of first appearance. From "*VITAMIN C:  signs of a lack" it
// keeps "*VITAMIN C:", colon included, so two tests match on the heading whatever text follows it.
std::vector<std::string> analysisHeadings(const std::vector<std::string>& reportLines) {
  std::vector<std::string> headings;
  for (const std::string& line : reportLines) {
    const std::string text = trimmed(line);
    const size_t colon = text.find(':');
    // The empty check must come before text[0] is looked at. Continuation lines, which lack the
    // star, are passed over.
    if (text.empty() || text[0] != '*' || colon == std::string::npos) continue;
    std::string heading = text.substr(0, colon + 1);
    if (std::find(headings.begin(), headings.end(), heading) == headings.end())
      headings.push_back(std::move(heading));
  }
  return headings;
}

std::vector<std::string> comparisonLines(const std::vector<EntryResults>& tests) {
  std::vector<std::string> out;
  if (tests.empty()) return out;
  // The sizes are compared first because they are unsigned: with fewer tests than the limit, the
  // subtraction would wrap to a huge index.
  const size_t first = tests.size() > kComparedTests ? tests.size() - kComparedTests : 0;
  const EntrySummary& newest = tests.back().summary;
  // Appends one line to out, with a cell for each shown test from first on. Cells come in the same
  // order in each row, which keeps a test in one column throughout.
  auto row = [&](const std::string& label, auto cell) {
    std::string line = left(label, kLabelWidth);
    for (size_t i = first; i < tests.size(); ++i) line += right(cell(tests[i]), kColumnWidth);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out.push_back(line);
  };

  out.push_back("TESTS OF " + newest.idNumber + "  " + newest.name);
  if (first > 0)
    out.push_back("(the " + std::to_string(tests.size() - first) + " newest of " +
                  std::to_string(tests.size()) + " tests)");
  out.push_back("");
  row("Date taken", [](const EntryResults& t) { return suiteDate(t.summary.taken); });
  row("Questionnaires", [](const EntryResults& t) { return kindOf(t.summary); });
  row("Allowances", [](const EntryResults& t) { return allowanceSetValue(t.allowanceSet); });
  // Only the shown tests are checked against the newest one's set; an older test outside the
  // columns does not bring up the note.
  const AllowanceSet newestSet = tests.back().allowanceSet;
  if (!std::all_of(tests.begin() + static_cast<long>(first), tests.end(),
                   [&](const EntryResults& t) { return t.allowanceSet == newestSet; }))
    for (const char* note : {"These tests were judged with different allowances:",
                             "1989 the suite's own, DRI the Dietary Reference Intakes."})
      out.push_back(note);
  out.push_back("");
  out.push_back("DAILY SUPPLEMENT RECOMMENDATIONS");
  // The number and its blank take 3 of the label's 24 characters, so a name is cut after 21.
  for (int line = 1; line <= analysis::kSupplementLines; ++line)
    row(right(std::to_string(line), 2) + " " + supplementName(line),
        [&](const EntryResults& t) { return amountOf(t, static_cast<size_t>(line - 1)); });
  out.push_back("");
  out.push_back("MEAN DAILY INTAKE AS PERCENT OF THE ALLOWANCE");
  for (int c = 0; c < catalog::kComponents; ++c)
    row(trimmed(catalog::kComponentTexts[static_cast<size_t>(c)].name),
        [&](const EntryResults& t) { return percentOf(t, static_cast<size_t>(c)); });
  out.push_back("");
  out.push_back("ANALYSIS HEADINGS SINCE THE TEST BEFORE");
  // Test 0 has none before it, hence the start at 1. When older tests are left out, the first one
  // shown is still compared with its hidden predecessor: with first at 2, test 2 is set against
  // test 1.
  for (size_t i = std::max<size_t>(first, 1); i < tests.size(); ++i) {
    const std::string date = suiteDate(tests[i].summary.taken);
    // Both sides need a report; otherwise all headings of the one that has it would show as new or
    // gone.
    if (!tests[i].reportLines || !tests[i - 1].reportLines) {
      out.push_back(date + ": no analysis to compare");
      continue;
    }
    const std::vector<std::string> before = analysisHeadings(*tests[i - 1].reportLines);
    const std::vector<std::string> now = analysisHeadings(*tests[i].reportLines);
    // Counts the lines written for this test. The first carries the date and the others blanks of
    // the same width, 12 being the 11 characters of "03-25-1992:" and a space. Still zero after
    // both loops, it means the headings agree.
    size_t shown = 0;
    for (const std::string& h : now)
      if (std::find(before.begin(), before.end(), h) == before.end())
        out.push_back(left(shown++ == 0 ? date + ":" : "", 12) + "new   " + h);
    for (const std::string& h : before)
      if (std::find(now.begin(), now.end(), h) == now.end())
        out.push_back(left(shown++ == 0 ? date + ":" : "", 12) + "gone  " + h);
    if (shown == 0) out.push_back(date + ": the same headings");
  }
  // With a single test the loop above does not run, and this line fills the section.
  if (tests.size() == 1) out.push_back("(only one test of this number)");
  return out;
}

// Holds the same tests as the text, but leaves means and allowances as numbers instead of
// percentages. No tests give an empty chart without a title.
IntakeChart comparisonChart(const std::vector<EntryResults>& tests) {
  IntakeChart chart;
  if (tests.empty()) return chart;
  const size_t first = tests.size() > kComparedTests ? tests.size() - kComparedTests : 0;
  chart.title = "TESTS OF " + tests.back().summary.idNumber + "  " + tests.back().summary.name;
  for (size_t i = first; i < tests.size(); ++i)
    chart.series.push_back(suiteDate(tests[i].summary.taken));
  for (size_t c = 0; c < catalog::kComponents; ++c) {
    IntakeChartRow row{
        trimmed(catalog::kComponentTexts[c].name), trimmed(catalog::kComponentTexts[c].unit), {}};
    for (size_t i = first; i < tests.size(); ++i) {
      const std::vector<IntakeRow>& intake = tests[i].intake;
      // A test without this component still gets a bar, of zero and without allowance, because a
      // row's bars are matched to the chart's series by position.
      row.bars.push_back(intake.size() > c ? IntakeBar{intake[c].mean, intake[c].allowance}
                                           : IntakeBar{0, std::nullopt});
    }
    chart.rows.push_back(std::move(row));
  }
  return chart;
}

}  // namespace vt::archive
