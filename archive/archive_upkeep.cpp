// The upkeep of the archive: the explicit erase of a stem's entries and the integrity check.
#include "archive/archive.h"
#include "archive/lower_case.h"

namespace vt::archive {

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
    q.bind(1, lowerCase(stem)).run();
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
