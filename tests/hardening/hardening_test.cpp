// The suite under what a shared machine does to it: a second test started in the same
// installation, links planted in a backup folder, writes cut short, signals, full disks and
// file size limits. Each case ends with the installation as sound as it began.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "tests/support/driver_scenario.h"
#include "tests/support/scenario.h"
#include "tests/support/whole_test_keys.h"

namespace fs = std::filesystem;

namespace vt::testing {
namespace {

using Lines = std::vector<std::string>;

// The test lock of an installation held as the driver holds it while a test runs: an flock on
// TEMPSTOR/lock, which names this process, on a descriptor the programs started from here inherit.
struct HeldLock {
  explicit HeldLock(const Scenario& s) {
    fd = ::open(s.path("TEMPSTOR/lock").c_str(), O_RDWR | O_CREAT, 0600);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const std::string pid = std::to_string(::getpid()) + "\n";
    EXPECT_EQ(::pwrite(fd, pid.data(), pid.size(), 0), static_cast<ssize_t>(pid.size()));
  }
  ~HeldLock() { ::close(fd); }
  int fd;
};

// Every file of an installation with its bytes, the scenario's own files (.keys, .screens, ...)
// aside.
std::map<std::string, std::string> filesOf(const Scenario& s) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(s.dir())) {
    const std::string rel = fs::relative(e.path(), s.dir()).string();
    if (e.is_regular_file() && rel[0] != '.') files[rel] = s.readRaw(rel);
  }
  return files;
}

// A program started by hand while a test is under way says so in one line and ends before it
// reads or writes anything; the programs the driver starts share its lock; the documentation and
// the form use no scratch file and run meanwhile; a holder that died is never in the way.
TEST(OneTestAtATime, ASecondProgramLeavesTheTestUnderWayAlone) {
  Scenario s;
  // The scratch files of the test under way, the first person's, which a second one must not touch.
  writeSymptom1Scratch(s, "123456789", "F", "2");
  s.write("TEMPSTOR/special", {"0"});
  const std::string line =
      "A test is under way in this installation (process " + std::to_string(::getpid()) + ").\n";
  {
    HeldLock lock(s);
    const auto before = filesOf(s);
    for (const char* program : {"symptom1", "symptom2", "symptom3", "meallog", "nutricalc",
                                "assess1", "assess2", "reporter", "nutritab"}) {
      RunResult r = s.run(program, "x\rSAM ROE\ry987654321\r");
      EXPECT_EQ(r.status, 1) << program;
      EXPECT_EQ(r.errorOutput, line) << program;
      EXPECT_TRUE(r.screens.empty()) << program;  // not even the screen log was begun
    }
    EXPECT_EQ(filesOf(s), before);

    RunResult started = s.run("symptom1", "", {{"VANTIRO_LOCK_FD", std::to_string(lock.fd)}});
    EXPECT_EQ(started.status, 3) << started.errorOutput;  // it ran up to its first key
    EXPECT_EQ(s.run("guide", "").status, 3);
    EXPECT_EQ(s.run("dealform", "").status, 3);
  }
  const pid_t died = ::fork();
  if (died == 0) {
    const int fd = ::open(s.path("TEMPSTOR/lock").c_str(), O_RDWR);
    ::flock(fd, LOCK_EX);
    ::pause();
  }
  // The holder is killed once it holds the lock (its id is not written: a crash may come first).
  for (int i = 0; i < 1000; ++i) {
    const int fd = ::open(s.path("TEMPSTOR/lock").c_str(), O_RDWR);
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    if (held) break;
    ::usleep(1000);
  }
  ::kill(died, SIGKILL);
  ::waitpid(died, nullptr, 0);
  RunResult after = s.run("symptom1", "");
  EXPECT_EQ(after.status, 3) << after.errorOutput;
}

// Whole tests through the driver, the reports on the screen.
std::string symptomTest(const Person& p) {
  return "1\r" + symptom1Keys(p, "2") + symptom2QuestionKeys() + answered("N") +
         symptom3Keys(p.sex, "46") + "1\r" + pagesThenLeave();
}
std::string bothTests(const Person& p) {
  return "1\r" + symptom1Keys(p, "1") + symptom2QuestionKeys() + answered("N") +
         symptom3Keys(p.sex, "46") + emptyIntakeKeys() + "1\r" + std::string(300, '\r') + "1\r" +
         pagesThenLeave();
}

const Person kPat{.name = "PAT DOE", .idNumber = "123456789", .sex = "M"};
const Person kSam{.name = "SAM ROE", .idNumber = "987654321", .sex = "M"};

// A folder of its own for the test under way, outside every installation.
struct Folder {
  Folder() : path(testFolder("hardening")) {}
  ~Folder() { fs::remove_all(path); }
  std::string path;
};

// The names of the files of test 123456789 in a folder.
Lines testFolderFiles(const std::string& folder) {
  Lines names;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().starts_with("12345678.9"))
      names.push_back(e.path().filename().string());
  return names;
}

void setChanged(const std::string& path, std::chrono::seconds ago) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - ago);
}

struct Hardening : DriverScenario {
  RunResult command(const std::vector<std::string>& args) { return s.runWith("vantiro", args); }
  // The files of the installation (its own: the scenario's run files aside) whose name or bytes
  // hold one of the texts.
  Lines filesHolding(const Lines& texts) {
    Lines found;
    for (const auto& [rel, bytes] : filesOf(s))
      for (const std::string& t : texts)
        if (rel.find(t) != std::string::npos || bytes.find(t) != std::string::npos)
          found.push_back(rel + " holds " + t);
    return found;
  }
};

// The erase after a backup, with its history, from the menu and from the command line: no file
// of the installation holds the person's name or number afterwards, not the temporary file of an
// interrupted write, not a scratch file, not a page of the archive; the other person's test stays.
TEST_F(Hardening, AnEraseWithItsHistoryLeavesNoTraceOfThePerson) {
  Folder backup;
  struct Way {
    const char* what;
    std::function<RunResult()> erase;
    const char* says;
  };
  const Way ways[] = {
      {"menu", [&] { return driver("5\r123456789\r" + backup.path + "\rY\rY\r \r8\r"); },
       "Its history was erased from the archive as well: 1 entry."},
      {"command",
       [&] {
         return command({"backup", "--erase", "--with-history", "123456789", backup.path});
       },
       "file(s) were erased, and its history of 1 entry."},
  };
  for (const Way& way : ways) {
    s.remove("VANTDATA");
    s.remove("TEMPSTOR");
    s.remove("vantiro.db");
    fs::remove_all(backup.path);
    fs::create_directories(backup.path);
    driver(symptomTest(kSam));
    driver(bothTests(kPat));  // the scratch files are Pat's now
    // A write cut short just now, which the start's sweep leaves to the erase.
    s.writeRaw("VANTDATA/.12345678.9A1.Xy12z9", "PAT DOE\r\n123456789\r\n");
    setChanged(s.path("VANTDATA/.12345678.9A1.Xy12z9"), std::chrono::seconds(-3600));
    ASSERT_FALSE(filesHolding({"PAT DOE"}).empty());

    RunResult r = way.erase();
    EXPECT_EQ(r.status, 0) << way.what << ": " << r.errorOutput;
    EXPECT_TRUE(r.find("file(s) of test 123456789 were erased.") >= 0 ||
                r.output.find(" and compared; ") != std::string::npos)
        << way.what;
    EXPECT_TRUE(r.find(way.says) >= 0 || r.output.find(way.says) != std::string::npos)
        << way.what << ": " << r.output;
    EXPECT_EQ(filesHolding({"PAT DOE", "123456789", "12345678.9"}), Lines{}) << way.what;
    EXPECT_FALSE(filesHolding({"SAM ROE"}).empty()) << way.what;
    EXPECT_TRUE(s.exists("TEMPSTOR/lock")) << way.what;
    EXPECT_TRUE(fs::exists(backup.path + "/12345678.9A1")) << way.what;
  }
}

// Links planted where the suite copies a test (a shared backup folder, VANTDATA): at the name the
// backup's temporary file once had, and at a file's final name. The copy replaces the link at
// the final name and writes through none; the files the links point to are untouched.
TEST_F(Hardening, NoCopyWritesThroughALink) {
  Folder outside;
  const std::string victim = outside.path + "/victim", other = outside.path + "/other";
  driver(symptomTest(kPat));
  const std::string a2 = s.readRaw("VANTDATA/12345678.9A2");
  s.writeRaw("backup/.keep", "");
  command({"backup", "123456789", s.path("backup")});
  struct Case {
    const char* what;
    std::string folder;  // where the links are planted
    std::function<RunResult()> copy;
  };
  const Case cases[] = {
      {"backup", outside.path + "/shared",
       [&] { return driver("5\r123456789\r" + outside.path + "/shared\rY\rN\r \r8\r"); }},
      {"retrieve", s.path("VANTDATA"),
       [&] {
         return command({"retrieve", "--replace", "123456789", s.path("backup")});
       }},
      {"restore", s.path("VANTDATA"),
       [&] {
         return command({"restore", "1"});
       }},
  };
  for (const Case& c : cases) {
    fs::create_directories(c.folder);
    std::ofstream(victim) << "victim";
    std::ofstream(other) << "other";
    fs::remove(c.folder + "/12345678.9A2");
    fs::create_symlink(victim, c.folder + "/12345678.9A2");
    fs::remove(c.folder + "/.12345678.9A1.copy");
    fs::create_symlink(other, c.folder + "/.12345678.9A1.copy");
    RunResult r = c.copy();
    EXPECT_EQ(r.status, 0) << c.what << ": " << r.errorOutput;
    std::ifstream v(victim), o(other);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(v), {}), "victim") << c.what;
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(o), {}), "other") << c.what;
    EXPECT_FALSE(fs::is_symlink(c.folder + "/12345678.9A2")) << c.what;
    std::ifstream copy(c.folder + "/12345678.9A2", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), a2) << c.what;
    fs::remove(c.folder + "/.12345678.9A1.copy");
  }
}

// A write cut short (the process killed between its temporary file and the rename) leaves the
// temporary file; the next start removes it, unless a test is under way that may be writing it.
// Only files of the temporary pattern go.
TEST_F(Hardening, AStartRemovesWhatAnInterruptedWriteLeft) {
  const Lines left = {"VANTDATA/.12345678.9A1.cy8Jcs", "TEMPSTOR/.xname.Ab12cd"};
  for (const std::string& f : left) {
    s.writeRaw(f, "PAT DOE\r\n123456789\r\n");
    setChanged(s.path(f), std::chrono::seconds(60));
  }
  s.writeRaw("VANTDATA/.notes", "kept\r\n");
  {
    HeldLock lock(s);
    EXPECT_EQ(command({"list"}).status, 0);
    for (const std::string& f : left) EXPECT_TRUE(s.exists(f)) << f;
  }
  driver("8\r");
  for (const std::string& f : left) EXPECT_FALSE(s.exists(f)) << f;
  EXPECT_TRUE(s.exists("VANTDATA/.notes"));
}

// The temporary files of the installation: a failed write leaves none.
Lines temporaryFiles(const Scenario& s) {
  Lines found;
  for (const char* dir : {"TEMPSTOR", "VANTDATA"})
    for (const auto& e : fs::directory_iterator(s.path(dir)))
      if (e.path().filename().string()[0] == '.') found.push_back(e.path().string());
  return found;
}

// Under a file size limit (`ulimit -f`) a write that would pass it fails as a full disk and goes
// through the normal handling: the analysis program's handler asks for a disk, the programs
// without one and the driver end with their one line. No file is left half written: a printout
// ends on its last whole line.
TEST_F(Hardening, AFileSizeLimitIsAFullDisk) {
  driver(bothTests(kPat));
  const std::string strfile = s.readRaw("TEMPSTOR/strfile");
  ASSERT_GT(strfile.size(), 1024u);
  s.fileSizeLimit = 1024;
  const std::map<std::string, std::string> noLog = {{"VANTIRO_SCREEN_LOG", ""}};
  struct Case {
    const char* program;
    int status;
    const char* error;  // the start of standard error
  };
  const Case cases[] = {
      {"assess2", 3, "input ended"},  // the disk-full message, a key, the same write again
      {"reporter", 1, "Disk full (error 61): "},
      {"nutritab", 1, "Disk full (error 61): "},
  };
  for (const Case& c : cases) {
    s.write("TEMPSTOR/xprntcod", {"2"});
    RunResult r = s.run(c.program, "kkk", noLog);
    EXPECT_EQ(r.status, c.status) << c.program << ": " << r.errorOutput;
    EXPECT_TRUE(r.errorOutput.starts_with(c.error)) << c.program << ": " << r.errorOutput;
    EXPECT_EQ(temporaryFiles(s), Lines{}) << c.program;
    const std::string printed = s.printed();
    EXPECT_TRUE(printed.empty() || printed.ends_with("\r\n")) << c.program;
  }
  EXPECT_EQ(s.readRaw("TEMPSTOR/strfile"), strfile);

  Scenario fresh;
  fresh.fileSizeLimit = 1024;
  RunResult list = fresh.runWith("vantiro", {"list", fresh.dir() + "/new"}, "", noLog);
  // SQLite names the failed write in its own words; the driver ends with its one line.
  EXPECT_EQ(list.status, 1);
  EXPECT_TRUE(list.errorOutput.starts_with("vantiro: the archive could not be written: "))
      << list.errorOutput;
  EXPECT_EQ(std::count(list.errorOutput.begin(), list.errorOutput.end(), '\n'), 1);
}

// Every file written whole is synced before its rename: a sync that fails is a failed write, with
// the handler's disk-full message and the write again, or the error report of a program without
// a handler, whose file then stays as it was.
TEST_F(Hardening, AFailedSyncIsAFailedWrite) {
  driver(symptomTest(kPat));
  RunResult handled =
      s.run("symptom3", symptom3Keys("M", "50") + "k", {{"VANTIRO_FAULT", "sync:1:61"}});
  EXPECT_EQ(handled.status, 0) << handled.errorOutput;
  EXPECT_GE(handled.find("Your disk is full.  Insert a properly formatted disk with"), 0);
  EXPECT_EQ(s.read(answerFile("A3")).at(11), "50");

  driver(bothTests(kSam));
  const auto before = filesOf(s);
  RunResult unhandled = s.run("nutricalc", "", {{"VANTIRO_FAULT", "sync:1:61"}});
  EXPECT_EQ(unhandled.status, 1);
  const std::string report = "Disk full (error 61): VANTDATA\\";
  ASSERT_TRUE(unhandled.errorOutput.starts_with(report)) << unhandled.errorOutput;
  // The report's first line names the file; the lines after it give its path and a hint.
  const std::string firstLine = unhandled.errorOutput.substr(0, unhandled.errorOutput.find('\n'));
  const std::string file = firstLine.substr(report.size());
  EXPECT_EQ(s.readRaw("VANTDATA/" + file), before.at("VANTDATA/" + file));
  EXPECT_EQ(temporaryFiles(s), Lines{});
}

// A write of the driver's own that fails (here a full disk) is one line on the menu, and the
// menu goes on; nothing of the test is lost: a backup that could not be written whole leaves
// the earlier backup as it was.
TEST_F(Hardening, TheDriversOwnFullDiskGoesBackToTheMenu) {
  driver(symptomTest(kPat));
  const auto stored = filesOf(s);
  Folder backup;
  ASSERT_EQ(command({"backup", "123456789", backup.path}).status, 0);
  std::ofstream(backup.path + "/12345678.9Z9") << "of the earlier backup";
  struct Case {
    std::string keys, fault, file;
  };
  const Case cases[] = {
      {"1\r8\r", "sync:1:61", "TEMPSTOR\\special"},
      {"3\r123456789\r8\r", "sync:1:61", "TEMPSTOR\\SSN"},
      {"5\r123456789\r" + backup.path + "\rY\r8\r", "sync:2:61", "/12345678.9A2"},
  };
  for (const Case& c : cases) {
    RunResult r = s.run("vantiro", c.keys, {{"VANTIRO_FAULT", c.fault}});
    EXPECT_EQ(r.status, 0) << c.file << ": " << r.errorOutput;
    const int menu = r.find("Disk full (error 61): ");
    ASSERT_GE(menu, 0) << c.file;
    EXPECT_NE(
        r.screens[static_cast<size_t>(menu)].at(21).find(c.file + "; the test's files are kept."),
        std::string::npos)
        << r.screens[static_cast<size_t>(menu)].at(21);
    EXPECT_TRUE(r.screens[static_cast<size_t>(menu)].contains("Type the number of your choice"));
    for (const auto& [rel, bytes] : stored)
      if (rel.starts_with("VANTDATA")) {
        EXPECT_EQ(s.readRaw(rel), bytes) << rel;
      }
  }
  EXPECT_TRUE(fs::exists(backup.path + "/12345678.9Z9"));
  EXPECT_EQ(testFolderFiles(backup.path).size(), testFolderFiles(s.path("VANTDATA")).size() + 1);
}

// The backup and the retrieval for scripts: the menu's rules of copying, comparing and safety, one
// line of result, status 0 only when every file was copied and compared.
TEST_F(Hardening, ScriptedBackupAndRetrieval) {
  driver(symptomTest(kPat));
  Folder backup;
  const std::string copied =
      "18 file(s) of test 123456789 were copied to " + backup.path + " and compared.\n";
  struct Case {
    Lines args;
    int status;
    std::string out, err;  // standard output; the start of standard error
  };
  const Case cases[] = {
      {{"backup", "123456789", backup.path}, 0, copied, ""},
      {{"backup", "123456789", backup.path}, 0, copied, ""},  // the same test again
      {{"backup", "--with-history", "123456789", backup.path}, 2, "", "usage: vantiro"},
      {{"backup", "--now", "123456789", backup.path}, 2, "", "usage: vantiro"},
      {{"retrieve", "123456789"}, 2, "", "usage: vantiro"},
      {{"backup", "111111111", backup.path}, 1, "", "vantiro: no stored files were found for"},
      {{"backup", "12345", backup.path}, 1, "", "vantiro: '12345' is no identification number"},
      {{"backup", "123456789", s.dir() + "/nowhere"}, 1, "", "vantiro: there is no folder"},
      {{"backup", "123456789", s.path("VANTDATA")}, 1, "", "vantiro: " + s.path("VANTDATA")},
      {{"retrieve", "123456789", backup.path},
       1,
       "",
       "vantiro: the installation holds PAT DOE's test of 1992-03-25 under 123456789; --replace "
       "replaces it\n"},
      {{"retrieve", "--replace", "123456789", backup.path},
       0,
       "18 file(s) of test 123456789 were retrieved from " + backup.path + " and compared.\n",
       ""},
  };
  for (const Case& c : cases) {
    RunResult r = command(c.args);
    EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(r.output, c.out) << c.args[0] << " " << c.args[1];
    EXPECT_TRUE(r.errorOutput.starts_with(c.err)) << c.args[1] << ": " << r.errorOutput;
    if (c.status == 1) {
      EXPECT_EQ(std::count(r.errorOutput.begin(), r.errorOutput.end(), '\n'), 1);
    }
  }

  // A backup of the number that the archive does not keep is not replaced, and a copy that cannot
  // be written whole changes nothing: no file is erased after it.
  const std::string a1 = backup.path + "/12345678.9A1";
  std::ofstream(a1, std::ios::app) << "another test\r\n";
  RunResult other = command({"backup", "--erase", "123456789", backup.path});
  EXPECT_EQ(other.status, 1);
  EXPECT_NE(other.errorOutput.find("holds another backup of 123456789"), std::string::npos);
  std::ofstream(backup.path + "/12345678.9A1", std::ios::binary | std::ios::trunc)
      << s.readRaw(answerFile("A1"));
  RunResult full = s.runWith("vantiro", {"backup", "--erase", "123456789", backup.path}, "",
                             {{"VANTIRO_FAULT", "sync:3:61"}});
  EXPECT_EQ(full.status, 1);
  EXPECT_TRUE(full.errorOutput.starts_with("vantiro: Disk full (error 61): ")) << full.errorOutput;
  EXPECT_EQ(testFolderFiles(s.path("VANTDATA")).size(), 18u);
  {
    HeldLock lock(s);
    RunResult busy = command({"backup", "--erase", "123456789", backup.path});
    EXPECT_EQ(busy.status, 1);
    EXPECT_EQ(busy.errorOutput, "vantiro: A test is under way in this installation (process " +
                                    std::to_string(::getpid()) + ").\n");
  }
  RunResult erased = command({"backup", "--erase", "123456789", backup.path});
  EXPECT_EQ(erased.status, 0) << erased.errorOutput;
  EXPECT_TRUE(erased.output.starts_with(copied.substr(0, copied.size() - 2) + "; "))
      << erased.output;
  EXPECT_EQ(testFolderFiles(s.path("VANTDATA")), Lines{});
}

}  // namespace
}  // namespace vt::testing
