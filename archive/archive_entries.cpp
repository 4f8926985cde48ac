// The reading of entries: the lists, one entry, its files and its results.
#include "archive/archive.h"
#include "archive/entry_lookup.h"
#include "archive/lower_case.h"

namespace vt::archive {

namespace {

// summaryOf reads these columns by position, so their order here, in the two queries that spell
// them out by hand, and in summaryOf must change together.
constexpr const char* kSummaryColumns = "id, id_number, stem, taken, name, choice, finished";

// The statement must already stand on a row. first is the index of the id column, and the other
// six follow it without a gap, so a query may put columns of its own before them.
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

// Steps the statement to its end, so its parameters must be bound before the call. No rows give an
// empty list.
std::vector<EntrySummary> summaries(Statement& q) {
  std::vector<EntrySummary> out;
  while (q.step()) out.push_back(summaryOf(q));
  return out;
}

}  // namespace

// stemKey is compared as it stands, so the caller must pass it already lowered. When several
// entries share stem and fingerprint, the latest taken wins, and the higher id among equal dates.
std::optional<int64_t> entryWithFingerprint(Database& db, const std::string& stemKey,
                                            const std::string& fingerprint) {
  Statement q(db,
              "SELECT id FROM entry WHERE stem_key = ?1 AND fingerprint = ?2 "
              "ORDER BY taken DESC, id DESC LIMIT 1");
  q.bind(1, stemKey).bind(2, fingerprint);
  if (!q.step()) return std::nullopt;
  return q.integer(0);
}

std::vector<EntrySummary> Archive::list() {
  Statement q(
      *db_, (std::string("SELECT ") + kSummaryColumns + " FROM entry ORDER BY taken DESC, id DESC")
                .c_str());
  return summaries(q);
}

// The inner join keeps just the entries that a vantdata_test row points to. An entry whose note
// was deleted drops out here but still shows in list().
std::vector<EntrySummary> Archive::storedTests() {
  Statement q(*db_,
              "SELECT e.id, e.id_number, e.stem, e.taken, e.name, e.choice, e.finished "
              "FROM vantdata_test v JOIN entry e ON e.id = v.entry_id "
              "ORDER BY e.taken DESC, e.id DESC");
  return summaries(q);
}

// The id is padded to 20 digits because the key is compared as text: on one date, unpadded "9"
// would sort above "10", while padded it sorts below. The outer SELECT then orders the chosen rows
// newest first.
std::vector<EntrySummary> Archive::archivedNumbers() {
  // max() over the whole ordering key picks each number's newest row, whose columns come with it.
  Statement q(*db_,
              "SELECT id, id_number, stem, taken, name, choice, finished FROM ("
              "SELECT id, id_number, stem, taken, name, choice, finished, "
              "max(taken || printf('%020d', id)) FROM entry GROUP BY stem_key) "
              "ORDER BY taken DESC, id DESC");
  return summaries(q);
}

// Oldest first, the reverse of list(). This is the order that comparisonLines and comparisonChart
// expect, as they take the last element for the newest test.
std::vector<EntrySummary> Archive::entriesOf(const std::string& stem) {
  Statement q(*db_, (std::string("SELECT ") + kSummaryColumns +
                     " FROM entry WHERE stem_key = ?1 ORDER BY taken, id")
                        .c_str());
  // insert stores stem_key through the same lowerCase, so a stem matches whatever case the caller
  // has it in.
  q.bind(1, lowerCase(stem));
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
  q.bind(1, lowerCase(stem));
  if (!q.step()) return std::nullopt;
  return summaryOf(q);
}

// Finds the id by the lowered stem and the set's fingerprint, then loads the summary through
// entry(). No match gives nullopt.
std::optional<EntrySummary> Archive::entryWithFiles(const std::string& stem,
                                                    const std::string& fingerprint) {
  std::optional<int64_t> id = entryWithFingerprint(*db_, lowerCase(stem), fingerprint);
  return id ? entry(*id) : std::nullopt;
}

// Scratch files come back among the test's own, told apart by the flag in the third column.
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
  // An unknown id leaves the summary at its defaults.
  if (std::optional<EntrySummary> e = entry(id)) r.summary = *e;
  {
    Statement q(*db_, "SELECT report_source, allowance_set FROM entry WHERE id = ?1");
    q.bind(1, id);
    if (q.step()) r.allowanceSet = allowanceSetNamed(q.text(1));
    // insert writes NULL here when a test has no report source. A source with no lines therefore
    // gives an empty list, while NULL leaves reportLines unset, and comparisonLines treats the two
    // differently.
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
    // Ordered for the same reason: percentOf and comparisonChart use the index in this list as the
    // component's index in the catalogue.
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

}  // namespace vt::archive
