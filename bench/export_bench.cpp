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
#include "catalog/food_line.h"
#include "catalog/intake_files.h"

namespace fs = std::filesystem;

namespace {

using vt::archive::StoredFile;
using vt::archive::TestRecord;

constexpr int kEntries = 10000;
constexpr int kDays = 7;
constexpr int kFoodsPerDay = 12;  // two to each of the six meal slots

using Clock = std::chrono::steady_clock;

std::string bytesOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return bytes;
}

// The name of an intake file within VANTDATA ("12345678.9E1").
std::string fileName(const std::string& dosName) {
  return dosName.substr(dosName.rfind('\\') + 1);
}

// A whole test as the archive keeps one: 135 answers, the report, 25 supplement amounts, a week
// of foods in its intake files and the 26 mean intakes.
TestRecord wholeTest() {
  TestRecord t;
  t.idNumber = "123456789";
  t.stem = "12345678.9";
  t.name = "PAT DOE, \"JR.\"";
  t.sex = "F";
  t.birthDate = "5-12-1950";
  t.choice = "1";
  t.answers.resize(136);
  for (int k = 1; k <= 135; ++k) t.answers[static_cast<size_t>(k)] = k % 3 ? "N" : " 2 ";
  t.answers[1] = t.name;
  t.reportLines = std::vector<std::string>(60,
                                           "Your answers suggest that your diet, as reported, "
                                           "may be low in vitamin C.");
  t.reportSource = vt::archive::kFromSavedReport;
  t.supplements = std::vector<std::optional<float>>(25, 20.5f);
  t.intake = std::vector<vt::archive::IntakeRow>(26, {1234.56f, 800.0f});
  const std::vector<std::string> foods = {
      vt::catalog::foodLine("Milk, whole, 3.3% fat", "140", "1", vt::catalog::Measure::kCup),
      vt::catalog::foodLine("Egg, raw", "560", "2", vt::catalog::Measure::kItem),
      vt::catalog::foodLine("Loaf, white, enriched, untoasted", "411", "2",
                            vt::catalog::Measure::kServing)};
  std::vector<std::string> day;
  for (int i = 0; i < kFoodsPerDay; ++i) day.push_back(foods[static_cast<size_t>(i) % 3]);
  for (int d = 1; d <= kDays; ++d) {
    t.files.push_back({fileName(vt::catalog::foodListFile(t.stem, d)), bytesOf(day), false});
    t.files.push_back({fileName(vt::catalog::mealCountFile(t.stem, d)),
                       bytesOf({" 2 ", " 2 ", " 2 ", " 2 ", " 2 ", " 2 "}), false});
  }
  t.files.push_back({fileName(vt::catalog::dayCountFile(t.stem)), bytesOf({" 7 "}), false});
  t.files.push_back({t.stem + "A1", bytesOf(std::vector<std::string>(50, "N")), false});
  return t;
}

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
  const TestRecord test = wholeTest();
  {
    vt::archive::Transaction all(archive->database());
    for (int i = 0; i < kEntries; ++i) {
      TestRecord t = test;
      char id[16];
      std::snprintf(id, sizeof id, "%09d", 100000000 + i % 2000);
      t.idNumber = id;
      t.stem = t.idNumber.substr(0, 8) + "." + t.idNumber.substr(8);
      for (StoredFile& f : t.files) f.name = t.stem + f.name.substr(test.stem.size());
      t.taken = std::to_string(1988 + i / 2000) + "-03-25";
      archive->record(t);
    }
    all.commit();
  }

  heading("export of " + std::to_string(kEntries) + " archived tests (" + std::to_string(kDays) +
          " days of " + std::to_string(kFoodsPerDay) + " foods each)");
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
      if (written != kEntries) fail("the export wrote " + std::to_string(written) + " tests");
      perTest.push_back(s * 1000.0 / kEntries);
      size = 0;
      if (fs::is_directory(request.path)) {
        for (const auto& e : fs::directory_iterator(request.path)) size += e.file_size();
      } else {
        size = fs::file_size(request.path);
      }
      fs::remove_all(request.path);
    }
    const Spread spread = spreadOf(perTest);
    char measured[64], detail[96];
    std::snprintf(measured, sizeof measured, "%.3f ms a test", spread.median);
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
    request.idNumber = "100000123";
    person.push_back(secondsOf([&] { vt::archive::exportTests(*archive, request); }));
    fs::remove_all(request.path);
  }
  figure("csv, one person's 5 tests", millis(spreadOf(person)), "shown, no goal");

  archive.reset();
  finish(work);
  return 0;
}
