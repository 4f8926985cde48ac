/*
 * Checks what the driver does on disk and the order in which it plans programs: finding and
 * creating an installation, choosing steps, copying and erasing a stored test, and rebuilding
 * scratch files from a stored record. The tests that need files build a small tree in a TempDir,
 * call the function under test, then read contents or count entries. The plan tests touch no disk
 * and compare step lists flattened to strings. The restore tests also change the working directory
 * of the whole process, so their fixture puts it back after each call.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/data_store.h"
#include "driver/install.h"
#include "driver/plan.h"
#include "driver/stored_tests.h"

namespace fs = std::filesystem;

namespace vt::driver {
namespace {

// A directory of its own for each test, removed with all its contents when the object goes out of
// scope, also when an ASSERT leaves the test early.
struct TempDir {
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "driver-XXXXXX").string();
    std::vector<char> b(tmpl.begin(), tmpl.end());
    // mkdtemp writes the final name over the X's, so it needs a writable buffer that ends in a
    // null character.
    b.push_back('\0');
    path = ::mkdtemp(b.data());
  }
  ~TempDir() { fs::remove_all(path); }
  void write(const std::string& rel, const std::string& text) {
    // Parent folders are made on demand, so a path such as "inst/xcolor" also creates "inst".
    fs::create_directories((path / rel).parent_path());
    std::ofstream(path / rel, std::ios::binary) << text;
  }
  std::string read(const std::string& rel) {
    std::ifstream in(path / rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path path;
};

TEST(Install, DirectoryResolution) {
  static std::map<std::string, std::string> vars;
  // The plus turns the lambda into a plain function pointer, which works only without captures;
  // vars is static so that the lambda can still reach it.
  auto lookup = +[](const char* n) -> std::optional<std::string> {
    auto it = vars.find(n);
    return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
  auto fakeEnv = lookup;
  // The variables are added from the weakest to the strongest and none is removed, so each
  // expectation shows the new source winning over those before it; the argument beats all three
  // variables.
  vars = {{"HOME", "/home/p"}};
  EXPECT_EQ(installationDirectory(std::nullopt, fakeEnv), "/home/p/.local/share/vantiro");
  vars["XDG_DATA_HOME"] = "/xdg";
  EXPECT_EQ(installationDirectory(std::nullopt, fakeEnv), "/xdg/vantiro");
  vars["VANTIRO_HOME"] = "/v";
  EXPECT_EQ(installationDirectory(std::nullopt, fakeEnv), "/v");
  EXPECT_EQ(installationDirectory(std::string("/arg"), fakeEnv), "/arg");
}

TEST(Install, CreatesOnceWithOwnerOnlyModes) {
  TempDir t;
  std::string dir = (t.path / "inst").string();
  EXPECT_TRUE(ensureInstallation(dir));
  EXPECT_EQ(t.read("inst/xcolor"), "Y\r\n");
  EXPECT_EQ(t.read("inst/xdisk"), "H 1CC\r\n");
  struct stat st {};
  ASSERT_EQ(::stat((t.path / "inst" / "VANTDATA").c_str(), &st), 0);
  // The mask drops the file type bits of st_mode and leaves the permissions.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((t.path / "inst" / "xcolor").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The content must differ from the default "Y", or a second call that wrote the file anew would
  // go unnoticed.
  t.write("inst/xcolor", "N\r\n");
  EXPECT_FALSE(ensureInstallation(dir));  // an existing installation is used as it is
  EXPECT_EQ(t.read("inst/xcolor"), "N\r\n");
}

TEST(Install, NamesOfAnotherCaseCount) {
  TempDir t;
  t.write("inst/XCOLOR", "N\r\n");
  t.write("inst/Xdisk", "F 2AB\r\n");
  fs::create_directories(t.path / "inst" / "tempstor");
  fs::create_directories(t.path / "inst" / "VantData");
  EXPECT_FALSE(ensureInstallation((t.path / "inst").string()));
  int entries = 0;
  for (auto& e : fs::directory_iterator(t.path / "inst")) entries += !e.path().empty();
  // Four entries went in under other spellings; a fifth would mean that a default was created
  // beside one of them.
  EXPECT_EQ(entries, 4);
}

// Flattens steps to strings that can be compared in one go: a program by its name, a question as
// "ask:" with the program it is for, and the personal data step as "personal".
std::vector<std::string> names(const std::vector<Step>& steps) {
  std::vector<std::string> out;
  for (const Step& s : steps)
    out.push_back(s.kind == Step::kProgram     ? s.program
                  : s.kind == Step::kAskOutput ? "ask:" + s.program
                                               : "personal");
  return out;
}

TEST(Plan, OrderForEachChoice) {
  using V = std::vector<std::string>;
  EXPECT_EQ(names(stepsForChoice(2)),
            (V{"symptom2", "symptom3", "assess1", "assess2", "ask:reporter", "reporter"}));
  EXPECT_EQ(names(stepsForChoice(3)), (V{"meallog", "nutricalc", "ask:nutritab", "nutritab"}));
  // Choice 1 is not choice 2 followed by choice 3: both sets of questions come first, then the
  // calculations, and the two reports come last.
  EXPECT_EQ(names(stepsForChoice(1)),
            (V{"symptom2", "symptom3", "meallog", "nutricalc", "assess1", "assess2", "ask:reporter",
               "reporter", "ask:nutritab", "nutritab"}));
  // Numbers outside 1 to 3 give an empty plan rather than an error.
  EXPECT_TRUE(stepsForChoice(4).empty());
  EXPECT_TRUE(stepsForChoice(0).empty());
  EXPECT_EQ(names(stepsForContinuedIntake()),
            (V{"meallog", "nutricalc", "personal", "ask:nutritab", "nutritab"}));
  EXPECT_EQ(names(stepsForReview(true, false, false)),
            (V{"personal", "assess1", "assess2", "ask:reporter", "reporter"}));
  EXPECT_EQ(names(stepsForReview(false, true, false)),
            (V{"personal", "nutricalc", "ask:nutritab", "nutritab"}));
}

TEST(StoredTests, FindAndCopyAsOneSet) {
  TempDir t;
  for (const char* f :
       {"12345678.9A1", "12345678.9e12", "12345678.9G", "12345678.9XYZW", "12345678.8A1", "other"})
    t.write(std::string("data/") + f, std::string(f) + "\r\n");
  // The older backup holds one file that the new set also has, under another case, and one that
  // the new set lacks, to tell replacing a set from merging into it.
  t.write("backup/12345678.9a1", "old\r\n");
  t.write("backup/12345678.9P1", "of the older backup\r\n");
  const std::string data = (t.path / "data").string(), backup = (t.path / "backup").string();
  // The order is by byte value, so capitals come before small letters: A, G, then e. The name with
  // XYZW after the 9 does not count as a file of the test.
  EXPECT_EQ(testFiles(data, "12345678.9"),
            (std::vector<std::string>{"12345678.9A1", "12345678.9G", "12345678.9e12"}));
  EXPECT_FALSE(sameTestFiles(data, backup, "12345678.9"));
  // The set replaces the older backup whole; a name of another case is replaced where it stands.
  EXPECT_EQ(copyTestFiles(data, backup, "12345678.9"), 3);
  EXPECT_EQ(testFiles(backup, "12345678.9"),
            (std::vector<std::string>{"12345678.9G", "12345678.9a1", "12345678.9e12"}));
  // Each source file contains its own name, so capital A1 inside the file named 9a1 proves that
  // the content is new while the old name stayed.
  EXPECT_EQ(t.read("backup/12345678.9a1"), "12345678.9A1\r\n");
  EXPECT_TRUE(sameTestFiles(data, backup, "12345678.9"));
  int entries = 0;
  for (auto& e : fs::directory_iterator(t.path / "backup")) entries += !e.path().empty();
  EXPECT_EQ(entries, 3);  // no temporary file is left
}

// The erase takes the test's files with the temporary files of their interrupted writes, and
// TEMPSTOR's scratch files when they are this test's; the lock and other tests stay.
TEST(StoredTests, EraseLeavesNothingOfTheTest) {
  TempDir t;
  for (const char* f : {"12345678.9A1", "12345678.9G", ".12345678.9A1.cy8Jcs", "12345678.8A1",
                        ".12345678.8A1.Ab12cd"})
    t.write(std::string("data/") + f, "x\r\n");
  const std::string data = (t.path / "data").string(), tempstor = (t.path / "tempstor").string();
  // Fills tempstor anew with the same scratch files and a lock; only the number in SSN decides
  // whose they are.
  auto scratch = [&](const char* ssn) {
    for (const char* f : {"xname", "strfile", ".xname.Xy12z9", "lock"})
      t.write(std::string("tempstor/") + f, "x\r\n");
    t.write("tempstor/SSN", std::string(ssn) + "\r\n");
  };
  scratch("987654321");  // another test's
  // Three files go from data: 9A1, 9G and the temporary file of 9A1. The number in SSN belongs to
  // another stem, so tempstor adds nothing.
  EXPECT_EQ(eraseTest(data, tempstor, "12345678.9"), 3);
  EXPECT_TRUE(fs::exists(t.path / "tempstor" / "xname"));
  // The stem is the first eight characters, a point and the ninth, so 123456789 matches
  // 12345678.9.
  scratch("123456789");
  // The data files went in the first call, so the four are xname, strfile, the temporary file of
  // xname, and SSN.
  EXPECT_EQ(eraseTest(data, tempstor, "12345678.9"), 4);  // SSN among them
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(t.path / "tempstor"))
    left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"lock"});
  EXPECT_TRUE(fs::exists(t.path / "data" / "12345678.8A1"));
  EXPECT_TRUE(fs::exists(t.path / "data" / ".12345678.8A1.Ab12cd"));
}

// Runs restorePersonalData inside the temporary directory, where a test has laid out VANTDATA and
// TEMPSTOR, and reads back the scratch files it wrote.
struct RestoreTest : ::testing::Test {
  void run(const std::string& id) {
    // Names without a drive are taken from the working directory, as in the installation.
    std::string cwd = fs::current_path();
    fs::current_path(t.path);
    try {
      vt::Run r(RunSettings{}, ErrorHandling::kNone,
                std::make_unique<Keyboard>(std::make_unique<MemorySource>("")), false);
      restorePersonalData(r, id);
    } catch (...) {
      // The old directory is restored on failure too; otherwise later tests would run in a
      // directory that TempDir has removed.
      fs::current_path(cwd);
      throw;
    }
    fs::current_path(cwd);
  }
  std::string scratch(const char* name) { return t.read(std::string("TEMPSTOR/") + name); }
  TempDir t;
};

// Restores from the two answer files, whose values are set apart at the positions the scratch
// files should come from; a wrong position would mostly yield a filler "1" or "N".
TEST_F(RestoreTest, FromSymptomAnswers) {
  fs::create_directories(t.path / "TEMPSTOR");
  std::string a1, a3;
  for (int i = 1; i <= 50; ++i)
    a1 += (i == 1    ? "Smith, Ann"
           : i == 3  ? "F"
           : i == 26 ? "3"
           : i == 40 ? "N"
                     : "1") +
          std::string("\r\n");
  for (int i = 101; i <= 135; ++i)
    a3 += (i == 112 ? "55" : i == 134 ? "Y" : i == 135 ? "NA" : "N") + std::string("\r\n");
  t.write("VANTDATA/12345678.9A1", a1);
  t.write("VANTDATA/12345678.9A3", a3);
  t.write("VANTDATA/12345678.9CH", "2\r\n");
  run("123456789");
  EXPECT_EQ(scratch("SSN"), "123456789\r\n");
  EXPECT_EQ(scratch("xname"), "Smith, Ann\r\n");
  EXPECT_EQ(scratch("sex"), "F\r\n");
  EXPECT_EQ(scratch("pregnant"), "N\r\n");
  EXPECT_EQ(scratch("age"), "55\r\n");
  EXPECT_EQ(scratch("nursing"), "NA\r\n");
  EXPECT_EQ(scratch("menopaus"), "3\r\n");
  EXPECT_EQ(scratch("estrogen"), "Y\r\n");
}

// With no answer files present, the values come from the seven lines of the FQ file: the third
// gives pregnant, the fifth age and the seventh estrogen. The letter in front counts as a
// character of the number, so S12345678 has the stem S1234567.8.
TEST_F(RestoreTest, FromFoodOnlyRecord) {
  fs::create_directories(t.path / "TEMPSTOR");
  t.write("VANTDATA/S1234567.8CH", "3\r\n");
  t.write("VANTDATA/S1234567.8FQ", "Ann\r\nF\r\nY\r\nN\r\n30\r\n1\r\nNA\r\n");
  run("S12345678");
  EXPECT_EQ(scratch("CHOICE"), "3\r\n");
  EXPECT_EQ(scratch("pregnant"), "Y\r\n");
  EXPECT_EQ(scratch("age"), "30\r\n");
  EXPECT_EQ(scratch("estrogen"), "NA\r\n");
}

}  // namespace
}  // namespace vt::driver
