// The commands on the archive: list its tests, restore one into VANTDATA, check it, export it.
#include <cstdlib>
#include <filesystem>

#include "archive/export.h"
#include "driver/command_support.h"
#include "driver/export_menu.h"
#include "driver/stored_tests.h"

namespace fs = std::filesystem;

namespace vt::driver {

// archiveOf records VANTDATA before the list is read, so the test stored there can appear too. The
// lines are gathered in one string and written at once.
int listCommand(const std::vector<std::string>& args) {
  std::unique_ptr<archive::Archive> a = archiveOf(optionalArg(args, 0));
  std::string out;
  for (const archive::EntrySummary& e : a->list())
    out += std::to_string(e.id) + "\t" + e.idNumber + "\t" + e.taken + "\t" + e.name + "\t" +
           e.choice + "\t" + (e.finished ? "finished" : "stopped") + "\n";
  printOut(out);
  return 0;
}

int restoreCommand(const std::vector<std::string>& args) {
  const std::string& which = args[0];
  char* end = nullptr;
  const long long id = std::strtoll(which.c_str(), &end, 10);
  // strtoll stops at the first character it cannot use, so "12x" leaves end at the x and is
  // refused, as are "0" and "-3". A number beyond the range comes back as the largest long long
  // and goes on to the lookup.
  if (which.empty() || *end != '\0' || id <= 0)
    throw CommandFailed("an entry is named by its number (see vantiro list), not '" + which + "'");
  std::unique_ptr<archive::Archive> a = archiveOf(optionalArg(args, 1));
  // Taken after archiveOf has entered the installation, since the path is the current directory.
  // The lock lives until the return, so it covers the commit and the note that follows.
  const TestLock lock = lockTests(fs::current_path());
  const std::optional<archive::EntrySummary> entry = a->entry(id);
  if (!entry) throw CommandFailed("the archive holds no entry " + which);
  // The test in VANTDATA was recorded as the archive opened; the entry's files replace it whole.
  FileSet set(a->vantdataDir(), entry->stem);
  // Files marked as coming from scratch are left out; the others are gathered in the set, and
  // commit puts them in place.
  for (const archive::StoredFile& f : a->files(id))
    if (!f.fromScratch) set.add(f.name, f.bytes);
  const int written = set.commit();
  // Noted only once commit has returned: if it throws, the archive is not told that VANTDATA holds
  // this entry.
  a->noteVantdata(entry->stem, id);
  printOut("entry " + std::to_string(id) + " (" + entry->idNumber + ", " + entry->taken +
           "): " + std::to_string(written) + " file(s) put back into VANTDATA\n");
  return 0;
}

// Opens the archive itself instead of through archiveOf, which would open it without turning
// repair off.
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
  // Names the first fault and counts the rest: with three faults the message ends in "(and 2
  // more)".
  if (!report.faults.empty()) {
    std::string more = report.faults.size() > 1
                           ? " (and " + std::to_string(report.faults.size() - 1) + " more)"
                           : "";
    throw CommandFailed("the archive is not sound: " + report.faults[0] + more);
  }
  printOut("the archive is sound: " + std::to_string(report.entries) + " entries\n");
  return 0;
}

// export --format F --out PATH [--number N] [--since yyyy-mm-dd] [--force] [DIR]
int exportCommand(const std::vector<std::string>& args) {
  archive::ExportRequest request;
  std::optional<std::string> format, out, dir;
  // Options and the directory may come in any order, and an option given twice keeps its last
  // value.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool takesValue = a == "--format" || a == "--out" || a == "--number" || a == "--since";
    // Tested before any branch takes its value, so args[++i] below stays in range.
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
      // A lone "-" also arrives here, being too short to count as an option; a second directory is
      // a usage error.
      dir = a;
    } else {
      return usageError();
    }
  }
  if (!format || !out || out->empty()) return usageError();
  const std::optional<archive::ExportFormat> named = archive::exportFormatNamed(*format);
  // A wrong format ends the command before the installation is entered or its archive opened.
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
  // Notes go to standard error, so standard output carries the summary alone.
  for (const std::string& note : result.notes) printError("vantiro: " + note + "\n");
  printOut(exportSummary(request, result) + "\n");
  return 0;
}

}  // namespace vt::driver
