// The SQLite export: one table per table, typed, with primary and foreign keys.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "archive/database.h"
#include "archive/export_file.h"
#include "archive/export_writers.h"

namespace vt::archive {

namespace {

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
  // The switch has no default, so that a compiler can warn of a cell type left out; this return is
  // for a value outside the enum.
  return "";
}

// The tests table is keyed by its entry alone; every other table refers to it.
std::string createSql(const Table& table) {
  const bool ownKey = table.key.size() == 1;
  std::string sql = "CREATE TABLE " + quotedName(table.name) + " (\n";
  for (size_t i = 0; i < table.columns.size(); ++i) {
    const Column& c = table.columns[i];
    sql += "  " + quotedName(c.name) + " " + sqlType(c.type);
    // An INTEGER PRIMARY KEY column is SQLite's rowid itself, so the tests need no separate key
    // index.
    if (ownKey && i == 0) sql += " PRIMARY KEY";
    if (!c.nullable) sql += " NOT NULL";
    if (c.type == CellType::kFlag) sql += " CHECK (" + quotedName(c.name) + " IN (0, 1))";
    if (!ownKey && i == 0)
      sql += " REFERENCES " + quotedName(exportTables()[kTestsTable].name) + " (" +
             quotedName(exportTables()[kTestsTable].columns[0].name) + ")";
    sql += ",\n";
  }
  if (ownKey) {
    // No key clause follows, so the last column's comma and line break go.
    sql.erase(sql.size() - 2);
    return sql + "\n)";
  }
  // The key clause follows the last column's comma. Without a rowid the rows are stored in the
  // key's own order, with no second index for it.
  return sql + "  PRIMARY KEY (" + joinedNames(table.key) + ")\n) WITHOUT ROWID";
}

// Findings, with three columns, give VALUES (?1, ?2, ?3). No columns are named, so a row's cells
// must stand in the order of the table's columns.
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
      db_->exec("PRAGMA synchronous = OFF");
      // One transaction holds the tables and all rows until finish() commits it; otherwise each
      // insert would be a transaction of its own.
      db_->exec("BEGIN");
      for (const Table& t : exportTables()) {
        db_->exec(createSql(t).c_str());
        // Prepared after its table is created, as SQLite looks the table up when it prepares.
        // inserts_[t] belongs to table t.
        inserts_.push_back(std::make_unique<Statement>(*db_, insertSql(t).c_str()));
      }
    });
  }
  void add(const TestRows& test) override {
    writing([&] {
      for (size_t t = 0; t < kTableCount; ++t)
        for (const Row& row : test.tables[t]) {
          Statement& insert = *inserts_[t];
          for (size_t c = 0; c < row.size(); ++c) bind(insert, static_cast<int>(c + 1), row[c]);
          insert.run();
        }
    });
  }
  void finish() override {
    writing([&] {
      db_->exec("COMMIT");
      // The statements go before the connection they were prepared on.
      inserts_.clear();
      db_.reset();
    });
    // With synchronous off SQLite has synced nothing, so the closed file is opened once more just
    // for fsync.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
      // Kept before close, which may change errno.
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
      // Only the text after the first colon and space is kept: "a: b: c" gives "b: c", and a text
      // without one stays whole.
      const std::string what = e.what();
      const size_t colon = what.find(": ");
      throw ExportError("cannot write " + shown_ + ": " +
                        (colon == std::string::npos ? what : what.substr(colon + 2)));
    }
  }

  std::string path_, shown_;
  std::unique_ptr<Database> db_;
  // Declared after db_, so destroyed before it when the writer is dropped without finish().
  std::vector<std::unique_ptr<Statement>> inserts_;
};

}  // namespace

std::unique_ptr<ExportWriter> sqliteWriter(const std::string& temporary, const std::string& shown) {
  return std::make_unique<SqliteWriter>(temporary, shown);
}

}  // namespace vt::archive
