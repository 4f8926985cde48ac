// The three formats of the export, each a writer that takes the tests one by one: CSV (one file
// per table, RFC 4180), JSON (one array of tests, each holding its rows) and SQLite (one table per
// table, typed, with primary and foreign keys). A writer writes into a temporary place that the
// export renames at the end; numbers are written the same way every time, so the same archive
// gives the same bytes.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "archive/export_tables.h"

namespace vt::archive {

// A failure of the export itself: the place it writes to, the disk. `exists`: the path is there
// already and was not to be replaced.
class ExportError : public std::runtime_error {
 public:
  explicit ExportError(const std::string& what, bool exists = false)
      : std::runtime_error(what), exists_(exists) {}
  bool exists() const { return exists_; }

 private:
  bool exists_;
};

class ExportWriter {
 public:
  virtual ~ExportWriter() = default;
  // Adds the rows of one test, in the order of the entries.
  virtual void add(const TestRows& test) = 0;
  // Writes what is left and makes it durable. Throws ExportError.
  virtual void finish() = 0;
};

// Each writes into `temporary`, which exists and is empty; its failures name `shown`, the path
// the export goes to.
// tests.csv, answers.csv, ... in the folder.
std::unique_ptr<ExportWriter> csvWriter(const std::string& temporary, const std::string& shown);
// The JSON array of tests in the file.
std::unique_ptr<ExportWriter> jsonWriter(const std::string& temporary, const std::string& shown);
// The tables in a new SQLite database in the file.
std::unique_ptr<ExportWriter> sqliteWriter(const std::string& temporary, const std::string& shown);

// The names of the files a CSV export holds ("tests.csv", ...), in table order.
std::vector<std::string> csvFileNames();

// One CSV field: quoted when it holds a comma, a quote, a CR or an LF, its quotes doubled.
std::string csvField(std::string_view text);

}  // namespace vt::archive
