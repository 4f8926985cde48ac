// The JSON export, apart from the other formats.
#include <memory>

#include "archive/export_file.h"
#include "archive/export_writers.h"
#include "archive/json_text.h"

namespace vt::archive {

namespace {

// The nesting (objects, arrays, commas) and the literals true, false and null are written here,
// and only the strings and numbers go through the JSON library (json_text.h): its output for a
// whole tree is exactly these pieces joined.
class TestLine {
 public:
  explicit TestLine(std::string& out) : out_(out), leaves_(out) {}

  // The columns of a row from `first` on, as an object: a test's rows leave out the entry (and
  // the foods their day), which the nesting gives. `more`: the object goes on with other keys.
  void object(TableId table, const Row& row, size_t first, bool more = false) {
    const std::vector<Column>& columns = exportTables()[table].columns;
    out_ += '{';
    for (size_t c = first; c < columns.size(); ++c) {
      if (c > first) out_ += ',';
      key(columns[c].name);
      cell(row[c], columns[c].type);
    }
    if (!more) out_ += '}';
  }
  void rows(TableId table, const std::vector<Row>& rows, size_t first = 1) {
    out_ += '[';
    for (size_t r = 0; r < rows.size(); ++r) {
      if (r > 0) out_ += ',';
      object(table, rows[r], first);
    }
    out_ += ']';
  }
  // `"name":`, the comma before it the caller's.
  void key(const std::string& name) {
    leaves_.string(name);
    out_ += ':';
  }
  void number(int64_t value) { leaves_.number(value); }
  void cell(const Cell& cell, CellType type) {
    if (const auto* i = std::get_if<int64_t>(&cell)) {
      if (type == CellType::kFlag) {
        out_ += *i != 0 ? "true" : "false";
      } else {
        leaves_.number(*i);
      }
    } else if (const auto* d = std::get_if<double>(&cell)) {
      leaves_.number(*d);
    } else if (const auto* s = std::get_if<std::string>(&cell)) {
      leaves_.string(*s);
    } else {
      out_ += "null";
    }
  }

 private:
  std::string& out_;
  JsonText leaves_;
};

std::string jsonTest(const TestRows& test) {
  std::string text;
  TestLine line(text);
  line.object(kTestsTable, test.tables[kTestsTable].at(0), 0, true);
  const auto table = [&](const char* name, TableId id) {
    text += ',';
    line.key(name);
    line.rows(id, test.tables[id]);
  };
  table("answers", kAnswersTable);
  table("findings", kFindingsTable);
  table("supplements", kSupplementsTable);
  text += ',';
  line.key("days");
  text += '[';
  const std::vector<Row>& foods = test.tables[kFoodsTable];
  size_t next = 0;
  for (int64_t day = 1; day <= test.dayCount; ++day) {
    if (day > 1) text += ',';
    text += '{';
    line.key("day");
    line.number(day);
    text += ',';
    line.key("foods");
    text += '[';
    for (bool firstFood = true; next < foods.size() && std::get<int64_t>(foods[next][1]) == day;
         ++next, firstFood = false) {
      if (!firstFood) text += ',';
      line.object(kFoodsTable, foods[next], 2);
    }
    text += "]}";
  }
  text += ']';
  table("intake", kIntakeTable);
  text += '}';
  return text;
}

// One test a line, so that a reader of the file by eye, or a diff, sees the tests apart.
class JsonWriter : public ExportWriter {
 public:
  JsonWriter(const std::string& path, const std::string& shown) : out_(path, shown, false) {
    out_.append("[");
  }
  void add(const TestRows& test) override {
    out_.append(first_ ? "\n" : ",\n");
    first_ = false;
    out_.append(jsonTest(test));
  }
  void finish() override {
    out_.append(first_ ? "]\n" : "\n]\n");
    out_.finish();
  }

 private:
  OutFile out_;
  bool first_ = true;
};

}  // namespace

std::unique_ptr<ExportWriter> jsonWriter(const std::string& temporary, const std::string& shown) {
  return std::make_unique<JsonWriter>(temporary, shown);
}

}  // namespace vt::archive
