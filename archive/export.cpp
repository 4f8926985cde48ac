// The export's entry: the formats by name, the checks of a request, and the steps of an export
// (its place, the reading of the entries, the writer of its format) in their order.
#include "archive/export.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "archive/export_read.h"
#include "archive/export_target.h"

namespace fs = std::filesystem;

namespace vt::archive {

std::optional<ExportFormat> exportFormatNamed(std::string_view name) {
  for (ExportFormat f : {ExportFormat::kCsv, ExportFormat::kJson, ExportFormat::kSqlite})
    if (name == exportFormatName(f)) return f;
  return std::nullopt;
}

std::string_view exportFormatName(ExportFormat format) {
  switch (format) {
    case ExportFormat::kCsv:
      return "csv";
    case ExportFormat::kJson:
      return "json";
    case ExportFormat::kSqlite:
      return "sqlite";
  }
  return "";
}

bool isIsoDate(std::string_view d) {
  if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (!std::isdigit(static_cast<unsigned char>(d[i]))) return false;
  const int month = (d[5] - '0') * 10 + (d[6] - '0');
  const int day = (d[8] - '0') * 10 + (d[9] - '0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

ExportResult exportTests(Archive& archive, const ExportRequest& request) {
  if (request.since && !isIsoDate(*request.since))
    throw ExportError("a date is written yyyy-mm-dd, not '" + *request.since + "'");
  // Files there would be taken for tests of their own at the next start.
  std::error_code ec;
  const fs::path data = fs::weakly_canonical(archive.vantdataDir(), ec);
  const fs::path place = fs::weakly_canonical(fs::absolute(request.path), ec);
  if (!data.empty() &&
      std::mismatch(data.begin(), data.end(), place.begin(), place.end()).first == data.end())
    throw ExportError("the export does not go into VANTDATA, where the tests are stored");
  const bool folder = request.format == ExportFormat::kCsv;
  Target target(request.path, folder, request.force);
  const std::string shown = target.path().string();
  std::unique_ptr<ExportWriter> writer;
  switch (request.format) {
    case ExportFormat::kCsv:
      writer = csvWriter(target.temporary(), shown);
      break;
    case ExportFormat::kJson:
      writer = jsonWriter(target.temporary(), shown);
      break;
    case ExportFormat::kSqlite:
      writer = sqliteWriter(target.temporary(), shown);
      break;
  }
  ExportResult result;
  result.path = target.path().string();
  readTests(archive.database(), request, *writer, result);
  writer->finish();
  writer.reset();
  target.commit();
  return result;
}

}  // namespace vt::archive
