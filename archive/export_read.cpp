// The reading of the export: the selected entries of the archive, read as one snapshot, each
// handed with its rows of every table to the format's writer.
#include "archive/export_read.h"

#include <optional>
#include <string>
#include <vector>

#include "catalog/nutrients.h"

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

}  // namespace

// Reads the selected entries in the order of their ids and hands each one's rows to `writer`.
void readTests(Database& db, const ExportRequest& request, ExportWriter& writer,
               ExportResult& result) {
  ReadSnapshot snapshot(db);
  std::string sql =
      "SELECT id, id_number, name, sex, birth_date, taken, choice, finished, allowance_set, stem "
      "FROM entry WHERE ";
  sql += kSelected;
  sql += " ORDER BY id";
  Statement tests(db, sql.c_str());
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

}  // namespace vt::archive
