// The PDF printer: the printed lines of a run become one PDF document in the target file, with
// the page breaks and line positions of the line printer, and a page for each chart. It keeps
// what was printed and, when the run's printing ends, hands the whole document to the helper
// program pdfprint (common/printer_document.h), the only program that links the PDF library: the
// printing programs stay static executables. The helper replaces the file whole, so a reader
// never sees half a document.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/printer.h"
#include "common/printer_document.h"
#include "common/run.h"

namespace vt {

class PdfPrinter : public Printer {
 public:
  // helper: the path of pdfprint. onWrite runs as the document is handed over (the run's fault
  // injection counts the write there as one more print operation); a DosError from it fails the
  // write before the helper starts.
  PdfPrinter(std::string helper, std::string target, Paper paper, PrintHeading heading,
             std::function<void()> onWrite = nullptr);

  void line(const std::string& text) override;
  void formFeed() override;
  void chart(const IntakeChart& chart) override;
  // Writes the document through the helper; a helper that cannot be started or does not write
  // it is DosError 25 (printer fault) naming the target. On a failure the file stays as it was
  // and the document is kept, so that a retry writes it.
  std::string finish() override;

 private:
  std::string helper_;
  std::string target_;
  std::function<void()> onWrite_;
  PrintDocument document_;
  bool hasPage_ = false;  // a line or a chart since the last finish (a form feed makes no page)
};

// pdfprint beside the running executable (the programs' folder in the build tree and in an
// installation), or, for a driver installed in PREFIX/bin, in PREFIX/libexec/vantiro.
std::string pdfHelperPath();

// The factory the programs that print install (ProgramOptions::pdfPrinter): the run's target
// and paper, the practice's heading from xprhead.
std::unique_ptr<Printer> pdfPrinter(Run& run);

}  // namespace vt
