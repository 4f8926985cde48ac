// The suite's files on the host as they are written: injected faults, files written whole
// (synced, linked in or renamed over links), preloaded files, the sweep of unfinished writes and
// the split of a file into lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "common/dos_error.h"
#include "common/dos_fs.h"
#include "common/dos_fs_fixture.h"

namespace vt {
namespace {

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
