// A thin layer over SQLite for the archive: one connection, prepared statements with typed
// binds and columns, transactions, and every failure as an ArchiveError with a readable reason.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vt::archive {

// A failure of the archive (disk full, locked, damaged, ...). `damaged` says that the database
// file is not a sound database, so it should be set aside and built again.
class ArchiveError : public std::runtime_error {
 public:
  ArchiveError(const std::string& what, bool damaged = false)
      : std::runtime_error(what), damaged_(damaged) {}
  bool damaged() const { return damaged_; }

 private:
  bool damaged_;
};

class Statement;

class Database {
 public:
  // Opens (creating when missing) the database file with mode 0600. Throws ArchiveError.
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs statements that return no rows.
  void exec(const char* sql);
  int64_t lastInsertId() const { return sqlite3_last_insert_rowid(db_); }
  sqlite3* handle() { return db_; }
  // Throws the ArchiveError for an SQLite result code that is not a success.
  void check(int rc, const char* doing) const;

 private:
  friend class Statement;
  // Each text is compiled once a connection: a statement that ends is reset and kept for the
  // next use of its text, one for each use at the same time.
  sqlite3_stmt* take(const char* sql);
  void give(sqlite3_stmt* stmt);
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, std::vector<sqlite3_stmt*>> idle_;
};

class Statement {
 public:
  Statement(Database& db, const char* sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int i, int64_t v);
  Statement& bind(int i, double v);
  Statement& bind(int i, std::string_view text);
  Statement& bind(int i, std::nullopt_t);
  Statement& bindOptional(int i, const std::optional<double>& v);
  Statement& bindBlob(int i, std::string_view bytes);
  // The same without a copy: the bytes must stay as they are until the statement has run (run()
  // or reset()). For the many rows of an entry, whose texts the record holds anyway.
  Statement& bindKept(int i, std::string_view text);
  Statement& bindKeptBlob(int i, std::string_view bytes);
  // Steps once: true while a row is there.
  bool step();
  // Steps a statement that returns no rows, then resets it for the next binds.
  void run();
  void reset();

  bool isNull(int col) const;
  int64_t integer(int col) const;
  double real(int col) const;
  std::optional<double> optionalReal(int col) const;
  std::string text(int col) const;
  std::string blob(int col) const;

 private:
  Database& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// A transaction that rolls back unless committed; inside another one it is a savepoint of it.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  void commit();

 private:
  Database& db_;
  bool nested_;
  bool done_ = false;
};

// The archive's writes go through a file layer that honours the fault plan of the automation
// settings (VANTIRO_FAULT): the N-th write of kind `write` that the archive makes to its files
// fails once, a full disk (61) as SQLITE_FULL, any other number as a write error. Counted apart
// from the writes of the driver and the programs. Returns the VFS name to open with (nullptr when
// no write fault is planned).
const char* faultVfs();

}  // namespace vt::archive
