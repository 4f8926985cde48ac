// The recording of entries: a test's rows, and the tests of VANTDATA recorded or noted as seen
// so that a start looks again only at the tests whose files changed.
#include <map>

#include "archive/archive.h"
#include "archive/entry_lookup.h"
#include "archive/lower_case.h"
#include "catalog/nutrients.h"
#include "common/number_form.h"

namespace vt::archive {

// insert opens no transaction of its own, so this one holds the entry and its dependent rows
// together. No note is made in vantdata_test; recordSeen does that.
int64_t Archive::record(const TestRecord& test) {
  Transaction t(*db_);
  const int64_t id = insert(test);
  t.commit();
  return id;
}

// Writes the entry row first, because the rows of the other tables carry its id. The caller must
// hold a transaction, or a failure halfway could leave an entry with part of its files.
int64_t Archive::insert(const TestRecord& test) {
  Statement entry(*db_,
                  "INSERT INTO entry (id_number, stem, stem_key, name, sex, birth_date, taken, "
                  "choice, finished, report_source, fingerprint, allowance_set) "
                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
  entry.bind(1, test.idNumber).bind(2, test.stem).bind(3, lowerCase(test.stem)).bind(4, test.name);
  entry.bind(5, test.sex).bind(6, test.birthDate).bind(7, test.taken).bind(8, test.choice);
  entry.bind(9, int64_t{test.finished ? 1 : 0});
  // NULL marks a test without a report, and results() relies on it to leave reportLines unset.
  if (test.reportSource.empty()) {
    entry.bind(10, std::nullopt);
  } else {
    entry.bind(10, test.reportSource);
  }
  entry.bind(11, test.fingerprint);
  entry.bind(12, std::string(allowanceSetValue(test.allowanceSet)));
  entry.run();
  // Read before the next INSERT, which may change the last id.
  const int64_t id = db_->lastInsertId();

  Statement file(*db_,
                 "INSERT INTO entry_file (entry_id, name, from_scratch, size, fingerprint, bytes) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  // True when the test brings one fingerprint for each file, matched by index. Otherwise each
  // file's fingerprint is worked out in the loop.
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
  // Position 0 is passed over and unanswered positions get no row, so the stored positions can
  // have gaps: answers at 1 and 3 give rows 1 and 3.
  for (size_t k = 1; k < test.answers.size(); ++k) {
    if (!test.answers[k]) continue;
    answer.bind(1, id).bind(2, static_cast<int64_t>(k)).bindKept(3, *test.answers[k]);
    // The number is stored beside the text so that queries can add up or compare answers: the text
    // "4" has the value 4.0.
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
  // A missing amount still gets its row, with NULL, because results() rebuilds the list from the
  // order of the rows. An absent list writes no rows at all.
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
    // The index also picks the name from the catalogue, so intake must not be longer than
    // kComponentTexts and must follow its order. Components are stored from 1.
    for (size_t c = 0; c < test.intake->size(); ++c) {
      const IntakeRow& row = (*test.intake)[c];
      std::string name(catalog::kComponentTexts[c].name);
      // Takes off leading blanks only. For a name of nothing but blanks the search gives npos, and
      // erase then empties it.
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

// A note from vantdata_test held in memory. The last three numbers are compared with the folder to
// tell whether a test's files must be read again.
struct SeenTest {
  int64_t entryId, newestChange, totalSize, fileCount;
};

// The entry must exist before its note. A newer note for the same lowered stem takes the place of
// the old one, so storedTests shows the test once, with its latest entry.
void noteSeen(Database& db, const FolderTest& test, int64_t entryId) {
  Statement q(db,
              "INSERT OR REPLACE INTO vantdata_test "
              "(stem_key, entry_id, newest_change, total_size, file_count) "
              "VALUES (?1, ?2, ?3, ?4, ?5)");
  q.bind(1, lowerCase(test.stem)).bind(2, entryId).bind(3, test.newestChange);
  q.bind(4, test.totalSize).bind(5, static_cast<int64_t>(test.files.size())).run();
}

}  // namespace

// seen must describe the same files that test was read from. Were it newer, the next
// recordVantdata would find its numbers unchanged and pass over files that no entry holds.
int64_t Archive::recordSeen(const TestRecord& test, const FolderTest& seen) {
  Transaction t(*db_);
  const int64_t id = insert(test);
  noteSeen(*db_, seen, id);
  t.commit();
  return id;
}

// Changes the flag alone; the files and results stay as recorded. An unknown id matches no row and
// nothing happens.
void Archive::markFinished(int64_t id) {
  Transaction t(*db_);
  Statement(*db_, "UPDATE entry SET finished = 1 WHERE id = ?1").bind(1, id).run();
  t.commit();
}

// forget and recordSeen open transactions of their own inside this one, which spans both the
// removal and the new entry. Callers must go on with the returned id.
int64_t Archive::replaceSeen(int64_t id, const TestRecord& test, const FolderTest& seen) {
  Transaction t(*db_);
  forget(id);
  const int64_t added = recordSeen(test, seen);
  t.commit();
  return added;
}

// The entry's rows and its note in vantdata_test go with it (ON DELETE CASCADE).
void Archive::forget(int64_t id) {
  Transaction t(*db_);
  Statement(*db_, "DELETE FROM entry WHERE id = ?1").bind(1, id).run();
  t.commit();
}

// Each test found in the folder takes its note out of seen, so what is left at the end are notes
// of tests no longer there. The result counts new entries, not the tests whose notes were renewed.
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
    const std::string key = lowerCase(test.stem);
    auto it = seen.find(key);
    if (it != seen.end()) {
      // Copied because the erase on the next line ends the life of what the iterator points to.
      const SeenTest s = it->second;
      seen.erase(it);
      // With all three numbers equal, the files are not opened and the note stays as it is.
      if (s.newestChange == test.newestChange && s.totalSize == test.totalSize &&
          s.fileCount == static_cast<int64_t>(test.files.size()))
        continue;
    }
    // The numbers differ or there was no note, so now the bytes decide. Files rewritten with the
    // same bytes match an entry below: the note is renewed and added stays as it was.
    const std::string fingerprint = fingerprintOf(readFiles(vantdata_, test.files));
    // One transaction for each test, so those already recorded stay if a later one fails.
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

// Brings one stem's note in line with the folder: no files removes it, a given id is noted, and
// without an id the stem's newest entry is. With files but neither id nor entry, nothing is
// written. No bytes are compared, so the caller must know that the files belong to that entry; the
// next recordVantdata will pass over them.
void Archive::noteVantdata(const std::string& stem, std::optional<int64_t> entryId) {
  const FolderTest test = testInFolder(vantdata_, stem);
  Transaction t(*db_);
  if (test.files.empty()) {
    Statement q(*db_, "DELETE FROM vantdata_test WHERE stem_key = ?1");
    q.bind(1, lowerCase(stem)).run();
  } else if (entryId) {
    noteSeen(*db_, test, *entryId);
  } else if (std::optional<EntrySummary> newest = newestOf(stem)) {
    noteSeen(*db_, test, newest->id);
  }
  t.commit();
}

}  // namespace vt::archive
