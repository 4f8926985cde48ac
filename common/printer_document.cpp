/*
 * Turns a PrintDocument into bytes and back. Encoding appends the records to one string; decoding
 * moves a Reader forward over the bytes, never back, and adds items as their records come. Series,
 * rows and bars name no owner, so both directions depend on the order: a series or row joins the
 * last item, a bar that item's last row. Input that does not fit ends in an exception, so a caller
 * never gets half a document.
 */
#include "common/printer_document.h"

#include <charconv>
#include <optional>
#include <stdexcept>

namespace vt {

namespace {

// decodeDocument spells these two words out itself, so a change here needs the same change there.
constexpr std::string_view kForm = "vantiro-print 1";

void putString(std::string& out, std::string_view text) {
  out += ' ';
  out += std::to_string(text.size());
  out += ':';
  out += text;
}

void putNumber(std::string& out, float value) {
  char digits[32];
  // The shortest digits that read back as the same float, 0.1f as "0.1", far fewer than 32
  // characters. No terminator is written, so written.ptr marks their end.
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
  out += ' ';
  out.append(digits, written.ptr);
}

// Reads the records of a document; every misfit is std::invalid_argument.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool atEnd() const { return pos_ == bytes_.size(); }
  // The keyword that opens a record, or the rest of a field up to a blank or the record's end.
  std::string_view word() {
    const size_t end = bytes_.find_first_of(" \n", pos_);
    if (end == std::string_view::npos) fail("a record without its end");
    // pos_ stays on the separator, for blank() or endOfRecord() to check and pass. The word may be
    // empty, and the view points into the document's bytes.
    const std::string_view w = bytes_.substr(pos_, end - pos_);
    pos_ = end;
    return w;
  }
  std::string_view field() {
    blank();
    return word();
  }
  std::string string() {
    blank();
    const size_t colon = bytes_.find(':', pos_);
    size_t length = 0;
    // The first colon ends the length, so "3:a:b" gives "a:b". The length is held against the
    // bytes left after the colon because adding it to a position could wrap round.
    if (colon == std::string_view::npos || !parse(bytes_.substr(pos_, colon - pos_), length) ||
        length > bytes_.size() - colon - 1)
      fail("a string without its length");
    pos_ = colon + 1 + length;
    return std::string(bytes_.substr(colon + 1, length));
  }
  float number() { return numberIn(field()); }
  std::optional<float> allowance() {
    const std::string_view text = field();
    if (text == "-") return std::nullopt;
    return numberIn(text);
  }
  void endOfRecord() {
    if (pos_ >= bytes_.size() || bytes_[pos_] != '\n') fail("more fields than the record has");
    ++pos_;
  }
  [[noreturn]] static void fail(const std::string& what) {
    throw std::invalid_argument("not a print document: " + what);
  }

 private:
  void blank() {
    if (pos_ >= bytes_.size() || bytes_[pos_] != ' ') fail("a field missing");
    ++pos_;
  }
  static float numberIn(std::string_view text) {
    float value = 0;
    if (!parse(text, value)) fail("not a number");
    return value;
  }
  template <typename Number>
  static bool parse(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, value);
    // The whole text must be used: "12x" reads as 12 but stops at the x, and is refused.
    return !text.empty() && read.ec == std::errc() && read.ptr == end;
  }
  std::string_view bytes_;
  size_t pos_ = 0;
};

// The chart the series, rows and bars of a document belong to: that of the last item.
IntakeChart& lastChart(PrintDocument& document) {
  if (document.items.empty() || document.items.back().kind != PrintItem::kChart)
    Reader::fail("chart data outside a chart");
  // The reference holds only until another item is added, which may move the items.
  return document.items.back().chart;
}

}  // namespace

std::string encodeDocument(const PrintDocument& document) {
  std::string out(kForm);
  out += document.paper == Paper::kA4 ? "\npaper a4\nheading" : "\npaper letter\nheading";
  for (const std::string& line : document.heading) putString(out, line);
  out += '\n';
  for (const PrintItem& item : document.items) {
    switch (item.kind) {
      case PrintItem::kLine:
        out += "line";
        putString(out, item.text);
        break;
      case PrintItem::kFormFeed:
        out += "feed";
        break;
      case PrintItem::kChart:
        out += "chart";
        putString(out, item.chart.title);
        // Each record inside a chart starts with the LF that ends the one before it; the last is
        // ended by the LF after the switch, as is a chart that has none.
        for (const std::string& label : item.chart.series) {
          out += "\nseries";
          putString(out, label);
        }
        for (const IntakeChartRow& row : item.chart.rows) {
          out += "\nrow";
          putString(out, row.nutrient);
          putString(out, row.unit);
          for (const IntakeBar& bar : row.bars) {
            out += "\nbar";
            putNumber(out, bar.intake);
            if (bar.allowance) {
              putNumber(out, *bar.allowance);
            } else {
              out += " -";
            }
          }
        }
        break;
    }
    out += '\n';
  }
  // Without this record a document cut exactly between two records would look whole.
  out += "end\n";
  return out;
}

PrintDocument decodeDocument(std::string_view bytes) {
  Reader in(bytes);
  PrintDocument document;
  if (in.word() != "vantiro-print" || in.field() != "1") Reader::fail("another form or version");
  in.endOfRecord();
  if (in.word() != "paper") Reader::fail("no paper");
  const std::string_view paper = in.field();
  if (paper != "a4" && paper != "letter") Reader::fail("an unknown paper");
  document.paper = paper == "a4" ? Paper::kA4 : Paper::kLetter;
  in.endOfRecord();
  if (in.word() != "heading") Reader::fail("no heading");
  // A missing string fails here, a surplus one in endOfRecord().
  for (std::string& line : document.heading) line = in.string();
  in.endOfRecord();
  for (;;) {
    const std::string_view kind = in.word();
    if (kind == "end") {
      in.endOfRecord();
      if (!in.atEnd()) Reader::fail("bytes after its end");
      return document;
    }
    if (kind == "line") {
      document.items.push_back({PrintItem::kLine, in.string(), {}});
    } else if (kind == "feed") {
      document.items.push_back({PrintItem::kFormFeed, {}, {}});
    } else if (kind == "chart") {
      PrintItem item{PrintItem::kChart, {}, {}};
      item.chart.title = in.string();
      document.items.push_back(std::move(item));
    } else if (kind == "series") {
      lastChart(document).series.push_back(in.string());
    } else if (kind == "row") {
      IntakeChartRow row;
      row.nutrient = in.string();
      row.unit = in.string();
      lastChart(document).rows.push_back(std::move(row));
    } else if (kind == "bar") {
      IntakeChart& chart = lastChart(document);
      // Bars go to the newest row, and their number is not compared with the number of series.
      if (chart.rows.empty()) Reader::fail("a bar outside a row");
      IntakeBar bar;
      bar.intake = in.number();
      bar.allowance = in.allowance();
      chart.rows.back().bars.push_back(bar);
    } else {
      Reader::fail("an unknown record");
    }
    // Each branch stops right behind its last field, so "feed 0:" fails here.
    in.endOfRecord();
  }
}

}  // namespace vt
