// The PDF file of a printed document, the work of the helper pdfprint: the printer calls laid
// out as the pages of the line printer, the pages rendered, and the target replaced whole when
// the document is complete, so a reader never sees half a document.
#pragma once

#include <functional>
#include <string>

#include "common/printer_document.h"

namespace vt::printing {

// Writes `document` as the PDF file at target. Throws std::invalid_argument for a document
// without a page, std::runtime_error when the PDF library fails, and the DosError of
// replaceFileWhole; the file then stays as it was.
void writePdf(const PrintDocument& document, const std::string& target);

// Replaces the file at path whole with bytes: a temporary file beside it (mkstemp, owner only)
// is written, synced and renamed over it. midWrite runs when half the bytes are written. On any
// failure the temporary file is removed and the earlier file stays; a DosError from midWrite is
// passed on, a full disk (ENOSPC, EDQUOT) is DosError 61 and any other failure DosError 25
// (printer fault), naming the path.
void replaceFileWhole(const std::string& path, const std::string& bytes,
                      const std::function<void()>& midWrite = nullptr);

}  // namespace vt::printing
