// The opening of the archive: the file set aside when it is damaged, and the schema brought up to
// date step by step.
#include "archive/archive.h"

#include <ctime>
#include <filesystem>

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

}  // namespace vt::archive
