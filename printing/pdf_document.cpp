/*
 * Renders printed pages into the bytes of a PDF held in memory. renderDocument opens the libharu
 * document, fetches the fonts, derives the text grid from the paper and sends each page to
 * drawTextPage or drawChartPage; documentBytes then reads the result back. Texts drawn on the
 * pages go through winAnsiText first, because the fonts are opened with that encoding. Library
 * errors collect in one HaruStatus along the way and turn into an exception at the end, after the
 * last library call that can add to them has returned.
 */
#include "printing/pdf_document.h"

#include <hpdf.h>

#include <memory>
#include <stdexcept>

#include "printing/chart_layout.h"

namespace vt::printing {

namespace {

constexpr int kColumns = 80;
constexpr float kFontSize = 10.5f;
constexpr float kCourierAdvance = 0.6f;  // every Courier glyph is 600/1000 of the size wide
constexpr float kTopMargin = 27;         // above line 1 and below line 66 (3/8 inch)

// The characters of WinAnsi from 0x80 to 0x9F by their code points (0: none).
constexpr char16_t kWinAnsiHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Printable ASCII and 0xA0 to 0xFF keep their value; the table serves the bytes between. U+20AC is
// found at index 0 and becomes byte 0x80. A code point found in neither place becomes "?".
char winAnsiOf(char32_t code) {
  if (code < 0x20 || code == 0x7F) return ' ';
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  for (unsigned i = 0; i < 32; ++i)
    if (kWinAnsiHigh[i] != 0 && kWinAnsiHigh[i] == code) return static_cast<char>(0x80 + i);
  return '?';
}

// The length of the UTF-8 sequence that starts at text[i] and its code point; 0 when the bytes
// there are no well-formed sequence.
size_t utf8Sequence(std::string_view text, size_t i, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // Lead bytes 0x80 to 0xC1 get length 0: they are continuation bytes or could only start an
  // overlong form. Those from 0xF5 fall into the 3-byte case here and are turned away on the next
  // line.
  size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (lead >= 0xF5 || length == 0 || i + length > text.size()) return 0;
  // Keeps the payload bits of the lead byte. For C3 A9 the mask is 0x1F, which leaves 3, and the
  // loop makes (3 << 6) | 0x29 = 0xE9.
  code = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // The smallest code point that needs each length, indexed by length. It rejects overlong forms:
  // E0 80 80 decodes to 0, below 0x800.
  const char32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  return code < smallest[length] || code > 0x10FFFF ? 0 : length;
}

// The first failure the library reports; the end of its output stream is none.
struct HaruStatus {
  HPDF_STATUS error = HPDF_OK;
};

// Keeps the first error, as later ones may merely follow from it. It records and returns, so no
// exception passes through the C library.
void onHaruError(HPDF_STATUS error, HPDF_STATUS, void* data) {
  auto* status = static_cast<HaruStatus*>(data);
  if (error != HPDF_STREAM_EOF && status->error == HPDF_OK) status->error = error;
}

// Frees the document on the throwing paths of renderDocument too. The Fonts handles belong to the
// document and end with it.
struct DocFree {
  void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};
using Doc = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocFree>;

struct Fonts {
  HPDF_Font courier, helvetica, helveticaBold;
};

// Text goes out between BeginText and EndText, as libharu requires. The fill colour is left as the
// caller set it.
void drawText(HPDF_Page page, HPDF_Font font, float size, float x, float y,
              const std::string& text) {
  if (text.empty()) return;
  HPDF_Page_BeginText(page);
  HPDF_Page_SetFontAndSize(page, font, size);
  HPDF_Page_TextOut(page, x, y, text.c_str());
  HPDF_Page_EndText(page);
}

void drawTextPage(HPDF_Page page, const Fonts& fonts, const TextGrid& grid,
                  const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    // Converted before the blanks are counted: with one byte per character, a byte offset is a
    // column.
    const std::string text = winAnsiText(lines[i]);
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    // A baseline sits a fifth of the leading above the bottom of its line.
    const float baseline = grid.top - grid.leading * (static_cast<float>(i) + 0.8f);
    // Leading blanks are not drawn but turned into an offset: at 10.5 points, 10 blanks move the
    // text 63 points right.
    const float x = grid.left + grid.fontSize * kCourierAdvance * static_cast<float>(first);
    drawText(page, fonts.courier, grid.fontSize, x, baseline, text.substr(first));
  }
}

void drawChartPage(HPDF_Page page, const Fonts& fonts, const TextGrid& grid,
                   const PageFormat& format, const IntakeChart& chart,
                   const PrintHeading& heading) {
  const float width = grid.fontSize * kCourierAdvance * kColumns;
  // The chart keeps the left edge and width of the 80 text columns. On Letter paper the area is
  // 54, 27, 504 by 738.
  const ChartArea area{grid.left, kTopMargin, width, format.height - 2 * kTopMargin};
  const ChartDrawing drawing = layoutChart(chart, heading, area);
  for (const ChartLine& l : drawing.lines) {
    // Width and colour come before MoveTo, because libharu does not accept them once a path is
    // open.
    HPDF_Page_SetLineWidth(page, l.width);
    HPDF_Page_SetRGBStroke(page, l.colour.r, l.colour.g, l.colour.b);
    HPDF_Page_MoveTo(page, l.x1, l.y1);
    HPDF_Page_LineTo(page, l.x2, l.y2);
    HPDF_Page_Stroke(page);
  }
  for (const ChartRect& r : drawing.rects) {
    HPDF_Page_SetRGBFill(page, r.colour.r, r.colour.g, r.colour.b);
    HPDF_Page_Rectangle(page, r.x, r.y, r.width, r.height);
    HPDF_Page_Fill(page);
  }
  for (const ChartText& t : drawing.texts) {
    const std::string text = winAnsiText(t.text);
    if (text.empty()) continue;
    const HPDF_Font font = t.bold ? fonts.helveticaBold : fonts.helvetica;
    // HPDF_Page_TextWidth measures in the page's current font, so the font must be set before the
    // alignment is worked out.
    HPDF_Page_SetFontAndSize(page, font, t.size);
    float x = t.x;
    if (t.align != ChartText::kLeft) {
      const float textWidth = HPDF_Page_TextWidth(page, text.c_str());
      x -= t.align == ChartText::kCentre ? textWidth / 2 : textWidth;
    }
    HPDF_Page_SetRGBFill(page, t.colour.r, t.colour.g, t.colour.b);
    drawText(page, font, t.size, x, t.y, text);
  }
}

std::string documentBytes(HPDF_Doc doc) {
  HPDF_SaveToStream(doc);
  HPDF_ResetStream(doc);
  std::string bytes;
  for (;;) {
    HPDF_BYTE buffer[8192];
    // Holds the room in the buffer going in and the bytes read coming out, so it is set anew for
    // every read.
    HPDF_UINT32 size = sizeof buffer;
    const HPDF_STATUS status = HPDF_ReadFromStream(doc, buffer, &size);
    // Appended before the status is checked, since the read that reports the end can still deliver
    // the last bytes.
    bytes.append(reinterpret_cast<const char*>(buffer), size);
    if (status != HPDF_OK) break;  // the end of the stream, or a failure reported already
  }
  return bytes;
}

}  // namespace

PageFormat pageFormat(Paper paper) {
  return paper == Paper::kA4 ? PageFormat{595.276f, 841.89f} : PageFormat{612, 792};
}

TextGrid textGrid(const PageFormat& format) {
  const float lineWidth = kFontSize * kCourierAdvance * kColumns;
  return {(format.width - lineWidth) / 2, format.height - kTopMargin,
          (format.height - 2 * kTopMargin) / kPageLines, kFontSize};
}

std::string renderDocument(const std::vector<PrintedPage>& pages, const DocumentInfo& info,
                           Paper paper) {
  // Declared before doc and so destroyed after it, because the library holds its address for the
  // error handler.
  HaruStatus status;
  Doc doc(HPDF_New(onHaruError, &status));
  if (!doc) throw std::runtime_error("the PDF library could not start");
  HPDF_SetCompressionMode(doc.get(), HPDF_COMP_ALL);
  HPDF_SetInfoAttr(doc.get(), HPDF_INFO_CREATOR, "VANTIRO");
  if (!info.heading[0].empty())
    HPDF_SetInfoAttr(doc.get(), HPDF_INFO_AUTHOR, winAnsiText(info.heading[0]).c_str());
  if (!info.title.empty())
    HPDF_SetInfoAttr(doc.get(), HPDF_INFO_TITLE, winAnsiText(info.title).c_str());
  const Fonts fonts{HPDF_GetFont(doc.get(), "Courier", "WinAnsiEncoding"),
                    HPDF_GetFont(doc.get(), "Helvetica", "WinAnsiEncoding"),
                    HPDF_GetFont(doc.get(), "Helvetica-Bold", "WinAnsiEncoding")};
  const PageFormat format = pageFormat(paper);
  const TextGrid grid = textGrid(format);
  for (const PrintedPage& printed : pages) {
    HPDF_Page page = HPDF_AddPage(doc.get());
    // The handler has recorded the reason by now, and the check after documentBytes throws for it.
    if (!page) break;
    HPDF_Page_SetWidth(page, format.width);
    HPDF_Page_SetHeight(page, format.height);
    if (printed.chart) {
      drawChartPage(page, fonts, grid, format, *printed.chart, info.heading);
    } else {
      drawTextPage(page, fonts, grid, printed.lines);
    }
  }
  std::string bytes = documentBytes(doc.get());
  // Checked after saving, so that errors from drawing and from saving both count and incomplete
  // bytes are not returned.
  if (status.error != HPDF_OK)
    throw std::runtime_error("the PDF library failed (error " + std::to_string(status.error) + ")");
  return bytes;
}

std::string winAnsiText(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    char32_t code = 0;
    // ASCII skips the decoder and is handled as a single byte below, like a byte that starts no
    // sequence.
    const size_t length = byte < 0x80 ? 0 : utf8Sequence(text, i, code);
    if (length == 0) {
      // Control bytes, NUL among them, become blanks, so the c_str() calls above pass on the whole
      // text.
      out += byte < 0x20 || byte == 0x7F ? ' ' : text[i];
      ++i;
    } else {
      out += winAnsiOf(code);
      i += length;
    }
  }
  return out;
}

}  // namespace vt::printing
