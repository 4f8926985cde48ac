/*
 * Turns the rows of tests into CSV, JSON or SQLite behind one interface. Constructing a writer
 * opens its output and writes what precedes the first test, add() takes one test at a time, and
 * finish() completes the output and forces it to disk; without it the output is incomplete. CSV
 * and JSON send text through a buffered file, while SQLite binds cells to prepared inserts within
 * one transaction. The descriptions from exportTables() drive all three formats, and cells are
 * matched to columns by position. Write failures are reported as ExportError under the shown path,
 * not the temporary one.
 */
#include "archive/export_writers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "archive/database.h"

namespace vt::archive {

namespace {

std::string reasonOf(int err) {
  return err == ENOSPC ? "the disk is full" : std::strerror(err);
}

// A file written through a buffer, made durable at the end.
class OutFile {
 public:
  // `create`: a new file (mode 0600); else an existing one, emptied. `shown`: its name in
  // messages.
  OutFile(const std::string& path, std::string shown, bool create) : shown_(std::move(shown)) {
    // O_EXCL makes creation fail if the name is taken. Without `create` the file must be there
    // already, and O_TRUNC empties it.
    const int flags = O_WRONLY | O_CLOEXEC | (create ? O_CREAT | O_EXCL : O_TRUNC);
    fd_ = ::open(path.c_str(), flags, 0600);
    if (fd_ < 0) fail(errno);
  }
  // Closes without flushing, so text still in the buffer is dropped unless finish() has run.
  ~OutFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;

  void append(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kChunk) flush();
  }
  void finish() {
    flush();
    if (::fsync(fd_) != 0) fail(errno);
    const int rc = ::close(fd_);
    // Cleared before the result is checked: fail() throws, and the destructor must not close the
    // same descriptor again.
    fd_ = -1;
    if (rc != 0) fail(errno);
  }

 private:
  // 1 << 20 is 1,048,576 bytes. The buffer may grow past it by the last text appended, since the
  // size is checked afterwards.
  static constexpr size_t kChunk = 1 << 20;
  void flush() {
    size_t done = 0;
    // write() may take fewer bytes than offered, so the loop goes on from where it stopped; a call
    // interrupted by a signal is simply repeated.
    while (done < buffer_.size()) {
      const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fail(errno);
      done += static_cast<size_t>(n);
    }
    buffer_.clear();
  }
  [[noreturn]] void fail(int err) const {
    throw ExportError("cannot write " + shown_ + ": " + reasonOf(err));
  }

  std::string shown_;
  int fd_ = -1;
  std::string buffer_;
};

// A null cell and an empty text both become an empty field, and a flag stays 0 or 1.
std::string csvCell(const Cell& cell) {
  if (const auto* i = std::get_if<int64_t>(&cell)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&cell)) return numberText(*d);
  if (const auto* s = std::get_if<std::string>(&cell)) return csvField(*s);
  return "";
}

// The fields must be quoted already; here they are just joined, so 7 and "Doe, Pat" give 7,"Doe,
// Pat" and a CR LF.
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
      // The files are made in table order, so files_[t] belongs to table t here and in add().
      files_.push_back(
          std::make_unique<OutFile>(folder + "/" + names[t], shown + "/" + names[t], true));
      std::vector<std::string> header;
      for (const Column& c : exportTables()[t].columns) header.push_back(csvField(c.name));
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
    for (auto& f : files_) f->finish();
  }

 private:
  std::vector<std::unique_ptr<OutFile>> files_;
};

using Json = nlohmann::ordered_json;

Json jsonCell(const Cell& cell, CellType type) {
  if (const auto* i = std::get_if<int64_t>(&cell)) {
    // Flags are held as integers like any count; the column's type alone makes them true or false
    // in JSON.
    if (type == CellType::kFlag) return *i != 0;
    return *i;
  }
  if (const auto* d = std::get_if<double>(&cell)) return *d;
  if (const auto* s = std::get_if<std::string>(&cell)) return *s;
  return nullptr;
}

// The columns of a row from `first` on, as an object: a test's rows leave out the entry (and the
// foods their day), which the nesting gives.
Json jsonObject(TableId table, const Row& row, size_t first) {
  // The row needs a cell for each column. The ordered JSON type keeps the keys in column order.
  const std::vector<Column>& columns = exportTables()[table].columns;
  Json object = Json::object();
  for (size_t c = first; c < columns.size(); ++c)
    object[columns[c].name] = jsonCell(row[c], columns[c].type);
  return object;
}

Json jsonRows(TableId table, const std::vector<Row>& rows, size_t first = 1) {
  Json array = Json::array();
  for (const Row& row : rows) array.push_back(jsonObject(table, row, first));
  return array;
}

Json jsonTest(const TestRows& test) {
  // at(0) throws when the test has no row in the tests table. It starts from column 0 because the
  // entry is given here and left out of the nested rows.
  Json object = jsonObject(kTestsTable, test.tables[kTestsTable].at(0), 0);
  object["answers"] = jsonRows(kAnswersTable, test.tables[kAnswersTable]);
  object["findings"] = jsonRows(kFindingsTable, test.tables[kFindingsTable]);
  object["supplements"] = jsonRows(kSupplementsTable, test.tables[kSupplementsTable]);
  Json days = Json::array();
  const std::vector<Row>& foods = test.tables[kFoodsTable];
  // One index walks the foods across all days, so the rows must be sorted by day, starting at 1.
  // With foods on days 1, 1 and 3 and a dayCount of 3, the days get two foods, none and one; a day
  // without foods still appears, with an empty array.
  size_t next = 0;
  for (int64_t day = 1; day <= test.dayCount; ++day) {
    Json dayFoods = Json::array();
    for (; next < foods.size() && std::get<int64_t>(foods[next][1]) == day; ++next)
      dayFoods.push_back(jsonObject(kFoodsTable, foods[next], 2));
    days.push_back(Json{{"day", day}, {"foods", std::move(dayFoods)}});
  }
  object["days"] = std::move(days);
  object["intake"] = jsonRows(kIntakeTable, test.tables[kIntakeTable]);
  return object;
}

// One test a line, so that a reader of the file by eye, or a diff, sees the tests apart.
class JsonWriter : public ExportWriter {
 public:
  // The temporary file exists by now, so it is opened and emptied, not created.
  JsonWriter(const std::string& path, const std::string& shown) : out_(path, shown, false) {
    out_.append("[");
  }
  void add(const TestRows& test) override {
    out_.append(first_ ? "\n" : ",\n");
    first_ = false;
    // An indent of -1 keeps the test on one line, and invalid UTF-8 is replaced where the default
    // would throw.
    out_.append(jsonTest(test).dump(-1, ' ', false, Json::error_handler_t::replace));
  }
  void finish() override {
    // With no tests the file is "[]" and a line end; otherwise the closing bracket gets its own
    // line.
    out_.append(first_ ? "]\n" : "\n]\n");
    out_.finish();
  }

 private:
  OutFile out_;
  bool first_ = true;
};

// A quote inside the name is not doubled, so names must hold none.
std::string quotedName(const std::string& name) {
  return "\"" + name + "\"";
}

std::string joinedNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + quotedName(n);
  return out;
}

const char* sqlType(CellType type) {
  switch (type) {
    case CellType::kInteger:
    case CellType::kFlag:
      return "INTEGER";
    case CellType::kReal:
      return "REAL";
    case CellType::kText:
      return "TEXT";
  }
  return "";
}

// The tests table is keyed by its entry alone; every other table refers to it.
std::string createSql(const Table& table) {
  const bool ownKey = table.key.size() == 1;
  std::string sql = "CREATE TABLE " + quotedName(table.name) + " (\n";
  for (size_t i = 0; i < table.columns.size(); ++i) {
    const Column& c = table.columns[i];
    sql += "  " + quotedName(c.name) + " " + sqlType(c.type);
    if (ownKey && i == 0) sql += " PRIMARY KEY";
    if (!c.nullable) sql += " NOT NULL";
    // SQL lets a CHECK pass on NULL, so a nullable flag can still be left empty.
    if (c.type == CellType::kFlag) sql += " CHECK (" + quotedName(c.name) + " IN (0, 1))";
    if (!ownKey && i == 0)
      sql += " REFERENCES " + quotedName(exportTables()[kTestsTable].name) + " (" +
             quotedName(exportTables()[kTestsTable].columns[0].name) + ")";
    sql += ",\n";
  }
  if (ownKey) {
    // Drops the comma and line end after the last column, as no key clause follows.
    sql.erase(sql.size() - 2);
    return sql + "\n)";
  }
  // WITHOUT ROWID stores the rows in the primary key's own tree, with no second index for a key of
  // several columns.
  return sql + "  PRIMARY KEY (" + joinedNames(table.key) + ")\n) WITHOUT ROWID";
}

// Three columns give VALUES (?1, ?2, ?3). No columns are named, so cells must come in the order of
// the table's columns.
std::string insertSql(const Table& table) {
  std::string sql = "INSERT INTO " + quotedName(table.name) + " VALUES (";
  for (size_t i = 1; i <= table.columns.size(); ++i)
    sql += (i > 1 ? ", ?" : "?") + std::to_string(i);
  return sql + ")";
}

class SqliteWriter : public ExportWriter {
 public:
  SqliteWriter(std::string path, std::string shown)
      : path_(std::move(path)), shown_(std::move(shown)) {
    writing([&] {
      db_ = std::make_unique<Database>(path_);
      // The database is a temporary until it is renamed into place: a failure throws it away
      // whole, so it needs no journal, and it is made durable once at the end.
      db_->exec("PRAGMA journal_mode = OFF");
      // Both settings precede BEGIN because SQLite does not change them inside a transaction.
      db_->exec("PRAGMA synchronous = OFF");
      db_->exec("BEGIN");
      for (const Table& t : exportTables()) {
        db_->exec(createSql(t).c_str());
        // An insert can be prepared only once its table exists, hence the pairing in one loop.
        inserts_.push_back(std::make_unique<Statement>(*db_, insertSql(t).c_str()));
      }
    });
  }
  void add(const TestRows& test) override {
    writing([&] {
      for (size_t t = 0; t < kTableCount; ++t)
        for (const Row& row : test.tables[t]) {
          Statement& insert = *inserts_[t];
          // SQLite numbers parameters from 1, the row its cells from 0.
          for (size_t c = 0; c < row.size(); ++c) bind(insert, static_cast<int>(c + 1), row[c]);
          insert.run();
        }
    });
  }
  void finish() override {
    writing([&] {
      db_->exec("COMMIT");
      // The statements go before the connection they were prepared on, and the file is synced only
      // after SQLite has closed it.
      inserts_.clear();
      db_.reset();
    });
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
      // Saved first, since close() may change errno.
      const int err = errno;
      if (fd >= 0) ::close(fd);
      throw ExportError("cannot write " + shown_ + ": " + reasonOf(err));
    }
    ::close(fd);
  }

 private:
  static void bind(Statement& q, int i, const Cell& cell) {
    if (const auto* n = std::get_if<int64_t>(&cell)) {
      q.bind(i, *n);
    } else if (const auto* d = std::get_if<double>(&cell)) {
      q.bind(i, *d);
    } else if (const auto* s = std::get_if<std::string>(&cell)) {
      q.bind(i, std::string_view(*s));
    } else {
      q.bind(i, std::nullopt);
    }
  }
  // The database layer speaks of the archive; here the failing file is the export's.
  template <typename F>
  void writing(F&& f) {
    try {
      f();
    } catch (const ArchiveError& e) {
      const std::string what = e.what();
      // Keeps what follows the first ": ", so "archive: disk error" is reported as "disk error"
      // after the shown path.
      const size_t colon = what.find(": ");
      throw ExportError("cannot write " + shown_ + ": " +
                        (colon == std::string::npos ? what : what.substr(colon + 2)));
    }
  }

  std::string path_, shown_;
  // Declared before the statements so that it is destroyed after them, also when the constructor
  // throws.
  std::unique_ptr<Database> db_;
  std::vector<std::unique_ptr<Statement>> inserts_;
};

}  // namespace

std::unique_ptr<ExportWriter> csvWriter(const std::string& temporary, const std::string& shown) {
  return std::make_unique<CsvWriter>(temporary, shown);
}

std::unique_ptr<ExportWriter> jsonWriter(const std::string& temporary, const std::string& shown) {
  return std::make_unique<JsonWriter>(temporary, shown);
}

std::unique_ptr<ExportWriter> sqliteWriter(const std::string& temporary, const std::string& shown) {
  return std::make_unique<SqliteWriter>(temporary, shown);
}

// Export folders are recognized by these names too, so renaming a table makes folders of earlier
// exports fail that check.
std::vector<std::string> csvFileNames() {
  std::vector<std::string> names;
  for (const Table& t : exportTables()) names.push_back(t.name + ".csv");
  return names;
}

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    // A quote is written twice: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace vt::archive
