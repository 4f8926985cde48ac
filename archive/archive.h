// The archive of every test: an SQLite database vantiro.db in the installation directory that
// keeps each test that ended through the driver, and each test found in VANTDATA, as one entry
// (the person, the date taken, the choice, the test's files byte for byte, and what the format
// modules read from them). Entries are only added; nothing changes or removes one but an explicit
// erase. The driver calls it; no program of the suite knows it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archive/database.h"
#include "archive/test_files.h"

namespace vt::archive {

inline constexpr const char* kDatabaseName = "vantiro.db";
// The version of the schema in PRAGMA user_version; older databases are brought up to it.
inline constexpr int kSchemaVersion = 3;

// One line of a list of entries.
struct EntrySummary {
  int64_t id = 0;
  std::string idNumber, stem, taken, name, choice;
  bool finished = true;
};

// An entry as the comparison of a person's tests uses it.
struct EntryResults {
  EntrySummary summary;
  AllowanceSet allowanceSet = AllowanceSet::k1989;  // the allowances its intake was set beside
  std::optional<std::vector<std::string>> reportLines;
  std::vector<std::optional<float>> supplements;  // 25, empty when none were kept
  std::vector<IntakeRow> intake;                  // 26, empty when there was no food intake
};

// What the verification of the archive found: the faults, one line each (none when sound).
struct CheckReport {
  std::vector<std::string> faults;
  int entries = 0;
};

class Archive {
 public:
  // Opens the archive of an installation, creating it on first use and bringing an older schema
  // up to date. A file that is not a sound database is set aside as vantiro.db.damaged-DATE (-N
  // when that exists) and a new one made; `notice` then says so. With repair false a damaged
  // file is reported (ArchiveError) and left as it is. Throws ArchiveError.
  static std::unique_ptr<Archive> open(const std::string& installDir, std::string* notice,
                                       bool repair = true);

  // Adds an entry; returns its id.
  int64_t record(const TestRecord& test);
  // Adds the entry of a test of VANTDATA and notes its files as `seen` (as they were when the
  // test was read), in one transaction; returns its id.
  int64_t recordSeen(const TestRecord& test, const FolderTest& seen);
  // For an entry recorded (recordSeen) before its test ended: marks it finished; replaces it by
  // the test as its files now stand, in one transaction, returning the new id; or removes it.
  void markFinished(int64_t id);
  int64_t replaceSeen(int64_t id, const TestRecord& test, const FolderTest& seen);
  void forget(int64_t id);

  // Records every test of VANTDATA that the archive does not hold as it is now: a test whose
  // files are unchanged since they were last seen costs a directory entry; one whose files
  // changed is read and compared with the newest entry of its number. Returns how many entries
  // it added.
  int recordVantdata();
  // Notes the files of a stem in VANTDATA as accounted for by an entry (the given one, else the
  // newest of the stem), as they are now, without recording them: after a test was recorded,
  // after a review wrote its saved report again, after an entry's files were put back.
  void noteVantdata(const std::string& stem, std::optional<int64_t> entryId = std::nullopt);

  // All entries, newest first (date taken, then the order they were recorded).
  std::vector<EntrySummary> list();
  // The newest entry of each test now in VANTDATA, newest first.
  std::vector<EntrySummary> storedTests();
  // The newest entry of each number the archive holds, newest first.
  std::vector<EntrySummary> archivedNumbers();
  // The entries of one stem, oldest first.
  std::vector<EntrySummary> entriesOf(const std::string& stem);
  std::optional<EntrySummary> entry(int64_t id);
  std::optional<EntrySummary> newestOf(const std::string& stem);
  // The newest entry of the stem whose files have this fingerprint (fingerprintOf).
  std::optional<EntrySummary> entryWithFiles(const std::string& stem,
                                             const std::string& fingerprint);
  std::vector<StoredFile> files(int64_t id);
  EntryResults results(int64_t id);

  // The explicit erase: removes every entry of the stem with all it keeps, for good. SQLite's
  // secure_delete overwrites what is deleted, and the write-ahead log is emptied into the
  // database afterwards, so that no page of the database files still holds them. Returns how
  // many entries it removed.
  int eraseHistory(const std::string& stem);

  // Integrity check of the database and of every entry's files.
  CheckReport check();

  Database& database() { return *db_; }
  const std::string& vantdataDir() const { return vantdata_; }

  // Brings a database up to `version` (tests open older versions with it).
  static void migrate(Database& db, int version = kSchemaVersion);

 private:
  Archive(std::unique_ptr<Database> db, std::string installDir);
  // The rows of an entry, inside the caller's transaction.
  int64_t insert(const TestRecord& test);
  std::unique_ptr<Database> db_;
  std::string installDir_;
  std::string vantdata_;
};

}  // namespace vt::archive
