#include "archive/archive.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>

#include "catalog/nutrients.h"
#include "common/number_form.h"
#include "common/run.h"

namespace fs = std::filesystem;

namespace vt::archive {

namespace {

// kMigrations[v] brings a database of version v to v + 1.
const char* const kMigrations[] = {
    // 1: the entries and what each keeps.
    R"sql(
CREATE TABLE entry (
  id            INTEGER PRIMARY KEY,
  id_number     TEXT NOT NULL,
  stem          TEXT NOT NULL,
  stem_key      TEXT NOT NULL,
  name          TEXT NOT NULL,
  sex           TEXT NOT NULL,
  birth_date    TEXT NOT NULL,
  taken         TEXT NOT NULL,
  choice        TEXT NOT NULL,
  finished      INTEGER NOT NULL,
  report_source TEXT,
  fingerprint   TEXT NOT NULL,
  recorded_at   TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now'))
);
-- The lists read their columns from the indexes alone.
CREATE INDEX entry_newest ON entry (taken DESC, id DESC, id_number, stem, name, choice, finished);
CREATE INDEX entry_of_stem ON entry (stem_key, taken DESC, id DESC);
CREATE TABLE entry_file (
  entry_id     INTEGER NOT NULL REFERENCES entry (id) ON DELETE CASCADE,
  name         TEXT NOT NULL,
  from_scratch INTEGER NOT NULL,
  size         INTEGER NOT NULL,
  fingerprint  TEXT NOT NULL,
  bytes        BLOB NOT NULL,
  PRIMARY KEY (entry_id, name)
);
CREATE TABLE answer (
  entry_id INTEGER NOT NULL REFERENCES entry (id) ON DELETE CASCADE,
  position INTEGER NOT NULL CHECK (position BETWEEN 1 AND 135),
  text     TEXT NOT NULL,
  value    REAL NOT NULL,
  PRIMARY KEY (entry_id, position)
) WITHOUT ROWID;
CREATE TABLE report_line (
  entry_id INTEGER NOT NULL REFERENCES entry (id) ON DELETE CASCADE,
  line     INTEGER NOT NULL,
  text     TEXT NOT NULL,
  PRIMARY KEY (entry_id, line)
) WITHOUT ROWID;
CREATE TABLE supplement (
  entry_id INTEGER NOT NULL REFERENCES entry (id) ON DELETE CASCADE,
  line     INTEGER NOT NULL CHECK (line BETWEEN 1 AND 25),
  amount   REAL,
  PRIMARY KEY (entry_id, line)
) WITHOUT ROWID;
CREATE TABLE intake (
  entry_id  INTEGER NOT NULL REFERENCES entry (id) ON DELETE CASCADE,
  component INTEGER NOT NULL CHECK (component BETWEEN 1 AND 26),
  name      TEXT NOT NULL,
  mean      REAL NOT NULL,
  allowance REAL,
  PRIMARY KEY (entry_id, component)
) WITHOUT ROWID;
)sql",
    // 2: what the archive last saw of each test in VANTDATA, so that a start looks again only
    // at the tests whose files changed.
    R"sql(
CREATE TABLE vantdata_test (
  stem_key      TEXT PRIMARY KEY,
  entry_id      INTEGER NOT NULL REFERENCES entry (id) ON DELETE CASCADE,
  newest_change INTEGER NOT NULL,
  total_size    INTEGER NOT NULL,
  file_count    INTEGER NOT NULL
);
)sql",
    // 3: which allowances a test was judged with: the suite's own (1989) or the Dietary
    // Reference Intakes (DRI). Entries made before knew only the suite's own.
    R"sql(
ALTER TABLE entry ADD COLUMN allowance_set TEXT NOT NULL DEFAULT '1989'
  CHECK (allowance_set IN ('1989', 'DRI'));
)sql",
};
static_assert(std::size(kMigrations) == kSchemaVersion);

constexpr const char* kSummaryColumns = "id, id_number, stem, taken, name, choice, finished";

EntrySummary summaryOf(const Statement& q, int first = 0) {
  EntrySummary e;
  e.id = q.integer(first);
  e.idNumber = q.text(first + 1);
  e.stem = q.text(first + 2);
  e.taken = q.text(first + 3);
  e.name = q.text(first + 4);
  e.choice = q.text(first + 5);
  e.finished = q.integer(first + 6) != 0;
  return e;
}

std::vector<EntrySummary> summaries(Statement& q) {
  std::vector<EntrySummary> out;
  while (q.step()) out.push_back(summaryOf(q));
  return out;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The programs' date (VANTIRO_DATE, else today) as yyyy-mm-dd.
std::string today() {
  if (std::optional<std::string> date = RunSettings::fromEnvironment().date) {
    const std::string iso = isoDate(*date);
    if (!iso.empty()) return iso;
  }
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

// A name beside the database that is free: vantiro.db.damaged-DATE, then -2, -3, ...
std::string setAsideName(const fs::path& db) {
  const std::string base = db.string() + ".damaged-" + today();
  std::error_code ec;
  if (!fs::exists(base, ec)) return base;
  for (int n = 2;; ++n) {
    std::string name = base + "-" + std::to_string(n);
    if (!fs::exists(name, ec)) return name;
  }
}

// Opens the database and reads its header and schema, so that a file that is not a database
// shows at once.
std::unique_ptr<Database> openAndProbe(const std::string& path) {
  auto db = std::make_unique<Database>(path);
  db->exec("PRAGMA foreign_keys = ON");
  Statement probe(*db, "SELECT count(*) FROM sqlite_master");
  probe.step();
  return db;
}

}  // namespace

Archive::Archive(std::unique_ptr<Database> db, std::string installDir)
    : db_(std::move(db)), installDir_(std::move(installDir)) {
  vantdata_ = existingEntry(installDir_, "VANTDATA");
}

void Archive::migrate(Database& db, int version) {
  Statement q(db, "PRAGMA user_version");
  q.step();
  int current = static_cast<int>(q.integer(0));
  q.reset();
  if (current > kSchemaVersion)
    throw ArchiveError("the archive was made by a newer version of the suite");
  for (; current < version; ++current) {
    Transaction t(db);
    db.exec(kMigrations[current]);
    db.exec(("PRAGMA user_version = " + std::to_string(current + 1)).c_str());
    t.commit();
  }
}

std::unique_ptr<Archive> Archive::open(const std::string& installDir, std::string* notice,
                                       bool repair) {
  const fs::path path = fs::path(installDir) / kDatabaseName;
  std::unique_ptr<Database> db;
  try {
    db = openAndProbe(path.string());
  } catch (const ArchiveError& e) {
    if (!e.damaged() || !repair) throw;
    db.reset();
    const std::string aside = setAsideName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) throw ArchiveError("the damaged archive could not be set aside: " + ec.message());
    // A journal beside a damaged file belongs to it.
    for (const char* end : {"-wal", "-shm"}) fs::rename(path.string() + end, aside + end, ec);
    if (notice)
      *notice = "Damaged archive kept as " + fs::path(aside).filename().string() +
                "; a new one was made.";
    db = openAndProbe(path.string());
  }
  db->exec("PRAGMA journal_mode = WAL");
  db->exec("PRAGMA synchronous = NORMAL");
  migrate(*db);
  return std::unique_ptr<Archive>(new Archive(std::move(db), installDir));
}

int64_t Archive::record(const TestRecord& test) {
  Transaction t(*db_);
  const int64_t id = insert(test);
  t.commit();
  return id;
}

int64_t Archive::insert(const TestRecord& test) {
  Statement entry(*db_,
                  "INSERT INTO entry (id_number, stem, stem_key, name, sex, birth_date, taken, "
                  "choice, finished, report_source, fingerprint, allowance_set) "
                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
  entry.bind(1, test.idNumber).bind(2, test.stem).bind(3, lower(test.stem)).bind(4, test.name);
  entry.bind(5, test.sex).bind(6, test.birthDate).bind(7, test.taken).bind(8, test.choice);
  entry.bind(9, int64_t{test.finished ? 1 : 0});
  if (test.reportSource.empty()) {
    entry.bind(10, std::nullopt);
  } else {
    entry.bind(10, test.reportSource);
  }
  entry.bind(11, test.fingerprint);
  entry.bind(12, std::string(allowanceSetValue(test.allowanceSet)));
  entry.run();
  const int64_t id = db_->lastInsertId();

  Statement file(*db_,
                 "INSERT INTO entry_file (entry_id, name, from_scratch, size, fingerprint, bytes) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  const bool taken = test.fileFingerprints.size() == test.files.size();
  for (size_t i = 0; i < test.files.size(); ++i) {
    const StoredFile& f = test.files[i];
    const std::string own = taken ? std::string() : fileFingerprint(f);
    file.bind(1, id).bindKept(2, f.name).bind(3, int64_t{f.fromScratch ? 1 : 0});
    file.bind(4, static_cast<int64_t>(f.bytes.size()));
    file.bindKept(5, taken ? test.fileFingerprints[i] : own);
    file.bindKeptBlob(6, f.bytes).run();
  }
  Statement answer(*db_,
                   "INSERT INTO answer (entry_id, position, text, value) VALUES (?1, ?2, ?3, ?4)");
  for (size_t k = 1; k < test.answers.size(); ++k) {
    if (!test.answers[k]) continue;
    answer.bind(1, id).bind(2, static_cast<int64_t>(k)).bindKept(3, *test.answers[k]);
    answer.bind(4, leadingNumber(*test.answers[k])).run();
  }
  if (test.reportLines) {
    Statement line(*db_, "INSERT INTO report_line (entry_id, line, text) VALUES (?1, ?2, ?3)");
    for (size_t i = 0; i < test.reportLines->size(); ++i)
      line.bind(1, id)
          .bind(2, static_cast<int64_t>(i + 1))
          .bindKept(3, (*test.reportLines)[i])
          .run();
  }
  if (test.supplements) {
    Statement s(*db_, "INSERT INTO supplement (entry_id, line, amount) VALUES (?1, ?2, ?3)");
    for (size_t i = 0; i < test.supplements->size(); ++i) {
      const std::optional<float>& a = (*test.supplements)[i];
      s.bind(1, id).bind(2, static_cast<int64_t>(i + 1));
      s.bindOptional(3, a ? std::optional<double>(*a) : std::nullopt).run();
    }
  }
  if (test.intake) {
    Statement in(*db_,
                 "INSERT INTO intake (entry_id, component, name, mean, allowance) "
                 "VALUES (?1, ?2, ?3, ?4, ?5)");
    for (size_t c = 0; c < test.intake->size(); ++c) {
      const IntakeRow& row = (*test.intake)[c];
      std::string name(catalog::kComponentTexts[c].name);
      name.erase(0, name.find_first_not_of(' '));
      in.bind(1, id).bind(2, static_cast<int64_t>(c + 1)).bindKept(3, name);
      in.bind(4, static_cast<double>(row.mean));
      in.bindOptional(5, row.allowance ? std::optional<double>(*row.allowance) : std::nullopt);
      in.run();
    }
  }
  return id;
}

namespace {

struct SeenTest {
  int64_t entryId, newestChange, totalSize, fileCount;
};

void noteSeen(Database& db, const FolderTest& test, int64_t entryId) {
  Statement q(db,
              "INSERT OR REPLACE INTO vantdata_test "
              "(stem_key, entry_id, newest_change, total_size, file_count) "
              "VALUES (?1, ?2, ?3, ?4, ?5)");
  q.bind(1, lower(test.stem)).bind(2, entryId).bind(3, test.newestChange);
  q.bind(4, test.totalSize).bind(5, static_cast<int64_t>(test.files.size())).run();
}

// The newest entry of the stem whose files are these, if any: a test put back from a backup or
// from the archive is not recorded a second time.
std::optional<int64_t> entryWithFingerprint(Database& db, const std::string& stemKey,
                                            const std::string& fingerprint) {
  Statement q(db,
              "SELECT id FROM entry WHERE stem_key = ?1 AND fingerprint = ?2 "
              "ORDER BY taken DESC, id DESC LIMIT 1");
  q.bind(1, stemKey).bind(2, fingerprint);
  if (!q.step()) return std::nullopt;
  return q.integer(0);
}

}  // namespace

int64_t Archive::recordSeen(const TestRecord& test, const FolderTest& seen) {
  Transaction t(*db_);
  const int64_t id = insert(test);
  noteSeen(*db_, seen, id);
  t.commit();
  return id;
}

int Archive::recordVantdata() {
  std::map<std::string, SeenTest> seen;
  {
    Statement q(*db_,
                "SELECT stem_key, entry_id, newest_change, total_size, file_count "
                "FROM vantdata_test");
    while (q.step()) seen[q.text(0)] = {q.integer(1), q.integer(2), q.integer(3), q.integer(4)};
  }
  int added = 0;
  std::vector<FolderTest> tests = testsInFolder(vantdata_);
  for (const FolderTest& test : tests) {
    const std::string key = lower(test.stem);
    auto it = seen.find(key);
    if (it != seen.end()) {
      const SeenTest s = it->second;
      seen.erase(it);
      if (s.newestChange == test.newestChange && s.totalSize == test.totalSize &&
          s.fileCount == static_cast<int64_t>(test.files.size()))
        continue;
    }
    const std::string fingerprint = fingerprintOf(readFiles(vantdata_, test.files));
    Transaction t(*db_);
    int64_t entryId = 0;
    if (std::optional<int64_t> same = entryWithFingerprint(*db_, key, fingerprint)) {
      entryId = *same;
    } else {
      entryId = insert(
          readTest(vantdata_, test, std::nullopt, "", installationAllowanceSet(installDir_)));
      ++added;
    }
    noteSeen(*db_, test, entryId);
    t.commit();
  }
  // Tests no longer in VANTDATA (erased after a backup, replaced by a retrieval) stay in the
  // archive; only the note that they were there goes.
  if (!seen.empty()) {
    Transaction t(*db_);
    Statement q(*db_, "DELETE FROM vantdata_test WHERE stem_key = ?1");
    for (const auto& [key, s] : seen) q.bind(1, key).run();
    t.commit();
  }
  return added;
}

void Archive::noteVantdata(const std::string& stem, std::optional<int64_t> entryId) {
  const FolderTest test = testInFolder(vantdata_, stem);
  Transaction t(*db_);
  if (test.files.empty()) {
    Statement q(*db_, "DELETE FROM vantdata_test WHERE stem_key = ?1");
    q.bind(1, lower(stem)).run();
  } else if (entryId) {
    noteSeen(*db_, test, *entryId);
  } else if (std::optional<EntrySummary> newest = newestOf(stem)) {
    noteSeen(*db_, test, newest->id);
  }
  t.commit();
}

std::vector<EntrySummary> Archive::list() {
  Statement q(
      *db_, (std::string("SELECT ") + kSummaryColumns + " FROM entry ORDER BY taken DESC, id DESC")
                .c_str());
  return summaries(q);
}

std::vector<EntrySummary> Archive::storedTests() {
  Statement q(*db_,
              "SELECT e.id, e.id_number, e.stem, e.taken, e.name, e.choice, e.finished "
              "FROM vantdata_test v JOIN entry e ON e.id = v.entry_id "
              "ORDER BY e.taken DESC, e.id DESC");
  return summaries(q);
}

std::vector<EntrySummary> Archive::archivedNumbers() {
  // max() over the whole ordering key picks each number's newest row, whose columns come with it.
  Statement q(*db_,
              "SELECT id, id_number, stem, taken, name, choice, finished FROM ("
              "SELECT id, id_number, stem, taken, name, choice, finished, "
              "max(taken || printf('%020d', id)) FROM entry GROUP BY stem_key) "
              "ORDER BY taken DESC, id DESC");
  return summaries(q);
}

std::vector<EntrySummary> Archive::entriesOf(const std::string& stem) {
  Statement q(*db_, (std::string("SELECT ") + kSummaryColumns +
                     " FROM entry WHERE stem_key = ?1 ORDER BY taken, id")
                        .c_str());
  q.bind(1, lower(stem));
  return summaries(q);
}

std::optional<EntrySummary> Archive::entry(int64_t id) {
  Statement q(*db_,
              (std::string("SELECT ") + kSummaryColumns + " FROM entry WHERE id = ?1").c_str());
  q.bind(1, id);
  if (!q.step()) return std::nullopt;
  return summaryOf(q);
}

std::optional<EntrySummary> Archive::newestOf(const std::string& stem) {
  Statement q(*db_, (std::string("SELECT ") + kSummaryColumns +
                     " FROM entry WHERE stem_key = ?1 ORDER BY taken DESC, id DESC LIMIT 1")
                        .c_str());
  q.bind(1, lower(stem));
  if (!q.step()) return std::nullopt;
  return summaryOf(q);
}

std::optional<EntrySummary> Archive::entryWithFiles(const std::string& stem,
                                                    const std::string& fingerprint) {
  std::optional<int64_t> id = entryWithFingerprint(*db_, lower(stem), fingerprint);
  return id ? entry(*id) : std::nullopt;
}

std::vector<StoredFile> Archive::files(int64_t id) {
  Statement q(*db_,
              "SELECT name, bytes, from_scratch FROM entry_file WHERE entry_id = ?1 ORDER BY name");
  q.bind(1, id);
  std::vector<StoredFile> out;
  while (q.step()) out.push_back({q.text(0), q.blob(1), q.integer(2) != 0});
  return out;
}

EntryResults Archive::results(int64_t id) {
  EntryResults r;
  if (std::optional<EntrySummary> e = entry(id)) r.summary = *e;
  {
    Statement q(*db_, "SELECT report_source, allowance_set FROM entry WHERE id = ?1");
    q.bind(1, id);
    if (q.step()) r.allowanceSet = allowanceSetNamed(q.text(1));
    if (!q.isNull(0)) {
      Statement lines(*db_, "SELECT text FROM report_line WHERE entry_id = ?1 ORDER BY line");
      lines.bind(1, id);
      std::vector<std::string> text;
      while (lines.step()) text.push_back(lines.text(0));
      r.reportLines = std::move(text);
    }
  }
  {
    Statement q(*db_, "SELECT amount FROM supplement WHERE entry_id = ?1 ORDER BY line");
    q.bind(1, id);
    while (q.step()) {
      std::optional<double> a = q.optionalReal(0);
      r.supplements.push_back(a ? std::optional<float>(static_cast<float>(*a)) : std::nullopt);
    }
  }
  {
    Statement q(*db_, "SELECT mean, allowance FROM intake WHERE entry_id = ?1 ORDER BY component");
    q.bind(1, id);
    while (q.step()) {
      std::optional<double> a = q.optionalReal(1);
      r.intake.push_back({static_cast<float>(q.real(0)),
                          a ? std::optional<float>(static_cast<float>(*a)) : std::nullopt});
    }
  }
  return r;
}

int Archive::eraseHistory(const std::string& stem) {
  // On for the erase alone, where the library is not built with it on anyway.
  Statement secure(*db_, "PRAGMA secure_delete");
  secure.step();
  const bool wasOn = secure.integer(0) != 0;
  secure.reset();
  db_->exec("PRAGMA secure_delete = ON");
  int removed = 0;
  {
    Transaction t(*db_);
    // What an entry keeps goes with it (ON DELETE CASCADE), the note of VANTDATA included.
    Statement q(*db_, "DELETE FROM entry WHERE stem_key = ?1");
    q.bind(1, lower(stem)).run();
    removed = sqlite3_changes(db_->handle());
    t.commit();
  }
  // The log still holds the pages as they were before the erase.
  db_->exec("PRAGMA wal_checkpoint(TRUNCATE)");
  if (!wasOn) db_->exec("PRAGMA secure_delete = OFF");
  return removed;
}

CheckReport Archive::check() {
  CheckReport report;
  {
    Statement q(*db_, "PRAGMA integrity_check");
    while (q.step())
      if (q.text(0) != "ok") report.faults.push_back("database: " + q.text(0));
  }
  {
    Statement q(*db_, "PRAGMA foreign_key_check");
    if (q.step()) report.faults.push_back("database: a row refers to a missing entry");
  }
  Statement entries(*db_, "SELECT id, fingerprint FROM entry ORDER BY id");
  Statement files(*db_,
                  "SELECT name, from_scratch, size, fingerprint, bytes FROM entry_file "
                  "WHERE entry_id = ?1");
  while (entries.step()) {
    ++report.entries;
    const int64_t id = entries.integer(0);
    std::vector<StoredFile> kept;
    files.bind(1, id);
    while (files.step()) {
      StoredFile f{files.text(0), files.blob(4), files.integer(1) != 0};
      if (static_cast<int64_t>(f.bytes.size()) != files.integer(2) ||
          fileFingerprint(f) != files.text(3))
        report.faults.push_back("entry " + std::to_string(id) + ": file " + f.name +
                                " is not whole");
      kept.push_back(std::move(f));
    }
    files.reset();
    if (fingerprintOf(kept) != entries.text(1))
      report.faults.push_back("entry " + std::to_string(id) + ": its files are not all there");
  }
  return report;
}

}  // namespace vt::archive
