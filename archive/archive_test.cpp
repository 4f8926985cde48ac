#include "archive/archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace vt::archive {
namespace {

struct ArchiveTest : ::testing::Test {
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("archive-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "VANTDATA");
    fs::create_directories(root / "TEMPSTOR");
  }
  void TearDown() override { fs::remove_all(root); }
  void put(const std::string& rel, const std::vector<std::string>& lines) {
    std::ofstream out(root / rel, std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
  }
  // A symptom test stopped after the first program: A1 to D1 and CH.
  void putFirstPart(const std::string& stem, const std::string& name, const std::string& date) {
    std::vector<std::string> a1(50, "N");
    a1[0] = name;
    a1[1] = stem.substr(0, 8) + stem.substr(9);
    a1[2] = "F";
    a1[3] = "4";
    a1[4] = "12";
    a1[5] = "1950";
    put("VANTDATA/" + stem + "A1", a1);
    put("VANTDATA/" + stem + "B1", std::vector<std::string>(50, " 1 "));
    put("VANTDATA/" + stem + "C1", std::vector<std::string>(50, " 2 "));
    put("VANTDATA/" + stem + "D1", {" 30 ", "1", "maker", "1.6", date});
    put("VANTDATA/" + stem + "CH", {"2"});
  }
  std::unique_ptr<Archive> open(std::string* notice = nullptr) {
    return Archive::open(root.string(), notice);
  }
  fs::path root;
};

TEST_F(ArchiveTest, AStoredTestIsRecordedOnceAndAgainOnlyWhenItsFilesChange) {
  putFirstPart("12345678.9", "PAT DOE", "03-25-1992");
  auto archive = open();
  EXPECT_EQ(archive->recordVantdata(), 1);
  EXPECT_EQ(archive->recordVantdata(), 0);
  auto again = open();  // a later start
  EXPECT_EQ(again->recordVantdata(), 0);

  const std::vector<EntrySummary> entries = again->list();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].idNumber, "123456789");
  EXPECT_EQ(entries[0].name, "PAT DOE");
  EXPECT_EQ(entries[0].taken, "1992-03-25");  // the date of D1
  EXPECT_EQ(entries[0].choice, "2");
  const std::vector<StoredFile> files = again->files(entries[0].id);
  ASSERT_EQ(files.size(), 5u);
  EXPECT_EQ(files[0].name, "12345678.9A1");
  EXPECT_EQ(files[0].bytes.substr(0, 9), "PAT DOE\r\n");

  // The same bytes written anew are no new test; other bytes are.
  putFirstPart("12345678.9", "PAT DOE", "03-25-1992");
  EXPECT_EQ(again->recordVantdata(), 0);
  putFirstPart("12345678.9", "SAM ROE", "04-01-1993");
  EXPECT_EQ(again->recordVantdata(), 1);
  EXPECT_EQ(again->storedTests().size(), 1u);
  EXPECT_EQ(again->storedTests()[0].name, "SAM ROE");
  EXPECT_EQ(again->entriesOf("12345678.9").size(), 2u);

  // A test erased from VANTDATA stays in the archive.
  fs::remove_all(root / "VANTDATA");
  fs::create_directories(root / "VANTDATA");
  EXPECT_EQ(again->recordVantdata(), 0);
  EXPECT_TRUE(again->storedTests().empty());
  EXPECT_EQ(again->list().size(), 2u);
  EXPECT_TRUE(again->check().faults.empty());
}

// The files the driver takes for a test's own: its stem in any case and a suffix of one to three
// letters and digits; the same names testInFolder groups under the stem.
TEST_F(ArchiveTest, AFileIsOfATestAsTheFolderGroupsIt) {
  const struct {
    const char* name;
    bool of;
  } cases[] = {
      {"12345678.9A1", true},          {"12345678.9a1", true},  {"12345678.9CH", true},
      {"12345678.9G", true},           {"12345678.9P12", true}, {"12345678.9", false},
      {"12345678.9ABCD", false},       {"12345678.9A-", false}, {"12345678.8A1", false},
      {".12345678.9A1.XyZ123", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isFileOfTest(c.name, "12345678.9"), c.of) << c.name;
    put(std::string("VANTDATA/") + c.name, {"x"});
  }
  const FolderTest grouped = testInFolder((root / "VANTDATA").string(), "12345678.9");
  for (const auto& c : cases)
    EXPECT_EQ(std::count(grouped.files.begin(), grouped.files.end(), c.name), c.of ? 1 : 0)
        << c.name;
}

TEST_F(ArchiveTest, TheDatabaseIsTheOwnersOnlyAndInWriteAheadMode) {
  auto archive = open();
  struct stat st {};
  ASSERT_EQ(::stat((root / "vantiro.db").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  Statement mode(archive->database(), "PRAGMA journal_mode");
  ASSERT_TRUE(mode.step());
  EXPECT_EQ(mode.text(0), "wal");
  Statement version(archive->database(), "PRAGMA user_version");
  ASSERT_TRUE(version.step());
  EXPECT_EQ(version.integer(0), kSchemaVersion);
}

TEST_F(ArchiveTest, AnOlderSchemaIsBroughtUpToDateWithItsEntries) {
  putFirstPart("12345678.9", "PAT DOE", "03-25-1992");
  {
    Database db((root / "vantiro.db").string());
    Archive::migrate(db, 1);
    TestRecord test = readTest((root / "VANTDATA").string(), "12345678.9");
    Statement q(db,
                "INSERT INTO entry (id_number, stem, stem_key, name, sex, birth_date, taken, "
                "choice, finished, fingerprint) VALUES ('123456789', '12345678.9', '12345678.9', "
                "'PAT DOE', 'F', '', '1992-03-25', '2', 1, ?1)");
    q.bind(1, test.fingerprint).run();
  }
  auto archive = open();
  EXPECT_EQ(archive->list().size(), 1u);
  // Version 1 knew nothing of VANTDATA: the test is compared by its bytes, not recorded again.
  EXPECT_EQ(archive->recordVantdata(), 0);
  EXPECT_EQ(archive->storedTests().size(), 1u);
  // Entries from before the choice of allowances were judged with the suite's own.
  Statement set(archive->database(), "SELECT allowance_set FROM entry");
  ASSERT_TRUE(set.step());
  EXPECT_EQ(set.text(0), "1989");
}

TEST_F(ArchiveTest, ADamagedDatabaseIsSetAsideAndANewOneMade) {
  putFirstPart("12345678.9", "PAT DOE", "03-25-1992");
  {
    std::ofstream out(root / "vantiro.db", std::ios::binary);
    out << std::string(8192, 'x');
  }
  EXPECT_THROW(Archive::open(root.string(), nullptr, /*repair=*/false), ArchiveError);
  std::string notice;
  auto archive = open(&notice);
  EXPECT_NE(notice.find("vantiro.db.damaged-"), std::string::npos) << notice;
  EXPECT_EQ(archive->recordVantdata(), 1);
  int asideFiles = 0;
  for (const auto& e : fs::directory_iterator(root))
    if (e.path().filename().string().starts_with("vantiro.db.damaged-")) ++asideFiles;
  EXPECT_EQ(asideFiles, 1);
}

// An entry recorded before its test ended is then marked finished, replaced whole by the test
// as its files stand, or removed with all it keeps.
TEST_F(ArchiveTest, AnEntryRecordedBeforeItsTestEnded) {
  putFirstPart("12345678.9", "PAT DOE", "03-25-1992");
  auto archive = open();
  const std::string data = (root / "VANTDATA").string();
  TestRecord early = readTest(data, "12345678.9");
  early.finished = false;
  const int64_t id = archive->recordSeen(early, testInFolder(data, "12345678.9"));
  ASSERT_FALSE(archive->entry(id)->finished);
  archive->markFinished(id);
  EXPECT_TRUE(archive->entry(id)->finished);

  putFirstPart("12345678.9", "SAM ROE", "04-01-1993");
  const int64_t replaced =
      archive->replaceSeen(id, readTest(data, "12345678.9"), testInFolder(data, "12345678.9"));
  ASSERT_EQ(archive->list().size(), 1u);
  EXPECT_EQ(archive->list()[0].id, replaced);
  EXPECT_EQ(archive->list()[0].name, "SAM ROE");
  EXPECT_EQ(archive->recordVantdata(), 0);  // the files as they stand are noted as seen

  archive->forget(replaced);
  EXPECT_TRUE(archive->list().empty());
  for (const char* table : {"entry_file", "answer", "vantdata_test"}) {
    Statement q(archive->database(), (std::string("SELECT count(*) FROM ") + table).c_str());
    ASSERT_TRUE(q.step());
    EXPECT_EQ(q.integer(0), 0) << table;
  }
}

TEST_F(ArchiveTest, TheCheckFindsAFileThatIsNoLongerWhole) {
  putFirstPart("12345678.9", "PAT DOE", "03-25-1992");
  auto archive = open();
  archive->recordVantdata();
  EXPECT_TRUE(archive->check().faults.empty());
  archive->database().exec("UPDATE entry_file SET bytes = X'00' WHERE name LIKE '%B1'");
  const CheckReport report = archive->check();
  ASSERT_EQ(report.faults.size(), 2u);
  EXPECT_EQ(report.faults[0], "entry 1: file 12345678.9B1 is not whole");
}

// What a finished symptom test keeps beside its files: the answers by text and value, the report
// lines (the saved organised text) and the amounts of the hand-off file.
TEST_F(ArchiveTest, ARecordHoldsWhatTheFormatsRead) {
  putFirstPart("12345678.9", "PAT DOE", "03-25-1992");
  put("VANTDATA/12345678.9P1", {"*VITAMIN C:  PAT DOE shows signs", " of a lack."});
  put("VANTDATA/12345678.9P3", {" 2 "});
  std::vector<std::string> nutrient(25, " 0 ");
  nutrient[15] = " 3000 ";
  put("TEMPSTOR/nutrient", nutrient);
  put("TEMPSTOR/count", {" 1 "});
  put("TEMPSTOR/strfile", {"*VITAMIN C:  PAT DOE shows signs of a lack."});
  TestRecord test = readTest((root / "VANTDATA").string(), "12345678.9",
                             ScratchSource{root.string()}, "06-30-1995");
  EXPECT_EQ(test.taken, "1995-06-30");
  EXPECT_EQ(test.birthDate, "4-12-1950");
  EXPECT_EQ(test.reportSource, kFromSavedReport);
  auto archive = open();
  const int64_t id = archive->record(test);
  const EntryResults r = archive->results(id);
  ASSERT_TRUE(r.reportLines);
  EXPECT_EQ(r.reportLines->size(), 2u);
  ASSERT_EQ(r.supplements.size(), 25u);
  EXPECT_EQ(r.supplements[15], 3000.0f);
  EXPECT_TRUE(r.intake.empty());
  Statement q(archive->database(),
              "SELECT count(*), sum(value) FROM answer WHERE entry_id = ?1 AND text = '4'");
  q.bind(1, id);
  ASSERT_TRUE(q.step());
  EXPECT_EQ(q.integer(0), 1);
  EXPECT_EQ(q.real(1), 4.0);
  Statement scratch(archive->database(),
                    "SELECT count(*) FROM entry_file WHERE from_scratch = 1 AND name LIKE "
                    "'tempstor\\%'");
  ASSERT_TRUE(scratch.step());
  EXPECT_EQ(scratch.integer(0), 3);
}

// The erase of a number's history leaves none of its entries in any file of the database, not
// even on a free page or in the log; the other entries stay.
TEST_F(ArchiveTest, AnErasedHistoryLeavesNoPageThatHoldsIt) {
  putFirstPart("12345678.9", "PAT DOE", "03-25-1992");
  putFirstPart("98765432.1", "SAM ROE", "03-25-1992");
  auto archive = open();
  EXPECT_EQ(archive->recordVantdata(), 2);
  putFirstPart("12345678.9", "PAT DOE", "04-01-1993");  // a later test of the number
  EXPECT_EQ(archive->recordVantdata(), 1);
  EXPECT_EQ(archive->eraseHistory("12345678.9"), 2);
  ASSERT_EQ(archive->list().size(), 1u);
  EXPECT_EQ(archive->list()[0].name, "SAM ROE");
  std::string bytes;
  for (const auto& e : fs::directory_iterator(root)) {
    if (!e.path().filename().string().starts_with(kDatabaseName)) continue;
    std::ifstream in(e.path(), std::ios::binary);
    bytes += std::string(std::istreambuf_iterator<char>(in), {});
  }
  for (const char* trace : {"PAT DOE", "123456789", "12345678.9"})
    EXPECT_EQ(bytes.find(trace), std::string::npos) << trace;
  EXPECT_NE(bytes.find("SAM ROE"), std::string::npos);
}

// Entries keep the fingerprints they were recorded with, so the values never change: a set's
// (names without regard to case, in order of their lowered names, scratch files left out) and
// each file's own, for sets of no file, empty files, odd names and bytes of every value.
TEST(Fingerprints, KeepTheirValues) {
  std::string every;
  for (int i = 0; i < 256 * 3; ++i) every.push_back(static_cast<char>(i * 7 % 256));
  const std::vector<StoredFile> files = {
      {"12345678.9B1", " 1 \r\n 2 \r\n", false},
      {"12345678.9a1", "PAT DOE\r\n", false},
      {"tempstor\\strfile", "*VITAMIN C\r\n", true},
      {"12345678.9E1", every, false},
      {"12345678.9D1", "", false},
  };
  EXPECT_EQ(fingerprintOf({}), "cbf29ce4842223259e3779b97f4a7c15");
  EXPECT_EQ(fingerprintOf(files), "691da114465dde9997f54526ee17d2a3");
  const std::vector<std::string> own = {
      "d2bac257088eb8011598e4c9f3f99cf6", "b615a06f1b69dfd74057c21dfdc6dfa7",
      "47f9fc3ed75bfea7e06f0e5697d1a500", "3fc93be684399c7799f8b0b788ab1619",
      "6f39f6ff7ba5a3fd9abf705ccac5e3f0"};
  const Fingerprints both = fingerprintsOf(files);
  EXPECT_EQ(both.set, fingerprintOf(files));
  ASSERT_EQ(both.files.size(), files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(fileFingerprint(files[i]), own[i]) << files[i].name;
    EXPECT_EQ(both.files[i], own[i]) << files[i].name;
  }
}

}  // namespace
}  // namespace vt::archive
