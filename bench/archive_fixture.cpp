// The archive benchmark's set-up, compiled as the other benchmarks' own code is: what it times
// is the archive library and its caller's code in archive_bench.cpp.
#include "bench/archive_fixture.h"

#include <chrono>
#include <fstream>

#include "bench/bench_support.h"

namespace vt::bench {

namespace fs = std::filesystem;

// Calls f exactly `runs` times with no warm-up, so a slow first call counts as one value; the
// median keeps it from shifting the result much. For 21 runs it is the 11th smallest time.
double medianMs(int runs, const std::function<void()>& f) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    auto start = Clock::now();
    f();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return spreadOf(std::move(times)).median;
}

void put(const fs::path& file, const std::vector<std::string>& lines) {
  // Binary mode keeps the line ends exactly as written, whatever the platform does with text
  // files.
  std::ofstream out(file, std::ios::binary);
  for (const std::string& l : lines) out << l << "\r\n";
}

void putTest(const fs::path& vantdata, const std::string& stem) {
  const char digits[] = {'1', '2', '3'};
  // The three parts hold 50, 50 and 35 answers, 135 in all, and the B and C files get one line for
  // each answer.
  const int counts[] = {50, 50, 35};
  for (int p = 0; p < 3; ++p) {
    std::vector<std::string> answers(static_cast<size_t>(counts[p]), "N");
    if (p == 0) answers[0] = "PAT DOE";
    // The string is joined from the left, so the digit is appended as a character: 12345678.9A1.
    put(vantdata / (stem + "A" + digits[p]), answers);
    put(vantdata / (stem + "B" + digits[p]), std::vector<std::string>(answers.size(), " 1.5 "));
    put(vantdata / (stem + "C" + digits[p]), std::vector<std::string>(answers.size(), " 0.5 "));
    put(vantdata / (stem + "D" + digits[p]), {" 300 ", "", "", "", "03-25-1992"});
  }
  put(vantdata / (stem + "CH"), {"2"});
  put(vantdata / (stem + "A5"), {"0"});
}

}  // namespace vt::bench
