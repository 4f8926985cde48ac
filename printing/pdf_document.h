// The printed pages of a run as one PDF document, through libharu: a text page shows its lines
// in Courier where the line printer put them (66 lines a page, 80 columns, centred on the
// paper), a chart page carries out its chart layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/printer.h"
#include "common/settings.h"
#include "printing/printed_pages.h"

namespace vt::printing {

struct PageFormat {
  float width, height;  // points
};
PageFormat pageFormat(Paper paper);

// Where the printer's lines stand on a page.
struct TextGrid {
  float left;     // column 1
  float top;      // the top of line 1
  float leading;  // from one line to the next
  float fontSize;
};
TextGrid textGrid(const PageFormat& format);

struct DocumentInfo {
  PrintHeading heading;  // the practice's lines: the document's author, the chart's heading
  std::string title;
};

// The document's bytes. Throws std::runtime_error when the PDF library fails.
std::string renderDocument(const std::vector<PrintedPage>& pages, const DocumentInfo& info,
                           Paper paper);

// A printed text in the built-in fonts' encoding (WinAnsi): UTF-8 sequences become their
// character where it has one and "?" where not; a byte that is no UTF-8 is taken as a character
// of that encoding as it is; control characters become blanks.
std::string winAnsiText(std::string_view text);

}  // namespace vt::printing
