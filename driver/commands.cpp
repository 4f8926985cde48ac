#include "driver/commands.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "archive/archive.h"
#include "archive/export.h"
#include "common/terminal.h"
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

// A command's failure: one line on standard error, exit status 1.
struct CommandFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The archive of the installation named by `dir` (entered first), with VANTDATA recorded in it.
std::unique_ptr<archive::Archive> archiveOf(const std::optional<std::string>& dir) {
  Installation inst;
  try {
    inst = enterInstallation(dir);
  } catch (const std::exception& e) {
    throw CommandFailed(e.what());
  }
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

int restoreCommand(const std::vector<std::string>& args) {
  const std::string& which = args[0];
  char* end = nullptr;
  const long long id = std::strtoll(which.c_str(), &end, 10);
  if (which.empty() || *end != '\0' || id <= 0)
    throw CommandFailed("an entry is named by its number (see vantiro list), not '" + which + "'");
  std::unique_ptr<archive::Archive> a = archiveOf(optionalArg(args, 1));
  const std::optional<archive::EntrySummary> entry = a->entry(id);
  if (!entry) throw CommandFailed("the archive holds no entry " + which);
  // The test in VANTDATA was recorded as the archive opened; its files make room for the entry's.
  const std::string data = a->vantdataDir();
  eraseTestFiles(data, entry->stem);
  int written = 0;
  for (const archive::StoredFile& f : a->files(id)) {
    if (f.fromScratch) continue;
    const fs::path target = fs::path(data) / f.name;
    std::error_code ec;
    {
      std::ofstream out(target, std::ios::binary | std::ios::trunc);
      out << f.bytes;
      if (!out) throw CommandFailed("cannot write " + target.string());
    }
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, ec);
    ++written;
  }
  a->noteVantdata(entry->stem, id);
  std::cout << "entry " << id << " (" << entry->idNumber << ", " << entry->taken << "): " << written
            << " file(s) put back into VANTDATA\n";
  return 0;
}

int checkCommand(const std::vector<std::string>& args) {
  Installation inst;
  try {
    inst = enterInstallation(optionalArg(args, 0));
  } catch (const std::exception& e) {
    throw CommandFailed(e.what());
  }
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

int usageError();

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

struct Subcommand {
  const char* name;
  size_t minArgs, maxArgs;
  int (*run)(const std::vector<std::string>& args);
};

const Subcommand kSubcommands[] = {
    {"list", 0, 1, listCommand},
    {"restore", 1, 2, restoreCommand},
    {"check", 0, 1, checkCommand},
    {"export", 4, 10, exportCommand},
};

int usageError() {
  std::cerr << usage();
  return 2;
}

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
         "       vantiro --help | --version\n"
         "  DIR is the installation directory (default: $VANTIRO_HOME, else\n"
         "  $XDG_DATA_HOME/vantiro, else ~/.local/share/vantiro), created on first use;\n"
         "  `vantiro -- DIR` takes a DIR named like a command.\n";
}

int runCommandLine(const std::vector<std::string>& args) {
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
