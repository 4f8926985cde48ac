// The line printer behind one interface: a program prints lines, ends pages and may hand over a
// chart, and never knows where they go. The text printer (lines appended to a file, or piped to
// a command such as "|lp") lives here; the PDF printer, for a target ending in ".pdf", in
// common/printer_pdf.h.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

#include "common/printer_chart.h"

namespace vt {

enum class Paper { kLetter, kA4 };

class Printer {
 public:
  virtual ~Printer() = default;
  // One printed line; throws DosError 25 when the printer cannot take it.
  virtual void line(const std::string& text) = 0;
  // Ends the page; the next line starts a new one.
  virtual void formFeed() = 0;
  // A chart page after what was printed so far; a printer that cannot draw ignores it.
  virtual void chart(const IntakeChart& chart) { (void)chart; }
  // Completes what was printed since the last call at its target (the file is closed, the
  // command has ended, the document is written) and returns where it went: a host path, or
  // "|COMMAND"; "" when nothing was printed. Throws DosError when the target cannot take it.
  virtual std::string finish() = 0;
};

// Lines appended to a file, or piped to a command ("|lp"), each ended by CR LF; a form feed is
// the character 12 on a line of its own. A file that cannot take a line (a full disk: error 61,
// any other failure: 25) is cut back to its last whole line, so that the next printout starts on
// a line of its own.
class TextPrinter : public Printer {
 public:
  // target: a file path (relative to the working directory), or "|COMMAND".
  explicit TextPrinter(std::string target) : target_(std::move(target)) {}
  ~TextPrinter() override;
  TextPrinter(const TextPrinter&) = delete;
  TextPrinter& operator=(const TextPrinter&) = delete;

  void line(const std::string& text) override;
  void formFeed() override { line("\f"); }
  std::string finish() override;

 private:
  void open();
  void close();
  void append(const std::string& bytes);
  std::string target_;
  FILE* pipe_ = nullptr;  // a command's standard input
  int fd_ = -1;           // a file
  off_t whole_ = 0;       // the file's size at its last whole line
};

// True for a file target whose name ends in ".pdf" (in any case).
bool isPdfTarget(const std::string& target);
// Where a target's output goes, as a person is told: the absolute path of a file target,
// "|COMMAND" unchanged.
std::string targetPlace(const std::string& target);
// An absolute path with "." and ".." resolved by its text alone and runs of separators made one,
// as the path library's lexically_normal makes it ("/a/b/../c/." -> "/a/c/").
std::string normalPath(const std::string& path);

}  // namespace vt
