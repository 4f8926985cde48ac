/*
 * Leads the person through an export of the stored tests, one cleared screen per question, and
 * shows how it ended. The answers fill one ExportRequest in turn: the format, the path, leave to
 * replace what exists there, and whose tests. Pressing return at the format or the path goes back
 * to the menu, while at the identification number it means all tests. Only then is the archive
 * used, and its failures end as a message on the screen instead of reaching the caller.
 */
#include "driver/export_menu.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace vt::driver {

namespace {

// One line of the format question; place is put into the next screen's wording and also picks its
// prompt.
struct FormatChoice {
  archive::ExportFormat format;
  const char* text;
  const char* place;  // what the path names
};

// The position must match the digit in the text, since askFormat takes the typed digit minus one
// as the index. A further entry also needs the accepted range, the prompt and the rows below the
// list changed.
constexpr FormatChoice kFormats[] = {
    {archive::ExportFormat::kCsv, "1. CSV files in a new folder (for a spreadsheet)", "folder"},
    {archive::ExportFormat::kJson, "2. One JSON file (for other programs)", "file"},
    {archive::ExportFormat::kSqlite, "3. A new SQLite database (for study with SQL)", "file"},
};

void showAt(Run& run, int row, int col, const std::string& text) {
  run.locate(row, col);
  run.printLine(text);
}

// What a line of the screen holds from column 5.
constexpr size_t kWidth = 75;

// A text that fits `width`: a long path keeps its end.
std::string fitted(const std::string& s, size_t width = kWidth) {
  // With a width of 75, a text of 80 becomes three dots and its last 72 characters. The width must
  // be at least 3, or the unsigned subtraction wraps.
  return s.size() > width ? "..." + s.substr(s.size() - (width - 3)) : s;
}

void refuse(Run& run, const std::string& text) {
  run.cls();
  showAt(run, 12, 5, text);
  run.pause(5000);
}

// The format, or none when the person just presses Enter.
std::optional<FormatChoice> askFormat(Run& run) {
  for (;;) {
    run.cls();
    showAt(run, 5, 5, "In which format do you want to export the stored tests?");
    for (size_t i = 0; i < std::size(kFormats); ++i)
      showAt(run, 8 + static_cast<int>(i), 10, kFormats[i].text);
    showAt(run, 12, 5, "(or just press return to go back to the menu)");
    run.locate(14, 5);
    const std::string answer = run.readPrompted("Type 1, 2 or 3 and press return");
    if (answer.empty()) return std::nullopt;
    // Exactly one character is accepted, so "12" or a digit with a space is refused and asked
    // again.
    if (answer.size() == 1 && answer[0] >= '1' && answer[0] <= '3')
      return kFormats[static_cast<size_t>(answer[0] - '1')];
    refuse(run, "Please type 1, 2 or 3, or just press return.");
  }
}

// The place typed, made absolute; empty when the person just presses Enter.
std::string askPlace(Run& run, const FormatChoice& format, const std::string& startDir) {
  const std::string place = format.place;
  run.cls();
  showAt(run, 5, 5, "To which " + place + " do you want to export them?");
  showAt(run, 7, 5, "(a new " + place + ", or just press return to go back to the menu)");
  run.locate(10, 1);
  std::string typed = run.readPrompted(place == "folder" ? "Folder" : "File");
  if (typed.empty()) return "";
  // Stands in for the shell, which does not see what is typed here: with HOME at /home/p, "~/out"
  // becomes "/home/p/out". Without HOME the text stays as typed and counts as relative.
  if (typed[0] == '~')
    if (const char* home = std::getenv("HOME")) typed = home + typed.substr(1);
  fs::path p(typed);
  if (p.is_relative()) p = fs::path(startDir) / p;
  // Resolves "." and ".." by the text alone, without looking at the disk: "/home/p/../x" becomes
  // "/home/x".
  return p.lexically_normal().string();
}

// Asks until it gets a Y or an N; a bare return is no answer here, unlike on the screens before.
bool askReplace(Run& run, const std::string& place) {
  for (;;) {
    run.cls();
    showAt(run, 5, 5, fitted(place));
    showAt(run, 6, 5, "exists already. Only an earlier export is replaced.");
    run.locate(8, 5);
    const std::string a = run.readPrompted("Replace it (Y/N)");
    if (a == "Y" || a == "y") return true;
    if (a == "N" || a == "n") return false;
  }
}

// Prints from row 8 on and leaves a blank row before the prompt. A line of 160 characters takes
// three rows of 75, 75 and 10, and an empty line still takes one.
void showResult(Run& run, const std::vector<std::string>& lines) {
  run.cls();
  int row = 8;
  // A long line (a failure naming a path) goes on in the next rows.
  for (const std::string& l : lines)
    for (size_t at = 0; at < l.size() || at == 0; at += kWidth)
      showAt(run, row++, 5, l.substr(at, kWidth));
  run.locate(row + 1, 5);
  run.print("Press any key to return to the menu.");
  run.waitKey();
}

std::string sentence(std::string text) {
  // toupper is undefined for negative values, which a plain char may hold, hence the cast.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text + ".";
}

}  // namespace

// Builds one line without a full stop and shortens only the path to make it fit. With a width of
// 74, "2 tests exported to " takes 20 characters; if the format in brackets takes 7, the path gets
// 47.
std::string exportSummary(const archive::ExportRequest& request,
                          const archive::ExportResult& result, size_t width) {
  std::string before, after = " (" + std::string(archive::exportFormatName(request.format)) + ")";
  if (result.tests > 0) {
    before =
        std::to_string(result.tests) + (result.tests == 1 ? " test" : " tests") + " exported to ";
  } else {
    before = "no archived test";
    if (request.idNumber) before += " of " + *request.idNumber;
    if (request.since) before += " taken since " + *request.since;
    before += " was found: ";
    after += " holds the headers only";
  }
  // The lengths are unsigned, so the comparison must come before the subtraction.
  const size_t room =
      before.size() + after.size() < width ? width - before.size() - after.size() : 0;
  // At least 10 characters go to the path, even if the line then exceeds the width; this also
  // keeps the width valid for fitted.
  return before + fitted(result.path, std::max<size_t>(room, 10)) + after;
}

void exportStoredTests(Run& run, archive::Archive* archive, const std::string& startDir) {
  const std::optional<FormatChoice> format = askFormat(run);
  if (!format) return;
  archive::ExportRequest request;
  request.format = format->format;
  request.path = askPlace(run, *format, startDir);
  if (request.path.empty()) return;
  std::error_code ec;
  // Looks at the link itself, so a symbolic link that leads nowhere still counts as existing. A
  // path that cannot be examined counts as absent, and the export goes on without the question.
  if (fs::exists(fs::symlink_status(request.path, ec))) {
    if (!askReplace(run, request.path)) {
      showResult(run, {"Nothing was exported."});
      return;
    }
    request.force = true;
  }
  run.cls();
  showAt(run, 5, 5, "Whose tests do you want to export?");
  showAt(run, 7, 5, "(an identification number, or just press return for all tests)");
  run.locate(10, 1);
  const std::string number = run.readPrompted("Identification number");
  // The number is passed on as typed; one that matches no test leads to the summary for an empty
  // result.
  if (!number.empty()) request.idNumber = number;

  // A null archive is noticed only after the questions, none of which uses it.
  if (!archive) {
    showResult(run, {"The archive could not be opened, so nothing was exported."});
    return;
  }
  try {
    const archive::ExportResult result = archive::exportTests(*archive, request);
    // One column is kept for the full stop that sentence adds: 74 and 1 fill the 75.
    std::vector<std::string> lines = {sentence(exportSummary(request, result, kWidth - 1))};
    if (!result.notes.empty())
      lines.push_back("The foods of " + std::to_string(result.notes.size()) +
                      " test(s) could not be counted and were left out.");
    showResult(run, lines);
  } catch (const archive::ExportError& e) {
    showResult(run, {sentence(std::string("The export failed: ") + e.what())});
  } catch (const archive::ArchiveError& e) {
    showResult(run, {sentence(std::string("The export failed: ") + e.what())});
  }
}

}  // namespace vt::driver
