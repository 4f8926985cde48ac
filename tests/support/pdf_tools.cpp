/*
 * Runs the poppler and qpdf command-line tools through the shell and turns their output into
 * pages, fields and pixels that tests can compare. The functions that take a PDF quote its path
 * and pass a command to one shared helper, which collects standard output and, when asked, the
 * exit status. The printer-side functions work only on lines in memory, giving them the same page
 * and word shape as the PDF's text. A rendered page becomes a Picture, which the bar and column
 * searches scan pixel by pixel.
 */
#include "tests/support/pdf_tools.h"

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace vt::testing {

namespace {

// Single quotes make the shell take everything literally except a single quote, so each one closes
// the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char ch : s) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return out + "'";
}

// Standard output of a shell command; its exit status in `status`.
std::string output(const std::string& command, int* status = nullptr) {
  FILE* pipe = ::popen(command.c_str(), "r");
  // Null means the pipe or process could not be created; a missing tool still gives a pipe and
  // shows only in the output and exit status.
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string out;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int w = ::pclose(pipe);
  // pclose returns a wait status, not an exit code; a command ended by a signal is reported as -1.
  if (status) *status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
  return out;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

PageLines pdfTextPages(const std::string& pdf) {
  const std::string text = output("pdftotext -layout " + quoted(pdf) + " - 2>&1");
  PageLines pages;
  size_t start = 0;
  // pdftotext puts a form feed after each page, the last included, so a page is stored when its
  // form feed is found. An error message without one gives no pages.
  for (size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
    pages.push_back(linesOf(text.substr(start, end - start)));
  return pages;
}

std::string pdfInfo(const std::string& pdf, const std::string& field) {
  for (const std::string& line : linesOf(output("pdfinfo " + quoted(pdf) + " 2>/dev/null"))) {
    // The colon is part of the match, so asking for "Page" does not pick up "Pages:" or "Page
    // size:".
    if (line.rfind(field + ":", 0) != 0) continue;
    const size_t value = line.find_first_not_of(' ', field.size() + 1);
    return value == std::string::npos ? "" : line.substr(value);
  }
  return "";
}

bool pdfSound(const std::string& pdf, std::string* report) {
  int status = -1;
  const std::string out = output("qpdf --check " + quoted(pdf) + " 2>&1", &status);
  // Filled whether or not the check passes.
  if (report) *report = out;
  return status == 0;
}

PageLines printerPages(const std::vector<std::string>& lines) {
  PageLines pages;
  bool open = false;
  for (const std::string& line : lines) {
    if (line == "\f") {
      open = false;
      continue;
    }
    // A page is opened only when a line arrives for it, so a form feed straight after a 66th line
    // adds no empty page; 67 lines without one give pages of 66 and 1.
    if (!open) pages.emplace_back();
    open = true;
    pages.back().push_back(line);
    if (pages.back().size() == 66) open = false;
  }
  return pages;
}

std::vector<std::string> wordLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string word, joined;
    while (words >> word) joined += (joined.empty() ? "" : " ") + word;
    if (!joined.empty()) out.push_back(joined);
  }
  return out;
}

bool Picture::is(int x, int y, double r, double g, double b) const {
  // With a width of 100, pixel (5, 2) starts at byte (2 * 100 + 5) * 3 = 615. The caller must keep
  // x and y inside the picture.
  const size_t at =
      (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  // Allows for rounding in the renderer: 0.5 means 127.5, so bytes 125 to 130 match.
  auto near = [](unsigned char have, double want) { return std::abs(have - want * 255) <= 3; };
  return near(rgb[at], r) && near(rgb[at + 1], g) && near(rgb[at + 2], b);
}

Picture renderPage(const std::string& pdf, int page, int dpi) {
  const std::string p = std::to_string(page);
  const std::string ppm = output("pdftoppm -aaVector no -r " + std::to_string(dpi) + " -f " + p +
                                 " -l " + p + " " + quoted(pdf) + " 2>/dev/null");
  std::istringstream in(ppm);
  std::string magic;
  int maxValue = 0;
  Picture picture;
  in >> magic >> picture.width >> picture.height >> maxValue;
  // Exactly one whitespace byte parts the header from the pixels; skipping more could swallow
  // pixel bytes that happen to equal a blank or newline.
  in.get();
  if (magic != "P6" || maxValue != 255) throw std::runtime_error("pdftoppm gave no picture");
  picture.rgb.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3);
  in.read(reinterpret_cast<char*>(picture.rgb.data()),
          static_cast<std::streamsize>(picture.rgb.size()));
  return picture;
}

std::vector<FoundBar> findBars(const Picture& picture, double r, double g, double b) {
  std::vector<FoundBar> bars;
  int firstRow = -1;  // the first pixel row of the bar under way
  FoundBar current;
  // Goes one row past the bottom, where the length stays 0, so that a bar touching the last row is
  // closed and stored too.
  for (int y = 0; y <= picture.height; ++y) {
    // The longest run of the colour in this row (none past the last row).
    int left = 0, length = 0;
    for (int x = 0; y < picture.height && x < picture.width;) {
      if (!picture.is(x, y, r, g, b)) {
        ++x;
        continue;
      }
      int end = x;
      while (end < picture.width && picture.is(end, y, r, g, b)) ++end;
      if (end - x > length) {
        left = x;
        length = end - x;
      }
      x = end;
    }
    // Compared with the bar's first row, since current is not updated on the way down; the
    // one-pixel allowance therefore cannot add up to a slow drift.
    const bool continues = firstRow >= 0 && length > 0 && std::abs(left - current.left) <= 1 &&
                           std::abs(length - current.length) <= 1;
    if (continues) continue;
    if (firstRow >= 0) {
      // Here y is the first row after the bar: rows 10 to 14 close at y = 15, giving (10 + 15 - 1)
      // / 2 = 12.
      current.row = (firstRow + y - 1) / 2;
      bars.push_back(current);
      firstRow = -1;
    }
    if (length > 0) {
      firstRow = y;
      current = {left, length, 0};
    }
  }
  return bars;
}

int findColumn(const Picture& picture, double r, double g, double b) {
  int best = -1, bestCount = 0;
  for (int x = 0; x < picture.width; ++x) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) count += picture.is(x, y, r, g, b);
    // Strictly greater, so the leftmost of equal columns wins and a colour found nowhere leaves
    // -1.
    if (count > bestCount) {
      best = x;
      bestCount = count;
    }
  }
  return best;
}

}  // namespace vt::testing
