/*
 * Keeps one SQLite connection and lends out its compiled statements: a Statement borrows one by
 * its SQL text and hands it back when it ends, so it must end before its Database. Result codes
 * pass through one check that turns failures into ArchiveError. Transactions nest by turning into
 * savepoints when one is already open. When a write fault is planned, the connection is opened
 * through a VFS that counts each write and passes the rest on to the default VFS.
 */
#include "archive/database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/dos_error.h"
#include "common/dos_fs.h"

namespace vt::archive {

namespace {

// Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff
// is 11, SQLITE_CORRUPT.
bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// --- the fault layer: a VFS that wraps the default one and counts the writes ---

FaultPlan& archiveFaults() {
  // Built at the first use and kept for the process, so the count runs on across connections and
  // files.
  static FaultPlan plan(std::getenv("VANTIRO_FAULT") ? std::getenv("VANTIRO_FAULT") : "");
  return plan;
}

// `base` must stay the first member: SQLite only knows a pointer to it, and realOf() casts that
// pointer back to the whole struct.
struct FaultFile {
  sqlite3_file base;
  sqlite3_file* real;  // lies right behind this struct
};

// Looking up a VFS starts SQLite, so configureOnce() has to run before the first call.
sqlite3_vfs* realVfs() {
  static sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  return vfs;
}

sqlite3_file* realOf(sqlite3_file* f) {
  return reinterpret_cast<FaultFile*>(f)->real;
}

int faultClose(sqlite3_file* f) {
  return realOf(f)->pMethods->xClose(realOf(f));
}
int faultRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
  return realOf(f)->pMethods->xRead(realOf(f), buf, n, off);
}
// Counts before writing, so a planned failure leaves the file untouched. The DosError is turned
// into a result code here because an exception must not pass through SQLite's C code.
int faultWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
  try {
    archiveFaults().count(FaultPlan::kWrite, "vantiro.db");
  } catch (const DosError& e) {
    return e.number() == kErrDiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
  }
  return realOf(f)->pMethods->xWrite(realOf(f), buf, n, off);
}
int faultTruncate(sqlite3_file* f, sqlite3_int64 size) {
  return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int faultSync(sqlite3_file* f, int flags) {
  return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int faultFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int faultLock(sqlite3_file* f, int level) {
  return realOf(f)->pMethods->xLock(realOf(f), level);
}
int faultUnlock(sqlite3_file* f, int level) {
  return realOf(f)->pMethods->xUnlock(realOf(f), level);
}
int faultCheckReservedLock(sqlite3_file* f, int* out) {
  return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int faultFileControl(sqlite3_file* f, int op, void* arg) {
  return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int faultSectorSize(sqlite3_file* f) {
  return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int faultDeviceCharacteristics(sqlite3_file* f) {
  return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}
int faultShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return realOf(f)->pMethods->xShmMap(realOf(f), page, size, extend, out);
}
int faultShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void faultShmBarrier(sqlite3_file* f) {
  realOf(f)->pMethods->xShmBarrier(realOf(f));
}
int faultShmUnmap(sqlite3_file* f, int deleteFlag) {
  return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag);
}

// Version 2 covers the shared-memory methods but not the two memory-mapping ones, so SQLite does
// not call the null entries at the end. Raising the version would need them filled in.
const sqlite3_io_methods kFaultMethods = {
    2,
    faultClose,
    faultRead,
    faultWrite,
    faultTruncate,
    faultSync,
    faultFileSize,
    faultLock,
    faultUnlock,
    faultCheckReservedLock,
    faultFileControl,
    faultSectorSize,
    faultDeviceCharacteristics,
    faultShmMap,
    faultShmLock,
    faultShmBarrier,
    faultShmUnmap,
    nullptr,
    nullptr,
};

// SQLite allocates szOsFile bytes for `f`, enough for this struct and the real file behind it. It
// calls xClose whenever pMethods is set, even after a failed open, so the wrapper sets its own
// just when the real file has some.
int faultOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  FaultFile* file = reinterpret_cast<FaultFile*>(f);
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  int rc = realVfs()->xOpen(realVfs(), name, file->real, flags, outFlags);
  file->base.pMethods = file->real->pMethods ? &kFaultMethods : nullptr;
  return rc;
}

// The suite runs one thread, so SQLite needs none of its mutexes, and no one reads its memory
// statistics: without both, each allocation and each step of a statement locks nothing. Set
// before SQLite starts (the first open, or the first look-up of a VFS).
void configureOnce() {
  // SINGLETHREAD removes the locking for the whole process, so SQLite must not be used from a
  // second thread while this stands.
  static const bool configured = [] {
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
  }();
  (void)configured;
}

}  // namespace

// The variable is looked at once; changing it later in the process has no effect.
const char* faultVfs() {
  static const bool planned = [] {
    const char* plan = std::getenv("VANTIRO_FAULT");
    return plan && std::strstr(plan, "write:") != nullptr;
  }();
  if (!planned) return nullptr;
  static sqlite3_vfs vfs;
  static const bool registered = [] {
    // Copying the default VFS leaves deleting, access checks and the like going straight to it;
    // only opening is replaced.
    vfs = *realVfs();
    vfs.zName = "vantiro-faults";
    vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + realVfs()->szOsFile;
    vfs.xOpen = faultOpen;
    vfs.pNext = nullptr;
    // The 0 keeps this from becoming the default VFS.
    return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  }();
  return registered ? vfs.zName : nullptr;
}

// The mode given to open() counts only for a new file, so fchmod sets it on an existing one too.
// The descriptor is closed before SQLite opens the file, because closing one drops the process's
// POSIX locks on that file.
Database::Database(const std::string& path) {
  configureOnce();
  // Created owner-only before SQLite opens it; its journal files take the same mode.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw ArchiveError("cannot open " + path + ": " + std::strerror(errno));
  ::fchmod(fd, 0600);
  ::close(fd);
  int rc =
      sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, faultVfs());
  if (rc != SQLITE_OK) {
    // A failed open usually still gives a handle, which holds the message and must be closed. The
    // text is copied first, and the close is done here because the destructor does not run when
    // the constructor throws.
    std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw ArchiveError("cannot open the archive: " + why, isDamage(rc));
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);
}

Database::~Database() {
  for (auto& [sql, stmts] : idle_)
    for (sqlite3_stmt* stmt : stmts) sqlite3_finalize(stmt);
  sqlite3_close_v2(db_);
}

// Taking the statement out of the pool means that a second use of the same text in the meantime
// compiles its own.
sqlite3_stmt* Database::take(const char* sql) {
  auto it = idle_.find(sql);
  if (it != idle_.end() && !it->second.empty()) {
    sqlite3_stmt* stmt = it->second.back();
    it->second.pop_back();
    return stmt;
  }
  sqlite3_stmt* stmt = nullptr;
  check(sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr), "be read");
  return stmt;
}

// The result of the reset is ignored: it only repeats the error of the last step, which step() has
// already thrown.
void Database::give(sqlite3_stmt* stmt) {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  idle_[sqlite3_sql(stmt)].push_back(stmt);
}

// `doing` completes the sentence, as in "the archive could not be written: the disk is full".
void Database::check(int rc, const char* doing) const {
  if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
  const int primary = rc & 0xff;
  std::string why;
  if (primary == SQLITE_FULL) {
    why = "the disk is full";
  } else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
    why = "it is locked by another program";
  } else if (isDamage(rc)) {
    why = "the database is damaged";
  } else {
    why = sqlite3_errstr(rc);
  }
  throw ArchiveError(std::string("the archive could not ") + doing + ": " + why, isDamage(rc));
}

void Database::exec(const char* sql) {
  check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), "be written");
}

Statement::Statement(Database& db, const char* sql) : db_(db), stmt_(db.take(sql)) {}

Statement::~Statement() {
  db_.give(stmt_);
}

// Parameters count from 1, while the columns read below count from 0.
Statement& Statement::bind(int i, int64_t v) {
  db_.check(sqlite3_bind_int64(stmt_, i, v), "be written");
  return *this;
}
Statement& Statement::bind(int i, double v) {
  db_.check(sqlite3_bind_double(stmt_, i, v), "be written");
  return *this;
}
Statement& Statement::bind(int i, std::string_view text) {
  db_.check(
      sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
      "be written");
  return *this;
}
Statement& Statement::bind(int i, std::nullopt_t) {
  db_.check(sqlite3_bind_null(stmt_, i), "be written");
  return *this;
}
Statement& Statement::bindOptional(int i, const std::optional<double>& v) {
  return v ? bind(i, *v) : bind(i, std::nullopt);
}
Statement& Statement::bindBlob(int i, std::string_view bytes) {
  db_.check(sqlite3_bind_blob64(stmt_, i, bytes.data(), bytes.size(), SQLITE_TRANSIENT),
            "be written");
  return *this;
}

Statement& Statement::bindKept(int i, std::string_view text) {
  db_.check(sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_STATIC),
            "be written");
  return *this;
}
Statement& Statement::bindKeptBlob(int i, std::string_view bytes) {
  db_.check(sqlite3_bind_blob64(stmt_, i, bytes.data(), bytes.size(), SQLITE_STATIC), "be written");
  return *this;
}

// The reset comes before the throw, so a failed statement does not stay active; `rc` already holds
// the reason. For an error check() throws, so the last return is not reached.
bool Statement::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  sqlite3_reset(stmt_);
  db_.check(rc, sqlite3_stmt_readonly(stmt_) ? "be read" : "be written");
  return false;
}

void Statement::run() {
  step();
  reset();
}

// Cleared parameters read as NULL, so a value left unbound for the next row is not taken from the
// last one, and no pointer from bindKept() stays behind.
void Statement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

bool Statement::isNull(int col) const {
  return sqlite3_column_type(stmt_, col) == SQLITE_NULL;
}
int64_t Statement::integer(int col) const {
  return sqlite3_column_int64(stmt_, col);
}
double Statement::real(int col) const {
  return sqlite3_column_double(stmt_, col);
}
// NULL is asked for first, since real() would give 0.0 for it.
std::optional<double> Statement::optionalReal(int col) const {
  return isNull(col) ? std::nullopt : std::optional<double>(real(col));
}
// The text is fetched before its length, because the fetch may convert the value and change its
// byte count. NULL gives an empty string.
std::string Statement::text(int col) const {
  const unsigned char* t = sqlite3_column_text(stmt_, col);
  return t ? std::string(reinterpret_cast<const char*>(t),
                         static_cast<size_t>(sqlite3_column_bytes(stmt_, col)))
           : std::string();
}
std::string Statement::blob(int col) const {
  const void* b = sqlite3_column_blob(stmt_, col);
  return b ? std::string(static_cast<const char*>(b),
                         static_cast<size_t>(sqlite3_column_bytes(stmt_, col)))
           : std::string();
}

// Autocommit is off while a transaction is open. All savepoints share one name and SQLite picks
// the innermost, so nested transactions must end in reverse order.
Transaction::Transaction(Database& db)
    : db_(db), nested_(sqlite3_get_autocommit(db.handle()) == 0) {
  // The write lock is taken at the start, so that two drivers wait for each other rather than
  // fail halfway.
  db_.exec(nested_ ? "SAVEPOINT part" : "BEGIN IMMEDIATE");
}

// ROLLBACK TO undoes the changes but keeps the savepoint open, hence the RELEASE. It calls
// sqlite3_exec directly since a destructor must not throw.
Transaction::~Transaction() {
  if (done_) return;
  sqlite3_exec(db_.handle(), nested_ ? "ROLLBACK TO part; RELEASE part" : "ROLLBACK", nullptr,
               nullptr, nullptr);
}

// If the commit throws, `done_` stays false and the destructor rolls back.
void Transaction::commit() {
  db_.exec(nested_ ? "RELEASE part" : "COMMIT");
  done_ = true;
}

}  // namespace vt::archive
