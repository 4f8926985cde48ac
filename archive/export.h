// The export of stored tests for study and for other programs: the entries of the archive (all,
// those of one number, those taken since a date) with their answers, findings, daily supplement
// recommendations, the foods of their intake with the nutrients of each food line, and their
// mean daily intake beside the allowances, as CSV files in a folder, one JSON file, or a new
// SQLite database. The export is written under a temporary name beside its path and renamed onto
// it at the end, owner-only (it holds health data); the same archive gives the same bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"
#include "archive/export_writers.h"

namespace vt::archive {

enum class ExportFormat { kCsv, kJson, kSqlite };

// The format named "csv", "json" or "sqlite"; none for any other name.
std::optional<ExportFormat> exportFormatNamed(std::string_view name);
std::string_view exportFormatName(ExportFormat format);

struct ExportRequest {
  ExportFormat format = ExportFormat::kCsv;
  std::string path;                     // a new folder for CSV, a new file otherwise
  std::optional<std::string> idNumber;  // only the entries of this number (any letter case)
  std::optional<std::string> since;     // only the entries taken on or after this yyyy-mm-dd
  bool force = false;                   // an earlier export at the path is replaced
};

struct ExportResult {
  std::string path;  // absolute
  int tests = 0;
  // One line for each entry whose foods could not be counted; its other rows are there.
  std::vector<std::string> notes;
};

// True for a date yyyy-mm-dd.
bool isIsoDate(std::string_view text);

// Writes the export. An existing path is refused (ExportError with exists()) unless `force`, and
// even then only an earlier export's kind of thing: a file, or a folder holding nothing but the
// CSV files. Throws ExportError, or ArchiveError when the archive cannot be read; the path is
// then as it was, and no temporary is left.
ExportResult exportTests(Archive& archive, const ExportRequest& request);

}  // namespace vt::archive
