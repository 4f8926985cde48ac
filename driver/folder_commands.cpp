// The commands that exchange a test with a folder: its backup (and erasure afterwards) and its
// retrieval, each copy compared with its original.
#include <filesystem>
#include <set>

#include "common/dos_error.h"
#include "common/id_number.h"
#include "common/run.h"
#include "driver/command_support.h"
#include "driver/stored_tests.h"

namespace fs = std::filesystem;

namespace vt::driver {

namespace {

// The options a command takes before its arguments, taken off them; nullopt for one it does not
// know.
std::optional<std::set<std::string>> options(std::vector<std::string>& args,
                                             const std::set<std::string>& known) {
  std::set<std::string> given;
  while (!args.empty() && args[0].starts_with("--")) {
    if (!known.count(args[0])) return std::nullopt;
    given.insert(args[0]);
    args.erase(args.begin());
  }
  return given;
}

// NUMBER FOLDER [DIR] of the backup and the retrieval; the folder as the command line names it
// (before the installation is entered).
struct TestAndFolder {
  std::string idNumber, stem, folder;
  std::optional<std::string> dir;
};

TestAndFolder testAndFolder(const std::vector<std::string>& args) {
  TestAndFolder t{args[0], "", "", optionalArg(args, 2)};
  if (!idNumberAcceptable(t.idNumber))
    throw CommandFailed("'" + t.idNumber + "' is no identification number (nine characters " +
                        "without spaces or punctuation)");
  t.stem = testStem(t.idNumber);
  std::error_code ec;
  const fs::path folder = fs::absolute(args[1], ec).lexically_normal();
  if (ec || !fs::is_directory(folder, ec)) throw CommandFailed("there is no folder " + args[1]);
  t.folder = folder.string();
  return t;
}

// The copy of a backup or a retrieval, compared file by file; fails unless every file was
// copied whole and is the same as its original.
int copyAndCompare(const std::string& from, const std::string& to, const std::string& stem) {
  int copied = 0;
  FaultPlan faults(RunSettings::fromEnvironment().faults);
  try {
    copied = copyTestFiles(from, to, stem, &faults);
  } catch (const DosError& e) {
    throw CommandFailed(errorText(e.number()) + " (error " + std::to_string(e.number()) +
                        "): " + e.file() + "; nothing was changed");
  }
  if (!sameTestFiles(from, to, stem))
    throw CommandFailed("the copies in " + to + " differ from their originals");
  return copied;
}

}  // namespace

// vantiro backup [--erase [--with-history]] NUMBER FOLDER [DIR]: the backup of the menu for a
// schedule. A backup of the number in the folder is replaced only when it is the same test, or
// one the archive keeps (the menu would ask); the erase comes only after every copy compared.
int backupCommand(const std::vector<std::string>& given) {
  std::vector<std::string> args = given;
  const auto flags = options(args, {"--erase", "--with-history"});
  if (!flags || args.size() < 2 || args.size() > 3 ||
      (flags->count("--with-history") && !flags->count("--erase")))
    return usageError();
  const TestAndFolder t = testAndFolder(args);
  std::unique_ptr<archive::Archive> a = archiveOf(t.dir);
  const TestLock lock = lockTests(fs::current_path());
  const std::string data = a->vantdataDir();
  if (testFiles(data, t.stem).empty())
    throw CommandFailed("no stored files were found for " + t.idNumber);
  if (fs::equivalent(t.folder, data))
    throw CommandFailed(t.folder + " is the folder the tests are stored in");
  const archive::FolderTest old = archive::testInFolder(t.folder, t.stem);
  if (!old.files.empty() && !sameTestFiles(data, t.folder, t.stem) &&
      !a->entryWithFiles(t.stem, archive::fingerprintOf(archive::readFiles(t.folder, old.files))))
    throw CommandFailed(t.folder + " holds another backup of " + t.idNumber +
                        " that the archive does not keep; it was not replaced");
  std::string result = std::to_string(copyAndCompare(data, t.folder, t.stem)) +
                       " file(s) of test " + t.idNumber + " were copied to " + t.folder +
                       " and compared";
  if (flags->count("--erase")) {
    const fs::path tempstor = archive::existingEntry(fs::current_path(), "TEMPSTOR");
    result += "; " + std::to_string(eraseTest(data, tempstor, t.stem)) + " file(s) were erased";
    a->noteVantdata(t.stem);
    if (flags->count("--with-history"))
      result += ", and its history of " + entries(a->eraseHistory(t.stem));
  }
  printOut(result + ".\n");
  return 0;
}

// vantiro retrieve [--replace] NUMBER FOLDER [DIR]: the retrieval of the menu; a stored test of
// the number is replaced, whole, only with --replace (it was recorded in the archive first).
int retrieveCommand(const std::vector<std::string>& given) {
  std::vector<std::string> args = given;
  const auto flags = options(args, {"--replace"});
  if (!flags || args.size() < 2 || args.size() > 3) return usageError();
  const TestAndFolder t = testAndFolder(args);
  std::unique_ptr<archive::Archive> a = archiveOf(t.dir);
  const TestLock lock = lockTests(fs::current_path());
  if (archive::testInFolder(t.folder, t.stem).files.empty())
    throw CommandFailed("no files of test " + t.idNumber + " were found in " + t.folder);
  if (!testFiles(a->vantdataDir(), t.stem).empty() && !flags->count("--replace")) {
    const std::optional<archive::EntrySummary> stored = a->newestOf(t.stem);
    throw CommandFailed("the installation holds " +
                        (stored ? stored->name + "'s test of " + stored->taken : "a test") +
                        " under " + t.idNumber + "; --replace replaces it");
  }
  const int n = copyAndCompare(t.folder, a->vantdataDir(), t.stem);
  a->recordVantdata();
  printOut(std::to_string(n) + " file(s) of test " + t.idNumber + " were retrieved from " +
           t.folder + " and compared.\n");
  return 0;
}

}  // namespace vt::driver
