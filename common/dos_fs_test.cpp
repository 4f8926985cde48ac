// The suite's files on the host: drive prefixes, names of another case, error numbers, and
// files and folders changed by another program meanwhile.
#include "common/dos_fs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "common/dos_error.h"
#include "common/dos_fs_fixture.h"

namespace vt {
namespace {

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

}  // namespace
}  // namespace vt
