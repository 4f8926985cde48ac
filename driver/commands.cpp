#include "driver/commands.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>

#include "archive/archive.h"
#include "archive/export.h"
#include "common/dos_error.h"
#include "common/id_number.h"
#include "common/run.h"
#include "common/terminal.h"
#include "common/test_lock.h"
#include "driver/driver.h"
#include "driver/export_menu.h"
#include "driver/install.h"
#include "driver/stored_tests.h"

#ifndef VANTIRO_VERSION
#error "VANTIRO_VERSION names the project version"
#endif

namespace fs = std::filesystem;

namespace vt::driver {

namespace {

int usageError() {
  std::cerr << usage();
  return 2;
}

// A command's failure: one line on standard error, exit status 1.
struct CommandFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Installation enter(const std::optional<std::string>& dir) {
  try {
    return enterInstallation(dir);
  } catch (const std::exception& e) {
    throw CommandFailed(e.what());
  }
}

// The archive of the installation named by `dir` (entered first), with VANTDATA recorded in it.
std::unique_ptr<archive::Archive> archiveOf(const std::optional<std::string>& dir) {
  const Installation inst = enter(dir);
  std::string notice;
  std::unique_ptr<archive::Archive> a = archive::Archive::open(inst.dir, &notice);
  if (!notice.empty()) std::cerr << "vantiro: " << visibleControls(notice) << "\n";
  a->recordVantdata();
  return a;
}

std::optional<std::string> optionalArg(const std::vector<std::string>& args, size_t i) {
  return i < args.size() ? std::optional<std::string>(args[i]) : std::nullopt;
}

int listCommand(const std::vector<std::string>& args) {
  std::unique_ptr<archive::Archive> a = archiveOf(optionalArg(args, 0));
  std::string out;
  for (const archive::EntrySummary& e : a->list())
    out += std::to_string(e.id) + "\t" + e.idNumber + "\t" + e.taken + "\t" + e.name + "\t" +
           e.choice + "\t" + (e.finished ? "finished" : "stopped") + "\n";
  std::cout << out;
  return 0;
}

// The test lock of the entered installation, for a command that changes its tests.
TestLock lockTests(const std::string& installDir) {
  pid_t holder = 0;
  std::optional<TestLock> lock =
      TestLock::take(archive::existingEntry(installDir, "TEMPSTOR"), &holder);
  if (!lock) throw CommandFailed(testUnderWay(holder));
  return std::move(*lock);
}

int restoreCommand(const std::vector<std::string>& args) {
  const std::string& which = args[0];
  char* end = nullptr;
  const long long id = std::strtoll(which.c_str(), &end, 10);
  if (which.empty() || *end != '\0' || id <= 0)
    throw CommandFailed("an entry is named by its number (see vantiro list), not '" + which + "'");
  std::unique_ptr<archive::Archive> a = archiveOf(optionalArg(args, 1));
  const TestLock lock = lockTests(fs::current_path());
  const std::optional<archive::EntrySummary> entry = a->entry(id);
  if (!entry) throw CommandFailed("the archive holds no entry " + which);
  // The test in VANTDATA was recorded as the archive opened; the entry's files replace it whole.
  FileSet set(a->vantdataDir(), entry->stem);
  for (const archive::StoredFile& f : a->files(id))
    if (!f.fromScratch) set.add(f.name, f.bytes);
  const int written = set.commit();
  a->noteVantdata(entry->stem, id);
  std::cout << "entry " << id << " (" << entry->idNumber << ", " << entry->taken << "): " << written
            << " file(s) put back into VANTDATA\n";
  return 0;
}

int checkCommand(const std::vector<std::string>& args) {
  const Installation inst = enter(optionalArg(args, 0));
  std::unique_ptr<archive::Archive> a;
  try {
    // A damaged archive is reported here, not set aside: the menu does that.
    a = archive::Archive::open(inst.dir, nullptr, /*repair=*/false);
    a->recordVantdata();
  } catch (const archive::ArchiveError& e) {
    throw CommandFailed(e.what());
  }
  const archive::CheckReport report = a->check();
  if (!report.faults.empty()) {
    std::string more = report.faults.size() > 1
                           ? " (and " + std::to_string(report.faults.size() - 1) + " more)"
                           : "";
    throw CommandFailed("the archive is not sound: " + report.faults[0] + more);
  }
  std::cout << "the archive is sound: " << report.entries << " entries\n";
  return 0;
}

// export --format F --out PATH [--number N] [--since yyyy-mm-dd] [--force] [DIR]
int exportCommand(const std::vector<std::string>& args) {
  archive::ExportRequest request;
  std::optional<std::string> format, out, dir;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool takesValue = a == "--format" || a == "--out" || a == "--number" || a == "--since";
    if (takesValue && i + 1 >= args.size()) return usageError();
    if (a == "--format") {
      format = args[++i];
    } else if (a == "--out") {
      out = args[++i];
    } else if (a == "--number") {
      request.idNumber = args[++i];
    } else if (a == "--since") {
      request.since = args[++i];
    } else if (a == "--force") {
      request.force = true;
    } else if (a.size() > 1 && a[0] == '-') {
      return usageError();
    } else if (!dir) {
      dir = a;
    } else {
      return usageError();
    }
  }
  if (!format || !out || out->empty()) return usageError();
  const std::optional<archive::ExportFormat> named = archive::exportFormatNamed(*format);
  if (!named) throw CommandFailed("the format is csv, json or sqlite, not '" + *format + "'");
  request.format = *named;
  // The path is the caller's, taken before the installation is entered.
  request.path = fs::absolute(*out).string();
  std::unique_ptr<archive::Archive> a = archiveOf(dir);
  archive::ExportResult result;
  try {
    result = archive::exportTests(*a, request);
  } catch (const archive::ExportError& e) {
    throw CommandFailed(std::string(e.what()) + (e.exists() ? " (--force replaces it)" : ""));
  }
  for (const std::string& note : result.notes) std::cerr << "vantiro: " << note << "\n";
  std::cout << exportSummary(request, result) << "\n";
  return 0;
}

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
  std::cout << result << ".\n";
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
  std::cout << n << " file(s) of test " << t.idNumber << " were retrieved from " << t.folder
            << " and compared.\n";
  return 0;
}

struct Subcommand {
  const char* name;
  size_t minArgs, maxArgs;
  int (*run)(const std::vector<std::string>& args);
};

const Subcommand kSubcommands[] = {
    {"list", 0, 1, listCommand},     {"restore", 1, 2, restoreCommand},
    {"check", 0, 1, checkCommand},   {"export", 4, 10, exportCommand},
    {"backup", 2, 5, backupCommand}, {"retrieve", 2, 4, retrieveCommand},
};

}  // namespace

std::string usage() {
  return "usage: vantiro [DIR]            the suite's menu\n"
         "       vantiro list [DIR]       one line per archived test: entry, number, date, name,\n"
         "                                choice, finished or stopped (tab-separated)\n"
         "       vantiro restore ENTRY [DIR]  puts an archived test's files back into VANTDATA\n"
         "       vantiro check [DIR]      verifies the archive; exit status 0 when it is sound\n"
         "       vantiro export --format csv|json|sqlite --out PATH [--number N]\n"
         "                      [--since yyyy-mm-dd] [--force] [DIR]\n"
         "                                the archived tests for other programs: CSV files in\n"
         "                                the new folder PATH, or the new file PATH\n"
         "       vantiro backup [--erase [--with-history]] NUMBER FOLDER [DIR]\n"
         "                                copies a test to a folder and compares the copies;\n"
         "                                --erase then erases it from the installation, and\n"
         "                                --with-history from the archive too\n"
         "       vantiro retrieve [--replace] NUMBER FOLDER [DIR]\n"
         "                                copies a test from a folder into the installation;\n"
         "                                --replace replaces the test stored under NUMBER\n"
         "       vantiro --help | --version\n"
         "  DIR is the installation directory (default: $VANTIRO_HOME, else\n"
         "  $XDG_DATA_HOME/vantiro, else ~/.local/share/vantiro), created on first use;\n"
         "  `vantiro -- DIR` takes a DIR named like a command.\n";
}

int runCommandLine(const std::vector<std::string>& args) {
  ignoreWriteSignals();
  if (args.empty()) return runDriver(std::nullopt);
  const std::string& first = args[0];
  if (first == "-h" || first == "--help") {
    std::cout << usage();
    return 0;
  }
  if (first == "--version") {
    std::cout << "vantiro " << VANTIRO_VERSION << "\n";
    return 0;
  }
  if (first == "--") {
    if (args.size() != 2) return usageError();
    return runDriver(args[1]);
  }
  if (first.size() > 1 && first[0] == '-') return usageError();
  for (const Subcommand& c : kSubcommands) {
    if (first != c.name) continue;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (rest.size() < c.minArgs || rest.size() > c.maxArgs) return usageError();
    try {
      return c.run(rest);
    } catch (const CommandFailed& e) {
      std::cerr << "vantiro: " << visibleControls(e.what()) << "\n";
    } catch (const archive::ArchiveError& e) {
      std::cerr << "vantiro: " << visibleControls(e.what()) << "\n";
    }
    return 1;
  }
  if (args.size() > 1) return usageError();
  return runDriver(first);
}

}  // namespace vt::driver
