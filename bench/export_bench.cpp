// The export of a counsellor's archive: 10,000 tests of both questionnaires, each with a week of
// food intake, exported as CSV, JSON and SQLite; the time per test of each, and the time to export
// one person's tests out of them.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "archive/export.h"
#include "bench/bench_support.h"
#include "bench/whole_record.h"

namespace fs = std::filesystem;

namespace {

using vt::archive::StoredFile;
using vt::archive::TestRecord;

constexpr int kEntries = 10000;

using Clock = std::chrono::steady_clock;

// Wall time of a single call in seconds; callers repeat it and take the spread themselves.
double secondsOf(const std::function<void()>& f) {
  const auto start = Clock::now();
  f();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
  using namespace vt::bench;
  const fs::path work = scratch("export");
  const fs::path install = work / "install";
  fs::create_directories(install / "VANTDATA");
  fs::create_directories(install / "TEMPSTOR");
  std::unique_ptr<vt::archive::Archive> archive =
      vt::archive::Archive::open(install.string(), nullptr);

  // 2,000 persons, five tests each over five years.
  const TestRecord test = vt::bench::wholeRecord();
  {
    // One transaction covers all 10,000 records, which saves a commit for each. The block ends it
    // before the first export reads the archive.
    vt::archive::Transaction all(archive->database());
    for (int i = 0; i < kEntries; ++i) {
      TestRecord t = test;
      char id[16];
      std::snprintf(id, sizeof id, "%09d", 100000000 + i % 2000);
      t.idNumber = id;
      t.stem = t.idNumber.substr(0, 8) + "." + t.idNumber.substr(8);
      // Each file keeps what follows the template's stem and gets the new stem in front: an ending
      // of A1 becomes 10000000.0A1 for the first person. The length comes from the untouched
      // template, since t.stem has already been replaced.
      for (StoredFile& f : t.files) f.name = t.stem + f.name.substr(test.stem.size());
      // The division gives 0 to 4, so the years run from 1988 to 1992 and each person has one test
      // in each.
      t.taken = std::to_string(1988 + i / 2000) + "-03-25";
      archive->record(t);
    }
    all.commit();
  }

  heading("export of " + std::to_string(kEntries) + " archived tests (" +
          std::to_string(vt::bench::kRecordDays) + " days of " +
          std::to_string(vt::bench::kRecordFoodsPerDay) + " foods each)");
  // This local name hides the rounds() function that the using directive brings in, so
  // VANTIRO_BENCH_ROUNDS has no effect on this benchmark.
  const int rounds = 3;
  for (vt::archive::ExportFormat format :
       {vt::archive::ExportFormat::kCsv, vt::archive::ExportFormat::kJson,
        vt::archive::ExportFormat::kSqlite}) {
    std::vector<double> perTest;
    uintmax_t size = 0;
    for (int r = 0; r < rounds; ++r) {
      vt::archive::ExportRequest request;
      request.format = format;
      request.path = (work / ("out-" + std::to_string(r))).string();
      int written = 0;
      const double s =
          secondsOf([&] { written = vt::archive::exportTests(*archive, request).tests; });
      // Checked in each round, so an export that leaves tests out can't pass as a fast one.
      if (written != kEntries) fail("the export wrote " + std::to_string(written) + " tests");
      // Seconds for the whole export become milliseconds for one test: 15 s over 10,000 tests is
      // 1.5 ms.
      perTest.push_back(s * 1000.0 / kEntries);
      // Reset in each round, so the printed size is that of the last export and not the sum of
      // three.
      size = 0;
      // An export may be a folder of files or a single file, and the size is taken accordingly.
      // Only the folder's top level is added up.
      if (fs::is_directory(request.path)) {
        for (const auto& e : fs::directory_iterator(request.path)) size += e.file_size();
      } else {
        size = fs::file_size(request.path);
      }
      // Done outside the timed call, so deleting the output costs the figure nothing, and at most
      // one export takes up disk space at a time.
      fs::remove_all(request.path);
    }
    const Spread spread = spreadOf(perTest);
    char measured[64], detail[96];
    std::snprintf(measured, sizeof measured, "%.3f ms a test", spread.median);
    // The total is scaled back from the median: 1.5 ms a test shows as 15.0 s for all.
    std::snprintf(detail, sizeof detail, "%.1f s for all (%.3f-%.3f ms a test), %.0f MB",
                  spread.median * kEntries / 1000.0, spread.min, spread.max,
                  static_cast<double>(size) / 1e6);
    // A counsellor's whole archive in well under half a minute.
    figure(std::string(vt::archive::exportFormatName(format)), measured,
           goalWithin(2.0, spread.median, " ms"), detail);
  }

  std::vector<double> person;
  for (int r = 0; r < 11; ++r) {
    vt::archive::ExportRequest request;
    request.format = vt::archive::ExportFormat::kCsv;
    request.path = (work / "person").string();
    // The loop above gave this number to entries 123, 2123, 4123, 6123 and 8123, hence the five
    // tests in the figure's name.
    request.idNumber = "100000123";
    person.push_back(secondsOf([&] { vt::archive::exportTests(*archive, request); }));
    // Each round uses the same path again, so the output has to be gone before the next one
    // starts.
    fs::remove_all(request.path);
  }
  figure("csv, one person's 5 tests", millis(spreadOf(person)), "shown, no goal");

  // The archive is closed before finish deletes the folder it lives in.
  archive.reset();
  finish(work);
  return 0;
}
