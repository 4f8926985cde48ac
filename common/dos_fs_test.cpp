#include "common/dos_fs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/dos_error.h"

namespace fs = std::filesystem;

namespace vt {
namespace {

struct DosFsTest : ::testing::Test {
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("dosfs-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "work" / "TEMPSTOR");
    fs::create_directories(root / "data" / "VANTDATA");
  }
  void TearDown() override { fs::remove_all(root); }
  DosFs make() {
    return DosFs((root / "work").string(), {{'B', (root / "data").string()}}, &faults);
  }
  std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path root;
  FaultPlan faults;
};

TEST_F(DosFsTest, DrivesAndBackslashes) {
  DosFs d = make();
  EXPECT_EQ(d.hostPath("tempstor\\sex"), (root / "work" / "TEMPSTOR" / "sex").string());
  EXPECT_EQ(d.hostPath("C:TEMPSTOR\\SSN"), (root / "work" / "TEMPSTOR" / "SSN").string());
  EXPECT_EQ(d.hostPath("B:vantdata\\12345678.9A1"),
            (root / "data" / "VANTDATA" / "12345678.9A1").string());
}

// In the current directory the files are named relative to it, yet every path handed out is
// absolute, and the other drives keep theirs.
TEST_F(DosFsTest, TheCurrentDirectoryGivesTheSameFilesAndPaths) {
  const fs::path before = fs::current_path();
  fs::current_path(root / "work");
  DosFs d((root / "work").string(), {{'B', (root / "data").string()}}, &faults, true);
  d.checkWritable("tempstor\\SSN");
  d.commitFile("tempstor\\SSN", {"123456789"});
  d.commitFile("B:VANTDATA\\X.A1", {"5"});
  EXPECT_EQ(d.readFile("TEMPSTOR\\ssn"), std::vector<std::string>{"123456789"});
  EXPECT_TRUE(d.exists("TEMPSTOR\\SSN"));
  EXPECT_EQ(d.hostPath("tempstor\\ssn"), (root / "work" / "TEMPSTOR" / "SSN").string());
  EXPECT_EQ(d.reportPath("xcolor"), (root / "work" / "xcolor").string());
  EXPECT_EQ(d.hostPath("B:vantdata\\x.a1"), (root / "data" / "VANTDATA" / "X.A1").string());
  fs::current_path(before);
  EXPECT_EQ(slurp(root / "work" / "TEMPSTOR" / "SSN"), "123456789\r\n");
}

TEST_F(DosFsTest, WritesCrLfWithOwnerOnlyModeAndReadsBack) {
  DosFs d = make();
  d.commitFile("B:VANTDATA\\X.A1", {"Smith, John", "", " 5 "});
  fs::path p = root / "data" / "VANTDATA" / "X.A1";
  EXPECT_EQ(slurp(p), "Smith, John\r\n\r\n 5 \r\n");
  struct stat st {};
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(d.readFile("b:vantdata\\x.a1"), (std::vector<std::string>{"Smith, John", "", " 5 "}));
}

TEST_F(DosFsTest, NameOfAnotherCaseIsReplacedInPlace) {
  DosFs d = make();
  std::ofstream(root / "work" / "TEMPSTOR" / "Sex") << "F\r\n";
  d.commitFile("tempstor\\SEX", {"M"});
  EXPECT_TRUE(fs::exists(root / "work" / "TEMPSTOR" / "Sex"));
  EXPECT_FALSE(fs::exists(root / "work" / "TEMPSTOR" / "SEX"));
  EXPECT_EQ(slurp(root / "work" / "TEMPSTOR" / "Sex"), "M\r\n");
  int files = 0;
  for (auto& e : fs::directory_iterator(root / "work" / "TEMPSTOR")) files += e.is_regular_file();
  EXPECT_EQ(files, 1);  // no temporary left behind
}

// Where two spellings of a name are there, the exact one is read and replaced, whichever the
// directory lists first.
TEST_F(DosFsTest, TheExactNameComesBeforeAnotherCase) {
  const fs::path temp = root / "work" / "TEMPSTOR";
  for (const char* other : {"Sex", "sEX", "SEx", "sex.", "SE"}) std::ofstream(temp / other) << "-";
  std::ofstream(temp / "SEX") << "F\r\n";
  std::ofstream(temp / "sex") << "M\r\n";
  {
    DosFs d = make();
    d.checkWritable("TEMPSTOR\\sex");
    d.commitFile("TEMPSTOR\\sex", {"N"});
    d.commitFile("TEMPSTOR\\SEX", {"Y"});
  }
  EXPECT_EQ(slurp(temp / "sex"), "N\r\n");
  EXPECT_EQ(slurp(temp / "SEX"), "Y\r\n");
  DosFs d = make();
  EXPECT_EQ(d.readFile("tempstor\\SEX"), std::vector<std::string>{"Y"});
  EXPECT_EQ(d.readFile("tempstor\\sex"), std::vector<std::string>{"N"});
}

TEST_F(DosFsTest, ErrorNumbers) {
  DosFs d = make();
  struct Case {
    const char* name;
    int number;
  };
  const Case cases[] = {
      {"TEMPSTOR\\missing", kErrFileNotFound},    {"NODIR\\file", kErrPathNotFound},
      {"VANTDATA\\..\\..\\etc", kErrBadFileName}, {"TEMPSTOR\\a/b", kErrBadFileName},
      {"TEMPSTOR\\a\x01", kErrBadFileName},       {"TEMPSTOR\\\\x", kErrBadFileName},
  };
  for (const Case& c : cases) {
    try {
      d.readFile(c.name);
      ADD_FAILURE() << c.name << " was read";
    } catch (const DosError& e) {
      EXPECT_EQ(e.number(), c.number) << c.name;
      EXPECT_EQ(e.file(), c.name);
    }
  }
  EXPECT_THROW(d.checkWritable("NODIR\\file"), DosError);
}

// Names are looked up in listings kept for the run; what other programs do to a directory between
// two operations of the run is still seen: a name they made is found, one they removed or wrote
// again in another case is looked up afresh, and no stale "not found" is reported.
TEST_F(DosFsTest, FilesChangedByAnotherProgramMeanwhile) {
  DosFs d = make();
  const fs::path temp = root / "work" / "TEMPSTOR";
  auto numberOf = [&](const char* name) {
    try {
      d.readFile(name);
    } catch (const DosError& e) {
      return e.number();
    }
    return 0;
  };
  EXPECT_FALSE(d.exists("tempstor\\age"));
  EXPECT_EQ(numberOf("TEMPSTOR\\AGE"), kErrFileNotFound);
  std::ofstream(temp / "Age") << "46\r\n";
  EXPECT_TRUE(d.exists("tempstor\\age"));
  EXPECT_EQ(d.readFile("TEMPSTOR\\AGE"), std::vector<std::string>{"46"});

  fs::remove(temp / "Age");
  std::ofstream(temp / "AGE") << "47\r\n";
  EXPECT_TRUE(d.exists("TEMPSTOR\\age"));
  fs::rename(temp / "AGE", temp / "aGE");
  EXPECT_EQ(d.readFile("tempstor\\age"), std::vector<std::string>{"47"});
  fs::rename(temp / "aGE", temp / "AGE");
  d.checkWritable("tempstor\\age");
  d.commitFile("tempstor\\age", {"48"});
  EXPECT_EQ(slurp(temp / "AGE"), "48\r\n");  // replaced in place
  EXPECT_FALSE(fs::exists(temp / "Age"));

  fs::remove(temp / "AGE");
  EXPECT_FALSE(d.exists("TEMPSTOR\\AGE"));
  EXPECT_EQ(numberOf("TEMPSTOR\\AGE"), kErrFileNotFound);
}

// A program keeps each folder's listing until it waits: a name of another case found in it is
// replaced in place, its own writes join it, a file removed meanwhile is written anew under the
// name asked for, and once the listing is forgotten (as at every wait) a file another process
// made meanwhile is found.
TEST_F(DosFsTest, AProgramsListingsLastUntilItWaits) {
  DosFs d = make();
  d.keepListings();
  const fs::path data = root / "data" / "VANTDATA";
  auto write = [&](const char* name, const std::string& line) {
    d.checkWritable(name);
    d.commitFile(name, {line});
  };
  std::ofstream(data / "x.a1") << "old\r\n";
  write("B:VANTDATA\\X.A2", "2");
  write("B:VANTDATA\\X.A1", "1");
  EXPECT_EQ(slurp(data / "x.a1"), "1\r\n");
  EXPECT_FALSE(fs::exists(data / "X.A1"));
  EXPECT_TRUE(d.exists("B:VANTDATA\\x.a2"));

  fs::remove(data / "x.a1");
  write("B:VANTDATA\\X.A1", "again");
  EXPECT_EQ(slurp(data / "X.A1"), "again\r\n");

  std::ofstream(data / "x.a3") << "made meanwhile\r\n";
  d.forgetListings();
  write("B:VANTDATA\\X.A3", "3");
  EXPECT_EQ(slurp(data / "x.a3"), "3\r\n");
  EXPECT_FALSE(fs::exists(data / "X.A3"));
}

TEST_F(DosFsTest, DirectoriesChangedByAnotherProgramMeanwhile) {
  DosFs d = make();
  const fs::path data = root / "data";
  auto numberOf = [&](const std::function<void()>& op) {
    try {
      op();
    } catch (const DosError& e) {
      return e.number();
    }
    return 0;
  };
  // Made after the error message asked for it: the retry finds it.
  EXPECT_EQ(numberOf([&] { d.checkWritable("B:newdir\\x"); }), kErrPathNotFound);
  EXPECT_EQ(numberOf([&] { d.readFile("B:NEWDIR\\x"); }), kErrPathNotFound);
  fs::create_directory(data / "NewDir");
  EXPECT_EQ(numberOf([&] { d.checkWritable("B:newdir\\x"); }), 0);
  d.commitFile("B:newdir\\x", {"1"});
  EXPECT_EQ(slurp(data / "NewDir" / "x"), "1\r\n");

  std::ofstream(data / "VANTDATA" / "X.A1") << "answer\r\n";
  std::ofstream(data / "VANTDATA" / "X.B1") << "time\r\n";
  EXPECT_TRUE(d.exists("b:vantdata\\x.b1"));
  fs::rename(data / "VANTDATA", data / "VantData");
  EXPECT_EQ(d.readFile("b:vantdata\\x.a1"), std::vector<std::string>{"answer"});
  fs::rename(data / "VantData", data / "VANTDATA");
  EXPECT_EQ(d.readFile("b:vantdata\\x.a1"), std::vector<std::string>{"answer"});
  fs::rename(data / "VANTDATA", data / "VantData");
  EXPECT_EQ(d.readFile("b:vantdata\\x.a1"), std::vector<std::string>{"answer"});
  fs::remove_all(data / "VantData");
  EXPECT_EQ(numberOf([&] { d.readFile("B:VANTDATA\\X.A1"); }), kErrPathNotFound);
  EXPECT_FALSE(d.exists("B:VANTDATA\\X.A1"));

  // A directory where a file is to be written or read.
  fs::create_directories(root / "work" / "TEMPSTOR" / "count");
  EXPECT_EQ(numberOf([&] { d.checkWritable("tempstor\\COUNT"); }), kErrPathAccess);
  EXPECT_EQ(numberOf([&] { d.readFile("tempstor\\COUNT"); }), kErrPathAccess);
  EXPECT_FALSE(d.exists("tempstor\\count"));
}

TEST_F(DosFsTest, FaultPlanFailsTheNthOperationOnce) {
  FaultPlan plan("write:2:61,open:1:71,bogus,read:x:3");
  EXPECT_NO_THROW(plan.count(FaultPlan::kWrite, "f"));
  try {
    plan.count(FaultPlan::kWrite, "f");
    ADD_FAILURE();
  } catch (const DosError& e) {
    EXPECT_EQ(e.number(), 61);
  }
  EXPECT_NO_THROW(plan.count(FaultPlan::kWrite, "f"));
  EXPECT_THROW(plan.count(FaultPlan::kOpen, "f"), DosError);
  EXPECT_NO_THROW(plan.count(FaultPlan::kRead, "f"));
}

// A link at the name of a file the suite writes is replaced by the file; what it pointed to is
// not touched.
TEST_F(DosFsTest, AWriteReplacesALinkInsteadOfWritingThroughIt) {
  const fs::path victim = root / "victim";
  std::ofstream(victim) << "keep";
  fs::create_symlink(victim, root / "work" / "TEMPSTOR" / "SSN");
  DosFs d = make();
  d.commitFile("TEMPSTOR\\SSN", {"123456789"});
  EXPECT_FALSE(fs::is_symlink(root / "work" / "TEMPSTOR" / "SSN"));
  EXPECT_EQ(slurp(root / "work" / "TEMPSTOR" / "SSN"), "123456789\r\n");
  EXPECT_EQ(slurp(victim), "keep");
}

// Each file written whole is synced before its rename and its folder after it; a failing sync is
// the write's failure (a full disk here), and a file not yet renamed leaves nothing behind.
TEST_F(DosFsTest, SyncsOfAWriteCountAndTheirFailureIsTheWrites) {
  const fs::path ssn = root / "work" / "TEMPSTOR" / "SSN";
  std::ofstream(ssn) << "earlier\r\n";
  for (const char* plan : {"sync:1:61", "sync:2:61"}) {
    faults = FaultPlan(plan);
    DosFs d = make();
    try {
      d.commitFile("TEMPSTOR\\SSN", {"123456789"});
      ADD_FAILURE() << plan;
    } catch (const DosError& e) {
      EXPECT_EQ(e.number(), kErrDiskFull) << plan;
      EXPECT_EQ(e.file(), "TEMPSTOR\\SSN");
    }
    // Before the rename the earlier file stands; after it, the new one.
    EXPECT_EQ(slurp(ssn), plan[5] == '1' ? "earlier\r\n" : "123456789\r\n") << plan;
    int files = 0;
    for (auto& e : fs::directory_iterator(ssn.parent_path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1) << plan;
  }
}

// A file the folder did not hold is made without a name and linked in, with the syncs of any
// other write; a name taken since it was looked for (by a file, or by a link) is replaced, never
// written through, and the write's syncs are still counted once each. Nothing is left beside it.
TEST_F(DosFsTest, ANewFileIsLinkedInAndANameTakenMeanwhileReplaced) {
  const fs::path dir = root / "work" / "TEMPSTOR";
  const fs::path target = dir / "SSN";
  const fs::path victim = root / "victim";
  for (const std::string standing : {"nothing", "file", "link"}) {
    for (const std::string plan : {"", "sync:1:61", "sync:2:61"}) {
      SCOPED_TRACE(standing + " standing, plan " + plan);
      fs::remove_all(dir);
      fs::create_directories(dir);
      std::ofstream(victim) << "keep";
      if (standing == "file") std::ofstream(target) << "earlier\r\n";
      if (standing == "link") fs::create_symlink(victim, target);
      FaultPlan planned(plan);
      try {
        writeFileWhole(target.string(), "123456789\r\n", &planned, "TEMPSTOR\\SSN", -1, true);
        EXPECT_EQ(plan, "");
      } catch (const DosError& e) {
        EXPECT_EQ(e.number(), kErrDiskFull);
        EXPECT_EQ(e.file(), "TEMPSTOR\\SSN");
      }
      EXPECT_EQ(slurp(victim), "keep");
      if (plan == "sync:1:61") {  // the file's own sync failed: what stood there still stands
        EXPECT_EQ(fs::exists(fs::symlink_status(target)), standing != "nothing");
        if (standing == "file") {
          EXPECT_EQ(slurp(target), "earlier\r\n");
        }
      } else {
        EXPECT_FALSE(fs::is_symlink(target));
        EXPECT_EQ(slurp(target), "123456789\r\n");
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
      }
      int entries = 0;
      for (auto& e : fs::directory_iterator(dir)) entries += e.path() != target;
      EXPECT_EQ(entries, 0);
    }
  }
  // A folder that has gone meanwhile is the write's error, with the number it always had.
  try {
    writeFileWhole((root / "gone" / "SSN").string(), "1\r\n", nullptr, "X", -1, true);
    ADD_FAILURE();
  } catch (const DosError& e) {
    EXPECT_EQ(e.number(), kErrPathNotFound);
  }
}

// Files given by their bytes are read from them, in any case the suite writes their names, and
// under their own names with no look at the disk; the folder's other files are read from the
// disk, and a write there writes the disk.
TEST_F(DosFsTest, PreloadedFilesAreReadFromTheirBytes) {
  std::ofstream(root / "data" / "VANTDATA" / "X.A1") << "on disk\r\n";
  std::ofstream(root / "data" / "VANTDATA" / "X.A2") << "other\r\n";
  DosFs d = make();
  d.preload('B', "VANTDATA", {{"X.A1", "held\r\nlines\r\n"}});
  const std::vector<std::string> held = {"held", "lines"};
  EXPECT_EQ(d.readFile("B:vantdata\\x.a1"), held);
  fs::remove(root / "data" / "VANTDATA" / "X.A1");
  EXPECT_EQ(d.readFile("B:VANTDATA\\X.A1"), held);
  EXPECT_EQ(d.readFile("B:VANTDATA\\X.A2"), std::vector<std::string>{"other"});
  EXPECT_THROW(d.readFile("B:VANTDATA\\X.A3"), DosError);
  d.commitFile("B:VANTDATA\\X.A3", {"new"});
  EXPECT_EQ(slurp(root / "data" / "VANTDATA" / "X.A3"), "new\r\n");
}

TEST(TemporaryFiles, TheirNamesTellTheirTargets) {
  EXPECT_EQ(temporaryTarget(".12345678.9A1.cy8Jcs"), "12345678.9A1");
  EXPECT_EQ(temporaryTarget(".SSN.AbC123"), "SSN");
  for (const char* other : {"12345678.9A1", ".SSN", ".SSN.copy", ".SSN.ab-123", "..abc123",
                            ".SSN.abcdefg", "SSN.abc123"})
    EXPECT_EQ(temporaryTarget(other), "") << other;
}

// The sweep takes only what an interrupted write left: a file of the temporary pattern, last
// changed before the sweep began.
TEST_F(DosFsTest, TheSweepRemovesOnlyOldTemporaryFiles) {
  const fs::path dir = root / "work" / "TEMPSTOR";
  for (const char* name : {".SSN.Ab12cd", ".xname.XYZ789", "SSN", ".keep", ".SSN.copy"})
    std::ofstream(dir / name) << "x";
  fs::create_directory(dir / ".dir.abc123");
  const std::time_t now = std::time(nullptr);
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(dir / ".SSN.Ab12cd", old);
  EXPECT_EQ(removeInterruptedWrites(dir.string(), now), 1);
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".SSN.copy", ".dir.abc123", ".keep", ".xname.XYZ789",
                                            "SSN"}));
  EXPECT_EQ(removeInterruptedWrites(dir.string(), now + 2), 1);  // now .xname's too
}

TEST(SplitLines, EndsAndMissingLastEnd) {
  EXPECT_EQ(splitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(splitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(splitLines(""), std::vector<std::string>{});
  // Only one CR before a line's end goes; a CR elsewhere stays in its line.
  struct Case {
    const char* bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"\r", {""}},
      {"x\r", {"x"}},
      {"\n\n", {"", ""}},
      {"a\r\r\n", {"a\r"}},
      {"a\rb\r\nc", {"a\rb", "c"}},
      {"\r\nlast", {"", "last"}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitLines(c.bytes), c.lines) << c.bytes;
}

}  // namespace
}  // namespace vt
