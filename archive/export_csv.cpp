// The CSV export: one file per table, RFC 4180.
#include <memory>

#include "archive/export_file.h"
#include "archive/export_writers.h"

namespace vt::archive {

namespace {

// A flag comes out as 1 or 0, since only the cell's own type is looked at, not the column's. An
// empty cell and an empty text both give an empty field.
std::string csvCell(const Cell& cell) {
  if (const auto* i = std::get_if<int64_t>(&cell)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&cell)) return numberText(*d);
  if (const auto* s = std::get_if<std::string>(&cell)) return csvField(*s);
  return "";
}

void appendCsvLine(OutFile& out, const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i];
  }
  line += "\r\n";
  out.append(line);
}

class CsvWriter : public ExportWriter {
 public:
  CsvWriter(const std::string& folder, const std::string& shown) {
    const std::vector<std::string> names = csvFileNames();
    for (size_t t = 0; t < kTableCount; ++t) {
      // Pushed in table order, so that files_[t] is the file of table t, here and in add().
      files_.push_back(
          std::make_unique<OutFile>(folder + "/" + names[t], shown + "/" + names[t], true));
      std::vector<std::string> header;
      for (const Column& c : exportTables()[t].columns) header.push_back(csvField(c.name));
      // Written at once, so that a table without rows still has its header line in its file.
      appendCsvLine(*files_[t], header);
    }
  }
  void add(const TestRows& test) override {
    for (size_t t = 0; t < kTableCount; ++t)
      for (const Row& row : test.tables[t]) {
        std::vector<std::string> fields;
        for (const Cell& cell : row) fields.push_back(csvCell(cell));
        appendCsvLine(*files_[t], fields);
      }
  }
  void finish() override {
    // A failure here leaves the later files unfinished: their destructors close them without
    // writing what is still buffered.
    for (auto& f : files_) f->finish();
  }

 private:
  std::vector<std::unique_ptr<OutFile>> files_;
};

}  // namespace

std::unique_ptr<ExportWriter> csvWriter(const std::string& temporary, const std::string& shown) {
  return std::make_unique<CsvWriter>(temporary, shown);
}

std::vector<std::string> csvFileNames() {
  std::vector<std::string> names;
  for (const Table& t : exportTables()) names.push_back(t.name + ".csv");
  return names;
}

// A field is quoted only when it holds a comma, a quote or a line break, and quotes within are
// doubled: 5" tall becomes "5"" tall".
std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace vt::archive
