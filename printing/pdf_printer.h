// The PDF printer: the printed lines of a run become one PDF document in the target file, with
// the page breaks and line positions of the line printer, and a page for each chart. Where the
// text printer appends, this printer replaces the file whole when the run's printing ends, so a
// reader never sees half a document.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/printer.h"
#include "common/run.h"
#include "common/settings.h"
#include "printing/printed_pages.h"

namespace vt::printing {

class PdfPrinter : public Printer {
 public:
  // midWrite runs halfway through writing the document (the run's fault injection counts the
  // write there as one more print operation); a DosError from it fails the write.
  PdfPrinter(std::string target, Paper paper, PrintHeading heading,
             std::function<void()> midWrite = nullptr);

  void line(const std::string& text) override { pages_.line(text); }
  void formFeed() override { pages_.formFeed(); }
  void chart(const IntakeChart& chart) override { pages_.chart(chart); }
  // Writes the document; on a failure the file stays as it was and the pages are kept, so that
  // a retry writes them.
  std::string finish() override;

 private:
  std::string target_;
  Paper paper_;
  PrintHeading heading_;
  std::function<void()> midWrite_;
  PrintedPages pages_;
};

// The factory the programs that print install (ProgramOptions::pdfPrinter): the run's target
// and paper, the practice's heading from xprhead.
std::unique_ptr<Printer> pdfPrinter(Run& run);

// Replaces the file at path whole with bytes: a temporary file beside it (mkstemp, owner only)
// is written, synced and renamed over it. midWrite runs when half the bytes are written. On any
// failure the temporary file is removed and the earlier file stays; a DosError from midWrite is
// passed on, any other failure is DosError 25 (printer fault) naming the path.
void replaceFileWhole(const std::string& path, const std::string& bytes,
                      const std::function<void()>& midWrite);

}  // namespace vt::printing
