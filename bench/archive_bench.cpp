// The archive at the size a counsellor's installation reaches: the time to record a test, and
// the time to list an archive of 10,000 entries (the list a person picks from must appear at
// once), through the library and through `vantiro list`.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "archive/archive.h"
#include "bench/archive_fixture.h"
#include "bench/bench_support.h"

namespace fs = std::filesystem;
using vt::bench::medianMs;
using vt::bench::put;

namespace {

constexpr int kEntries = 10000;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int, char** argv) {
  const fs::path dir =
      fs::temp_directory_path() / ("vantiro-archive-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir / "TEMPSTOR");
  fs::create_directories(dir / "VANTDATA");
  put(dir / "xcolor", {"Y"});
  put(dir / "xdisk", {"H 1CC"});
  // The stem is a nine-digit number with a dot after the eighth digit; the loop below builds its
  // stems in the same way.
  vt::bench::putTest(dir / "VANTDATA", "12345678.9");

  std::unique_ptr<vt::archive::Archive> archive = vt::archive::Archive::open(dir.string(), nullptr);
  vt::archive::TestRecord test = vt::archive::readTest((dir / "VANTDATA").string(), "12345678.9");
  // With an even number of runs the median is the mean of the 10th and 11th times. The last
  // reading stays in test and serves as the template for all entries.
  double readMs = medianMs(
      20, [&] { test = vt::archive::readTest((dir / "VANTDATA").string(), "12345678.9"); });

  // 10,000 entries of 2,000 persons, five tests each over five years.
  auto start = Clock::now();
  // The number repeats every 2,000 entries while the year moves on: entry 0 is 100000000 in 1988,
  // entry 2000 the same number in 1989, and entry 9999 is 100001999 in 1992. No number gets the
  // same date twice.
  for (int i = 0; i < kEntries; ++i) {
    vt::archive::TestRecord t = test;
    char id[16];
    std::snprintf(id, sizeof id, "%09d", 100000000 + i % 2000);
    t.idNumber = id;
    t.stem = t.idNumber.substr(0, 8) + "." + t.idNumber.substr(8);
    t.taken = std::to_string(1988 + i / 2000) + "-03-25";
    archive->record(t);
  }
  // A mean over the whole loop, so it includes the small cost of copying the template and building
  // its strings.
  const double recordMs = msSince(start) / kEntries;

  // The results are summed and printed at the end, so the timed calls have a visible use.
  size_t rows = 0;
  const double listMs = medianMs(21, [&] { rows = archive->list().size(); });
  const double numbersMs = medianMs(21, [&] { rows += archive->archivedNumbers().size(); });
  const double storedMs = medianMs(21, [&] { rows += archive->storedTests().size(); });
  // This is the stem of 100001234, which the loop recorded five times, at entries 1234, 3234,
  // 5234, 7234 and 9234.
  const double personMs = medianMs(21, [&] { rows += archive->entriesOf("10000123.4").size(); });
  const double startMs = medianMs(21, [&] { archive->recordVantdata(); });
  // Releases the archive before another process opens the same folder.
  archive.reset();

  vt::bench::Command list;
  // Found from the path the benchmark was started by: build/bench/x leads to build/bin/vantiro.
  list.exe = (fs::path(argv[0]).parent_path().parent_path() / "bin" / "vantiro").string();
  list.args = {"list", dir.string()};
  const double commandMs = medianMs(11, [&] { vt::bench::runCommand(list); });

  std::printf("read a stored test through its formats:      %8.3f ms\n", readMs);
  std::printf("record a test (mean of %d):               %8.3f ms\n", kEntries, recordMs);
  std::printf("list %d entries, newest first:            %8.3f ms\n", kEntries, listMs);
  std::printf("list the 2000 numbers, newest entry of each:  %8.3f ms\n", numbersMs);
  std::printf("list the tests in VANTDATA:                   %8.3f ms\n", storedMs);
  std::printf("entries of one number:                        %8.3f ms\n", personMs);
  std::printf("start: check VANTDATA against the archive:    %8.3f ms\n", startMs);
  std::printf("vantiro list, start to exit:                  %8.3f ms\n", commandMs);
  std::printf("(rows read: %zu)\n", rows);
  if (!std::getenv("VANTIRO_BENCH_KEEP")) fs::remove_all(dir);
  return 0;
}
