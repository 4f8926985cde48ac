// Start-to-exit times: each program of a scripted test against /bin/true, whole tests through
// the menu driver against as many /bin/true starts, and how meallog, nutricalc and reporter
// grow with the size of the test.
#include <cstdio>
#include <cstdlib>

#include "bench/bench_support.h"
#include "bench/recorded_test.h"
#include "common/dos_fs.h"

using namespace vt::bench;

namespace {

constexpr double kProgramGoal = 1.5;  // times /bin/true
constexpr double kWholeGoal = 2.0;    // times as many /bin/true starts
constexpr int kWholeProcesses = 10;   // the driver and the nine programs of a test

// Wall times and processor-time ratio of a paired figure.
std::string detail(const Paired& p, const std::string& reference) {
  char cpu[48];
  std::snprintf(cpu, sizeof cpu, "; processor time %.2fx", p.cpuRatio.median);
  return millis(p.subject) + " against " + reference + " " + millis(p.reference) + cpu;
}

// A step of its own for a program outside the test, started in a new installation.
Step standalone(const fs::path& bin, const fs::path& work, const RecordedTest& test,
                const std::string& program, const std::string& keys) {
  Step step;
  step.program = program;
  step.before = test.pristine;
  const fs::path stage = work / ("stage-" + program);
  copyTree(test.pristine, stage);
  step.keys = recordKeys(bin, program, stage, keys, 0);
  step.leaves = {"printer.txt"};
  return step;
}

// Lines of the organised report a reporter step saved (its P1 file).
double reportLines(const Step& reporter, const fs::path& after) {
  for (const std::string& f : reporter.leaves)
    if (f.size() > 2 && f.compare(f.size() - 2, 2, "P1") == 0)
      return static_cast<double>(vt::splitLines(readBytes(after / f)).size());
  fail("reporter left no P1");
}

// The report of a test made as long as the analysis text may be: 99 lines (the organisation
// takes no more), the test's own non-empty lines over and over.
Step longerReport(const fs::path& bin, const fs::path& work, const Step& reporter, double* lines) {
  Step step = reporter;
  step.before = work / "reporter-longer";
  copyTree(reporter.before, step.before);
  const fs::path temp = step.before / "TEMPSTOR";
  std::vector<std::string> text;
  for (const std::string& line : vt::splitLines(readBytes(temp / "strfile")))
    if (!line.empty()) text.push_back(line);
  std::string more;
  for (size_t i = 0; i < 99; ++i) more += text[i % text.size()] + "\r\n";
  writeBytes(temp / "strfile", more);
  writeBytes(temp / "count", " 99 \r\n");
  const fs::path stage = work / "stage-longer-report";
  copyTree(step.before, stage);
  step.keys = recordKeys(bin, "reporter", stage, "", 5000);
  *lines = reportLines(step, stage);
  return step;
}

void scaling(const std::string& name, const Paired& p, double bigger, double smaller,
             const std::string& unit) {
  char cost[64], sizes[160];
  std::snprintf(cost, sizeof cost, "%.1f us per %s",
                (p.subject.median - p.reference.median) * 1e6 / (bigger - smaller), unit.c_str());
  std::snprintf(sizes, sizeof sizes, "%s at %g, %s at %g", millis(p.subject).c_str(), bigger,
                millis(p.reference).c_str(), smaller);
  figure(name, cost, "none (shows the growth)", sizes);
}

}  // namespace

int main(int, char** argv) {
  cleanEnvironment();
  const fs::path bin = binDir(argv[0]);
  const fs::path work = scratch("process");
  const fs::path run = work / "run";
  std::printf("Recording the scripted tests ...\n");
  const RecordedTest shortTest = recordTest(bin, work / "short", "short food intake", {2, 3});
  const RecordedTest longTest = recordTest(bin, work / "long", "7 days x 25 foods", {7, 25});
  std::printf("%d rounds per figure, each round subject then reference; median (min-max)\n",
              rounds());

  heading("A program's start to exit, scripted (" + shortTest.name + "), against /bin/true");
  std::vector<Step> programs = shortTest.steps;
  programs.push_back(standalone(bin, work, shortTest, "guide", "1      y"));
  programs.push_back(standalone(bin, work, shortTest, "dealform", "   y"));
  Spread worst{};
  for (const Step& step : programs) {
    Paired p = paired(
        step.program, [&] { return replayStep(bin, step, run); },
        [&] { return trueStarts(run, 1); });
    if (p.ratio.median > worst.median) worst = p.ratio;
    figure(step.program, ratio(p.ratio), goalWithin(kProgramGoal, p.ratio.median),
           detail(p, "/bin/true"));
  }
  {
    Command hello;
    hello.exe = (fs::path(argv[0]).parent_path() / "hello_world").string();
    Paired p = paired(
        "hello world", [&] { return runCommand(hello); }, [&] { return trueStarts(run, 1); });
    figure("(a C++ hello world, for scale)", ratio(p.ratio), "none", detail(p, "/bin/true"));
  }
  figure("worst program", ratio(worst), goalWithin(kProgramGoal, worst.median));

  heading("A whole scripted test through the driver against 10 /bin/true starts");
  for (const RecordedTest* test : {&shortTest, &longTest}) {
    Paired p = paired(
        test->name, [&] { return replayWhole(bin, *test, run); },
        [&] { return trueStarts(run, kWholeProcesses); });
    figure("whole test, " + test->name, ratio(p.ratio), goalWithin(kWholeGoal, p.ratio.median),
           detail(p, "10 x /bin/true"));
  }

  heading("Cost with the size of the test (" + longTest.name + " against " + shortTest.name + ")");
  for (const char* program : {"meallog", "nutricalc"}) {
    const Step& big = longTest.step(program);
    const Step& small = shortTest.step(program);
    Paired p = paired(
        program, [&] { return replayStep(bin, big, run); },
        [&] { return replayStep(bin, small, run); });
    scaling(program, p, longTest.intake.foods(), shortTest.intake.foods(), "food");
  }
  {
    const Step& reporter = shortTest.step("reporter");
    double longerLines = 0;
    const Step longer = longerReport(bin, work, reporter, &longerLines);
    Paired p = paired(
        "reporter", [&] { return replayStep(bin, longer, run); },
        [&] { return replayStep(bin, reporter, run); });
    scaling("reporter", p, longerLines, reportLines(reporter, shortTest.after), "report line");
  }
  finish(work);
  return 0;
}
