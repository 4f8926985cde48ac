// What a run printed to a PDF target, as the PDF printer hands it to the helper program
// pdfprint, which lays out the pages and writes the file: the paper, the practice's heading and
// the printer calls in their order. The programs stay free of the PDF library; only the helper
// links it.
//
// The form on the helper's standard input is text, one record a line, each ended by LF. A
// string is its length in bytes, a colon and the bytes themselves (so "10:FIRST PAGE"), which
// lets a printed line hold any byte; a number is written as std::to_chars writes a float, so it
// is read back exactly; a missing allowance is "-".
//
//   vantiro-print 1                  the form and its version, always first
//   paper letter                     or "paper a4"
//   heading STRING STRING            the practice's two lines
//   line STRING                      a printed line
//   feed                             a form feed
//   chart STRING                     a chart page and its title; what follows belongs to it:
//   series STRING                      the label of one series
//   row STRING STRING                  a nutrient and its unit; the bars that follow are its:
//   bar NUMBER NUMBER                    the intake and the allowance ("-" for none)
//   end                              the whole document was handed over
//
// The helper is started as `pdfprint TARGET` and ends with one of the statuses below.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/printer.h"
#include "common/printer_chart.h"
#include "common/settings.h"

namespace vt {

// The program beside the printing programs that writes their PDF documents.
inline constexpr const char* kPdfHelperName = "pdfprint";

// How pdfprint ends.
enum PdfHelperStatus {
  kPdfWritten = 0,       // the document replaced the target whole
  kPdfBadInput = 2,      // no complete document of this form on standard input, or no target
  kPdfCannotWrite = 3,   // the target's folder could not take the file (missing, not writable)
  kPdfDiskFull = 4,      // the disk filled while the file was written
  kPdfLibraryFailed = 5  // the PDF library could not make the document
};

struct PrintItem {
  enum Kind { kLine, kFormFeed, kChart };
  Kind kind = kLine;
  std::string text;   // kLine
  IntakeChart chart;  // kChart
  bool operator==(const PrintItem&) const = default;
};

struct PrintDocument {
  Paper paper = Paper::kLetter;
  PrintHeading heading;
  std::vector<PrintItem> items;
  bool operator==(const PrintDocument&) const = default;
};

std::string encodeDocument(const PrintDocument& document);
// Throws std::invalid_argument when `bytes` are no complete document of this form and version.
PrintDocument decodeDocument(std::string_view bytes);

}  // namespace vt
