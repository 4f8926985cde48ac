#include "archive/export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "catalog/nutrients.h"

namespace fs = std::filesystem;

namespace vt::archive {

namespace {

// Which entries: ?1 the number (NULL for every number), ?2 the first date (NULL for all).
constexpr const char* kSelected =
    "(?1 IS NULL OR id_number = ?1 COLLATE NOCASE) AND (?2 IS NULL OR taken >= ?2)";

std::string selectedEntries(const std::string& columns, const std::string& table,
                            const std::string& order) {
  return "SELECT " + columns + " FROM " + table +
         " WHERE entry_id IN (SELECT id FROM entry WHERE " + kSelected + ") ORDER BY entry_id, " +
         order;
}

void bindSelection(Statement& q, const ExportRequest& request) {
  if (request.idNumber) {
    q.bind(1, std::string_view(*request.idNumber));
  } else {
    q.bind(1, std::nullopt);
  }
  if (request.since) {
    q.bind(2, std::string_view(*request.since));
  } else {
    q.bind(2, std::nullopt);
  }
}

// The rows of one table for the selected entries, ordered by entry and read in step with the
// entries: each entry takes the rows of its id as they come.
class RowsByEntry {
 public:
  RowsByEntry(Database& db, const std::string& sql, const ExportRequest& request)
      : q_(db, sql.c_str()) {
    bindSelection(q_, request);
    more_ = q_.step();
  }
  template <typename F>
  void take(int64_t entry, F&& f) {
    while (more_ && q_.integer(0) < entry) more_ = q_.step();
    for (; more_ && q_.integer(0) == entry; more_ = q_.step()) f(q_);
  }

 private:
  Statement q_;
  bool more_ = false;
};

// An amount the archive keeps in single precision, or none.
std::optional<double> storedAmount(const Statement& q, int col) {
  if (q.isNull(col)) return std::nullopt;
  return fromSingle(q.real(col));
}

Cell cellOf(const std::optional<double>& v) {
  return v ? Cell(*v) : Cell();
}

// The archive read as one snapshot, so that a test recorded meanwhile is wholly in or wholly out.
class ReadSnapshot {
 public:
  explicit ReadSnapshot(Database& db) : db_(db) { db_.exec("BEGIN"); }
  ~ReadSnapshot() { sqlite3_exec(db_.handle(), "COMMIT", nullptr, nullptr, nullptr); }
  ReadSnapshot(const ReadSnapshot&) = delete;
  ReadSnapshot& operator=(const ReadSnapshot&) = delete;

 private:
  Database& db_;
};

// Reads the selected entries in the order of their ids and hands each one's rows to `writer`.
void readTests(Database& db, const ExportRequest& request, ExportWriter& writer,
               ExportResult& result) {
  ReadSnapshot snapshot(db);
  Statement tests(db, (std::string("SELECT id, id_number, name, sex, birth_date, taken, choice, "
                                   "finished, allowance_set, stem FROM entry WHERE ") +
                       kSelected + " ORDER BY id")
                          .c_str());
  bindSelection(tests, request);
  RowsByEntry answers(db, selectedEntries("entry_id, position, text, value", "answer", "position"),
                      request);
  RowsByEntry findings(db, selectedEntries("entry_id, line, text", "report_line", "line"), request);
  RowsByEntry supplements(db, selectedEntries("entry_id, line, amount", "supplement", "line"),
                          request);
  RowsByEntry intake(
      db, selectedEntries("entry_id, component, mean, allowance", "intake", "component"), request);
  // Only the intake files: the day count G and each day's E and F.
  Statement files(db,
                  "SELECT name, bytes FROM entry_file WHERE entry_id = ?1 AND from_scratch = 0 "
                  "AND upper(substr(name, length(?2) + 1, 1)) IN ('E', 'F', 'G')");

  while (tests.step()) {
    const int64_t id = tests.integer(0);
    const std::string stem = tests.text(9);
    TestRows rows;
    rows.tables[kTestsTable].push_back(
        rowOf(id, utf8Text(tests.text(1)), utf8Text(tests.text(2)), utf8Text(tests.text(3)),
              utf8Text(tests.text(4)), utf8Text(tests.text(5)), utf8Text(tests.text(6)),
              int64_t{tests.integer(7) != 0 ? 1 : 0}, utf8Text(tests.text(8))));
    answers.take(id, [&](const Statement& q) {
      rows.tables[kAnswersTable].push_back(rowOf(id, q.integer(1), utf8Text(q.text(2)), q.real(3)));
    });
    findings.take(id, [&](const Statement& q) {
      rows.tables[kFindingsTable].push_back(rowOf(id, q.integer(1), utf8Text(q.text(2))));
    });
    supplements.take(id, [&](const Statement& q) {
      const NutrientName n = supplementName(static_cast<int>(q.integer(1)));
      rows.tables[kSupplementsTable].push_back(
          rowOf(id, q.integer(1), n.nutrient, n.unit, cellOf(storedAmount(q, 2))));
    });

    std::vector<StoredFile> kept;
    files.bind(1, id).bind(2, std::string_view(stem));
    while (files.step()) kept.push_back({files.text(0), files.blob(1), false});
    files.reset();
    EntryFoods foods = entryFoods(id, stem, kept);
    if (!foods.fault.empty())
      result.notes.push_back("entry " + std::to_string(id) + ": " + foods.fault +
                             "; its foods are left out");
    rows.tables[kFoodsTable] = std::move(foods.rows);
    rows.dayCount = foods.dayCount;

    intake.take(id, [&](const Statement& q) {
      const int component = static_cast<int>(q.integer(1));
      if (component < 1 || component > catalog::kComponents) return;
      const NutrientName n = componentName(component - 1);
      const double mean = fromSingle(q.real(2));
      const std::optional<double> allowance = storedAmount(q, 3);
      rows.tables[kIntakeTable].push_back(rowOf(id, int64_t{component}, n.nutrient, n.unit, mean,
                                                cellOf(allowance), percentOf(mean, allowance)));
    });
    writer.add(rows);
    ++result.tests;
  }
}

// Whether a folder holds nothing but files of an earlier CSV export.
bool isCsvExport(const fs::path& folder) {
  const std::vector<std::string> names = csvFileNames();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (!e.is_regular_file() ||
        std::find(names.begin(), names.end(), e.path().filename().string()) == names.end())
      return false;
  return !ec;
}

void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Where the export goes: a temporary beside the path (a folder for CSV, else a file; owner-only),
// renamed onto the path at the end. Until then the path stays as it was; a failure removes the
// temporary.
class Target {
 public:
  Target(const std::string& path, bool folder, bool force) : folder_(folder) {
    path_ = fs::absolute(path).lexically_normal();
    if (path_.filename().empty()) path_ = path_.parent_path();
    const fs::path parent = path_.parent_path();
    std::error_code ec;
    if (!fs::is_directory(parent, ec)) throw ExportError("there is no folder " + parent.string());
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0) {
      if (!force) throw ExportError(path_.string() + " exists already", true);
      if (folder && !(S_ISDIR(st.st_mode) && isCsvExport(path_)))
        throw ExportError(path_.string() +
                          " is not a folder of an earlier export; it is not replaced");
      if (!folder && !S_ISREG(st.st_mode))
        throw ExportError(path_.string() + " is not a file; it is not replaced");
      replace_ = true;
    }
    std::string name = (parent / ("." + path_.filename().string() + ".XXXXXX")).string();
    if (folder) {
      if (!::mkdtemp(name.data())) fail(errno);
    } else {
      const int fd = ::mkstemp(name.data());
      if (fd < 0) fail(errno);
      ::close(fd);
    }
    temp_ = name;
  }
  ~Target() {
    if (committed_ || temp_.empty()) return;
    std::error_code ec;
    fs::remove_all(temp_, ec);
    fs::remove(temp_ + "-journal", ec);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  const std::string& temporary() const { return temp_; }
  const fs::path& path() const { return path_; }

  void commit() {
    if (folder_) syncFolder(temp_);
    if (!replace_) {
      // Refused, not replaced, when something came to the path meanwhile.
      if (::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, path_.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST) throw ExportError(path_.string() + " exists already", true);
        if (errno != EINVAL && errno != ENOSYS) fail(errno);
        std::error_code ec;
        if (fs::exists(path_, ec)) throw ExportError(path_.string() + " exists already", true);
        if (::rename(temp_.c_str(), path_.c_str()) != 0) fail(errno);
      }
    } else if (folder_) {
      // The two folders change places at once; the temporary then holds the earlier export.
      if (::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno != EINVAL && errno != ENOSYS) fail(errno);
        const std::string aside = temp_ + ".old";
        if (::rename(path_.c_str(), aside.c_str()) != 0) fail(errno);
        if (::rename(temp_.c_str(), path_.c_str()) != 0) fail(errno);
        std::error_code ec;
        fs::remove_all(aside, ec);
      }
      std::error_code ec;
      fs::remove_all(temp_, ec);
    } else if (::rename(temp_.c_str(), path_.c_str()) != 0) {
      fail(errno);
    }
    committed_ = true;
    syncFolder(path_.parent_path());
  }

 private:
  [[noreturn]] void fail(int err) const {
    throw ExportError("cannot write " + path_.string() + ": " +
                      (err == ENOSPC ? "the disk is full" : std::strerror(err)));
  }

  fs::path path_;
  bool folder_;
  bool replace_ = false;
  std::string temp_;
  bool committed_ = false;
};

}  // namespace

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
